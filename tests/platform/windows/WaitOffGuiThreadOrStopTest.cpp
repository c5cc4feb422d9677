#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include "platform/windows/WaitCursor.h"

#include "common/DrivenAlarmClock.h"
#include "common/ShownOffer.h"
#include "common/UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Work that blocks until the test lets it go, or 30 s against a wait that
// never lets the test act; it owns what it shares with the test, as work that
// may be left must.
struct HeldWork
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> ended = false;
    std::atomic<int> toldLate = 0;
    std::atomic<bool> toldOnGuiThread = false;

    void pass()
    {
        std::unique_lock lock(mutex);
        opened.wait_for(lock, 30s, [this] { return open; });
        ended = true;
    }
    void let()
    {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// Counts the offers shown, however briefly.
class OfferShows : public QObject
{
public:
    OfferShows() { QCoreApplication::instance()->installEventFilter(this); }
    ~OfferShows() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<platform::StopWaitingWindow *>(watched))
            ++count;
        return false;
    }
};

QString labelText(const QWidget &offer)
{
    const auto *label = offer.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return label ? label->text() : QString();
}

const platform::StopWaitingTexts Texts { QStringLiteral("Waiting for the Share"),
    QStringLiteral("/mnt/share/Sim1.csv"), QStringLiteral("Still writing."),
    QStringLiteral("&Stop Waiting") };

bool waitFor(const std::shared_ptr<HeldWork> &work)
{
    return platform::waitOffGuiThreadOrStop(
        Texts, [work] { work->pass(); },
        [work] {
            work->toldOnGuiThread = QThread::currentThread() == qApp->thread();
            ++work->toldLate;
        });
}

}

// Two seconds into the wait, on the alarm clock and not a moment before, the
// offer names the file; its button, Esc or its frame gives the windows back
// while the work runs on, and the work's end is told on the GUI thread.
TEST(WaitOffGuiThreadOrStopTest, TheOfferComesAtTwoSecondsAndStopsTheWait)
{
    enum class Way { Button, Esc, Frame };
    for (const Way way : { Way::Button, Way::Esc, Way::Frame }) {
        SCOPED_TRACE(int(way));
        DrivenAlarmClock clock;
        const auto work = std::make_shared<HeldWork>();
        struct Seen
        {
            bool offeredEarly = true;
            bool offered = false;
            QString caption, text, button;
            bool modal = false;
            bool hourglass = true;
        } seen;
        clock.whenSet([&] {
            clock.advance(1999ms);
            seen.offeredEarly = shownOffer() != nullptr;
            clock.advance(1ms);
            platform::StopWaitingWindow *offer = shownOffer();
            seen.offered = offer != nullptr;
            if (!offer)
                return work->let();
            seen.caption = offer->windowTitle();
            seen.text = labelText(*offer);
            seen.button = offer->stopButton()->text();
            seen.modal = offer->isModal();
            seen.hourglass = platform::WaitCursor::isHourglassUp();
            if (way == Way::Button)
                clickMouse(offer->stopButton());
            else if (way == Way::Esc)
                pressKey(offer, Qt::Key_Escape);
            else
                offer->close();
        });

        EXPECT_FALSE(waitFor(work));
        EXPECT_FALSE(seen.offeredEarly);
        ASSERT_TRUE(seen.offered);
        EXPECT_EQ(seen.caption, "Waiting for the Share");
        EXPECT_EQ(seen.text, "/mnt/share/Sim1.csv\nStill writing.");
        EXPECT_EQ(seen.button, "&Stop Waiting");
        EXPECT_TRUE(seen.modal);
        EXPECT_FALSE(seen.hourglass) << "the offer waits under the normal pointer";
        EXPECT_FALSE(work->ended) << "it waited for the work";
        EXPECT_EQ(shownOffer(), nullptr);
        EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
        EXPECT_EQ(work->toldLate, 0);

        work->let();
        EXPECT_TRUE(processEventsUntil([&] { return work->toldLate > 0; }));
        EXPECT_EQ(work->toldLate, 1);
        EXPECT_TRUE(work->toldOnGuiThread);
    }
}

// Work that ends before the two seconds are up shows no offer, then or
// later; work that ends while the offer shows takes it away; neither is told
// later, and what the work throws in time is thrown to the caller.
TEST(WaitOffGuiThreadOrStopTest, WorkThatEndsWhileWaitedForIsNotOfferedOrToldLater)
{
    struct Case
    {
        const char *name;
        std::chrono::milliseconds endsAt;
        int offers;
    };
    const Case cases[] = { { "before", 1999ms, 0 }, { "with the offer up", 2000ms, 1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DrivenAlarmClock clock;
        const OfferShows shows;
        const auto work = std::make_shared<HeldWork>();
        clock.whenSet([&] {
            clock.advance(c.endsAt);
            work->let();
        });
        EXPECT_TRUE(waitFor(work));
        EXPECT_TRUE(work->ended);
        clock.advance(10s);
        QCoreApplication::processEvents();
        EXPECT_EQ(shows.count, c.offers);
        EXPECT_EQ(shownOffer(), nullptr);
        EXPECT_EQ(work->toldLate, 0);
    }

    DrivenAlarmClock clock;
    EXPECT_THROW(platform::waitOffGuiThreadOrStop(
                     Texts, [] { throw std::runtime_error("no disk"); }, [] {}),
        std::runtime_error);
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
}

// However long the file's name, the offer stays whole on the screen, its
// button with it: the name keeps its start and its own name at the end.
TEST(WaitOffGuiThreadOrStopTest, ALongFileNameKeepsTheOfferOnTheScreen)
{
    QString file = QStringLiteral("/mnt/share");
    while (file.size() < 4000)
        file += QStringLiteral("/a-folder-of-the-project");
    file += QStringLiteral("/Sim1.csv");

    DrivenAlarmClock clock;
    const auto work = std::make_shared<HeldWork>();
    QRect placed, room;
    QString text;
    clock.whenSet([&] {
        clock.advance(platform::StopOfferDelay);
        if (platform::StopWaitingWindow *offer = shownOffer()) {
            placed = offer->frameGeometry();
            room = offer->screen()->availableGeometry();
            text = labelText(*offer);
            offer->stopButton()->click();
        } else {
            work->let();
        }
    });
    EXPECT_FALSE(platform::waitOffGuiThreadOrStop(
        { QStringLiteral("Waiting for the Disk"), file, QStringLiteral("Still writing."),
            QStringLiteral("&Stop Waiting") },
        [work] { work->pass(); }, [] {}));

    ASSERT_FALSE(placed.isEmpty());
    EXPECT_TRUE(room.contains(placed)) << "placed at " << placed.x() << "," << placed.y() << " "
                                       << placed.width() << "x" << placed.height();
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6); // two lines at each end, the cut, the text
    EXPECT_TRUE(lines[0].startsWith("/mnt/share/"));
    EXPECT_EQ(lines[2], QStringLiteral("\u2026"));
    EXPECT_TRUE(lines[4].endsWith("Sim1.csv"));
    EXPECT_EQ(lines[5], "Still writing.");
    work->let();
    EXPECT_TRUE(processEventsUntil([&] { return work->ended.load(); }));
}
