#include "business/transfer/download/DownloadUrlPool.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "common/http/AddressForLog.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Connectivity.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"

#include <algorithm>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;
using enum DownloadUrlPool::EGetUrlStatus;
using enum EFileDownloadErrorLevel;

constexpr char TAG[] = "DownloadUrlPool";
constexpr int REVIVE_MAX_COUNT = 2;
// Failed requests follow each other without a pause, so the service must not be able to ask for endless ones.
constexpr int RELOCATE_MAX_COUNT = 3;
constexpr int MAX_TRY_TIMES = 100;

QString RangeParameter(qint64 rangeStart, qint64 rangeEnd)
{
    const QString range = Format("{0}-{1}", rangeStart, rangeEnd < 0 ? QString() : QString::number(rangeEnd));
    return Format("&ru={0}", Common::Utility::EscapeDataString(range.toUtf8().toBase64()));
}

int ErrorOf(const QueryUrlListProcessor::QueryUrlListResult& reply)
{
    if (reply.errorCode != SUCCESS)
        return reply.errorCode;
    return reply.errNo != SUCCESS ? NETWORK_FAIL : SUCCESS;
}

} // namespace

void DownloadUrlPool::Init(const QString& serverPath)
{
    const QString address = AppConfig::GetQovDownloadFileAddressUrl(serverPath);
    mServerPath = serverPath;
    mUrlInfo.UrlMap[GetUrlId()] = {.Url = Format("{0}&{1}", address, AppConfig::GetRandomLogIdParam())};
    mUrlStatus = URLSTATUS_READY;
    Spawn(QueryUrlList());
}

void DownloadUrlPool::Close()
{
    OnLoadCompleteEvent = nullptr;
    OnTotalSpeedLimitSetEvent = nullptr;
    if (mQueryUrlListProcessor)
        mQueryUrlListProcessor->Abandon();
}

std::optional<DownloadLink> DownloadUrlPool::GetUrl(qint64 rangeStart, qint64 rangeEnd)
{
    DownloadStrategyDenfencer();
    const std::optional<int> urlId = BestUrlId();
    if (!urlId) {
        Logger::E(TAG, Format("url pool size={0} timeout={1}  所有链接均超过重试次数", mUrlInfo.UrlMap.size(),
                              mUrlInfo.IsTimeExpire));
        if (mUrlInfo.IsTimeExpire)
            ReplaceExpiredLinks(rangeStart);
        return std::nullopt;
    }

    const UrlItem& item = mUrlInfo.UrlMap.at(*urlId);
    DownloadLink link{
        .UrlId = *urlId, .Url = item.Url + '&' + AppConfig::GetRandomLogIdParam(), .Timeout = mUrlInfo.TimeoutCurrent};
    if (rangeStart >= 0)
        link.Url += RangeParameter(rangeStart, rangeEnd);
    if (!item.Host.isEmpty())
        link.Headers.append({"Host", item.Host.toUtf8()});
    return link;
}

void DownloadUrlPool::Feedback(int urlId, EFileDownloadErrorLevel level)
{
    const auto found = mUrlInfo.UrlMap.find(urlId);
    if (found == mUrlInfo.UrlMap.end()) {
        Logger::E(TAG, Format("Feedback could not find id = {0}", urlId));
        return;
    }

    UrlItem& link = found->second;
    switch (level) {
    case DOWNLOADERROR_SUCCESS:
        CountSuccess(link);
        break;
    case DOWNLOADERROR_LOW:
        if (--link.LeftCountForSilenceActive <= 0)
            link.IsActive = false;
        break;
    case DOWNLOADERROR_MID:
        --link.Left2TryForInvalid;
        break;
    case DOWNLOADERROR_TIMEEXPIRE:
        mUrlInfo.IsTimeExpire = true;
        [[fallthrough]];
    case DOWNLOADERROR_HIGH:
        link.Left2TryForInvalid = 0;
        break;
    case DOWNLOADERROR_FATAL:
        mUrlInfo.UrlMap.clear();
        return;
    }
    if (link.Left2TryForInvalid <= 0)
        mUrlInfo.UrlMap.erase(found);
}

