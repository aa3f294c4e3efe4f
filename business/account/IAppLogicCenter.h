#pragma once

#include "business/account/AccountMessages.h"
#include "business/account/IDailyReport.h"
#include "business/account/IMyself.h"
#include "business/files/IBrowseEngine.h"
#include "business/settings/IPersonalSetting.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace BusinessLogic::FileTransfer {
class IFileTransfer;
}

namespace BusinessLogic::AppLogicCenter {

/// The hub of the signed-in state: it owns the per-user services, and starts and ends the user's session. After every
/// sign-in the shell awaits SetUserDirName and then Login; either fails with Platform::OperationCancelled when a Logout
/// overtakes it.
class IAppLogicCenter : public IMyself, public IDailyReport
{
public:
    virtual IPersonalSetting& PersonalSetting() = 0;
    virtual FileManager::IBrowseEngine& BrowseEngine() = 0;
    virtual BusinessLogic::FileTransfer::IFileTransfer& FileTransfer() = 0;

    /// Starts the session, unless it has been started.
    virtual QCoro::Task<void> Login() = 0;
    /// Ends the session at once. The user's settings and tasks are erased in the background.
    virtual void Logout() = 0;
    /// Names the user's folder in the private storage and creates it.
    virtual QCoro::Task<void> SetUserDirName(QString userDirName) = 0;

    /// Ends when the user's databases are open and the transfer queues loaded; it may be awaited from the call of
    /// SetUserDirName on. Fails with Platform::OperationCancelled when there is no session or it ends first, and with
    /// the cause when the folder or a database cannot be opened.
    virtual QCoro::Task<void> WhenReady() = 0;
    /// Whether WhenReady has ended well for the present session.
    virtual bool IsReady() const = 0;
    /// Ends when the erasing that Logout began is over, so that the process may end.
    virtual QCoro::Task<void> WhenErased() = 0;

    /// What this session has announced of a newer version, for a receiver that subscribes too late.
    virtual std::optional<GetLatestVersionMessage> NewerVersion() const = 0;
};

} // namespace BusinessLogic::AppLogicCenter
