#pragma once

#include "platform/windows/AlarmClock.h"

#include <QPointer>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

// An alarm clock that moves only when the test moves it: the alarms set on it
// ring as advance() passes their time, so that what a wait does at a given
// time never depends on the machine's speed. It stands in for the system's
// while it lives.
class DrivenAlarmClock : public platform::AlarmClock
{
public:
    DrivenAlarmClock();
    ~DrivenAlarmClock() override;
    DrivenAlarmClock(const DrivenAlarmClock &) = delete;
    DrivenAlarmClock &operator=(const DrivenAlarmClock &) = delete;

    void setAlarm(
        QObject &owner, std::chrono::milliseconds delay, std::function<void()> ring) override;

    // Moves the clock on, ringing each alarm whose time has come and whose
    // owner still lives, the earliest first.
    void advance(std::chrono::milliseconds step);
    std::chrono::milliseconds now() const { return m_now; }

    // Runs `step` once the next alarm is set, from the event loop, that is
    // inside the wait that set it. Several steps: one an alarm, in turn.
    void whenSet(std::function<void()> step) { m_whenSet.push_back(std::move(step)); }

private:
    struct Alarm
    {
        QPointer<QObject> owner;
        std::chrono::milliseconds at;
        std::function<void()> ring;
    };
    std::vector<Alarm> m_alarms;
    std::chrono::milliseconds m_now { 0 };
    std::deque<std::function<void()>> m_whenSet;
};
