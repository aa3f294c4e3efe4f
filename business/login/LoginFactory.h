/*
 * Lets callers create the login state and the account store knowing only their interfaces.
 */
#pragma once

#include "business/login/ILogin.h"
#include "business/login/ILoginDb.h"

#include <memory>

namespace BusinessLogic::Login::LoginFactory {

std::shared_ptr<ILogin> CreateLogin();
std::shared_ptr<ILoginDb> CreateLoginDb();

} // namespace BusinessLogic::Login::LoginFactory
