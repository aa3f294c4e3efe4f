#pragma once

#include "devservice/support/Descriptor.h"

#include <list>
#include <mutex>
#include <thread>

namespace DevService {

struct State;

/// Listens on loopback and gives every connection a thread. httplib's own listener would neither stop at once nor let
/// any number of requests stall.
class HttpServer
{
public:
    /// Binds the state's port, or a free one and notes it there.
    explicit HttpServer(State& state);
    ~HttpServer();

    void Start();
    /// Ends every connection. The port stays bound, so that no other process takes it before the next Start.
    void Stop();

private:
    struct Peer
    {
        Descriptor socket; ///< Closed by its thread, as the last thing it does.
        std::jthread thread;
    };

    void Bind();
    void AcceptPeers();
    void Serve(Peer& peer);
    void Halt();

    State& mState;
    std::mutex mListenerMutex;
    Descriptor mListener;
    std::jthread mAcceptor;
    std::mutex mPeersMutex;
    std::list<Peer> mPeers;
};

} // namespace DevService
