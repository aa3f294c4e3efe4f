/*
 * Fetches the missing end of a file by one request after another, taking a link from the pool for
 * each and passing the chunks to the writer. Fetch loops over DownloadData until the count of
 * received bytes equals the file's size or Stop is called. That count runs ahead of what is on the
 * disk, and the writer's backlog in turn holds the channel's reading. Errors that end the run go
 * out through OnErrorEvent, while others only cost the link its standing in the pool.
 */
#include "business/transfer/download/DownloadFetcher.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/http/AddressForLog.h"
#include "common/log/Logger.h"
#include "platform/Connectivity.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace NuveErrorCodeConstant;
using namespace Platform;
using enum DownloadUrlPool::EGetUrlStatus;
using enum EFileDownloadErrorLevel;
namespace Logger = CommonLib::Logger;

constexpr std::chrono::seconds REQUEST_TIMEOUT(30);

} // namespace

DownloadFetcher::DownloadFetcher(std::shared_ptr<const DownloadCmd> cmd, DownloadCacheWriter& writer,
                                 RateMeasure& rateMeasure)
    : mDownloadCmd(std::move(cmd)), mWriter(writer), mRateMeasure(rateMeasure)
{
    mWriter.OnPassEndedEvent = std::bind_front(&DownloadFetcher::HoldReadingWhileFull, this);
}

QCoro::Task<void> DownloadFetcher::Fetch()
{
    // Must follow the writer's ResumeAt, whose resume point is where the first request starts.
    mTransSize = mWriter.LocalValidSize();
    if (mStopped || mTransSize == mDownloadCmd->FileSize())
        co_return;
    mUrlPool->OnLoadCompleteEvent = std::bind_front(&DownloadFetcher::OnLoadComplete, this);
    mUrlPool->OnTotalSpeedLimitSetEvent = std::bind_front(&DownloadFetcher::OnTotalSpeedLimitSet, this);
    mUrlPool->Init(mDownloadCmd->ServerPath());
    while (!mStopped && mTransSize != mDownloadCmd->FileSize())
        co_await DownloadData();
}

void DownloadFetcher::Stop()
{
    mStopped = true;
    mUrlPool->Close();
    if (mDownloadDataChannel)
        mDownloadDataChannel->Stop();
    mWakeup.Notify();
}

QCoro::Task<void> DownloadFetcher::DownloadData()
{
    // Nothing in this branch waits, so Fetch would spin if the receiver of OnErrorEvent did not
    // call Stop.
    if (!ServiceLocator::Get<IConnectivity>()->IsNetworkUsable())
        co_return OnErrorEvent(NETWORK_FAIL);
    const qint64 rangeLeft = mTransSize;
    const std::optional<DownloadLink> link = mUrlPool->GetUrl(rangeLeft, -1);
    if (!link)
        co_return co_await WaitForLinks();

    // A request that starts past 0 adds to bytes from an earlier reply or run. The flag then stays
    // set, even if the file is started over.
    mNeedFinalCheckFileMeta |= rangeLeft > 0;
    const RequestResult result = co_await Request(*link);
    if (result.ErrorCode != SUCCESS) {
        Logger::E(PROCESSOR_TAG, Format("url={0}, left={1}, trans={2}, localValid={3}, error={4} path={5}",
                                        CommonLib::AddressForLog(link->Url), rangeLeft, mTransSize,
                                        mWriter.LocalValidSize(), result.ErrorCode, mDownloadCmd->LocalPath()));
    }
    if (result.ErrorLevel == DOWNLOADERROR_FATAL)
        co_return OnErrorEvent(result.ErrorCode);
    mUrlPool->Feedback(link->UrlId, result.ErrorLevel);
    // From here on the reply was one that only its end could vouch for.
    if (!mWriter.IsCheckpointHeld())
        co_return;
    if (result.ErrorLevel == DOWNLOADERROR_SUCCESS) {
        mWriter.Vouch();
    } else if (!mStopped) {
        // Reset together with the writer, which is back at 0 before the next request starts. After
        // a stop the checkpoint simply stays held, so it does not cover the doubtful bytes.
        mTransSize = 0;
        co_await OnWrongContentEvent();
    }
}

QCoro::Task<void> DownloadFetcher::WaitForLinks()
{
    if (mUrlPool->UrlStatus() == URLSTATUS_GETTING) {
        Logger::D(PROCESSOR_TAG, "mUrlPool.UrlStatus is URLSTATUS_GETTING waitting");
        co_await mWakeup.Wait();
        // Going back lets Fetch ask the pool for a link again. After any other outcome there is
        // none to be had.
        if (mUrlPool->UrlStatus() == URLSTATUS_READY)
            co_return;
    }
    OnErrorEvent(NETWORK_FAIL);
}

QCoro::Task<RequestResult> DownloadFetcher::Request(DownloadLink link)
{
    DownloadDataChannel& channel = mDownloadDataChannel.emplace();
    // The limit may have been set before this channel existed; later changes reach it through
    // OnTotalSpeedLimitSet.
    channel.RateLimitBps = mRateLimitBps;
    channel.OnUnvouchedBodyEvent = std::bind_front(&DownloadCacheWriter::HoldCheckpoint, &mWriter);
    channel.OnDataArrivedEvent = std::bind_front(&DownloadFetcher::OnDataArrived, this);
    channel.OnRequestTimeoutEvent = std::bind_front(&DownloadFetcher::OnDownloadDataRequestTimeout, this);
    // Starts at the received count and not at LocalValidSize, because blocks of the last request
    // may still be queued for writing.
    channel.Init(mTransSize, mDownloadCmd->FileSize(), link, REQUEST_TIMEOUT, mRateMeasure);
    // A new channel starts out free to read, although the queue may still be full from the request
    // before.
    HoldReadingWhileFull();
    const RequestResult result = co_await channel.DoRequest();
    mDownloadDataChannel.reset();
    co_return result;
}

void DownloadFetcher::OnDataArrived(QByteArray chunk)
{
    if (mStopped)
        return;
    // The size has to be taken before the chunk is moved into the writer.
    mTransSize += chunk.size();
    mRateMeasure.UpdateRate(chunk.size());
    mWriter.WriteDiskCacheBuffer(std::move(chunk));
    HoldReadingWhileFull();
}

// The request then ends like any that has lost its connection: it counts against its link, and the next one starts.
void DownloadFetcher::OnDownloadDataRequestTimeout()
{
    // There is a channel here, because DoRequest stops the watchdog before Request lets the
    // channel go.
    mDownloadDataChannel->Abort();
}

void DownloadFetcher::HoldReadingWhileFull()
{
    // Runs after each chunk, which may fill the queue, and after each writing pass, which may
    // empty it.
    if (mDownloadDataChannel)
        mDownloadDataChannel->HoldReading(mWriter.IsFull());
}

void DownloadFetcher::OnLoadComplete(int errNo)
{
    if (errNo != SUCCESS)
        Logger::E(PROCESSOR_TAG, Format("OnLoadComplete error = {0}", errNo));
    // These two codes end the run at once. Any other error is left to WaitForLinks, which judges
    // by the pool's status once it is woken.
    if (errNo == QOV_FILE_NOTEXIST || errNo == QOV_ILLEGALFILE)
        OnErrorEvent(errNo);
    mWakeup.Notify();
}

void DownloadFetcher::OnTotalSpeedLimitSet(quint32 bps)
{
    mRateLimitBps = bps;
    if (mDownloadDataChannel)
        mDownloadDataChannel->RateLimitBps = bps;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
