/*
 * Keeps an average rate without storing samples: the previous rate times its span stands for the
 * bytes already counted. GetRate feeds in an update of zero bytes, so polling is what lets the
 * rate fall.
 */
#include "business/transfer/RateMeasure.h"

#include <algorithm>
#include <limits>

namespace BusinessLogic::FileTransfer::TaskProcessor {
namespace {

using Platform::Clock;
using std::chrono::milliseconds;

constexpr milliseconds MIN_QUERY_INTERVAL(900);
constexpr double MAX_RATE = std::numeric_limits<quint32>::max();

double WholeMilliseconds(Clock::SteadyTime::duration span)
{
    return static_cast<double>(std::chrono::floor<milliseconds>(span).count());
}

} // namespace

RateMeasure::RateMeasure(std::chrono::seconds maxRatePeriod) : mMaxPeriodSeconds(maxRatePeriod)
{
    Reset();
}

void RateMeasure::Reset()
{
    mSinceTick = mLastTick = Clock::Current().SteadyNow();
}

void RateMeasure::UpdateRate(qint64 amount)
{
    mTotal += amount;
    const Clock::SteadyTime now = Clock::Current().SteadyNow();
    // A poll within 900 ms of the last update returns the rate as it stands.
    if (amount <= 0 && now - mLastTick < MIN_QUERY_INTERVAL)
        return;

    // Rate times milliseconds is bytes times 1000, hence the factor on amount. 1000 B/s over 2000
    // ms plus 1000 new bytes at 3000 ms gives 3000000 / 3000 = 1000 B/s. After Reset the old span
    // is 0, so the kept rate has no weight.
    const double oldSpan = WholeMilliseconds(mLastTick - mSinceTick);
    const double newSpan = std::max(WholeMilliseconds(now - mSinceTick), 1.0);
    const double rate = (mRateBps * oldSpan + static_cast<double>(amount * 1000)) / newSpan;
    mRateBps = static_cast<quint32>(std::clamp(rate, 0.0, MAX_RATE));
    mLastTick = now;
    // Moved only after the calculation, so that the next old span is at most the window.
    mSinceTick = std::max(mSinceTick, now - mMaxPeriodSeconds);
}

quint32 RateMeasure::GetRate()
{
    UpdateRate(0);
    return mRateBps;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor
