#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace BusinessLogic::FileTransfer::TaskProcessor {

/// The average rate of a transfer over a sliding window. It decays while nothing arrives.
class RateMeasure
{
public:
    explicit RateMeasure(std::chrono::seconds maxRatePeriod);

    /// Starts the window anew, and keeps the rate and the total.
    void Reset();
    void UpdateRate(qint64 amount);

    /// Bytes a second.
    quint32 GetRate();
    qint64 GetTotal() const { return mTotal; }

private:
    std::chrono::seconds mMaxPeriodSeconds;
    Platform::Clock::SteadyTime mSinceTick;
    Platform::Clock::SteadyTime mLastTick;
    quint32 mRateBps = 0;
    qint64 mTotal = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor
