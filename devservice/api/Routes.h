#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

namespace DevService {

/// Creating a folder is told from a commit only once the form has been read.
RequestKind KindOf(const Request& request);

/// Checks the request's cookie and signature and has its handler carry it out.
Response Dispatch(State& state, const Request& request, const BodyReader& readBody);

} // namespace DevService
