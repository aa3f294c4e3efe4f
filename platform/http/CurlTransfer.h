#pragma once

#include "platform/CHandle.h"
#include "platform/Clock.h"
#include "platform/Promise.h"
#include "platform/http/HttpMessage.h"

#include <curl/curl.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Platform {

/// One request and its response, as the meeting place of the interface thread and the network thread. Both bodies pass
/// through bounded queues: libcurl is paused when the reader falls behind or the writer has nothing yet.
/// One coroutine at a time may wait on it, and must keep it alive meanwhile.
class CurlTransfer : public std::enable_shared_from_this<CurlTransfer>
{
public:
    using Chunks = std::deque<QByteArray>;

    explicit CurlTransfer(const HttpRequest& request);

    // For the interface thread.
    QCoro::Task<void> Send(QByteArray bytes);
    QCoro::Task<HttpResponse> Response();
    /// All that has arrived of the body, waiting for the first byte; nothing at its end.
    QCoro::Task<Chunks> Receive();
    void Abort();
    Clock::SteadyTime LastSendTime();
    bool IsBodyRefused();
    void OnBodyRefused(std::function<void()> callback);

    // For the network thread.
    CURL* Handle() const { return mHandle.get(); }
    void Finish(CURLcode result);

private:
    using Condition = bool (CurlTransfer::*)() const;

    struct Waiter
    {
        Condition condition;
        Promise<> promise;
    };

    void Configure(const HttpRequest& request);
    void ConfigureHeaders(const HttpRequest& request);

    size_t OnHeaderLine(QByteArrayView line);
    size_t OnBodyBytes(QByteArrayView bytes);
    size_t OnBodyWanted(char* buffer, size_t capacity);

    /// Always passes through the event loop, so that a fast peer cannot starve the interface.
    QCoro::Task<void> Until(Condition condition);

    // With mLock held.
    bool HasRoom() const;
    bool HasResponse() const;
    bool HasBodyBytes() const;
    void WakeWaiter();
    bool BodyRefused() const;
    void NotifyIfBodyRefused();
    void ResumeIf(bool& paused);
    [[noreturn]] void ThrowFailure() const;

    CHandle<curl_slist, curl_slist_free_all> mHeaderList;
    char mErrorText[CURL_ERROR_SIZE] = {};
    CHandle<CURL, curl_easy_cleanup> mHandle;
    HttpResponse mResponseInProgress;

    std::mutex mLock;
    std::optional<Waiter> mWaiter;
    std::function<void()> mOnBodyRefused;
    Chunks mOutgoing;
    qint64 mOutgoingSize = 0;
    qint64 mUnsentSize = 0;
    bool mSendPaused = false;
    Clock::SteadyTime mLastSendTime = Clock::Current().SteadyNow();
    std::optional<HttpResponse> mResponse;
    Chunks mIncoming;
    qint64 mIncomingSize = 0;
    bool mReceivePaused = false;
    bool mEnded = false;
    bool mAborted = false;
    std::optional<std::string> mFailure;
};

} // namespace Platform
