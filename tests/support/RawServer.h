#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>

namespace Testing {

/// A server on loopback that shows requests exactly as they arrived and sends only the bytes it is told to.
class RawServer
{
public:
    struct Request
    {
        /// The request line and the header lines, each with its line break.
        QByteArray head;
        QByteArray body;
        QPointer<QTcpSocket> socket;

        QByteArray Line() const { return head.left(head.indexOf('\r')); }
        void Reply(const QByteArray& content, int status = 200, const QByteArray& headerLines = {}) const;
    };

    explicit RawServer(const QString& address = "127.0.0.1");

    QString Url(const QString& path = "/") const;

    /// Waits for the request with that number, counted from 0.
    const Request& Received(size_t index);
    size_t Count() const { return mRequests.size(); }

    /// Called for each whole request.
    std::function<void(const Request&)> onRequest;
    /// Called instead as soon as a request's head is in, without its body. What comes after on that connection is read
    /// and dropped, so that the peer can read the reply whatever it goes on sending.
    std::function<void(const Request&)> onHead;

private:
    void ReadFrom(QTcpSocket* socket);

    std::deque<Request> mRequests;
    QTcpServer mServer;
};

} // namespace Testing
