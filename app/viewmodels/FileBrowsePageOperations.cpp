// The file operations of FileBrowsePageViewModel. Each works on the selection and the folder that it found at its
// start: by the time a dialog has closed or the service has answered, the user may be somewhere else.

#include "app/ContentDlg/CloudDirectorySelectDialog.h"
#include "app/ContentDlg/DeleteFileDialog.h"
#include "app/ContentDlg/RenameFileDialog.h"
#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "app/viewmodels/FileBrowseNotices.h"
#include "app/viewmodels/FileBrowsePageViewModel.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/account/IAppLogicCenter.h"
#include "business/settings/SettingIndice.h"
#include "platform/Async.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"
#include "platform/window/FilePicker.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace FileBrowseNotices;
using namespace FileManagerUtility;
using namespace Platform;
using AppLogicCenter::IAppLogicCenter;
using NuveErrorCodeConstant::SUCCESS;

namespace {

bool IsIncludeDirectory(const FileViewItemList& items)
{
    return std::ranges::any_of(items, &FileViewItem::IsDir);
}

// Compares whole paths, so only the app folder itself counts, not an entry inside it.
bool IsIncludeAppDirectory(const FileViewItemList& items)
{
    return std::ranges::find(items, AppConfig::AppPath(), &FileViewItem::Path) != items.end();
}

IPersonalSetting& Settings()
{
    return ServiceLocator::Get<IAppLogicCenter>()->PersonalSetting();
}

} // namespace

// The template is defined in this source file, so only code here can instantiate it. It wraps the
// requests that take entries from their place in the listing, a rename included, since a new name
// can change the sort position.
template <typename Result>
QCoro::Task<Result> FileBrowsePageViewModel::WhileEntriesLeave(QString folder, qsizetype count,
                                                               QCoro::Task<Result> request)
{
    // LoadMoreItem starts its pages earlier by this count until the reply is in. The count is not
    // tied to a folder, so another folder opened meanwhile also gets the earlier start, which
    // costs some overlap but skips nothing.
    mLeavingCount += count;
    // Makes a page that is being read right now be asked for again with the new offset.
    ++mListing.shiftCount;
    Result result = co_await WhileAlive(this, std::move(request));
    mLeavingCount -= count;
    // Whatever the outcome: a request whose reply was lost may have been carried out.
    EditFolder(folder, [this, count] { RewindListing(count); });
    co_return result;
}

QCoro::Task<void> FileBrowsePageViewModel::OnCreateDirectoryMessage(CreateDirectoryMessage message)
{
    // The root gets no separator of its own; elsewhere "/docs" and "new" give "/docs/new".
    const QString path =
        Format(mCurrentDir == AppConfig::RootPath() ? "{0}{1}" : "{0}/{1}", mCurrentDir, message.DirectoryName);
    SendCreateDirectoryStartMessage();
    const FileOpResult result = co_await WhileAlive(this, CreateDirectory(path));
    SendCreateDirectoryEndMessage(result.ErrorCode);
    // The user may have changed folders during the wait; InsertFileItemFront drops an entry that
    // is not in the one now shown.
    if (result.ErrorCode == SUCCESS)
        InsertFileItemFront({.path = result.DestPath, .isdir = 1, .mtime = Utility::GetTimeStamp()});
}

QCoro::Task<void> FileBrowsePageViewModel::OnRenameFileMessage()
{
    if (IsIncludeAppDirectory(GetCurrentSelectItems()))
        co_return co_await Show(this, RENAME_APP_FOLDER);
    const std::shared_ptr<FileViewItem> item = GetFirstSelectItem();
    if (!item)
        co_return;

    const QString folder = mCurrentDir;
    const QString oldPath = item->Path();
    RenameFileDialog dialog(oldPath, item->IsDir());
    co_await dialog.ShowAsync(this);
    const QString newPath = dialog.GetNewFilePath();
    // Leaving before the start message means that no end message is owed.
    if (newPath.isEmpty())
        co_return;
    if (Utility::IsDotFileName(Utility::GetServerFileName(newPath)))
        co_return co_await Show(this, RENAME_TO_DOTS);

    SendRenameFileStartMessage();
    const FileOpResult result = co_await WhileEntriesLeave(folder, 1, RenameFile(oldPath, newPath, item->IsDir()));
    // The new path comes from the service's reply; on failure the view keeps the old one.
    if (result.ErrorCode == SUCCESS)
        UpdateFileItemPath(oldPath, result.DestPath);
    SendRenameFileEndMessage(result.ErrorCode);
}

