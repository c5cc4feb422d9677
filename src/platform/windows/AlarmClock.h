#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace platform {

// Rings after a delay, on the GUI thread: the system's steady clock, or a
// test's clock that the test moves on itself, so that what a wait does at a
// given time never depends on the machine's speed.
class AlarmClock
{
public:
    virtual ~AlarmClock() = default;
    // Calls `ring` once, `delay` from now, while `owner` still lives.
    virtual void setAlarm(
        QObject &owner, std::chrono::milliseconds delay, std::function<void()> ring)
        = 0;
};

// nullptr puts back the system's clock.
void setAlarmClock(AlarmClock *clock);
AlarmClock &alarmClock();

}
