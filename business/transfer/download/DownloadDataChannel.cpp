/*
 * Runs a single HTTP request for the bytes from a given offset to the end of a file and turns its
 * outcome into a result with an error level. Init prepares the request, then DoRequest sends it,
 * checks the reply's head and hands on the body chunk by chunk. The owner steers it from outside
 * meanwhile: holding and throttling take effect between two reads, while Stop and Abort reach into
 * the exchange itself.
 */
#include "business/transfer/download/DownloadDataChannel.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/config/AppConfig.h"
#include "business/transfer/ErrorBody.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <algorithm>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;
using enum EFileDownloadErrorLevel;

constexpr qsizetype CHUNK_SIZE = 16384;
constexpr std::chrono::milliseconds THROTTLE_PAUSE(500);

} // namespace

void DownloadDataChannel::Init(qint64 rangeLeft, qint64 totalSize, const DownloadLink& link,
                               std::chrono::seconds timeout, RateMeasure& rateMeasure)
{
    mRangeLeft = std::max<qint64>(rangeLeft, 0);
    mTotalSize = totalSize;
    mTimeout = timeout;
    mRateMeasure = &rateMeasure;

    mRequest = {.url = link.Url, .headers = link.Headers};
    mRequest.headers.prepend({"User-Agent", AppConfig::UserAgent().toUtf8()});
    if (mRangeLeft > 0)
        mRequest.headers.append({"Range", Format("bytes={0}-", mRangeLeft).toUtf8()});
}

QCoro::Task<RequestResult> DownloadDataChannel::DoRequest()
{
    // Stands when Exchange throws, since nothing is assigned then. A failure that is neither a
    // cancellation nor a network error raises the level but keeps the code.
    RequestResult result{DOWNLOADERROR_LOW, NETWORK_FAIL};
    try {
        result = co_await Exchange();
    } catch (const OperationCancelled& failure) {
        Logger::D(DATA_CHANNEL_TAG, failure);
    } catch (const NetworkError& failure) {
        Logger::E(DATA_CHANNEL_TAG, failure);
    } catch (const std::exception& failure) {
        Logger::E(DATA_CHANNEL_TAG, failure);
        result.ErrorLevel = DOWNLOADERROR_HIGH;
    }
    mCheckTimeoutTimer.Stop();
    mHttpWebRequest.reset();
    // A stop outranks whatever the exchange brought, even a success.
    co_return mStopped ? RequestResult{DOWNLOADERROR_LOW, LOCAL_USER_CANCEL} : result;
}

void DownloadDataChannel::Stop()
{
    // Set before the abort, so that code which runs because of it already sees the stop.
    mStopped = true;
    Abort();
    mWakeup.Notify();
}

void DownloadDataChannel::Abort()
{
    if (mHttpWebRequest)
        mHttpWebRequest->Abort();
}

void DownloadDataChannel::HoldReading(bool hold)
{
    // Only the change from held to free wakes the reader; repeated calls with the same value do
    // nothing.
    if (std::exchange(mHeld, hold) && !hold)
        mWakeup.Notify();
}

QCoro::Task<RequestResult> DownloadDataChannel::Exchange()
{
    mHttpWebRequest = HttpExchange::Send(mRequest);
    mCheckTimeoutTimer.Start(mTimeout, OnRequestTimeoutEvent);
    mCheckTimeoutTimer.MarkAlive();
    const HttpResponse response = co_await mHttpWebRequest->Response();
    mCheckTimeoutTimer.MarkAlive();

    if (!IsContentStatus(response.status))
        co_return ParseErrorStatus(response.status, co_await ReadErrorBody(mHttpWebRequest, DATA_CHANNEL_TAG));
    const BodyPromise promise = CheckContentReply(response, mRangeLeft, mTotalSize);
    if (promise.refusal)
        co_return *promise.refusal;
    if (!promise.isVouchedFor)
        OnUnvouchedBodyEvent();
    co_return co_await ReadContent(promise);
}

QCoro::Task<RequestResult> DownloadDataChannel::ReadContent(BodyPromise promise)
{
    qint64 received = 0;
    for (QByteArray chunk = co_await ReadChunk(); !chunk.isEmpty(); chunk = co_await ReadChunk()) {
        received += chunk.size();
        // Checked before the chunk is handed on: with a total of 1000 and a start at 400, a chunk
        // that brings the count to 601 is dropped whole, so the receiver never gets more than 600
        // bytes.
        if (received > mTotalSize - mRangeLeft)
            co_return {DOWNLOADERROR_FATAL, ILLEGAL_SERVER_RESPONSE};
        OnDataArrivedEvent(std::move(chunk));
    }
    if (received >= promise.length)
        co_return {DOWNLOADERROR_SUCCESS, SUCCESS};
    // A vouched body that ends early is a lost connection, and what came of it is still good.
    // Without that, a short body may be something else altogether, so the error says that its
    // bytes are not the file's.
    if (promise.isVouchedFor)
        co_return {DOWNLOADERROR_LOW, NETWORK_FAIL};
    co_return {DOWNLOADERROR_HIGH, ILLEGAL_SERVER_RESPONSE};
}

QCoro::Task<QByteArray> DownloadDataChannel::ReadChunk()
{
    // The pauses below are the client's own, so the watchdog must not count them as the server's
    // silence. It is set going again right before the read.
    mCheckTimeoutTimer.Suspend();
    while (mHeld && !mStopped)
        co_await mWakeup.Wait();

    // The single byte keeps the connection in use while the average rate falls.
    const bool throttled = !mStopped && RateLimitBps != 0 && mRateMeasure->GetRate() > RateLimitBps;
    // Above the limit, each read waits up to 500 ms and then takes one byte instead of up to
    // 16384.
    if (throttled)
        co_await mWakeup.WaitFor(Clock::Current().Delay(THROTTLE_PAUSE));

    mCheckTimeoutTimer.MarkAlive();
    co_return co_await mHttpWebRequest->Read(throttled ? 1 : CHUNK_SIZE);
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
