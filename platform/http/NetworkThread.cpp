/*
 * Drives transfers through one libcurl multi handle on a thread of its own. Callers queue closures
 * under a lock and wake the loop, which runs them, lets libcurl progress, reports ended transfers
 * and sleeps until the next event. The transfer map is used only on that thread and so needs no
 * lock; its shared pointers keep a transfer alive until its result is delivered.
 */
#include "platform/http/NetworkThread.h"

#include "platform/http/CurlTransfer.h"

#include <utility>

namespace Platform {
namespace {

// Orders, sockets and libcurl's own timers all end the wait sooner.
constexpr int IDLE_WAIT_MS = 60'000;

CURLM* CreateMulti()
{
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw NetworkError("libcurl could not start.");
    return multi;
}

} // namespace

NetworkThread& NetworkThread::Shared()
{
    static NetworkThread thread;
    return thread;
}

// mThread is declared last, so Run finds the other members built, and on destruction the thread is
// joined before the multi handle is freed.
NetworkThread::NetworkThread() : mMulti(CreateMulti()), mThread([this](const std::stop_token& stop) { Run(stop); }) {}

NetworkThread::~NetworkThread()
{
    // The stop must be set first: a loop woken before it would go back to sleep for up to 60
    // seconds.
    mThread.request_stop();
    curl_multi_wakeup(mMulti.get());
}

CURL* NetworkThread::CreateHandle() const
{
    CURL* handle = curl_easy_init();
    if (!handle)
        throw std::bad_alloc();
    return handle;
}

void NetworkThread::Add(std::shared_ptr<CurlTransfer> transfer)
{
    Order([this, added = std::move(transfer)] {
        mTransfers.emplace(added->Handle(), added);
        if (curl_multi_add_handle(mMulti.get(), added->Handle()) != CURLM_OK)
            Finish(added->Handle(), CURLE_FAILED_INIT);
    });
}

void NetworkThread::Resume(std::shared_ptr<CurlTransfer> transfer)
{
    Order([this, paused = std::move(transfer)] {
        if (!mTransfers.contains(paused->Handle()))
            return;
        if (const CURLcode result = curl_easy_pause(paused->Handle(), CURLPAUSE_CONT); result != CURLE_OK)
            Finish(paused->Handle(), result);
    });
}

void NetworkThread::Remove(std::shared_ptr<CurlTransfer> transfer)
{
    Order([this, removed = std::move(transfer)] { Finish(removed->Handle(), CURLE_ABORTED_BY_CALLBACK); });
}

void NetworkThread::RemoveAll()
{
    Order([this] { FinishAll(); });
}

void NetworkThread::Order(std::function<void()> order)
{
    {
        const std::scoped_lock lock(mOrdersLock);
        mOrders.push_back(std::move(order));
    }
    // A wakeup sent while the loop is busy makes its next poll return at once, so the order does
    // not wait out the timeout.
    curl_multi_wakeup(mMulti.get());
}

void NetworkThread::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        CarryOutOrders();
        int running = 0;
        curl_multi_perform(mMulti.get(), &running);
        FinishEndedTransfers();
        curl_multi_poll(mMulti.get(), nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
    FinishAll();
}

void NetworkThread::CarryOutOrders()
{
    std::unique_lock lock(mOrdersLock);
    // Orders run without the lock, so one that leads to a new order cannot deadlock; the new one
    // runs next round.
    const std::vector<std::function<void()>> orders = std::exchange(mOrders, {});
    lock.unlock();
    for (const std::function<void()>& order : orders)
        order();
}

void NetworkThread::FinishEndedTransfers()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &left)) {
        if (message->msg == CURLMSG_DONE)
            Finish(message->easy_handle, message->data.result);
    }
}

void NetworkThread::FinishAll()
{
    while (!mTransfers.empty())
        Finish(mTransfers.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

void NetworkThread::Finish(CURL* handle, CURLcode result)
{
    // Extracting first turns a second Finish into a no-op, and the transfer is told only after the
    // multi handle has let go of it.
    if (const auto entry = mTransfers.extract(handle)) {
        curl_multi_remove_handle(mMulti.get(), handle);
        entry.mapped()->Finish(result);
    }
}

} // namespace Platform
