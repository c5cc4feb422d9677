#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// Runs `work` on a thread of its own and returns once it has ended. Meanwhile
// the GUI thread repaints its windows and runs its timers, shows the wait
// pointer, and the windows on the screen take no input: the keys, clicks,
// typed or dropped texts and gestures of that time, and a close asked by the
// window manager, are dropped. A window that a timer opens meanwhile takes
// its input. `work` must touch no widget and nothing else of the GUI
// thread's. What it throws is thrown here.
void waitOffGuiThread(const std::function<void()> &work);

using WaitClock = std::chrono::steady_clock;

// As above, but the wait ends at `deadline` whatever the work does (later
// only for an answer claimed in time, see claimAnswerInTime()): true when
// the work ended by then. At the deadline the windows take input again and
// the work runs on alone, on a thread that nobody waits for (not even the
// program's end), so it must own all it uses: copies and shared state, never
// a reference to a window or to the caller's stack. What it throws in time is
// thrown here; later, nothing is told.
bool waitOffGuiThread(WaitClock::time_point deadline, std::function<void()> work);

// How a bounded wait ended.
enum class BoundedEnd {
    InTime, // the work ended by its deadline, or within the time it claimed
    GivenUp, // before the work claimed an answer: the work is told so, and undoes what it did
    // after the work claimed its answer: the work goes on acting on it, and what
    // became of that is not known
    GivenUpAfterClaim,
};
// As above, and says how it ended.
BoundedEnd waitOffGuiThreadUntil(WaitClock::time_point deadline, std::function<void()> work);

// Called by bounded work on its own thread just before it acts on an answer
// that must not count unless the caller takes it (a job the server took):
// true, and the caller waits up to `stillNeeded` more for the work to return
// (past its deadline where need be), then gives it up as above; false once
// the caller has given up, so that the work can undo what it did. True
// outside bounded work.
bool claimAnswerInTime(std::chrono::milliseconds stillNeeded);

// The answer of `question`, asked off the GUI thread, when it came by
// `deadline`; `ended` says how the wait ended.
template <typename Answer>
std::optional<Answer> askOffGuiThread(
    WaitClock::time_point deadline, std::function<Answer()> question, BoundedEnd &ended)
{
    const auto answer = std::make_shared<std::optional<Answer>>();
    ended = waitOffGuiThreadUntil(
        deadline, [answer, question = std::move(question)] { *answer = question(); });
    if (ended != BoundedEnd::InTime)
        return std::nullopt;
    return std::move(*answer);
}

template <typename Answer>
std::optional<Answer> askOffGuiThread(
    WaitClock::time_point deadline, std::function<Answer()> question)
{
    BoundedEnd ended = BoundedEnd::InTime;
    return askOffGuiThread<Answer>(deadline, std::move(question), ended);
}

}
