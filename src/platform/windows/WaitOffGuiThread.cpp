#include "platform/windows/WaitOffGuiThread.h"

#include "platform/windows/WaitCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// The keys, clicks and window-manager closes that come while the program
// waits are dropped, not held for later: a click on Print made again in
// impatience would otherwise act once the wait is over, on whatever window
// lies under the pointer by then. Only the windows on the screen as the wait
// began are kept from input: a dialog that a timer opens meanwhile takes it.
class DropInput : public QObject
{
public:
    DropInput()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible())
                m_shown.append(window);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType())
            m_shown.removeAll(static_cast<QWindow *>(watched)); // shown anew meanwhile
        if (!isInput(*event))
            return false;
        QWindow *window = windowOf(*watched);
        if (!window || !m_shown.contains(window))
            return false;
        return event->type() != QEvent::Close || event->spontaneous();
    }

private:
    static bool isInput(const QEvent &event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod: // text composed or dictated, as keys typed
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Gesture:
        case QEvent::GestureOverride:
        case QEvent::NativeGesture:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    // The window the event is for; a shortcut or an action goes to no widget,
    // and acts in the window that has the focus.
    static QWindow *windowOf(QObject &target)
    {
        if (target.isWindowType())
            return static_cast<QWindow *>(&target);
        if (target.isWidgetType())
            return static_cast<QWidget &>(target).window()->windowHandle();
        return QGuiApplication::focusWindow();
    }

    QList<QPointer<QWindow>> m_shown;
};

// What bounded work and its caller share; each holds it, so that whichever
// ends last frees it.
struct BoundedWork
{
    enum class Stage { Running, Claimed, Ended, GivenUp };

    std::mutex mutex;
    Stage stage = Stage::Running;
    WaitClock::time_point claimedUntil; // how long a claimed answer is waited for
    QEventLoop *loop = nullptr; // while the caller waits in it
    std::exception_ptr thrown;
    std::function<void()> work;
};

thread_local BoundedWork *t_bounded = nullptr; // the work this thread runs

void runBounded(const std::shared_ptr<BoundedWork> &state)
{
    t_bounded = state.get();
    std::exception_ptr thrown;
    try {
        state->work();
    } catch (...) {
        thrown = std::current_exception();
    }
    state->work = nullptr; // what it held goes here, whoever waits or not
    t_bounded = nullptr;
    const std::lock_guard lock(state->mutex);
    if (state->stage == BoundedWork::Stage::GivenUp)
        return;
    state->stage = BoundedWork::Stage::Ended;
    state->thrown = thrown;
    // queued: the loop may not be running yet, and quits once it is
    if (state->loop)
        QMetaObject::invokeMethod(state->loop, &QEventLoop::quit, Qt::QueuedConnection);
}

// Runs the loop up to `until`, its windows taking no input, unless it quits first.
void runLoopUntil(QEventLoop &loop, QTimer &timer, WaitClock::time_point until)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - WaitClock::now());
    if (left.count() <= 0)
        return;
    timer.start(left);
    const DropInput dropped;
    loop.exec();
}
}

bool waitOffGuiThread(WaitClock::time_point deadline, std::function<void()> work)
{
    const auto state = std::make_shared<BoundedWork>();
    state->work = std::move(work);
    WaitCursor wait;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        const std::lock_guard lock(state->mutex);
        state->loop = &loop;
    }
    std::thread([state] { runBounded(state); }).detach();
    runLoopUntil(loop, timer, deadline);
    std::unique_lock lock(state->mutex);
    // claimed: the work is finishing its answer, and is waited for as long
    // as it asked, no longer
    if (state->stage == BoundedWork::Stage::Claimed) {
        const WaitClock::time_point claimedUntil = state->claimedUntil;
        lock.unlock();
        runLoopUntil(loop, timer, claimedUntil);
        lock.lock();
    }
    state->loop = nullptr;
    if (state->stage != BoundedWork::Stage::Ended) {
        state->stage = BoundedWork::Stage::GivenUp;
        return false;
    }
    if (state->thrown)
        std::rethrow_exception(state->thrown);
    return true;
}

bool claimAnswerInTime(std::chrono::milliseconds stillNeeded)
{
    if (!t_bounded)
        return true;
    const std::lock_guard lock(t_bounded->mutex);
    if (t_bounded->stage == BoundedWork::Stage::GivenUp)
        return false;
    t_bounded->stage = BoundedWork::Stage::Claimed;
    t_bounded->claimedUntil = WaitClock::now() + stillNeeded;
    return true;
}

void waitOffGuiThread(const std::function<void()> &work)
{
    WaitCursor wait;
    QEventLoop loop;
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        // queued: the loop may not be running yet, and quits once it is
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        const DropInput dropped;
        loop.exec();
    }
    worker.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

}
