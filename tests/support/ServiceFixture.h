#pragma once

#include "business/account/IAppLogicCenter.h"
#include "business/login/ILogin.h"
#include "business/login/LoginRecord.h"
#include "common/http/IHttpEngine.h"
#include "tests/support/LocalServiceFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// The local service and the client's services, registered as the shell registers them. Nothing reacts to messages, so
/// there is no automatic re-login. Nobody is signed in at first.
class ServiceFixture : public LocalServiceFixture
{
protected:
    ServiceFixture();

    /// Signs in over the wire and starts the session. The quota, membership, avatar and version queries may still be
    /// under way when it returns.
    void SignIn(const QString& name = DevService::DEMO_ACCOUNT, const QString& password = DevService::DEMO_PASSWORD);
    /// The first half of SignIn: the sign-in request and the session cookie, without the hub.
    void Authenticate(const QString& name = DevService::DEMO_ACCOUNT,
                      const QString& password = DevService::DEMO_PASSWORD);
    /// The second half: the user's folder and the hub's Login.
    QCoro::Task<void> StartSession();
    /// Signs out as the side bar does, and waits until the user's databases are empty.
    void SignOut();
    /// Ends the services as the end of the process would, registers new ones, and restores the last sign-in. What is
    /// given runs in between, while no service holds a file.
    void Restart(const std::function<void()>& whileStopped = {});

    /// Lets 10 s pass on the clock, in which a request that waits to retry would make both its remaining attempts:
    /// after each pause it waits until that attempt has ended, which `isOver` tells, or is pausing again.
    void LetTenSecondsPass(const std::function<bool()>& isOver);
    /// The addresses of what the service received since ClearReceived, but the sign-out post and the statistics
    /// uploads.
    std::vector<std::string> ReceivedBesideTheSignOut() const;

    /// The folder of the user who signed in last, as a name in the private storage.
    QString UserDirName() const;

    static CommonLib::Http::IHttpEngine& Engine();
    static BusinessLogic::Login::ILogin& LoginState();
    static BusinessLogic::AppLogicCenter::IAppLogicCenter& Hub();

    /// The account that signed in last.
    BusinessLogic::Login::LoginRecord mAccount;

private:
    static void RegisterServices();
    void SetSessionCookie();
};

} // namespace Testing
