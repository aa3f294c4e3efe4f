#pragma once

#include "bench/programs/Workloads.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Bench {

/// Finds the longest time for which the thread did not get round to a timer that is due every millisecond. With
/// BENCH_STALL_TRACE set, it also prints each stall of more than half the limit, with the step it fell in.
class StallWatch
{
public:
    StallWatch() : mTraced(std::getenv("BENCH_STALL_TRACE") != nullptr)
    {
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.callOnTimeout([this] { Tick(); });
        mTimer.start(1);
    }

    /// Names the step of the workload that the stalls from now on belong to.
    void Step(const char* name)
    {
        Tick();
        mStep = name;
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
        const Clock::duration stall = now - std::exchange(mLastTick, now);
        if (mTraced && stall > std::chrono::milliseconds(8))
            std::fprintf(stderr, "stall of %.1f ms in %s\n", Seconds(stall) * 1000, mStep);
        mLongest = std::max(mLongest, stall);
    }

    const bool mTraced;
    const char* mStep = "";
    QTimer mTimer;
    Clock::time_point mLastTick = Clock::now();
    Clock::duration mLongest{};
};

} // namespace Bench
