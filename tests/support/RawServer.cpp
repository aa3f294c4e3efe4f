/*
 * Listens on a port that the system picks and parses just enough HTTP to cut the incoming bytes
 * into requests. Each arrival of data leads to ReadFrom, which stores a request and then calls
 * onHead or onRequest, and the test answers with Reply. Data is only peeked at until enough of it
 * is there, so a partial request stays in the socket until more arrives.
 */
#include "tests/support/RawServer.h"

#include "tests/support/Waiting.h"

#include <QRegularExpression>

namespace Testing {

void RawServer::Request::Reply(const QByteArray& content, int status, const QByteArray& headerLines) const
{
    // Each line in headerLines must bring its own line break, because the blank line that ends the
    // head follows directly.
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " +
                  QByteArray::number(content.size()) + "\r\n" + headerLines + "\r\n" + content);
}

RawServer::RawServer(const QString& address)
{
    if (!mServer.listen(QHostAddress(address)))
        throw std::runtime_error(mServer.errorString().toStdString());
    QObject::connect(&mServer, &QTcpServer::newConnection, &mServer, [this] {
        while (QTcpSocket* socket = mServer.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { ReadFrom(socket); });
    });
}

QString RawServer::Url(const QString& path) const
{
    return "http://" + mServer.serverAddress().toString() + ':' + QString::number(mServer.serverPort()) + path;
}

const RawServer::Request& RawServer::Received(size_t index)
{
    WaitUntil([&] { return mRequests.size() > index; });
    // Appending to a deque does not move its elements, so this reference stays valid while further
    // requests arrive.
    return mRequests[index];
}

void RawServer::ReadFrom(QTcpSocket* socket)
{
    constexpr char DROPPING[] = "droppingTheRest";
    if (socket->property(DROPPING).toBool()) {
        socket->readAll();
        return;
    }
    // A head has to fit into these 16384 bytes, blank line included, to be recognised.
    const QByteArray start = socket->peek(16384);
    const qsizetype headEnd = start.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    // The 2 keeps the line break of the last header line and leaves out the blank line.
    const QByteArray head = start.left(headEnd + 2);
    if (onHead) {
        socket->readAll();
        // Set before the callback, so that later data is dropped even if the callback runs the
        // event loop.
        socket->setProperty(DROPPING, true);
        mRequests.push_back({head, {}, socket});
        onHead(mRequests.back());
        return;
    }
    // Without a Content-Length the capture is empty and converts to 0, so the request ends at the
    // blank line. With headEnd at 100 and a body of 20 bytes, 124 bytes must have arrived.
    const qint64 bodySize = QRegularExpression("\nContent-Length: (\\d+)").match(head).captured(1).toLongLong();
    if (socket->bytesAvailable() < headEnd + 4 + bodySize)
        return;

    socket->skip(headEnd + 4);
    mRequests.push_back({head, socket->read(bodySize), socket});
    if (onRequest)
        onRequest(mRequests.back());
}

} // namespace Testing
