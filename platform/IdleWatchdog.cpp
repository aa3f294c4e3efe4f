#include "platform/IdleWatchdog.h"

namespace Platform {

void IdleWatchdog::Start(std::chrono::seconds limit, std::function<void()> onIdle)
{
    constexpr std::chrono::milliseconds PERIOD(3000);
    mTimer.Start(PERIOD, PERIOD, [this, limit, idle = std::move(onIdle)] {
        if (mLastSignOfLife && Clock::Current().SecondsSince(*mLastSignOfLife) > limit)
            idle();
    });
}

} // namespace Platform
