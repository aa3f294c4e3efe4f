#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

/// The plain pages behind the client's links.
namespace DevService::Api {

Response WebPage(const Call& call);

} // namespace DevService::Api
