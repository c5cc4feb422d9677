/*
 * Runs work on another thread while the GUI thread waits in a local event loop, with the hourglass
 * shown and input dropped. The bounded form shares a BoundedWork with a detached worker and waits
 * until the deadline. If the work has claimed more time by then, it waits until the claim runs
 * out. If the work is still unfinished, the state is marked GivenUp, so that its late end and any
 * later claim are ignored. The worker's exception is only rethrown on the GUI thread when the work
 * ended in time. The unbounded form joins its worker.
 */
#include "platform/windows/WaitOffGuiThread.h"

#include "platform/windows/DetachedWork.h"
#include "platform/windows/DropInput.h"
#include "platform/windows/WaitCursor.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// What bounded work and its caller share; each holds it, so that whichever
// ends last frees it.
struct BoundedWork
{
    // Running can become Claimed, Ended or GivenUp; Claimed can become Ended or GivenUp; the
    // worker and the caller change the stage only under the mutex.
    enum class Stage { Running, Claimed, Ended, GivenUp };

    std::mutex mutex;
    Stage stage = Stage::Running;
    WaitClock::time_point claimedUntil; // how long a claimed answer is waited for
    QEventLoop *loop = nullptr; // while the caller waits in it
    std::exception_ptr thrown;
    std::function<void()> work;
};

// claimAnswerInTime finds the work it is called from through this pointer; on any other thread it
// is null.
thread_local BoundedWork *t_bounded = nullptr; // the work this thread runs

void runBounded(const std::shared_ptr<BoundedWork> &state)
{
    t_bounded = state.get();
    const std::exception_ptr thrown = runAndRelease(state->work);
    t_bounded = nullptr;
    const std::lock_guard lock(state->mutex);
    // The caller has stopped waiting and may have destroyed its loop.
    if (state->stage == BoundedWork::Stage::GivenUp)
        return;
    state->stage = BoundedWork::Stage::Ended;
    state->thrown = thrown;
    if (state->loop)
        quitWhenRunning(*state->loop);
}

// Runs the loop up to `until`, its windows taking no input, unless it quits first.
void runLoopUntil(QEventLoop &loop, QTimer &timer, WaitClock::time_point until)
{
    // Rounded up, so 0.3 ms left still waits 1 ms; a deadline already past runs no loop.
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
    return waitOffGuiThreadUntil(deadline, std::move(work)) == BoundedEnd::InTime;
}

BoundedEnd waitOffGuiThreadUntil(WaitClock::time_point deadline, std::function<void()> work)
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
    // The lambda's copy of the shared pointer keeps the state alive after the caller returns.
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
    // Cleared under the lock, so a worker that ends later never quits a loop that is gone.
    state->loop = nullptr;
    switch (state->stage) {
    case BoundedWork::Stage::Ended:
        break;
    // The claim ran out before the work ended.
    case BoundedWork::Stage::Claimed:
        state->stage = BoundedWork::Stage::GivenUp;
        return BoundedEnd::GivenUpAfterClaim;
    case BoundedWork::Stage::Running:
    case BoundedWork::Stage::GivenUp:
        state->stage = BoundedWork::Stage::GivenUp;
        return BoundedEnd::GivenUp;
    }
    // An exception is rethrown only when the work ended in time.
    if (state->thrown)
        std::rethrow_exception(state->thrown);
    return BoundedEnd::InTime;
}

bool claimAnswerInTime(std::chrono::milliseconds stillNeeded)
{
    // Outside bounded work an answer always counts.
    if (!t_bounded)
        return true;
    const std::lock_guard lock(t_bounded->mutex);
    if (t_bounded->stage == BoundedWork::Stage::GivenUp)
        return false;
    t_bounded->stage = BoundedWork::Stage::Claimed;
    // Each claim counts its time from now, replacing any earlier claim.
    t_bounded->claimedUntil = WaitClock::now() + stillNeeded;
    return true;
}

void waitOffGuiThread(const std::function<void()> &work)
{
    WaitCursor wait;
    QEventLoop loop;
    std::exception_ptr thrown;
    // The worker uses loop and thrown by reference; the join below keeps them alive until it ends.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        quitWhenRunning(loop);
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
