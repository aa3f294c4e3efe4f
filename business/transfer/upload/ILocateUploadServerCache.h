#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// Where blocks are to be posted.
struct UrlInfo
{
    /// This client's address as the service sees it.
    QString ClientIp;
    /// For the Host header.
    QString Host;
    QStringList ServerList;
};

/// The upload servers that the service last named, shared by all uploads.
class ILocateUploadServerCache
{
public:
    virtual ~ILocateUploadServerCache() = default;

    /// Begins to renew the list when it is missing or about to expire.
    virtual void CheckValid() = 0;
    /// Nothing when the list is missing or has expired.
    virtual std::optional<UrlInfo> GetUploadUrlInfo() = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
