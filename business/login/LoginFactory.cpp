/*
 * Makes a new login state or account store on each call and hands it out behind its interface.
 */
#include "business/login/LoginFactory.h"

#include "business/login/Login.h"
#include "business/login/LoginDb.h"

namespace BusinessLogic::Login::LoginFactory {

std::shared_ptr<ILogin> CreateLogin()
{
    return std::make_shared<Login>();
}

std::shared_ptr<ILoginDb> CreateLoginDb()
{
    return std::make_shared<LoginDb>();
}

} // namespace BusinessLogic::Login::LoginFactory
