#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

#include <string>

/// What the main service tells about a user.
namespace DevService::Api {

/// The key that the user report hands out, with which the client signs its common parameters.
std::string SigningKey(const Call& call);

Response ReportUser(const Call& call);
Response Quota(const Call& call);
Response MembershipProducts(const Call& call);
Response AccountInfo(const Call& call);
Response UserInfo(const Call& call);
Response Avatar(const Call& call);
Response LatestVersion(const Call& call);

} // namespace DevService::Api
