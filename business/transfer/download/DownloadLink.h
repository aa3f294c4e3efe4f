#pragma once

#include "platform/http/HttpMessage.h"

#include <QString>

#include <chrono>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A link of the pool, made ready for one request.
struct DownloadLink
{
    int UrlId = -1;
    QString Url;
    Platform::HttpHeaders Headers;
    /// What the service suggests.
    std::chrono::seconds Timeout{};
};

/// The address for a log. Whoever has the query of a signed link can download the file.
inline QString WithoutQuery(const QString& url)
{
    return url.section('?', 0, 0);
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
