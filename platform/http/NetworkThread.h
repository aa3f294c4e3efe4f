#pragma once

#include "platform/CHandle.h"

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Platform {

class CurlTransfer;

/// The one thread that drives libcurl, and with it the pool of connections. Its methods only leave an order for it.
class NetworkThread
{
public:
    static NetworkThread& Shared();

    /// Asking the thread for a handle makes sure that libcurl is initialised first.
    CURL* CreateHandle() const;

    void Add(std::shared_ptr<CurlTransfer> transfer);
    void Resume(std::shared_ptr<CurlTransfer> transfer);
    void Remove(std::shared_ptr<CurlTransfer> transfer);
    void RemoveAll();

private:
    NetworkThread();
    ~NetworkThread();

    void Order(std::function<void()> order);
    void Run(const std::stop_token& stop);
    void CarryOutOrders();
    void FinishEndedTransfers();
    void FinishAll();
    void Finish(CURL* handle, CURLcode result);

    CHandle<CURLM, curl_multi_cleanup> mMulti;
    std::unordered_map<CURL*, std::shared_ptr<CurlTransfer>> mTransfers;
    std::mutex mOrdersLock;
    std::vector<std::function<void()>> mOrders;
    std::jthread mThread;
};

} // namespace Platform
