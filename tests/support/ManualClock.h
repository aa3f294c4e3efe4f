#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <map>
#include <vector>

namespace Testing {

/// The current clock for as long as it lives. It starts at the real time and moves only when told to.
class ManualClock final : public Platform::Clock
{
public:
    ManualClock();
    ~ManualClock() override;

    WallTime Now() const override;
    SteadyTime SteadyNow() const override;
    void Schedule(std::chrono::milliseconds delay, std::function<void()> action) override;
    QCoro::Task<void> Delay(std::chrono::milliseconds duration) override;
    void DropSchedule() override { mSchedule.clear(); }

    /// Moves the time on, running each timer at its moment and the event loop after it.
    void Advance(std::chrono::milliseconds duration);
    /// Sets the time of day. Timers are not affected.
    void SetNow(WallTime now);

    /// At first every Delay ends at once and moves no time, so that retries need no attention. Held, it waits for
    /// Advance.
    void HoldDelays(bool hold = true) { mHoldDelays = hold; }
    /// The length of every Delay asked for so far.
    const std::vector<std::chrono::milliseconds>& Delays() const { return mDelays; }

private:
    std::atomic<WallTime> mOrigin;
    std::atomic<std::chrono::milliseconds> mElapsed{};
    std::multimap<std::chrono::milliseconds, std::function<void()>> mSchedule;
    bool mHoldDelays = false;
    std::vector<std::chrono::milliseconds> mDelays;
};

} // namespace Testing
