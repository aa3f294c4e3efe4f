/*
 * Turns the browse tool bar's clicks into messages and lets the messages that come back decide
 * what is enabled and which mode holds. The constructor binds each command to its handler, and
 * Init subscribes to the messages. A load is bracketed by a start message, which switches buttons
 * off, and an end message, which switches them on again as far as the folder's content allows.
 * Selection messages steer the actions on entries and fill mSelection, which a download takes
 * along. The handlers write the enabled flags directly and then emit enabledChanged once for the
 * whole group.
 */
#include "app/viewmodels/FileBrowseToolBarViewModel.h"

#include "app/ContentDlg/CreateDirectoryDialog.h"
#include "app/ContentDlg/MessageDialog.h"
#include "app/LocalizedStrings.h"
#include "app/StatisticLog.h"
#include "app/Utility.h"
#include "app/viewmodels/FileBrowseNotices.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/account/IAppLogicCenter.h"
#include "business/config/AppConfig.h"
#include "business/settings/SettingIndice.h"
#include "platform/Async.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace Platform;
using LocalizedStrings::GetString;
using enum EFileOpModeType;
using enum EFileViewType;
using enum FileManager::EFileListSortType;

namespace {

// Not a coroutine itself: it hands on the task of the settings read, which OnDownloadClicked
// awaits. An empty result leads there to the prompt for a folder.
QCoro::Task<QString> ReadDownloadPath()
{
    const auto center = ServiceLocator::Get<AppLogicCenter::IAppLogicCenter>();
    return center->PersonalSetting().GetString(SettingIndice::DOWNLOAD_SECTION, SettingIndice::DOWNLOAD_DIRECTORY_KEY);
}

} // namespace

// Handlers that need no state of the bar are static and are passed as plain functions, the others
// as member pointers. The path starts at the root, so that the bar has one to show before the
// first load begins.
FileBrowseToolBarViewModel::FileBrowseToolBarViewModel(QObject* parent)
    : ViewModelBase(parent),
      EditModeCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnEditModeClicked)),
      BrowseModeCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnBrowseModeClicked)),
      ChangeViewTypeCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnChangeViewTypeClicked)),
      ChangeSortTypeCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnChangeSortTypeClicked)),
      UploadCommand(new RelayCommand(this, &OnUploadClicked)),
      CreateFolderCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnCreateFolderClicked)),
      RefreshCommand(new RelayCommand(this, &OnRefreshClicked)),
      DownloadCommand(new RelayCommand(this, &FileBrowseToolBarViewModel::OnDownloadClicked)),
      MoveCommand(new RelayCommand(this, &OnMoveClicked)),
      RenameCommand(new RelayCommand(this, &OnRenameClicked)),
      DeleteCommand(new RelayCommand(this, &OnDeleteClicked)),
      mNavigatePath(AppConfig::RootPath())
{}

void FileBrowseToolBarViewModel::Init()
{
    using Self = FileBrowseToolBarViewModel;
    Subscribe<FileBrowseStartMessage>(this, &Self::OnFileBrowseStartMessage);
    Subscribe<FileBrowseEndMessage>(this, &Self::OnFileBrowseEndMessage);
    Subscribe<SelectFileItemChange>(this, &Self::OnSelectFileItemChange);
    Subscribe<FileCountChangeMessage>(this, &Self::OnFileCountChangeMessage);
    // These four share the handler of the browse mode click. It takes no message, so the end of
    // such an operation leaves edit mode whatever its outcome was.
    Subscribe<DeleteFileEndMessage>(this, &Self::OnBrowseModeClicked);
    Subscribe<MoveFileEndMessage>(this, &Self::OnBrowseModeClicked);
    Subscribe<RenameFileEndMessage>(this, &Self::OnBrowseModeClicked);
    Subscribe<DownloadTaskAddEndMessage>(this, &Self::OnBrowseModeClicked);
}

QString FileBrowseToolBarViewModel::ChangeViewTypeText() const
{
    return GetString(mCurrentViewType == EFILEVIEW_GRID ? "MAINPAGE_BROWSE_TOOLBAR_LISTVIEW"
                                                        : "MAINPAGE_BROWSE_TOOLBAR_GRIDVIEW");
}

