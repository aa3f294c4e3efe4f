#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

/// The steps of an upload, on the main and the storage service.
namespace DevService::Api {

Response RapidUpload(const Call& call);
Response Precreate(const Call& call);
Response LocateUpload(const Call& call);
Response UploadBlock(const Call& call);
Response Commit(const Call& call);

} // namespace DevService::Api
