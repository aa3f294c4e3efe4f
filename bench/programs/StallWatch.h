#pragma once

#include "bench/programs/Workloads.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace Bench {

/// Finds the longest time for which the thread did not get round to a timer that is due every millisecond.
class StallWatch
{
public:
    StallWatch()
    {
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.callOnTimeout([this] { Tick(); });
        mTimer.start(1);
    }

    double LongestSeconds()
    {
        Tick();
        return Seconds(mLongest);
    }

private:
    void Tick()
    {
        const Clock::time_point now = Clock::now();
        mLongest = std::max(mLongest, now - std::exchange(mLastTick, now));
    }

    QTimer mTimer;
    Clock::time_point mLastTick = Clock::now();
    Clock::duration mLongest{};
};

} // namespace Bench
