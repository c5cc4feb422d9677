#include "platform/windows/WaitOffGuiThread.h"

#include "platform/windows/WaitCursor.h"

#include "common/FakeIppServer.h"
#include "common/OffGuiThreadWait.h"
#include "common/Probe.h"
#include "common/RunFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::WaitClock;

// Qt offers the queueing of window-system events only among its platform
// functions, whose headers are not installed: they are found by their names.
template <typename Function> Function platformFunction(const char *mangledName)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, mangledName));
}

// A key as the window system queues it, to be handed out by the event loop
// that runs next: the way real keys and clicks arrive.
using QueueKey
    = bool (*)(QWindow *, QEvent::Type, int, Qt::KeyboardModifiers, const QString &, bool, ushort);
constexpr const char *QueueKeyName
    = "_ZN22QWindowSystemInterface14handleKeyEventINS_20AsynchronousDeliveryEEEbP7QWindowN6QE"
      "vent4TypeEi6QFlagsIN2Qt16KeyboardModifierEERK7QStringbt";
using QueueMouse = bool (*)(QWindow *, ulong, const QPointF &, const QPointF &, Qt::MouseButtons,
    Qt::MouseButton, QEvent::Type, Qt::KeyboardModifiers, Qt::MouseEventSource);
constexpr const char *QueueMouseName
    = "_ZN22QWindowSystemInterface16handleMouseEventINS_20AsynchronousDeliveryEEEbP7QWindowmRK7"
      "QPointFS6_6QFlagsIN2Qt11MouseButtonEES9_N6QEvent4TypeES7_INS8_16KeyboardModifierEENS8_16"
      "MouseEventSourceE";
// The window manager's request to close a window.
using QueueClose = bool (*)(QWindow *);
constexpr const char *QueueCloseName
    = "_ZN22QWindowSystemInterface16handleCloseEventINS_20AsynchronousDeliveryEEEbP7QWindow";

// A window that counts its paints and the keys and clicks that reach it.
class CountingWindow : public QWidget
{
public:
    CountingWindow()
    {
        button = new QPushButton(QStringLiteral("Print"), this);
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    QPushButton *button;
    int paints = 0;
    int keys = 0;
    int clicks = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return QWidget::event(event);
    }
};

// Work that blocks until the test lets it go.
class Gate
{
public:
    void pass()
    {
        // only against a wait that never runs the test's timer
        std::unique_lock lock(m_mutex);
        m_opened.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

}

// While blocking work runs, the windows repaint and the timers run, the
// pointer is the hourglass, and a key pressed, a click and a close asked
// then are dropped: none acts once the work has ended either. So in both
// waits: with a deadline as without one.
TEST(WaitOffGuiThreadTest, TheWindowsRepaintAndTakeNoInputMeanwhile)
{
    const auto queueKey = platformFunction<QueueKey>(QueueKeyName);
    const auto queueMouse = platformFunction<QueueMouse>(QueueMouseName);
    const auto queueClose = platformFunction<QueueClose>(QueueCloseName);
    if (!queueKey || !queueMouse || !queueClose)
        GTEST_SKIP() << "this Qt does not offer queued window-system input";
    for (const OffGuiThreadWait &wait : offGuiThreadWaits()) {
        SCOPED_TRACE(wait.name);
        CountingWindow window;
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        window.setFocus();
        ASSERT_NE(window.windowHandle(), nullptr);

        Gate gate;
        struct Seen
        {
            int ticks = 0;
            int paints = 0;
            int keys = 0;
            bool hourglass = false;
        } seen;
        int paintsBefore = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++seen.ticks;
            if (seen.ticks == 1) {
                paintsBefore = window.paints;
                window.update();
                QWindow *shown = window.windowHandle();
                queueKey(shown, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"),
                    false, 1);
                const QPointF onButton = window.button->geometry().center();
                const QPointF global = window.mapToGlobal(onButton);
                queueMouse(shown, 100, onButton, global, Qt::LeftButton, Qt::LeftButton,
                    QEvent::MouseButtonPress, Qt::NoModifier, Qt::MouseEventNotSynthesized);
                queueMouse(shown, 110, onButton, global, Qt::NoButton, Qt::LeftButton,
                    QEvent::MouseButtonRelease, Qt::NoModifier, Qt::MouseEventNotSynthesized);
                queueClose(shown);
                return;
            }
            if (window.paints == paintsBefore && seen.ticks < 1000)
                return; // the repaint is still to come
            seen.paints = window.paints - paintsBefore;
            seen.keys = window.keys;
            seen.hourglass = platform::WaitCursor::isHourglassUp();
            ticker.stop();
            gate.open();
        });
        ticker.start(0);
        wait.run([&] { gate.pass(); });

