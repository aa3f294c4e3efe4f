#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

/// The storage service's downloads.
namespace DevService::Api {

Response LocateDownload(const Call& call);
Response Download(const Call& call);
/// A located link proves itself and needs no cookie.
Response DownloadByLink(const Call& call);

} // namespace DevService::Api
