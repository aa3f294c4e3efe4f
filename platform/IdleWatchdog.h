#pragma once

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <optional>

namespace Platform {

/// Looks every 3 seconds whether a request has been without a sign of life for longer than its limit, in whole seconds,
/// and calls back at every look for as long as that lasts.
class IdleWatchdog
{
public:
    /// Nothing counts as idle before the first MarkAlive.
    void Start(std::chrono::seconds limit, std::function<void()> onIdle);
    void Stop() { mTimer.Stop(); }

    void MarkAlive() { mLastSignOfLife = Clock::Current().SteadyNow(); }
    /// The wait until the next MarkAlive is not the peer's fault.
    void Suspend() { mLastSignOfLife.reset(); }

private:
    Timer mTimer;
    std::optional<Clock::SteadyTime> mLastSignOfLife;
};

} // namespace Platform
