#include "platform/WorkerPool.h"

namespace Platform {

WorkerPool::WorkerPool(int threadCount)
{
    for (int i = 0; i < threadCount; ++i) {
        mThreads.emplace_back([this] {
            while (const std::function<void()> job = TakeJob())
                job();
        });
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(mLock);
        mClosing = true;
    }
    mWake.notify_all();
}

WorkerPool& WorkerPool::Shared()
{
    // A download's writes and an upload's checksums can each hold a thread for long; short jobs must still get one.
    static WorkerPool pool(4);
    return pool;
}

void WorkerPool::Enqueue(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mLock);
        mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
}

std::function<void()> WorkerPool::TakeJob()
{
    std::unique_lock lock(mLock);
    mWake.wait(lock, [this] { return mClosing || !mJobs.empty(); });
    if (mJobs.empty())
        return nullptr;
    std::function<void()> job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

} // namespace Platform
