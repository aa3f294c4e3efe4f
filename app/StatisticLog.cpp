/*
 * Forwards each count to the ILogStatistics registered at the moment of the call, so services may
 * come and go between calls.
 */
#include "app/StatisticLog.h"

#include "common/statistics/ILogStatistics.h"
#include "platform/ServiceLocator.h"

namespace KelpaNuve::StatisticLog {

using namespace Platform;
using CommonLib::Statistics::ILogStatistics;

void Counter::operator()() const
{
    if (const auto statistics = ServiceLocator::Find<ILogStatistics>())
        statistics->AddCountLog0(key, 1);
    // Comes after the count, so that the upload is requested with this action already added.
    if (upload == Upload::AtOnce)
        UploadCacheLog();
}

QCoro::Task<void> Commit()
{
    if (const auto statistics = ServiceLocator::Find<ILogStatistics>())
        co_await statistics->Commit();
}

void UploadCacheLog()
{
    if (const auto statistics = ServiceLocator::Find<ILogStatistics>())
        statistics->SetDelayUploadLogTime(0);
}

} // namespace KelpaNuve::StatisticLog