QString FileBrowseToolBarViewModel::ChangeViewTypeIcon() const
{
    return mCurrentViewType == EFILEVIEW_GRID ? "list" : "grid";
}

QString FileBrowseToolBarViewModel::ChangeSortTypeText() const
{
    // The condition is the one that OnChangeSortTypeClicked tests, so the label tells what the
    // next click will do. The two must change together.
    return GetString(mCurrentSortType == FILELIST_SORT_BY_FILENAME ? "MAINPAGE_BROWSE_TOOLBAR_SORTBYTIME"
                                                                   : "MAINPAGE_BROWSE_TOOLBAR_SORTBYNAME");
}

void FileBrowseToolBarViewModel::OnFileBrowseStartMessage(const FileBrowseStartMessage& message)
{
    Set(mNavigatePath, message.PapaDir, &FileBrowseToolBarViewModel::navigatePathChanged);
    // The matching end message turns the folder buttons on again. Download, move, rename and
    // delete stay off until the next selection message.
    SetAllButtonEnabled(false);
}

void FileBrowseToolBarViewModel::OnFileBrowseEndMessage(const FileBrowseEndMessage& message)
{
    // The order matters, because both calls write mButtonEditModeEnabled and the last one wins.
    // The other way round, an empty folder would offer edit mode.
    SetFolderButtonsEnabled(true);
    SetEntryActionsEnabled(message.ErrorCode == NuveErrorCodeConstant::SUCCESS && message.FileCount != 0);
    if (message.FileCount == 0)
        SetFileOpMode(EFILEOPMODE_BROWSE);
}

void FileBrowseToolBarViewModel::OnSelectFileItemChange(const SelectFileItemChange& message)
{
    mSelection = message.SelectItems;
    const bool any = message.SelectItemCount > 0;
    mButtonDownloadEnabled = mFlyoutItemDownloadEnabled = any;
    mButtonMoveEnabled = mFlyoutItemMoveEnabled = any;
    mButtonDeleteEnabled = mFlyoutItemDeleteEnabled = any;
    // Renaming takes exactly one entry: with two selected it is off, while download, move and
    // delete stay on.
    mButtonRenameEnabled = mFlyoutItemRenameEnabled = message.SelectItemCount == 1;
    Q_EMIT enabledChanged();
}

// Applies a new count without touching the folder buttons. A count of 0 ends edit mode and
// switches off editing, sorting and the change of view; the first entry to arrive switches them on
// again.
void FileBrowseToolBarViewModel::OnFileCountChangeMessage(const FileCountChangeMessage& message)
{
    if (message.FileCount == 0)
        SetFileOpMode(EFILEOPMODE_BROWSE);
    SetEntryActionsEnabled(message.FileCount != 0);
}

void FileBrowseToolBarViewModel::OnEditModeClicked()
{
    SetFileOpMode(EFILEOPMODE_EDIT);
}

void FileBrowseToolBarViewModel::OnBrowseModeClicked()
{
    SetFileOpMode(EFILEOPMODE_BROWSE);
}

void FileBrowseToolBarViewModel::OnChangeViewTypeClicked()
{
    // Read before the type changes, because the log entry and the new value both depend on the old
    // one. From the list view, toList is false: the thumb mode is logged, and the grid is set and
    // then published.
    const bool toList = mCurrentViewType == EFILEVIEW_GRID;
    (toList ? StatisticLog::AddClickFileListModeItem : StatisticLog::AddClickFileThumbModeItem)();
    Set(mCurrentViewType, toList ? EFILEVIEW_LIST : EFILEVIEW_GRID, &FileBrowseToolBarViewModel::viewTypeChanged);
    Publish(FileViewTypeChangeMessage{mCurrentViewType});
}

