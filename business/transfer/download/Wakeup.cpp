#include "business/transfer/download/Wakeup.h"

#include "platform/Async.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

QCoro::Task<void> SettleAfter(QCoro::Task<void> operation, Platform::Promise<> promise)
{
    try {
        co_await operation;
        promise.Resolve();
    } catch (const std::exception&) {
        promise.Reject(std::current_exception());
    }
}

} // namespace

QCoro::Task<void> Wakeup::Wait()
{
    mWaiter = Platform::Promise<>();
    return mWaiter->Wait();
}

QCoro::Task<void> Wakeup::WaitFor(QCoro::Task<void> operation)
{
    QCoro::Task<void> wait = Wait();
    Platform::Spawn(SettleAfter(std::move(operation), *mWaiter));
    return wait;
}

void Wakeup::Notify()
{
    if (mWaiter)
        std::exchange(mWaiter, std::nullopt)->Resolve();
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
