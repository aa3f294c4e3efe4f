/*
 * Helpers for the interface: error texts, the version, transfer counts and the choice of the
 * download folder. The counts of unfinished tasks are read at once from the logic center, while
 * the completed count and the settings wait until the center is ready.
 */
#include "app/Utility.h"

#include "app/LocalizedStrings.h"
#include "app/StatisticLog.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/account/IAppLogicCenter.h"
#include "business/config/AppConfig.h"
#include "business/settings/SettingIndice.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/ServiceLocator.h"
#include "platform/window/FilePicker.h"

#include <QDir>

namespace KelpaNuve::Utility {

using namespace BusinessLogic;
using namespace Platform;
using AppLogicCenter::IAppLogicCenter;
using FileTransfer::EFileTransTaskType;
using FileTransfer::TaskCount;

// The reference relies on the locator keeping the service alive, so it suits immediate use. The
// coroutines below hold their own shared pointer across each co_await instead.
IAppLogicCenter& Center()
{
    return *ServiceLocator::Get<IAppLogicCenter>();
}

QString GetCreateDirectoryErrorTip(int errorCode)
{
    switch (errorCode) {
    case NuveErrorCodeConstant::SUCCESS:
        return {};
    case NuveErrorCodeConstant::FILE_ALREADY_EXIST:
        return LocalizedStrings::GetString("TOAST_CREATE_DIRECTORY_FAIL_DIRECOTRY_EXIST");
    case NuveErrorCodeConstant::NETWORK_FAIL:
        return LocalizedStrings::GetString("TOAST_CREATE_DIRECTORY_FAIL_NETWORK");
    default:
        return LocalizedStrings::GetString("TOAST_FILE_OPERATE_FAIL_DEFAULT");
    }
}

QString GetDisplayVersion()
{
    return AppConfig::AppVersion().section('.', 0, -2);
}

qint64 GetTimeStamp()
{
    return Common::Utility::GetTimeStamp();
}

int GetTransTaskCount(bool isDownload, EFileTransTaskType state)
{
    const TaskCount count = Center().FileTransfer().GetTaskCount(isDownload);
    switch (state) {
    case EFileTransTaskType::eFileTransTaskWaiting:
        return count.waittingCount;
    case EFileTransTaskType::eFileTransTaskRunning:
        return count.runningCount;
    case EFileTransTaskType::eFileTransTaskPaused:
        return count.pausedCount;
    case EFileTransTaskType::eFileTransTaskFail:
        return count.failCount;
    default:
        // Marks a state that has no count here; callers that test for "> 0" read it as no tasks.
        return -1;
    }
}

int GetIncompleteTaskCount(bool isDownload)
{
    const TaskCount count = Center().FileTransfer().GetTaskCount(isDownload);
    return count.waittingCount + count.runningCount + count.pausedCount + count.failCount;
}

QCoro::Task<int> GetCompleteTaskCount(bool isDownload)
{
    const auto center = ServiceLocator::Get<IAppLogicCenter>();
    co_await center->WhenReady();
    co_return co_await center->FileTransfer().GetCompleteTaskCount(isDownload);
}

// Returns the chosen folder, or an empty path if none was chosen, in which case the setting stays
// as it was.
QCoro::Task<QString> SetDownloadPath()
{
    using namespace SettingIndice;

    QCoro::Task<QString> choice = ServiceLocator::Get<IFilePicker>()->PickSingleFolder(
        LocalizedStrings::GetString("FOLDERPICKER_TITLE"), LocalizedStrings::GetString("FOLDERPICKER_COMMIT_BUTTON"));
    // Brings the path to one form, so that the comparison below is not misled by spelling:
    // "/data/x/../music/" becomes "/data/music". An empty path stays empty.
    const QString path = QDir::cleanPath(co_await choice);
    if (path.isEmpty())
        co_return path;

    // Fetched only after the picker has closed, as the dialog can stay open for any length of
    // time.
    const auto center = ServiceLocator::Get<IAppLogicCenter>();
    co_await center->WhenReady();
    // Has to read the old value before it is overwritten. Choosing the same folder again is not
    // counted, though it is still written.
    if (co_await center->PersonalSetting().GetString(DOWNLOAD_SECTION, DOWNLOAD_DIRECTORY_KEY) != path)
        StatisticLog::AddSetNewDownloadPathItem();
    co_await center->PersonalSetting().SetString(DOWNLOAD_SECTION, DOWNLOAD_DIRECTORY_KEY, path);
    co_return path;
}

} // namespace KelpaNuve::Utility