        EXPECT_GE(seen.ticks, 2);
        EXPECT_GE(seen.paints, 1);
        EXPECT_EQ(seen.keys, 0);
        EXPECT_TRUE(seen.hourglass);
        EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
        QCoreApplication::processEvents();
        EXPECT_EQ(window.keys, 0);
        EXPECT_EQ(window.clicks, 0);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(WaitOffGuiThreadTest, WhatTheWorkThrowsIsThrownToTheCaller)
{
    EXPECT_THROW(platform::waitOffGuiThread([] { throw std::runtime_error("no answer"); }),
        std::runtime_error);
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
}

// At its deadline the wait gives the windows back while the work runs on
// alone with what it owns; an answer that the work would then act on is
// refused to it, so that it can undo what it did.
TEST(WaitOffGuiThreadTest, ABoundedWaitEndsAtItsDeadlineAndTheWorkRunsOnAlone)
{
    CountingWindow window;
    window.show();
    struct Shared
    {
        Gate gate;
        std::atomic<int> claimed = -1;
        std::atomic<bool> ended = false;
    };
    const auto shared = std::make_shared<Shared>();
    const auto started = WaitClock::now();
    const platform::BoundedEnd end = platform::waitOffGuiThreadUntil(started + 200ms, [shared] {
        shared->gate.pass(); // 30 s, unless opened
        shared->claimed = platform::claimAnswerInTime(20s) ? 1 : 0;
        shared->ended = true;
    });
    EXPECT_EQ(end, platform::BoundedEnd::GivenUp);
    EXPECT_LT(WaitClock::now() - started, 20s) << "it waited for the work";
    EXPECT_FALSE(shared->ended);
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&window, &key);
    EXPECT_EQ(window.keys, 1) << "the windows take input again";

    shared->gate.open();
    for (const auto until = WaitClock::now() + 20s; !shared->ended && WaitClock::now() < until;)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(shared->ended);
    EXPECT_EQ(shared->claimed, 0) << "the caller had given up";
}

// In time, the answer is the work's; one claimed before the deadline is
// waited for even when the work returns it after the deadline.
TEST(WaitOffGuiThreadTest, ABoundedWaitTakesTheAnswerThatCameInTime)
{
    const auto generous = WaitClock::now() + 20s;
    EXPECT_EQ(platform::askOffGuiThread<int>(generous, [] { return 42; }), 42);
    EXPECT_THROW(
        platform::waitOffGuiThread(generous, [] { throw std::runtime_error("no answer"); }),
        std::runtime_error);
    EXPECT_TRUE(platform::claimAnswerInTime(20s)) << "outside bounded work";

    // claimed at once, returned a while after the deadline
    const auto deadline = WaitClock::now() + 2s;
    const std::optional<bool> claimed = platform::askOffGuiThread<bool>(deadline, [deadline] {
        const bool claim = platform::claimAnswerInTime(20s);
        std::this_thread::sleep_until(deadline + 300ms);
        return claim;
    });
    EXPECT_EQ(claimed, std::optional<bool>(true));
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
}

// A claimed answer is waited for as long as the claim asked, and no longer:
// work that claims and then takes long over its clean-up (an encrypted
// connection's close) gives the windows back at that bound, not at its end,
// and the caller is told that the work had claimed its answer: what became
// of it is not known.
TEST(WaitOffGuiThreadTest, AClaimedAnswerIsWaitedForOnlyAsLongAsItAsked)
{
    struct Shared
    {
        Gate gate;
        std::atomic<bool> ended = false;
    };
    const auto shared = std::make_shared<Shared>();
    const auto started = WaitClock::now();
    const platform::BoundedEnd end = platform::waitOffGuiThreadUntil(started + 200ms, [shared] {
        platform::claimAnswerInTime(300ms);
        shared->gate.pass(); // the clean-up: 30 s, unless opened
        shared->ended = true;
    });
    EXPECT_EQ(end, platform::BoundedEnd::GivenUpAfterClaim);
    EXPECT_LT(WaitClock::now() - started, 20s) << "the windows waited for the clean-up";
    EXPECT_FALSE(shared->ended);
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());

    shared->gate.open();
    for (const auto until = WaitClock::now() + 20s; !shared->ended && WaitClock::now() < until;)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(shared->ended);
}

// A program asked to quit during the wait, or ending after it gave up, ends
// at once, its work still inside libcups (which would hold it 60 s), and
// without a crash in what is torn down at the end.
TEST(WaitOffGuiThreadTest, TheProgramEndsWithoutWaitingForWorkGivenUp)
{
    QTemporaryDir dir(runFolderTemplate("silent-server"));
    FakeIppServer silent;
    silent.reply(FakeIppServer::CupsGetDefault, FakeIppServer::Reply::Silent);
    ASSERT_TRUE(silent.listenAt(dir.filePath("silent.sock")));
    for (const char *when : { "after", "during" }) {
        SCOPED_TRACE(when);
        const Probe::Outcome probe = Probe(TARNO_QUIT_PROBE)
                                         .withBound(std::chrono::seconds(90))
                                         .run({ dir.filePath("silent.sock"), when });
        ASSERT_TRUE(probe.inTime) << "still running after 90 s";
        EXPECT_EQ(probe.signal, 0);
        EXPECT_TRUE(probe.finished) << "it ended with another status than 0";
        EXPECT_EQ(QByteArray::fromStdString(probe.output).trimmed(), "given up");
    }
}
