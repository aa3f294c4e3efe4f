#include "platform/SingleInstance.h"

#include "platform/FileError.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QObject>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Platform {
namespace {

constexpr std::chrono::seconds PATIENCE(20);
constexpr std::chrono::milliseconds RETRY_PAUSE(50);
constexpr char RECEIPT = '\n';

void Receive(QLocalSocket* peer, const std::function<void(const QString&)>& onArgument)
{
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, onArgument] {
        if (!peer->canReadLine())
            return;
        const QByteArray argument = QByteArray::fromPercentEncoding(peer->readLine().trimmed());
        peer->putChar(RECEIPT);
        peer->flush();
        onArgument(QString::fromUtf8(argument));
    });
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : mFolder(::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{}

bool SingleInstance::ClaimOrHandOver(const QString& argument) const
{
    for (const QDeadlineTimer deadline(PATIENCE); !deadline.hasExpired(); std::this_thread::sleep_for(RETRY_PAUSE)) {
        // A file system that has no locks must not keep the program from starting.
        if (::flock(mFolder.Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return true;
        if (HandOver(argument))
            return false;
    }
    throw std::runtime_error("The program is already running, but does not answer.");
}

std::unique_ptr<QLocalServer> SingleInstance::Listen(std::function<void(const QString&)> onArgument) const
{
    auto server = std::make_unique<QLocalServer>();
    QObject::connect(server.get(), &QLocalServer::newConnection, [listener = server.get(), onArgument] {
        while (QLocalSocket* peer = listener->nextPendingConnection())
            Receive(peer, onArgument);
    });

    QLocalServer::removeServer(SocketPath());
    if (!server->listen(SocketPath()))
        qWarning("A second launch cannot reach this one: %s", qUtf8Printable(server->errorString()));
    return server;
}

QString SingleInstance::SocketPath() const
{
    // A socket's address holds about 100 bytes, fewer than the folder's own path may take.
    return QString("/proc/self/fd/%1/instance.socket").arg(mFolder.Get());
}

bool SingleInstance::HandOver(const QString& argument) const
{
    const Descriptor owner(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval limit{.tv_sec = PATIENCE.count()};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        ::setsockopt(owner.Get(), SOL_SOCKET, option, &limit, sizeof limit);

    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, qPrintable(SocketPath()), sizeof address.sun_path);
    const QByteArray line = argument.toUtf8().toPercentEncoding() + '\n';
    char receipt = 0;
    return ::connect(owner.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::send(owner.Get(), line.constData(), line.size(), MSG_NOSIGNAL) == line.size() &&
           ::recv(owner.Get(), &receipt, 1, 0) == 1;
}

} // namespace Platform