QCoro::Task<void> DownloadUrlPool::QueryUrlList()
{
    if (mQueryUrlListProcessor) {
        Logger::E(TAG, "QueryUrlList is working");
        co_return;
    }

    const auto self = shared_from_this();
    mUrlStatus = URLSTATUS_GETTING;
    int errNo = NETWORK_FAIL;
    try {
        mQueryUrlListProcessor = std::make_shared<QueryUrlListProcessor>();
        mQueryUrlListProcessor->Init(AppConfig::LocateDownloadUrl(), mServerPath);
        const QueryUrlListProcessor::QueryUrlListResult reply = co_await mQueryUrlListProcessor->QueryUrlList();
        errNo = ErrorOf(reply);
        if (errNo == SUCCESS)
            TakeLinks(reply);
    } catch (const std::exception& failure) {
        Logger::E(TAG, failure);
    }
    mQueryUrlListProcessor.reset();
    mUrlStatus = errNo == SUCCESS ? URLSTATUS_READY : URLSTATUS_FAILED;
    // A copy, because the receiver may close the pool.
    if (const auto raise = OnLoadCompleteEvent)
        raise(errNo);
}

void DownloadUrlPool::TakeLinks(const QueryUrlListProcessor::QueryUrlListResult& reply)
{
    mUrlInfo.IsTimeExpire = false;
    if (OnTotalSpeedLimitSetEvent)
        OnTotalSpeedLimitSetEvent(static_cast<quint32>(reply.sl) * 1024U);
    if (reply.rankParam) {
        mUrlInfo.CommonNetworkErrorLeft2TryTimes = std::clamp(reply.rankParam->maxContinuousFailure, 0, MAX_TRY_TIMES);
        mUrlInfo.RecoverTimes = reply.rankParam->bakRankSliceNum;
    }
    mUrlInfo.TimeoutMinimum = std::chrono::seconds(reply.minTimeout);
    mUrlInfo.TimeoutMaximum = std::chrono::seconds(reply.maxTimeout);
    mUrlInfo.TimeoutCurrent = mUrlInfo.TimeoutMinimum;

    for (const QueryUrlListProcessor::UrlListItem& entry : reply.urls) {
        mUrlInfo.UrlMap[GetUrlId()] = {.Url = entry.url,
                                       .Host = entry.host,
                                       .Rank = entry.rank,
                                       .LeftCountForSilenceActive = mUrlInfo.CommonNetworkErrorLeft2TryTimes};
    }
}

void DownloadUrlPool::ReplaceExpiredLinks(qint64 rangeStart)
{
    if (rangeStart > mRelocateOffset) {
        mRelocateOffset = rangeStart;
        mRelocateCount = 0;
    }
    if (++mRelocateCount <= RELOCATE_MAX_COUNT)
        Spawn(QueryUrlList());
}

std::optional<int> DownloadUrlPool::BestUrlId() const
{
    std::optional<int> best;
    for (const auto& [urlId, link] : mUrlInfo.UrlMap) {
        if (link.IsActive && (!best || link.Rank < mUrlInfo.UrlMap.at(*best).Rank))
            best = urlId;
    }
    return best;
}

void DownloadUrlPool::DownloadStrategyDenfencer()
{
    if (BestUrlId() || mReviveCount >= REVIVE_MAX_COUNT || !ServiceLocator::Get<IConnectivity>()->IsNetworkUsable())
        return;
    ++mReviveCount;
    mUrlInfo.TimeoutCurrent = std::min(2 * mUrlInfo.TimeoutCurrent, mUrlInfo.TimeoutMaximum);
    for (auto& [urlId, link] : mUrlInfo.UrlMap)
        Activate(link);
}

void DownloadUrlPool::CountSuccess(UrlItem& link)
{
    if (!link.IsActive)
        return;
    Activate(link);
    for (auto& [urlId, other] : mUrlInfo.UrlMap) {
        if (other.IsActive || ++other.LeftCountForSilenceActive < mUrlInfo.RecoverTimes)
            continue;
        Activate(other);
        Logger::D(TAG, Format("链接：{0} 转为活跃(RevoverTimes:{1} ErrorTyrTimes:{2})", AddressForLog(other.Url),
                              mUrlInfo.RecoverTimes, mUrlInfo.CommonNetworkErrorLeft2TryTimes));
    }
}

void DownloadUrlPool::Activate(UrlItem& link) const
{
    link.IsActive = true;
    link.LeftCountForSilenceActive = mUrlInfo.CommonNetworkErrorLeft2TryTimes;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
