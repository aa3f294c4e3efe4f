/*
 * Adds the path of a cloud file to a transfer request; Init must run before a subclass uses
 * mServerPath.
 */
#pragma once

#include "business/transfer/TransferRequest.h"

#include <stdexcept>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A control request about one cloud file.
class CloudFileRequest : public TransferRequest
{
public:
    void Init(const QString& url, const QString& serverPath)
    {
        // Checked first, so that a refused call changes neither URL nor path.
        if (serverPath.isEmpty())
            throw std::invalid_argument("");
        SetUrl(url);
        mServerPath = serverPath;
    }

protected:
    using TransferRequest::TransferRequest;

    QString mServerPath;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