void FileBrowseToolBarViewModel::OnChangeSortTypeClicked()
{
    // Works like the view type: sorted by time, toTime is false, so the click logs, sets and
    // publishes the order by name.
    const bool toTime = mCurrentSortType == FILELIST_SORT_BY_FILENAME;
    (toTime ? StatisticLog::AddSortFileByTimeItem : StatisticLog::AddSortFileByNameItem)();
    Set(mCurrentSortType, toTime ? FILELIST_SORT_BY_MODIFYTIME : FILELIST_SORT_BY_FILENAME,
        &FileBrowseToolBarViewModel::sortTypeChanged);
    Publish(FileSortTypeChangeMessage{mCurrentSortType});
}

QCoro::Task<void> FileBrowseToolBarViewModel::OnCreateFolderClicked()
{
    CreateDirectoryDialog dialog;
    co_await dialog.ShowAsync(this);
    const QString name = dialog.GetDirectoryName();
    // A name of dots gets a notice and is not sent. An empty name otherwise ends the click without
    // a word.
    if (Utility::IsDotFileName(name))
        co_await FileBrowseNotices::Show(this, FileBrowseNotices::CREATE_DOTS);
    else if (!name.isEmpty())
        FileManagerUtility::SendCreateDirectoryMessage(name);
}

void FileBrowseToolBarViewModel::OnRefreshClicked()
{
    StatisticLog::AddRefreshFileListItem();
    Publish(FileViewRefreshMessage());
}

QCoro::Task<void> FileBrowseToolBarViewModel::OnDownloadClicked()
{
    // The page stays in use while the user's databases are opening.
    const FileViewItemList items = mSelection;
    // The later download needs these databases. If they do not become available, the click ends
    // here with nothing sent.
    if (!co_await FileBrowseNotices::AwaitDatabases(this))
        co_return;

    // The wait is tied to this object, because the next step may call a member on it.
    QString folder = co_await WhileAlive(this, ReadDownloadPath());
    if (folder.isEmpty())
        folder = co_await GuideUserSetDownloadPath();
    // Still empty when the user declined the prompt as well; then no message goes out.
    if (!folder.isEmpty())
        FileManagerUtility::SendDownloadFileMessage(folder, items);
}

QCoro::Task<QString> FileBrowseToolBarViewModel::GuideUserSetDownloadPath()
{
    MessageDialog dialog(GetString("MESSAGE_TITLE_SET_DEFAULT_DOWNLOAD_PATH"),
                         GetString("MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_TIP"),
                         GetString("MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_BUTTON"));
    co_await dialog.ShowAsync(this);
    // Cancelling returns before Utility::SetDownloadPath is reached, so the caller sees an empty
    // folder.
    if (dialog.IsCanceled())
        co_return {};
    co_return co_await WhileAlive(this, Utility::SetDownloadPath());
}

// Publishes even if the mode stays the same. A load that ends empty in browse mode, for example,
// announces browse mode once more, so receivers must cope with repeats.
void FileBrowseToolBarViewModel::SetFileOpMode(EFileOpModeType mode)
{
    Set(mFileOpModeType, mode, &FileBrowseToolBarViewModel::fileOpModeTypeChanged);
    Publish(FileOpModeChangeMessage{mode});
}

void FileBrowseToolBarViewModel::SetAllButtonEnabled(bool enabled)
{
    // Set before the call below, whose signal then covers these four flags too.
    mButtonDownloadEnabled = mButtonMoveEnabled = mButtonRenameEnabled = mButtonDeleteEnabled = enabled;
    SetFolderButtonsEnabled(enabled);
}

void FileBrowseToolBarViewModel::SetFolderButtonsEnabled(bool enabled)
{
    mButtonEditModeEnabled = mButtonUploadEnabled = mButtonCreateFolderEnabled = mButtonRefreshEnabled = enabled;
    mButtonBrowseModeMoreEnabled = mButtonEditModeMoreEnabled = mButtonQuitEditModeEnabled = enabled;
    Q_EMIT enabledChanged();
}

void FileBrowseToolBarViewModel::SetEntryActionsEnabled(bool enabled)
{
    // Edit mode belongs to this group and to the folder buttons. Whoever calls both setters must
    // call this one last.
    mButtonEditModeEnabled = mFlyoutItemChangeSortTypeEnabled = mFlyoutItemChangeViewTypeEnabled = enabled;
    Q_EMIT enabledChanged();
}

} // namespace KelpaNuve
