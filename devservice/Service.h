#pragma once

#include "devservice/Account.h"
#include "devservice/CloudFiles.h"
#include "devservice/Fault.h"
#include "devservice/Options.h"
#include "devservice/Request.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DevService {

class HttpServer;
struct State;

/// A cloud-disk service on 127.0.0.1 for trying and testing the client. It runs on threads of its own from
/// construction on, and every method may be called from any thread. Keys, accounts, sessions, files and unfinished
/// uploads live in the data folder and outlast it. What cannot be done throws std::runtime_error.
class Service
{
public:
    explicit Service(Options options);
    ~Service();

    /// Closes the port and every connection at once, as if the network were gone.
    void Stop();
    /// Listens again on the same port.
    void Start();

    int Port() const;
    /// "http://127.0.0.1:<port>/", the root of all five interfaces.
    std::string Address() const;
    /// The settings file for the client.
    std::filesystem::path DeploymentPath() const;
    /// The PEM file of the key that opens auto-login tokens.
    std::filesystem::path PrivateKeyPath() const;

    Account AddAccount(Account account);
    Account GetAccount(const std::string& name = DEMO_ACCOUNT) const;
    /// `ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.quota = 1000; })`; name and ids stay as they are.
    void ChangeAccount(const std::string& name, const std::function<void(Account&)>& change);
    /// Signs the account in without a request; returns the value of the cookie "VTRAX".
    std::string OpenSession(const std::string& name = DEMO_ACCOUNT);
    /// From now on the cookies handed out so far are refused with -6.
    void ExpireSessions();
    /// The code shown in the image that belongs to a sign-in reply's "vcodestr".
    std::string VerifyCode(const std::string& vcodestr) const;

    CloudFiles& Files(const std::string& name = DEMO_ACCOUNT);

    /// Until this is called, the version query answers that there is nothing newer.
    void SetLatestRelease(Release release);
    /// Like Options::downloadRateKiB; also affects downloads under way.
    void SetDownloadRate(std::int64_t kibPerSecond);
    /// The limit that locate replies ask the client to keep ("sl"); the service does not enforce it.
    void SetSpeedLimit(std::int64_t kibPerSecond);
    /// From now on the download links located so far are refused with 403 and 31360.
    void ExpireLinks();

    void Script(RequestKind kind, Fault::Any fault, When when = Next());
    /// Forgets the faults that have not struck yet.
    void ClearScript();
    /// How many requests are held in a stall right now.
    int StalledCount() const;
    /// Lets those requests go on.
    void ReleaseStalls();

    /// In order of arrival. A request is listed before it is answered.
    std::vector<Request> Requests() const;
    std::vector<Request> Requests(RequestKind kind) const;
    int Count(RequestKind kind) const;
    /// The lines of all accepted statistics uploads, deciphered.
    std::vector<std::string> StatisticsLines() const;
    /// The texts of all accepted crash dumps.
    std::vector<std::string> CrashDumps() const;
    /// Forgets the requests, statistics and dumps received so far.
    void ClearReceived();

private:
    std::unique_ptr<State> mState;
    std::unique_ptr<HttpServer> mServer;
};

} // namespace DevService
