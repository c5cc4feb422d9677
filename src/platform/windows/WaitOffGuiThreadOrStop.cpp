#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include "platform/windows/AlarmClock.h"
#include "platform/windows/DetachedWork.h"
#include "platform/windows/DropInput.h"
#include "platform/windows/PromptScope.h"
#include "platform/windows/WaitCursor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

// What the work and its waiter share; each holds it, so that whichever ends
// last frees it.
struct StoppableWork
{
    enum class Stage { Running, Ended, Stopped };

    std::mutex mutex;
    Stage stage = Stage::Running;
    QEventLoop *loop = nullptr; // while the waiter waits in it
    QObject *lateEnd = nullptr; // the GUI thread's, once stopped, until the program ends
    std::exception_ptr thrown;
    std::function<void()> work;
    std::function<void()> endedLate;
};

// Brings the end of work that was stopped waiting for to the GUI thread. It
// dies with the application: an end that comes after that is told to no one.
class LateEnd : public QObject
{
public:
    // Under the work's lock, together with the stop.
    explicit LateEnd(std::shared_ptr<StoppableWork> state)
        : QObject(QCoreApplication::instance())
        , m_state(std::move(state))
    {
        m_state->lateEnd = this;
    }
    ~LateEnd() override
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->lateEnd = nullptr;
    }

    void tell()
    {
        const std::function<void()> told = std::move(m_state->endedLate);
        deleteLater();
        if (told)
            told();
    }

private:
    std::shared_ptr<StoppableWork> m_state;
};

void runStoppable(const std::shared_ptr<StoppableWork> &state)
{
    const std::exception_ptr thrown = runAndRelease(state->work);
    // the post happens under the lock, so neither receiver can go meanwhile
    const std::lock_guard lock(state->mutex);
    if (state->stage == StoppableWork::Stage::Running) {
        state->stage = StoppableWork::Stage::Ended;
        state->thrown = thrown;
        if (state->loop)
            quitWhenRunning(*state->loop);
        return;
    }
    if (auto *lateEnd = static_cast<LateEnd *>(state->lateEnd))
        QMetaObject::invokeMethod(
            lateEnd, [lateEnd] { lateEnd->tell(); }, Qt::QueuedConnection);
}

bool isRunning(StoppableWork &state)
{
    const std::lock_guard lock(state.mutex);
    return state.stage == StoppableWork::Stage::Running;
}

}

bool waitOffGuiThreadOrStop(
    const StopWaitingTexts &texts, std::function<void()> work, std::function<void()> endedLate)
{
    const auto state = std::make_shared<StoppableWork>();
    state->work = std::move(work);
    state->endedLate = std::move(endedLate);
    WaitCursor wait;
    QEventLoop loop;
    state->loop = &loop; // before the work starts, which alone reads it until then
    std::unique_ptr<StopWaitingWindow> offer;
    std::optional<PromptScope> prompt; // the offer waits under the normal pointer
    {
        QObject alarmOwner; // no offer once the wait is over
        alarmClock().setAlarm(alarmOwner, StopOfferDelay, [&] {
            if (!isRunning(*state))
                return; // ended: the loop is about to quit
            offer = std::make_unique<StopWaitingWindow>(texts);
            QObject::connect(offer.get(), &QDialog::finished, &loop, &QEventLoop::quit);
            prompt.emplace(offer.get());
            offer->show();
        });
        std::thread([state] { runStoppable(state); }).detach();
        const DropInput dropped;
        loop.exec();
    }
    if (offer) {
        QObject::disconnect(offer.get(), nullptr, &loop, nullptr);
        offer->hide();
    }
    prompt.reset();

    std::unique_lock lock(state->mutex);
    state->loop = nullptr;
    if (state->stage == StoppableWork::Stage::Ended) {
        lock.unlock();
        if (state->thrown)
            std::rethrow_exception(state->thrown);
        return true;
    }
    // stopped by the offer, or a quit that ended every loop
    state->stage = StoppableWork::Stage::Stopped;
    new LateEnd(state);
    return false;
}

}
