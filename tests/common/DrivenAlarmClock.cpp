/*
 * Provides a test clock whose time moves only when advance() is called. setAlarm() records each
 * alarm at the current time plus its delay, and hands the oldest queued whenSet() step to the
 * event loop. advance() then rings due alarms, earliest first.
 */
#include "common/DrivenAlarmClock.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

DrivenAlarmClock::DrivenAlarmClock() { platform::setAlarmClock(this); }

DrivenAlarmClock::~DrivenAlarmClock() { platform::setAlarmClock(nullptr); }

void DrivenAlarmClock::setAlarm(
    QObject &owner, std::chrono::milliseconds delay, std::function<void()> ring)
{
    m_alarms.push_back({ &owner, m_now + delay, std::move(ring) });
    // Each alarm set uses up at most one queued step, in the order whenSet() queued them; with
    // none queued, the alarm is only recorded.
    if (m_whenSet.empty())
        return;
    // queued: the wait that sets the alarm runs its loop after it
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), std::move(m_whenSet.front()), Qt::QueuedConnection);
    m_whenSet.pop_front();
}

void DrivenAlarmClock::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds until = m_now + step;
    for (;;) {
        // The earliest alarm is searched again on each pass, because a ring may add alarms that
        // fall before `until`: at time 0, advance(100) with alarms at 30 and 80 rings 30, then 80,
        // then leaves the time at 100.
        const auto due = std::min_element(m_alarms.begin(), m_alarms.end(),
            [](const Alarm &a, const Alarm &b) { return a.at < b.at; });
        if (due == m_alarms.end() || due->at > until)
            break;
        m_now = due->at;
        const Alarm rung = std::move(*due);
        m_alarms.erase(due); // a ring may set alarms of its own
        // An owner destroyed since the alarm was set leaves the QPointer null, so that alarm is
        // removed without ringing.
        if (rung.owner)
            rung.ring();
    }
    m_now = until;
}
