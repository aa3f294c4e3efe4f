#include "devservice/Service.h"

#include "devservice/State.h"
#include "devservice/http/HttpServer.h"
#include "devservice/samples/Samples.h"

#include <stdexcept>

namespace DevService {

Service::Service(Options options) : mState(std::make_unique<State>(options))
{
    if (!mState->accounts.Find(DEMO_ACCOUNT)) {
        AddAccount({DEMO_ACCOUNT, DEMO_PASSWORD, "Demo Diver"});
        AddAccount({VERIFY_CODE_ACCOUNT, DEMO_PASSWORD, "Careful Crab", LoginChallenge::VerifyCode});
        AddAccount({LOGIN_WAY_ACCOUNT, DEMO_PASSWORD, "Two-Way Turtle", LoginChallenge::LoginWay});
        if (options.sampleFiles)
            PutSampleFiles(Files());
    }
    mServer = std::make_unique<HttpServer>(*mState);
    Start();
    mState->keys.WriteDeployment(mState->Host());
}

Service::~Service() = default;

void Service::Stop()
{
    mServer->Stop();
}

void Service::Start()
{
    mServer->Start();
}

int Service::Port() const
{
    return mState->port;
}

std::string Service::Address() const
{
    return mState->Address();
}

std::filesystem::path Service::DeploymentPath() const
{
    return mState->keys.DeploymentPath();
}

std::filesystem::path Service::PrivateKeyPath() const
{
    return mState->keys.PrivateKeyPath();
}

Account Service::AddAccount(Account account)
{
    return mState->accounts.Add(std::move(account));
}

Account Service::GetAccount(const std::string& name) const
{
    return mState->accounts.Get(name);
}

void Service::ChangeAccount(const std::string& name, const std::function<void(Account&)>& change)
{
    mState->accounts.Change(name, change);
}

std::string Service::OpenSession(const std::string& name)
{
    return mState->accounts.OpenSession(name);
}

void Service::ExpireSessions()
{
    mState->accounts.CloseAllSessions();
}

std::string Service::VerifyCode(const std::string& vcodestr) const
{
    if (const auto code = mState->accounts.Code(vcodestr))
        return *code;
    throw std::runtime_error("no code is open for \"" + vcodestr + "\"");
}

CloudFiles& Service::Files(const std::string& name)
{
    return mState->StorageOf(GetAccount(name)).drive;
}

void Service::SetLatestRelease(Release release)
{
    mState->SetLatestRelease(std::move(release));
}

void Service::SetDownloadRate(std::int64_t kibPerSecond)
{
    mState->downloadRateKiB = kibPerSecond;
}

void Service::SetSpeedLimit(std::int64_t kibPerSecond)
{
    mState->speedLimitKiB = kibPerSecond;
}

void Service::ExpireLinks()
{
    ++mState->linkRound;
}

void Service::Script(RequestKind kind, Fault::Any fault, When when)
{
    mState->script.Add(kind, std::move(fault), std::move(when));
}

void Service::ClearScript()
{
    mState->script.Clear();
}

int Service::StalledCount() const
{
    return mState->script.StalledCount();
}

void Service::ReleaseStalls()
{
    mState->script.ReleaseStalls();
}

std::vector<Request> Service::Requests() const
{
    return mState->received.Requests();
}

std::vector<Request> Service::Requests(RequestKind kind) const
{
    return mState->received.Requests(kind);
}

int Service::Count(RequestKind kind) const
{
    return mState->received.Count(kind);
}

std::vector<std::string> Service::StatisticsLines() const
{
    return mState->received.StatisticsLines();
}

std::vector<std::string> Service::CrashDumps() const
{
    return mState->received.CrashDumps();
}

void Service::ClearReceived()
{
    mState->received.Clear();
}

} // namespace DevService
