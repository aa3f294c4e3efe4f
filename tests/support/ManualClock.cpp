/*
 * Time here is an origin plus an elapsed count, and of the two only the count drives the timers.
 * They wait in a map ordered by their due moment on that count, so a new time of day leaves them
 * alone. The clock installs itself on construction and is taken out again on destruction.
 */
#include "tests/support/ManualClock.h"

#include "platform/Promise.h"
#include "tests/support/Waiting.h"

namespace Testing {

using std::chrono::milliseconds;

ManualClock::ManualClock() : mOrigin(std::chrono::system_clock::now())
{
    Replace(this);
}

ManualClock::~ManualClock()
{
    Replace(nullptr);
}

ManualClock::WallTime ManualClock::Now() const
{
    return mOrigin.load() + mElapsed.load();
}

ManualClock::SteadyTime ManualClock::SteadyNow() const
{
    return SteadyTime(std::chrono::hours(1) + mElapsed.load());
}

void ManualClock::Schedule(milliseconds delay, std::function<void()> action)
{
    if (delay <= milliseconds::zero())
        Platform::DispatcherHelper::Post(std::move(action));
    else
        mSchedule.emplace(mElapsed.load() + delay, std::move(action));
}

QCoro::Task<void> ManualClock::Delay(milliseconds duration)
{
    mDelays.push_back(duration);
    return Clock::Delay(mHoldDelays ? duration : milliseconds::zero());
}

void ManualClock::Advance(milliseconds duration)
{
    // Pending events run first, so that timers they set are still counted from the old time.
    ProcessEvents();
    const milliseconds end = mElapsed.load() + duration;
    while (!mSchedule.empty() && mSchedule.begin()->first <= end) {
        const auto due = mSchedule.extract(mSchedule.begin());
        // The count moves to the timer's own moment before the action runs. A timer due at 2 s
        // that schedules another 3 s later puts it at 5 s, and that one still runs in this call if
        // the end is 5 s or more.
        mElapsed = due.key();
        due.mapped()();
        ProcessEvents();
    }
    mElapsed = end;
}

void ManualClock::SetNow(WallTime now)
{
    // With 10 s elapsed the origin becomes 10 s before the given time, so that Now returns exactly
    // that time.
    mOrigin = now - mElapsed.load();
}

} // namespace Testing
