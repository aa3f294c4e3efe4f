/*
 * Keeps one outcome for many waiters. Wait queues a promise while the work is pending and
 * otherwise answers it at once; Settle stores the outcome and answers the queue.
 */
#include "business/Completion.h"

#include <utility>

namespace BusinessLogic {

QCoro::Task<void> Completion::Wait()
{
    const Platform::Promise<> waiter;
    if (mPending)
        mWaiters.push_back(waiter);
    else
        Notify(waiter);
    return waiter.Wait();
}

void Completion::Settle(std::exception_ptr failure)
{
    mPending = false;
    mFailure = std::move(failure);
    // Emptied first, so waiters added meanwhile join a fresh list.
    for (const Platform::Promise<>& waiter : std::exchange(mWaiters, {}))
        Notify(waiter);
}

void Completion::Notify(const Platform::Promise<>& waiter) const
{
    if (mFailure)
        waiter.Reject(mFailure);
    else
        waiter.Resolve();
}

} // namespace BusinessLogic
