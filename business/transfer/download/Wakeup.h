#pragma once

#include "platform/Promise.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Where one coroutine at a time waits, so that whoever stops it need not know what it is waiting for.
class Wakeup
{
public:
    /// Ends at the next Notify.
    QCoro::Task<void> Wait();
    /// Ends with the operation or at the next Notify, whichever comes first. The operation itself runs on.
    QCoro::Task<void> WaitFor(QCoro::Task<void> operation);

    /// Does nothing while nobody waits.
    void Notify();

private:
    std::optional<Platform::Promise<>> mWaiter;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
