#pragma once

#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

/// The login service.
namespace DevService::Api {

Response LogIn(const Call& call);
Response LogOut(const Call& call);
Response VerifyCodeImage(const Call& call);
/// Checks the token of an auto-login address and leads on to its target.
Response AutoLogin(const Call& call);

} // namespace DevService::Api
