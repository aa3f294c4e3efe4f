#pragma once

#include "business/RetryBase.h"

#include <stdexcept>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A control request about one cloud file.
class CloudFileRequest : public RetryBase
{
public:
    void Init(const QString& url, const QString& serverPath)
    {
        if (url.isEmpty() || serverPath.isEmpty())
            throw std::invalid_argument("The request needs an address and a cloud path.");
        mUrl = url;
        mServerPath = serverPath;
    }

protected:
    QString GetRequestUrl() const override { return mUrl; }
    const QString& ServerPath() const { return mServerPath; }

private:
    QString mUrl;
    QString mServerPath;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
