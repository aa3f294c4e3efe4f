/*
 * Makes giving up final: once Abandon has set its flag, asking for the body throws
 * OperationCancelled, so a later retry gets nothing to send.
 */
#include "business/transfer/TransferRequest.h"

#include "platform/Errors.h"

#include <stdexcept>

namespace BusinessLogic::FileTransfer {

void TransferRequest::Abandon()
{
    // Set first, so that whatever the cancellation sets off already finds the request abandoned.
    mAbandoned = true;
    CancelRequest();
}

void TransferRequest::SetUrl(QString url)
{
    if (url.isEmpty())
        throw std::invalid_argument("");
    mUrl = std::move(url);
}

QByteArray TransferRequest::GetHttpPostContent() const
{
    if (mAbandoned)
        throw Platform::OperationCancelled();
    return Body();
}

} // namespace BusinessLogic::FileTransfer
