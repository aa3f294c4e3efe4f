/*
 * Keeps one listening socket, a thread that accepts on it and a thread for each connection, which
 * runs ServeConnection. The constructor only binds, Start listens and launches the accepting
 * thread, and Stop ends all threads and binds again. One mutex orders Start and Stop; the other
 * guards the list of peers, which the accepting thread, the connection threads and Halt share.
 */
#include "devservice/http/HttpServer.h"

#include "devservice/State.h"
#include "devservice/http/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <iostream>

namespace DevService {
namespace {

void Enable(const Descriptor& socket, int level, int option)
{
    const int on = 1;
    ::setsockopt(socket.Get(), level, option, &on, sizeof on);
}

} // namespace

HttpServer::HttpServer(State& state) : mState(state)
{
    Bind();
}

HttpServer::~HttpServer()
{
    Halt();
}

void HttpServer::Start()
{
    const std::scoped_lock lock(mListenerMutex);
    if (mAcceptor.joinable())
        return;
    Checked(::listen(mListener.Get(), SOMAXCONN), mState.Host());
    mAcceptor = std::jthread([this] { AcceptPeers(); });
}

void HttpServer::Stop()
{
    const std::scoped_lock lock(mListenerMutex);
    Halt();
    Bind();
}

void HttpServer::Bind()
{
    Descriptor listener(Checked(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"));
    // Lets Bind take the port again while earlier connections on it still linger in the kernel.
    Enable(listener, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(mState.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size), mState.Host());
    Checked(::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), mState.Host());
    // Port 0 makes the kernel choose; noting its choice lets the Bind in Stop ask for the same
    // port again.
    mState.port = ntohs(address.sin_port);
    mListener = std::move(listener);
}

void HttpServer::AcceptPeers()
{
    while (true) {
        Descriptor socket(::accept4(mListener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (socket.Get() < 0) {
            if (errno == EINVAL) // Halt has shut the listener down.
                return;
            continue;
        }
        Enable(socket, IPPROTO_TCP, TCP_NODELAY);

        const std::scoped_lock lock(mPeersMutex);
        // Erasing a peer joins its thread, which has nothing left to do once its socket is closed.
        mPeers.remove_if([](const Peer& peer) { return peer.socket.Get() < 0; });
        // The thread keeps a reference to its peer, which holds because a list never moves its
        // elements.
        Peer& peer = mPeers.emplace_back(std::move(socket));
        peer.thread = std::jthread([this, &peer] { Serve(peer); });
    }
}

void HttpServer::Serve(Peer& peer)
{
    try {
        ServeConnection(mState, peer.socket.Get());
    } catch (const std::exception& error) {
        std::cerr << "kelpanuve-devservice: connection dropped: " << error.what() << '\n';
    }
    // Under the lock, Halt cannot shut down a descriptor number that has just been closed and
    // reused.
    const std::scoped_lock lock(mPeersMutex);
    peer.socket = Descriptor();
}

void HttpServer::Halt()
{
    ::shutdown(mListener.Get(), SHUT_RDWR);
    // Assigning an empty thread joins the old one, so no peer can be added after this.
    mAcceptor = {};
    {
        const std::scoped_lock lock(mPeersMutex);
        for (const Peer& peer : mPeers)
            ::shutdown(peer.socket.Get(), SHUT_RDWR);
    }
    // Joins the connection threads. The lock must be free by now, since each of them takes it to
    // close its socket.
    mPeers.clear();
}

} // namespace DevService
