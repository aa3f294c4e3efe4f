#pragma once

#include "platform/Promise.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <vector>

namespace BusinessLogic {

/// The end of some work, for any number of coroutines to wait for, before or after it has come. Those still waiting
/// when the object dies get Platform::OperationCancelled.
class Completion
{
public:
    QCoro::Task<void> Wait();
    bool IsPending() const { return mPending; }
    bool HasSucceeded() const { return !mPending && !mFailure; }

    void Succeed() { Settle(nullptr); }
    void Fail(std::exception_ptr failure) { Settle(std::move(failure)); }
    /// Makes it pending again, for another round of the work.
    void Restart() { mPending = true; }

private:
    void Settle(std::exception_ptr failure);
    void Notify(const Platform::Promise<>& waiter) const;

    bool mPending = true;
    std::exception_ptr mFailure;
    std::vector<Platform::Promise<>> mWaiters;
};

} // namespace BusinessLogic
