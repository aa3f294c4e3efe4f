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

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