QCoro::Task<void> FileBrowsePageViewModel::OnDeleteFileMessage()
{
    const QString folder = mCurrentDir;
    const FileViewItemList items = GetCurrentSelectItems();
    // Exactly the limit still passes. The check comes before the dialog, so the user is not asked
    // to confirm what would then be refused.
    if (GetCurrentSelectCount() > MAX_DELETE_COUNT_PER_TIME)
        co_return co_await Show(this, DELETE_TOO_MANY, MAX_DELETE_COUNT_PER_TIME);
    if (IsIncludeAppDirectory(items))
        co_return co_await Show(this, DELETE_APP_FOLDER);
    if (items.isEmpty())
        co_return;

    DeleteFileDialog dialog;
    co_await dialog.ShowAsync(this);
    if (dialog.IsCancel())
        co_return;

    SendDeleteFileStartMessage();
    // With 5 entries of which 2 fail, the listing is rewound by 5 but only 3 vanish: after a first
    // page of 1000 the view holds 997 and the next page starts at 995, so 2 entries repeat and
    // none is skipped.
    const FileOpResults results = co_await WhileEntriesLeave(folder, items.size(), DeleteFiles(items));
    RemoveSuccessItems(folder, results);
    SendDeleteFileEndMessage(results);
    // Has to follow the removal, since it looks at what is left in the view.
    ShowEmptyViewIfEmptied(folder);
}

QCoro::Task<void> FileBrowsePageViewModel::OnMoveFileMessage()
{
    const QString folder = mCurrentDir;
    const FileViewItemList items = GetCurrentSelectItems();
    if (GetCurrentSelectCount() > MAX_MOVE_COUNT_PER_TIME)
        co_return co_await Show(this, MOVE_TOO_MANY, MAX_MOVE_COUNT_PER_TIME);
    if (IsIncludeAppDirectory(items))
        co_return co_await Show(this, MOVE_APP_FOLDER);
    if (items.isEmpty())
        co_return;

    CloudDirectorySelectDialog dialog;
    co_await dialog.ShowAsync(this);
    const QString target = dialog.GetSelectPath();
    // An empty path stands for no choice and ends the move in silence.
    if (target.isEmpty())
        co_return;
    // Compared with the folder of the selection, not with the one shown when the dialog closes.
    if (target == folder)
        co_return co_await Show(this, MOVE_INTO_SAME_FOLDER);

    SendMoveFileStartMessage();
    const FileOpResults results = co_await WhileEntriesLeave(folder, items.size(), MoveFiles(items, target));
    RemoveSuccessItems(folder, results);
    SendMoveFileEndMessage(results);
    ShowEmptyViewIfEmptied(folder);
}

QCoro::Task<void> FileBrowsePageViewModel::OnDownloadFileMessage(DownloadFileMessage message)
{
    // Settled ahead of the wait for the databases, during which the selection may change.
    const FileViewItemList items = message.Items.isEmpty() ? GetCurrentSelectItems() : message.Items;
    // One folder among the items refuses the whole request.
    if (IsIncludeDirectory(items))
        co_return co_await Show(this, DOWNLOAD_FOLDER);
    if (items.isEmpty())
        co_return;

    if (!co_await AwaitDatabases(this))
        co_return;
    SendDownloadTaskAddStartMessage();
    DownloadFiles(items, message.DownloadPath);
    SendDownloadTaskAddEndMessage();
    co_await ShowKeepAppForegroundMessage();
}

QCoro::Task<void> FileBrowsePageViewModel::OnUploadFileMessage()
{
    const QString folder = mCurrentDir;
    QCoro::Task<QStringList> choice =
        ServiceLocator::Get<IFilePicker>()->PickMultipleFiles(LocalizedStrings::GetString("UPLOADPICKER_TITLE"));
    const QStringList files = co_await WhileAlive(this, std::move(choice));
    if (files.isEmpty())
        co_return;

    if (!co_await AwaitDatabases(this))
        co_return;
    // With a limit of 100 and 95 incomplete tasks, 5 files pass and 6 are refused as a whole. The
    // tasks are counted after the waits, so those added meanwhile are included.
    if (files.size() + Utility::GetIncompleteTaskCount(false) > AppConfig::MaxUploadFileCount())
        co_return co_await Show(this, UPLOAD_TOO_MANY, AppConfig::MaxUploadFileCount());

    SendUploadTaskAddStartMessage();
    UploadFiles(files, folder);
    SendUploadTaskAddEndMessage();
    co_await ShowKeepAppForegroundMessage();
}

// Shows the hint at most once per page object, and only while the stored setting is "1".
QCoro::Task<void> FileBrowsePageViewModel::ShowKeepAppForegroundMessage()
{
    using namespace SettingIndice;

    // Requests that waited for the databases together would all read the setting before one has written it.
    if (std::exchange(mHasCheckedForegroundPrompt, true))
        co_return;
    if (co_await WhileAlive(this, Settings().GetString(TRANSFER_SECTION, TRANSFER_SHOW_KEEP_APP_FOREGROUND_KEY)) != "1")
        co_return;
    // Written before the dialog opens, so the hint does not come back if the app is closed while
    // it is showing.
    co_await WhileAlive(this, Settings().SetString(TRANSFER_SECTION, TRANSFER_SHOW_KEEP_APP_FOREGROUND_KEY, "0"));
    co_await Show(this, KEEP_APP_FOREGROUND);
}

} // namespace KelpaNuve
