#pragma once
// Tells the services whose session the program is in. App calls these.

#include "business/login/LoginRecord.h"

#include <QCoro/QCoroTask>

namespace KelpaNuve::UserSession {

/// The steps after every sign-in, new or restored. By the time the call returns the cookie is set and
/// IAppLogicCenter::WhenReady may be awaited, so the main page need not wait for the rest.
QCoro::Task<void> OnLoginSuccess(BusinessLogic::Login::LoginRecord account);

void OnPreLogout();
void OnLogoutEnd();

} // namespace KelpaNuve::UserSession
