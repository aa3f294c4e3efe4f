#include "business/account/AppLogicCenter.h"

#include "business/MakeRequest.h"
#include "business/Utility.h"
#include "business/account/AccountMessages.h"
#include "business/account/GetAccountInfoProcessor.h"
#include "business/account/GetLatestVersionProcessor.h"
#include "business/account/GetQuotaProcessor.h"
#include "business/account/GetUserHeadProcessor.h"
#include "business/account/QueryMembershipProcessor.h"
#include "business/account/ReportDeviceProcess.h"
#include "business/account/ReportUserProcess.h"
#include "business/config/AppConfig.h"
#include "business/files/BrowseEngine.h"
#include "business/login/ILogin.h"
#include "business/settings/PersonalSetting.h"
#include "business/transfer/FileTransfer.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/Messenger.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

#include <stdexcept>
#include <utility>

namespace BusinessLogic::AppLogicCenter {

using namespace Platform;
using namespace std::chrono_literals;
using Common::Utility::GetTimeStamp;
using NuveErrorCodeConstant::SUCCESS;

namespace {

constexpr const char* TAG = "AppLogicCenter";
constexpr auto REPORT_CHECK_PERIOD = 5min;
constexpr std::chrono::seconds REPORT_INTERVAL = 11h + 55min;

bool IsReportDue(qint64 lastReportTime, qint64 now)
{
    return lastReportTime > 0 && now - lastReportTime > REPORT_INTERVAL.count();
}

QCoro::Task<void> EnsureFolder(QString parent, QString name)
{
    if (!co_await Common::Utility::DirectoryExist(parent, name))
        co_await InBackground([path = parent + '/' + name] { FileSystem::CreateDirectories(path); });
}

QString LoginAccount()
{
    const auto login = ServiceLocator::Find<Login::ILogin>();
    return login ? login->LoginAccount() : QString();
}

QCoro::Task<void> CreateUserFolder(QString userDirName)
{
    const QString accountName = LoginAccount();
    co_await EnsureFolder(PrivateStorage::Root(), userDirName);
    // The account name is whatever the user typed, "../x" included.
    if (FileSystem::IsPlainName(accountName))
        co_await EnsureFolder(PrivateStorage::PathOf(userDirName), accountName);
}

// The database is opened first because a sign-out may come before the sign-in has got that far.
template <typename Service>
QCoro::Task<void> Erase(std::weak_ptr<Service> service, QString userDirName)
{
    try {
        auto opened = service.lock()->SetUserDirName(userDirName);
        co_await opened;
        if (service.expired())
            co_return;
        auto cleared = service.lock()->Clear();
        co_await cleared;
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
    }
}

} // namespace

AppLogicCenter::AppLogicCenter()
    : mPersonalSetting(std::make_shared<BusinessLogic::PersonalSetting>()),
      mBrowseEngine(std::make_shared<FileManager::BrowseEngine>()),
      mFileTransfer(std::make_shared<BusinessLogic::FileTransfer::FileTransfer>())
{
    mReady.Fail(std::make_exception_ptr(OperationCancelled()));
    mErased.Succeed();
    mDailyReportTimer.Start(0ms, REPORT_CHECK_PERIOD, [this] { Spawn(OnCheckDailyReportTimerCallback()); });
}

AppLogicCenter::~AppLogicCenter()
{
    AbandonSession();
    Common::Utility::DropAllDownloadFileRandomAccessStreams();
}

QCoro::Task<void> AppLogicCenter::SetUserDirName(QString userDirName)
{
    if (userDirName.isEmpty())
        throw std::invalid_argument("The user's folder name is empty.");
    mUserDirName = userDirName;
    if (!mAppInLoginState)
        mReady.Restart();
    co_await StartStep(CreateUserFolder(userDirName));
}

QCoro::Task<void> AppLogicCenter::Login()
{
    if (mAppInLoginState)
        co_return;
    ResetInternalState();
    mAppInLoginState = true;
    mReady.Restart();

    co_await StartStep(ReportUser());
    RefreshUserSpaceInfoAsync();
    RefreshMembershipInfoAsync();
    GetAccountInfoAsync();
    GetLatestVersionInfoAsync();

    co_await StartStep(WhenErased());
    // A run of the last user's may have handed in its file after the sign-out.
    Common::Utility::DropAllDownloadFileRandomAccessStreams();
    const bool settingsStartedAnew = co_await StartStep(mPersonalSetting->SetUserDirName(mUserDirName));
    const bool tasksStartedAnew = co_await StartStep(mFileTransfer->SetUserDirName(mUserDirName));
    Publish(ApplicationPreLoginMessage{});
    co_await StartStep(mFileTransfer->WhenLoaded());
    mReady.Succeed();

    if (settingsStartedAnew)
        Publish(UserDatabaseStartedAnewMessage{EUserDatabase::PERSONAL_SETTINGS});
    if (tasksStartedAnew)
        Publish(UserDatabaseStartedAnewMessage{EUserDatabase::TRANSFER_TASKS});
}

template <typename Result>
QCoro::Task<Result> AppLogicCenter::StartStep(QCoro::Task<Result> step)
{
    const int session = mSession;
    const auto checkSession = [&] {
        if (session != mSession)
            throw OperationCancelled();
    };
    try {
        if constexpr (std::is_void_v<Result>) {
            co_await WhileAlive(this, std::move(step));
            checkSession();
        } else {
            Result result = co_await WhileAlive(this, std::move(step));
            checkSession();
            co_return result;
        }
    } catch (const std::exception&) {
        if (session == mSession && mReady.IsPending())
            mReady.Fail(std::current_exception());
        throw;
    }
}

void AppLogicCenter::Logout()
{
    AbandonSession();
    if (!mAppInLoginState)
        return;
    Publish(ApplicationPreLogoutMessage{});
    AppConfig::SetCommonParamSignKey({});
    ResetInternalState();

    mUserDirsToErase.append(mUserDirName);
    if (!mErased.IsPending())
        Spawn(EraseUserData());
}

void AppLogicCenter::AbandonSession()
{
    ++mSession;
    for (const auto& request : std::exchange(mRequests, {}))
        request->CancelRequest();
    mReady.Fail(std::make_exception_ptr(OperationCancelled()));
}

QCoro::Task<void> AppLogicCenter::EraseUserData()
{
    mErased.Restart();
    while (!mUserDirsToErase.isEmpty()) {
        const QString userDirName = mUserDirsToErase.takeFirst();
        co_await WhileAlive(this, Erase(std::weak_ptr(mPersonalSetting), userDirName));
        co_await WhileAlive(this, Erase(std::weak_ptr(mFileTransfer), userDirName));
    }
    Common::Utility::DropAllDownloadFileRandomAccessStreams();
    mErased.Succeed();
}

void AppLogicCenter::ResetInternalState()
{
    mAppInLoginState = false;
    mTotalSpace = UNKNOWN_SIZE;
    mUsedSpace = UNKNOWN_SIZE;
    mUk = 0;
    mMembershipLevel = EMembershipLevel::EMEMBERSHIPLEVEL_NOT_VIP;
    mAvatarUrl.clear();
    mNewerVersion.reset();
    mLastReportUserTime = 0;
}

template <typename Processor, typename Result, typename... Arguments>
QCoro::Task<std::optional<Result>> AppLogicCenter::Ask(QCoro::Task<Result> (Processor::*operation)(),
                                                       Arguments... initArguments)
{
    const int session = mSession;
    const auto request = MakeRequest<Processor>(initArguments...);
    mRequests.push_back(request);
    const Result result = co_await WhileAlive(this, std::invoke(operation, request));
    std::erase(mRequests, request);
    co_return session == mSession ? std::optional(result) : std::nullopt;
}

QCoro::Task<void> AppLogicCenter::RefreshUserSpaceInfo()
{
    const auto quota = co_await Ask(&GetQuotaProcessor::GetQuota, AppConfig::GetQuotaUrl());
    if (!quota || quota->errNo != SUCCESS)
        co_return;
    mTotalSpace = quota->total;
    mUsedSpace = quota->used;
    Publish(QueryUserSpaceMessage{.TotalSize = quota->total, .UsedSize = quota->used});
}

QCoro::Task<void> AppLogicCenter::RefreshMembershipInfo()
{
    const auto membership = co_await Ask(&QueryMembershipProcessor::QueryUser, AppConfig::QueryUserUrl());
    if (!membership)
        co_return;
    mMembershipLevel = membership->Level();
    Publish(QueryMembershipMessage{.MembershipLevel = mMembershipLevel});
}

qint64 AppLogicCenter::UploadFileMaxSizeLimitation() const
{
    return mMembershipLevel == EMembershipLevel::EMEMBERSHIPLEVEL_NOT_VIP ? AppConfig::NonVipUploadFileSize()
                                                                          : AppConfig::VipUploadFileSize();
}

QCoro::Task<void> AppLogicCenter::GetAccountInfo()
{
    const auto account = co_await Ask(&GetAccountInfoProcessor::GetUk, AppConfig::AccountInfoUrl());
    if (!account)
        co_return;
    if (account->errNo == SUCCESS)
        mUk = account->uk;
    co_await RefreshUserHead();
}

QCoro::Task<void> AppLogicCenter::RefreshUserHead()
{
    const auto head = co_await Ask(&GetUserHeadProcessor::GetUserHead, AppConfig::GetUserHeadUrl(), mUk);
    const QString avatarUrl = head && head->errNo == SUCCESS ? head->AvatarUrlOf(mUk) : QString();
    if (avatarUrl.isEmpty())
        co_return;
    mAvatarUrl = avatarUrl;
    Publish(QueryUserHeadMessage{.AvatarUrl = avatarUrl});
}

QCoro::Task<void> AppLogicCenter::GetLatestVersionInfo()
{
    const auto latest = co_await Ask(&GetLatestVersionProcessor::GetLatestVersion, AppConfig::GetLatestVersionUrl());
    if (!latest || !latest->IsUpdateFor(AppConfig::AppVersion()))
        co_return;
    mNewerVersion = {.Version = latest->version, .VersionDetail = latest->detail, .Url = latest->url};
    Publish(*mNewerVersion);
}

QCoro::Task<void> AppLogicCenter::ReportUser()
{
    if (!mAppInLoginState)
        co_return;
    mLastReportUserTime = GetTimeStamp();
    const auto report = co_await Ask(&ReportUserProcess::ReportUser, AppConfig::GetReportUserUrl());
    if (report && report->errNo == SUCCESS && !report->uinfo.isEmpty())
        AppConfig::SetCommonParamSignKey(report->uinfo);
}

QCoro::Task<void> AppLogicCenter::ReportDevice()
{
    mLastReportDeviceTime = GetTimeStamp();
    const auto request = MakeRequest<ReportDeviceProcess>(AppConfig::GetReportDeviceUrl());
    const ReportDeviceResult report = co_await request->ReportDevice();
    if (report.errNo != SUCCESS)
        CommonLib::Logger::E("ReportDevice", Format("ReportDevice Fail code={0}", report.errNo));
}

QCoro::Task<void> AppLogicCenter::OnCheckDailyReportTimerCallback()
{
    const qint64 now = GetTimeStamp();
    if (IsReportDue(mLastReportDeviceTime, now))
        co_await WhileAlive(this, ReportDevice());
    if (IsReportDue(mLastReportUserTime, now))
        co_await ReportUser();
}

} // namespace BusinessLogic::AppLogicCenter
