#pragma once

#include "business/Completion.h"
#include "business/RetryBase.h"
#include "business/account/IAppLogicCenter.h"
#include "platform/Async.h"
#include "platform/Timer.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace BusinessLogic::AppLogicCenter {

/// The account hub. Whatever it has under way for a user is called off when that user signs out.
class AppLogicCenter final : public QObject, public IAppLogicCenter
{
public:
    AppLogicCenter();
    ~AppLogicCenter() override;

    IPersonalSetting& PersonalSetting() override { return *mPersonalSetting; }
    FileManager::IBrowseEngine& BrowseEngine() override { return *mBrowseEngine; }
    BusinessLogic::FileTransfer::IFileTransfer& FileTransfer() override { return *mFileTransfer; }
    QCoro::Task<void> Login() override;
    void Logout() override;
    QCoro::Task<void> SetUserDirName(QString userDirName) override;
    QCoro::Task<void> WhenReady() override { return mReady.Wait(); }
    bool IsReady() const override { return mReady.HasSucceeded(); }
    QCoro::Task<void> WhenErased() override { return mErased.Wait(); }
    std::optional<GetLatestVersionMessage> NewerVersion() const override { return mNewerVersion; }

    QCoro::Task<void> RefreshUserSpaceInfo() override;
    qint64 UserSpaceTotalSize() const override { return mTotalSpace; }
    qint64 UserSpaceUsedSize() const override { return mUsedSpace; }
    QCoro::Task<void> RefreshMembershipInfo() override;
    EMembershipLevel MembershipLevel() const override { return mMembershipLevel; }
    qint64 UploadFileMaxSizeLimitation() const override;
    QCoro::Task<void> RefreshUserHead() override;
    QString AvatarUrl() const override { return mAvatarUrl; }

    QCoro::Task<void> ReportUser() override;
    QCoro::Task<void> ReportDevice() override;

private:
    static constexpr qint64 UNKNOWN_SIZE = -1;

    void ResetInternalState();
    /// Awaits one step of starting the session. Fails with OperationCancelled when a sign-out has come meanwhile, and
    /// tells those waiting in WhenReady of any other failure.
    template <typename Result>
    QCoro::Task<Result> StartStep(QCoro::Task<Result> step);
    void AbandonSession();
    QCoro::Task<void> EraseUserData();

    /// Runs a request for the present user; yields nothing when a sign-out has come meanwhile.
    template <typename Processor, typename Result, typename... Arguments>
    QCoro::Task<std::optional<Result>> Ask(QCoro::Task<Result> (Processor::*operation)(), Arguments... initArguments);
    void RefreshUserSpaceInfoAsync() { Platform::Spawn(RefreshUserSpaceInfo()); }
    void RefreshMembershipInfoAsync() { Platform::Spawn(RefreshMembershipInfo()); }
    void GetAccountInfoAsync() { Platform::Spawn(GetAccountInfo()); }
    void GetLatestVersionInfoAsync() { Platform::Spawn(GetLatestVersionInfo()); }

    QCoro::Task<void> GetAccountInfo();
    QCoro::Task<void> GetLatestVersionInfo();
    QCoro::Task<void> OnCheckDailyReportTimerCallback();

    std::shared_ptr<IPersonalSetting> mPersonalSetting;
    std::shared_ptr<FileManager::IBrowseEngine> mBrowseEngine;
    std::shared_ptr<BusinessLogic::FileTransfer::IFileTransfer> mFileTransfer;
    bool mAppInLoginState = false;
    QString mUserDirName;
    qint64 mTotalSpace = UNKNOWN_SIZE;
    qint64 mUsedSpace = UNKNOWN_SIZE;
    qint64 mUk = 0;
    QString mAvatarUrl;
    std::optional<GetLatestVersionMessage> mNewerVersion;
    EMembershipLevel mMembershipLevel = EMembershipLevel::EMEMBERSHIPLEVEL_NOT_VIP;
    Platform::Timer mDailyReportTimer;
    qint64 mLastReportDeviceTime = 0;
    qint64 mLastReportUserTime = 0;

    /// Counts the sign-outs, so that work begun for one user can tell that it must not go on.
    int mSession = 0;
    std::vector<std::shared_ptr<RetryBase>> mRequests;
    Completion mReady;
    /// The folders of users who have signed out, while their databases are being emptied one after the other.
    QStringList mUserDirsToErase;
    Completion mErased;
};

} // namespace BusinessLogic::AppLogicCenter
