#pragma once

#include "business/transfer/RateMeasure.h"
#include "business/transfer/download/DownloadLink.h"
#include "business/transfer/download/DownloadReply.h"
#include "business/transfer/download/Wakeup.h"
#include "platform/IdleWatchdog.h"
#include "platform/http/HttpExchange.h"

#include <chrono>
#include <functional>
#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// One GET for the rest of a file from one link. It hands on only bytes that fit the range it asked for, keeps to a
/// speed limit, and tells of a request that has stopped moving. Its owner keeps it until DoRequest has ended.
class DownloadDataChannel
{
public:
    void Init(qint64 rangeLeft, qint64 totalSize, const DownloadLink& link, std::chrono::seconds timeout,
              RateMeasure& rateMeasure);

    /// Never fails: every error becomes a result. With ILLEGAL_SERVER_RESPONSE, what was handed on is not the file.
    QCoro::Task<RequestResult> DoRequest();

    /// Ends the request at once, however silent the server is.
    void Stop();
    /// Ends the request as a network failure.
    void Abort();
    /// While it is held, nothing is read and the server's silence is no stall.
    void HoldReading(bool hold);

    /// Raised before the first chunk of a reply that only its end can tie to the file: a 200 of no announced length,
    /// as a captive portal sends. Its bytes are the file's only if DoRequest then ends in success, which it does only
    /// when the reply ends cleanly at the file's size.
    std::function<void()> OnUnvouchedBodyEvent;
    std::function<void(QByteArray chunk)> OnDataArrivedEvent;
    /// The request has stopped moving. Raised at every look until it is aborted.
    std::function<void()> OnRequestTimeoutEvent;
    /// Bytes a second; 0 is no limit.
    quint32 RateLimitBps = 0;

private:
    QCoro::Task<RequestResult> Exchange();
    QCoro::Task<RequestResult> ReadContent(BodyPromise promise);
    QCoro::Task<QByteArray> ReadChunk();

    Platform::HttpRequest mRequest;
    qint64 mRangeLeft = -1;
    qint64 mTotalSize = -1;
    std::chrono::seconds mTimeout{};
    RateMeasure* mRateMeasure = nullptr;

    std::shared_ptr<Platform::HttpExchange> mHttpWebRequest;
    Platform::IdleWatchdog mCheckTimeoutTimer;
    Wakeup mWakeup;
    bool mHeld = false;
    bool mStopped = false;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
