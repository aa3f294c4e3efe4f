#pragma once

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace Platform {

/// The program's only source of time. It can be replaced, so that a test crosses a time-out without waiting for it.
/// The time may be read from any thread; scheduling belongs to the interface thread.
class Clock
{
public:
    using WallTime = std::chrono::system_clock::time_point;
    using SteadyTime = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    static Clock& Current();
    /// Puts another clock in the system clock's place; null brings the system clock back.
    static void Replace(Clock* clock);

    /// The time of day, for time stamps.
    virtual WallTime Now() const = 0;
    /// A time that never jumps, for intervals.
    virtual SteadyTime SteadyNow() const = 0;

    virtual void Schedule(std::chrono::milliseconds delay, std::function<void()> action) = 0;
    virtual QCoro::Task<void> Delay(std::chrono::milliseconds duration);
    /// Forgets everything scheduled, so that the program can end. Pending delays fail with OperationCancelled.
    virtual void DropSchedule() = 0;

    /// Whole seconds since 1970-01-01 UTC.
    qint64 UnixSeconds() const;
    /// The local time in ticks.
    qint64 LocalTicks() const;
    /// The whole seconds that have passed since an earlier SteadyNow.
    std::chrono::seconds SecondsSince(SteadyTime then) const;
};

/// Stored times and log ids count ticks of 100 ns since 0001-01-01.
using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;
inline constexpr Ticks UNIX_EPOCH_TICKS{621'355'968'000'000'000};

} // namespace Platform
