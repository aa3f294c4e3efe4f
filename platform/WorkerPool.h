#pragma once

#include "platform/Promise.h"

#include <QCoro/QCoroTask>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// Threads for work that blocks. Jobs start in the order given, so a pool of one thread is a serial worker.
/// Destruction waits until every job has run.
class WorkerPool
{
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();

    /// The pool for file reads, writes and hashing.
    static WorkerPool& Shared();

    /// Runs the work on a worker and hands its result or failure to the interface thread. The work and all that it
    /// captures are destroyed on the interface thread.
    template <typename Work, typename Result = std::invoke_result_t<Work&>>
    QCoro::Task<Result> Run(Work work)
    {
        co_return co_await Submit<Result>(work);
    }

    /// Runs a job that has no result and does not throw. Safe from any thread.
    void Enqueue(std::function<void()> job);

private:
    template <typename Result, typename Work>
    QCoro::Task<Result> Submit(Work& work)
    {
        const Promise<Result> promise;
        Enqueue([promise, &work] {
            std::exception_ptr failure;
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    promise.Resolve();
                } else {
                    promise.Resolve(work());
                }
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure)
                promise.Reject(std::move(failure));
        });
        return promise.Wait();
    }

    std::function<void()> TakeJob();

    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mJobs;
    bool mClosing = false;
    std::vector<std::jthread> mThreads;
};

/// Awaitable blocking work, on the shared pool.
template <typename Work>
auto InBackground(Work work)
{
    return WorkerPool::Shared().Run(std::move(work));
}

} // namespace Platform
