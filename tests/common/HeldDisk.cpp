/*
 * Holds every save at the step before its new file takes the name. The hook, built in the
 * constructor, blocks there on a condition variable until let() or letSave() allows it, or 30 s
 * pass. stopWaitingForNextSave() queues a step on the clock that answers the offer shown while a
 * save is held.
 */
#include "common/HeldDisk.h"

#include "common/DrivenAlarmClock.h"
#include "common/ShownOffer.h"
#include "common/UserInput.h"

#include "platform/windows/StopWaitingWindow.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include <QPushButton>

#include <chrono>

HeldDisk::HeldDisk(int reason, std::function<int(platform::ReplaceStep)> later)
    : m_hook([this, reason, later](platform::ReplaceStep step) {
        if (step == platform::ReplaceStep::Rights || step == platform::ReplaceStep::FileSync)
            return 0;
        if (step != platform::ReplaceStep::PutIn)
            return later ? later(step) : 0;
        std::unique_lock lock(m_mutex);
        // Saves are numbered in the order they reach this step, starting from 0, which is what
        // letSave() names.
        const int order = m_saves++;
        m_opened.wait_for(lock, std::chrono::seconds(30),
            [this, order] { return m_open || m_let.count(order) > 0; });
        // The step ends with `reason` even when the 30-second bound ran out.
        return reason;
    })
{
}

void HeldDisk::let()
{
    const std::lock_guard lock(m_mutex);
    m_open = true;
    m_opened.notify_all();
}

void HeldDisk::letSave(int order)
{
    const std::lock_guard lock(m_mutex);
    m_let.insert(order);
    m_opened.notify_all();
}

int HeldDisk::saves()
{
    const std::lock_guard lock(m_mutex);
    return m_saves;
}

void stopWaitingForNextSave(DrivenAlarmClock &clock, HeldDisk &disk, bool *offered)
{
    clock.whenSet([&clock, &disk, offered] {
        // Run inside the wait that set the alarm, this moves the clock far enough for the offer's
        // alarm to ring.
        clock.advance(platform::StopOfferDelay);
        platform::StopWaitingWindow *offer = shownOffer();
        if (offered)
            *offered = offer != nullptr;
        // With no offer shown, every save is let go, so that a wait still in progress ends.
        if (!offer)
            return disk.let();
        clickMouse(offer->stopButton());
    });
}
