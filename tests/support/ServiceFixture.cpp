/*
 * Registers the client's services, signs a user in and out through them, and can replace them all
 * in the middle of a test. The steps share mAccount: Authenticate fills it, the cookie and the
 * name of the user's folder are derived from it, and SignOut and Restart read it. StartSession
 * therefore needs an earlier Authenticate.
 */
#include "tests/support/ServiceFixture.h"

#include "business/account/AppLogicCenterFactory.h"
#include "business/config/AppConfig.h"
#include "business/login/LoginFactory.h"
#include "common/statistics/ILogStatistics.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/ServiceLocator.h"

#include <stdexcept>

namespace Testing {

using namespace BusinessLogic;
using namespace BusinessLogic::AppLogicCenter;
using namespace BusinessLogic::Login;
using namespace CommonLib::Http;
using namespace CommonLib::Statistics;
using namespace Platform;

ServiceFixture::ServiceFixture()
{
    RegisterServices();
}

// Runs on construction and again in Restart, both times after the connectivity has been
// registered.
void ServiceFixture::RegisterServices()
{
    AppConfig::Initialize();
    ServiceLocator::Register<IHttpEngine>(HttpEngineFactory::CreateHttpEngine());
    ServiceLocator::Register<ILoginDb>(LoginFactory::CreateLoginDb());
    ServiceLocator::Register<ILogin>(LoginFactory::CreateLogin());
    ServiceLocator::Register<IAppLogicCenter>(AppLogicCenterFactory::CreateAppLogicCenter());
    ServiceLocator::Register<ILogStatistics>(LogStatisticsFactory::CreateLogStatistics());
    Engine().SetGlobalUserAgent(AppConfig::UserAgent());
    ServiceLocator::Get<ILogStatistics>()->Init(AppConfig::StatisticUrl(), AppConfig::UserAgent());
}

void ServiceFixture::SignIn(const QString& name, const QString& password)
{
    Authenticate(name, password);
    Await(StartSession());
}

void ServiceFixture::Authenticate(const QString& name, const QString& password)
{
    // Listens before LogIn starts, since the result comes as a message. It must have arrived when
    // the await returns, because last() needs at least one entry.
    const MessageLog<LoginEndMessage> ends;
    Await(LoginState().LogIn(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN, name, password));
    // Thrown before mAccount and the cookie are touched, so a failed attempt leaves the previous
    // sign-in in place.
    if (ends.last().ErrorCode != 0)
        throw std::runtime_error("The sign-in failed with " + std::to_string(ends.last().ErrorCode));
    mAccount = LoginRecord::From(ends.last());
    SetSessionCookie();
    ServiceLocator::Get<ILoginDb>()->InsertOrReplaceRecord(mAccount);
}

void ServiceFixture::SetSessionCookie()
{
    Engine().SetGlobalCookie(
        {.name = "VTRAX", .value = mAccount.Vtrax, .domain = Deployment::Current().cookieDomain, .path = "/"});
}

QCoro::Task<void> ServiceFixture::StartSession()
{
    co_await Hub().SetUserDirName(UserDirName());
    ServiceLocator::Get<ILogStatistics>()->SetAccountInfo(mAccount.Vtrax, UserDirName());
    co_await Hub().Login();
}

void ServiceFixture::SignOut()
{
    // mAccount itself keeps its values, so UserDirName still names this user's folder after the
    // sign-out.
    ServiceLocator::Get<ILoginDb>()->DeleteRecord(mAccount.Uid);
    Hub().Logout();
    ServiceLocator::Get<ILogStatistics>()->SetAccountInfo("", "");
    Await(LoginState().Logout());
    Engine().DeleteGlobalCookie();
    // The hub's Logout above is not awaited, so this is where the test waits for the erasing.
    Await(Hub().WhenErased());
}

void ServiceFixture::Restart(const std::function<void()>& whileStopped)
{
    // Kept across the reset and registered again, so that the network state chosen by the test
    // survives the restart.
    const auto connectivity = ServiceLocator::Get<IConnectivity>();
    ServiceLocator::Reset();
    // The old operations must have ended before whileStopped touches their files. The clock stands
    // still meanwhile, so their timers are dropped instead of run.
    WaitUntil([this] {
        mClock.DropSchedule();
        return SpawnedOperationCount() == 0;
    });
    if (whileStopped)
        whileStopped();

    ServiceLocator::Register<IConnectivity>(connectivity);
    RegisterServices();
    // The remembered account is handed over directly instead of going through Authenticate.
    LoginState().SetLoginInformation(static_cast<LoginSubType>(mAccount.SubType), mAccount.Name, mAccount.Password,
                                     mAccount.Uid, mAccount.DisplayName, mAccount.Vtrax, mAccount.TamberStoken,
                                     mAccount.QovStoken);
    SetSessionCookie();
    Await(StartSession());
}

void ServiceFixture::LetTenSecondsPass(const std::function<bool()>& isOver)
{
    using namespace std::chrono_literals;
    // The pauses before the two retries are 3 s and 6 s long.
    const std::size_t pauses = mClock.Delays().size();
    mClock.Advance(3s);
    WaitUntil([&] { return isOver() || mClock.Delays().size() > pauses; });
    mClock.Advance(7s);
    WaitUntil(isOver);
}

std::vector<std::string> ServiceFixture::ReceivedBesideTheSignOut() const
{
    std::vector<std::string> targets;
    for (const DevService::Request& request : mService.Requests()) {
        if (request.kind != DevService::RequestKind::Logout && request.kind != DevService::RequestKind::Statistics)
            targets.push_back(request.target);
    }
    return targets;
}

QString ServiceFixture::UserDirName() const
{
    // The number and the salt are joined as text before hashing: 42 and a salt of "ab" give the
    // hash of "42ab".
    return Md5Hex((QString::number(mAccount.Uid) + Deployment::Current().userDirSalt).toUtf8());
}

IHttpEngine& ServiceFixture::Engine()
{
    // Looked up on each call, because Restart replaces the engine. A reference must not be kept
    // across a restart, and the same holds for the two below.
    return *ServiceLocator::Get<IHttpEngine>();
}

ILogin& ServiceFixture::LoginState()
{
    return *ServiceLocator::Get<ILogin>();
}

IAppLogicCenter& ServiceFixture::Hub()
{
    return *ServiceLocator::Get<IAppLogicCenter>();
}

} // namespace Testing
