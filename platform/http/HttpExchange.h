#pragma once

#include "platform/Clock.h"
#include "platform/http/HttpMessage.h"
#include "platform/http/HttpUrl.h"

#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <memory>

namespace Platform {

class CurlTransfer;

/// One HTTP request from its first byte to the end of its reply: Write the body if it is streamed, await Response,
/// then Read. One call may be pending at a time, besides Abort. Interface thread only.
///
/// Certificates are verified, redirects followed and bodies never decoded. A broken connection is a NetworkError, an
/// error status is an ordinary response, and there is no time-out: a caller that loses patience aborts. Letting go of
/// the exchange aborts it too, once no call is pending.
class HttpExchange : public std::enable_shared_from_this<HttpExchange>
{
    struct Key
    {};

public:
    /// Starts the request. std::invalid_argument for an address that is no HttpUrl, or a header with a line break.
    static std::shared_ptr<HttpExchange> Send(HttpRequest request);
    /// Breaks the connection of every exchange under way, so that the program can end without waiting for a server.
    static void DisconnectAll();

    HttpExchange(Key, HttpRequest request, HttpUrl url);
    ~HttpExchange();

    /// Queues the next bytes of a streamed body, waiting only while the queue is full.
    QCoro::Task<void> Write(QByteArray bytes);
    /// When the connection last took bytes from that queue, which on a slow link is long after they were written.
    Clock::SteadyTime LastSendTime() const;
    /// Whether no more of a streamed body will be sent: the server has answered with an error status before its end,
    /// which stops the sending, or the exchange is over. Write then takes bytes without sending them.
    bool IsBodyRefused() const;
    /// Calls back once IsBodyRefused, at once if it is already, on any thread and with a lock held: the callback must
    /// do no more than hand over. A later callback replaces an earlier one.
    void OnBodyRefused(std::function<void()> callback);

    /// The status and headers at the end of any redirects.
    QCoro::Task<HttpResponse> Response();

    /// Between 1 and `maxSize` bytes of the body, or none at its proper end. The server is held back while nobody
    /// reads.
    QCoro::Task<QByteArray> Read(qsizetype maxSize);
    /// The rest of the body; a NetworkError when it is longer than any reply meant to be held in memory.
    QCoro::Task<QByteArray> ReadAll(std::function<void()> onProgress = {});

    /// Drops the connection. The pending call and all later ones fail with OperationCancelled.
    void Abort();

private:
    void Start();
    bool IsRedirect(const HttpResponse& response) const;
    void FollowRedirect(const HttpResponse& response);

    HttpRequest mRequest;
    HttpUrl mUrl;
    std::shared_ptr<CurlTransfer> mTransfer;
    std::deque<QByteArray> mUnread;
};

} // namespace Platform
