#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

/// What a client reports about itself, signed in or not.
namespace DevService::Api {

Response ReportDevice(const Call& call);
Response Statistics(const Call& call);
Response DumpTimestamp(const Call& call);
Response Dump(const Call& call);

} // namespace DevService::Api
