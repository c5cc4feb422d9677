/*
 * Hands out the clock that waits go through: a test's clock while one is set, else one system
 * clock whose alarm is a precise single-shot timer tied to the owner.
 */
#include "platform/windows/AlarmClock.h"

#include <QTimer>

namespace platform {

namespace {

class SystemAlarmClock : public AlarmClock
{
public:
    void setAlarm(
        QObject &owner, std::chrono::milliseconds delay, std::function<void()> ring) override
    {
        // precise: a coarse timer may ring up to a twentieth early
        QTimer::singleShot(delay, Qt::PreciseTimer, &owner, std::move(ring));
    }
};

AlarmClock *g_clock = nullptr;

}

void setAlarmClock(AlarmClock *clock) { g_clock = clock; }

AlarmClock &alarmClock()
{
    static SystemAlarmClock system;
    // A null g_clock, as setAlarmClock(nullptr) leaves it, falls back to the system clock.
    return g_clock ? *g_clock : system;
}

}
