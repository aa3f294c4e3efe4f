/*
 * Runs the browse page: it loads a folder's listing, feeds a list view and a grid view with the
 * same records, and decides whether the loading, error, empty or file view shows. Opening or
 * refreshing a folder goes through RefreshFileView, which clears the views, fetches the first page
 * and reports start and end as messages that this class also receives itself. LoadMoreItem reads
 * further pages on request. Changes from file operations and uploads pass through EditFolder,
 * which drops them for another folder and holds them until the first page is in. The listing's
 * serial exposes replies that come too late.
 */
#include "app/viewmodels/FileBrowsePageViewModel.h"

#include "app/StatisticLog.h"
#include "app/Utility.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "platform/Async.h"
#include "platform/Messenger.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace Platform;
using FileManager::FileListResult;
using FileTransfer::FileTransferTaskCmdEndMessage;
using NuveErrorCodeConstant::SUCCESS;

namespace {

/// What a finished upload adds to the folder: the file, or the sub-folder that it went into.
std::optional<FileManager::FileListItem> EntryOfUpload(const FileTransfer::ITaskCmd& task, const QString& folder)
{
    auto entry = task.Addtional().value(FileTransfer::AddtionalKey::FILE_META).value<FileManager::FileListItem>();
    if (entry.path.isEmpty())
        entry.path = task.ServerPath();

    // The closing slash keeps "/docs2/a.txt" out of "/docs".
    const QString prefix = folder == AppConfig::RootPath() ? folder : folder + '/';
    if (!task.ServerPath().startsWith(prefix))
        return std::nullopt;
    // For "/docs" and "/docs/sub/a.txt" the next slash is at index 9, so the entry becomes the
    // folder "/docs/sub". For a file directly in the folder the search gives -1 and the entry
    // stays as it is.
    if (const qsizetype slash = entry.path.indexOf('/', prefix.size()); slash > 0)
        entry = {.path = entry.path.left(slash), .isdir = 1};
    entry.size = task.FileSize();
    entry.mtime = Utility::GetTimeStamp();
    return entry;
}

} // namespace

// Both views exist from the start and are given the same entries, so switching between them needs
// no load.
FileBrowsePageViewModel::FileBrowsePageViewModel(QObject* parent) : ViewModelBase(parent)
{
    AddFileViewModel(EFileViewType::EFILEVIEW_LIST, new FileListViewModel(*this, this));
    AddFileViewModel(EFileViewType::EFILEVIEW_GRID, new FileGridViewModel(*this, this));
}

void FileBrowsePageViewModel::Init()
{
    using Self = FileBrowsePageViewModel;
    Subscribe<FileBrowseMessage>(this, &Self::OnFileBrowseMessage);
    Subscribe<FileBrowseStartMessage>(this, &Self::OnFileBrowseStartMessage);
    Subscribe<FileBrowseEndMessage>(this, &Self::OnFileBrowseEndMessage);
    Subscribe<FileOpModeChangeMessage>(this, &Self::OnFileOpModeChangeMessage);
    Subscribe<FileViewTypeChangeMessage>(this, &Self::OnFileViewTypeChangeMessage);
    Subscribe<FileSortTypeChangeMessage>(this, &Self::OnFileSortTypeChangeMessage);
    Subscribe<FileViewRefreshMessage>(this, &Self::OnFileViewRefreshMessage);
    Subscribe<CreateDirectoryMessage>(this, &Self::OnCreateDirectoryMessage);
    Subscribe<RenameFileMessage>(this, &Self::OnRenameFileMessage);
    Subscribe<DeleteFileMessage>(this, &Self::OnDeleteFileMessage);
    Subscribe<MoveFileMessage>(this, &Self::OnMoveFileMessage);
    Subscribe<DownloadFileMessage>(this, &Self::OnDownloadFileMessage);
    Subscribe<UploadFileMessage>(this, &Self::OnUploadFileMessage);
    Subscribe<FileTransferTaskCmdEndMessage>(this, &Self::OnFileTransferTaskCmdEnd);
    Subscribe<Login::LoginEndMessage>(this, &Self::OnLoginEndMessage);
}

void FileBrowsePageViewModel::Page_Loaded()
{
    FileManagerUtility::SendBrowseMessage(AppConfig::RootPath());
}

// Yields the page that follows the first start entries, or nothing if the load was replaced or
// failed. It repeats the request until the reply fits the present state of the listing.
QCoro::Task<FileListItems> FileBrowsePageViewModel::LoadMoreItem(quint32 start)
{
    const quint64 serial = mListing.serial;
    const auto isShown = [this](const FileListItem& item) { return CurrentView().Contains(item.path); };
    while (true) {
        // An entry put in front may belong further down in the service's order, and `start` would then skip another.
        const quint32 seen = std::min(start, mListing.readCount);
        // The service may already have carried out what it has not yet answered.
        const quint32 offset = seen - std::min<qsizetype>(seen, mLeavingCount);
        // With 1000 entries read, one put in front and 3 being deleted, a start of 1001 gives 1000
        // for seen and 997 for offset.
        const quint64 shiftCount = mListing.shiftCount;
        const FileListResult reply = co_await FetchPage(offset, MAX_LOAD_FILE_COUNT_PER_TIME);
        // The serial is checked ahead of shiftCount, which ClearFileView resets and which
        // therefore means nothing across loads.
        if (serial != mListing.serial || reply.errNo != SUCCESS)
            co_return {};
        if (shiftCount != mListing.shiftCount)
            continue;

        // Counts what the service has delivered, not what the view holds, so entries put in front
        // are left out.
        mListing.readCount = offset + static_cast<quint32>(reply.fileList.size());
        // A full page of entries that are all shown already would add nothing, so the loop goes on
        // to the next one. A shorter page is the end of the listing and is returned as it is.
        const bool onlyOverlaps = seen < start && reply.fileList.size() >= MAX_LOAD_FILE_COUNT_PER_TIME &&
                                  std::ranges::all_of(reply.fileList, isShown);
        if (!onlyOverlaps)
            co_return reply.fileList;
    }
}

void FileBrowsePageViewModel::InsertLoadItem(const FileListItems& items)
{
    AddFileItem(items);
}

void FileBrowsePageViewModel::OnNavigateTo(const QString& path)
{
    if (path == AppConfig::RootPath())
        StatisticLog::AddClickFileListRootItem();
    Spawn(RefreshFileView(path));
}

void FileBrowsePageViewModel::OnFileBrowseMessage(const FileBrowseMessage& message)
{
    if (!message.PapaDir.isEmpty())
        Spawn(RefreshFileView(message.PapaDir));
}

void FileBrowsePageViewModel::OnFileBrowseStartMessage()
{
    ShowBrowseView(EBROWSEVIEW_LOADING);
}

void FileBrowsePageViewModel::OnFileBrowseEndMessage(const FileBrowseEndMessage& message)
{
    if (message.ErrorCode != SUCCESS)
        ShowBrowseView(EBROWSEVIEW_ERROR);
    else
        ShowBrowseView(message.FileCount == 0 ? EBROWSEVIEW_EMPTY : EBROWSEVIEW_FILE);
}

void FileBrowsePageViewModel::OnFileOpModeChangeMessage(const FileOpModeChangeMessage& message)
{
    using enum FileViewViewModel::ESelectMode;
    for (FileViewViewModel* view : std::as_const(mFileViewModels))
        view->SetSelectMode(message.FileOpModeNew == EFileOpModeType::EFILEOPMODE_EDIT ? Multiple : None);
}

void FileBrowsePageViewModel::OnFileViewTypeChangeMessage(const FileViewTypeChangeMessage& message)
{
    mCurrenFileViewType = message.ViewTypeNew;
    for (FileViewViewModel* view : std::as_const(mFileViewModels))
        view->SetViewVisibility(VisibleIf(view == &CurrentView()));
}

// Reads as many entries again as were shown, in the new order and in one request: 2500 shown
// entries ask for 2500 at once. No start message is sent on this path, so the loading view does
// not come up.
QCoro::Task<void> FileBrowsePageViewModel::OnFileSortTypeChangeMessage(FileSortTypeChangeMessage message)
{
    mCurrentSortType = message.SortTypeNew;
    const int shownCount = GetCurrentFileItemCount();
    if (shownCount == 0)
        co_return co_await RefreshFileView(mCurrentDir);

    ClearFileView();
    const std::optional<int> error = co_await WhileAlive(this, TryFetchFileList(shownCount));
    // The file view stays, unless it would stay blank with no word of why.
    if (error && GetCurrentFileItemCount() == 0)
        FileManagerUtility::SendFileBrowseEndMessage(*error, 0);
}

void FileBrowsePageViewModel::OnFileViewRefreshMessage()
{
    Spawn(RefreshFileView(mCurrentDir));
}

void FileBrowsePageViewModel::OnFileTransferTaskCmdEnd(const FileTransferTaskCmdEndMessage& message)
{
    // A download's file is no news, even while its page of the listing has not been read.
    if (message.IsDownloadTask || message.TaskCmd->LastError() != SUCCESS)
        return;
    // The folder open now decides, not the one from which the upload was started.
    if (const std::optional<FileListItem> entry = EntryOfUpload(*message.TaskCmd, mCurrentDir))
        InsertFileItemFront(*entry);
}

void FileBrowsePageViewModel::OnLoginEndMessage(const Login::LoginEndMessage& message)
{
    // The load may have been refused for the expired session that this sign-in has renewed.
    if (message.ErrorCode == SUCCESS && mBrowseView == EBROWSEVIEW_ERROR)
        OnFileViewRefreshMessage();
}

QCoro::Task<void> FileBrowsePageViewModel::RefreshFileView(QString folder)
{
    FileManagerUtility::SendFileBrowseStartMessage(folder);
    // Set before the fetch, which reads mCurrentDir and remembers the serial that ClearFileView
    // raises.
    mCurrentDir = folder;
    ClearFileView();
    // Tests whether a value came back, not whether it is a failure: success is reported too, and
    // only a replaced load stays silent.
    if (const std::optional<int> error = co_await WhileAlive(this, TryFetchFileList(MAX_LOAD_FILE_COUNT_PER_TIME)))
        FileManagerUtility::SendFileBrowseEndMessage(*error, GetCurrentFileItemCount());
}

QCoro::Task<std::optional<int>> FileBrowsePageViewModel::TryFetchFileList(quint32 count)
{
    const quint64 serial = mListing.serial;
    const FileListResult reply = co_await FetchPage(0, count);
    if (serial != mListing.serial)
        co_return std::nullopt;

    mListing.awaitsFirstPage = false;
    // The edits apply on top of the page: a folder listed as empty, with one upload finished
    // meanwhile, counts 1 and gets the file view. After a failed load they are dropped.
    const QList<Edit> lateEdits = std::exchange(mListing.lateEdits, {});
    if (reply.errNo == SUCCESS) {
        // Has to be set before the edits run, as RewindListing subtracts from it: 1000 read and 3
        // leaving makes 997.
        mListing.readCount = static_cast<quint32>(reply.fileList.size());
        AddFileItem(reply.fileList);
        for (const Edit& edit : lateEdits)
            edit();
    }
    co_return reply.errNo;
}

QCoro::Task<FileListResult> FileBrowsePageViewModel::FetchPage(quint32 start, quint32 count)
{
    return WhileAlive(this, FileManagerUtility::FetchFileList(mCurrentDir, start, count, mCurrentSortType, true));
}

void FileBrowsePageViewModel::ClearFileView()
{
    // The new serial disowns the replies under way; the other fields return to their defaults, and
    // edits held for the old load go with them. mLeavingCount is outside mListing and survives,
    // because its requests are still running.
    mListing = {.serial = mListing.serial + 1, .awaitsFirstPage = true};
    for (FileViewViewModel* view : std::as_const(mFileViewModels))
        view->ClearFileItem();
}

void FileBrowsePageViewModel::AddFileItem(const FileListItems& items)
{
    QList<FileViewItem::Record> records;
    for (const FileListItem& item : items) {
        // An entry that is left out here has still been counted in readCount, as it has in the
        // service's offsets.
        if (FileManagerUtility::IsEntryOf(mCurrentDir, item.path))
            records.append(std::make_shared<FileListItem>(item));
    }
    for (FileViewViewModel* view : std::as_const(mFileViewModels))
        view->AddFileItem(records);
}

// Runs an edit of the folder now, later or not at all. Before the first page is in, an edit has to
// wait, since the reply could bring back an entry just removed; waiting edits run in the order
// they came.
void FileBrowsePageViewModel::EditFolder(const QString& folder, Edit edit)
{
    if (folder != mCurrentDir)
        return;
    if (mListing.awaitsFirstPage)
        mListing.lateEdits.append(std::move(edit));
    else
        edit();
}

// Leaves readCount alone, since the entry did not come from a page.
void FileBrowsePageViewModel::InsertFileItemFront(const FileListItem& item)
{
    if (!FileManagerUtility::IsEntryOf(mCurrentDir, item.path))
        return;
    EditFolder(mCurrentDir, [this, record = std::make_shared<FileListItem>(item)] {
        for (FileViewViewModel* view : std::as_const(mFileViewModels))
            view->InsertItemFront(record);
        FileManagerUtility::SendFileCountChangeMessage(GetCurrentFileItemCount());
        ShowBrowseView(EBROWSEVIEW_FILE);
    });
}

void FileBrowsePageViewModel::RemoveFileItem(const QString& path)
{
    for (FileViewViewModel* view : std::as_const(mFileViewModels))
        view->RemoveFileItem(path);
}

void FileBrowsePageViewModel::RemoveSuccessItems(const QString& folder, const FileOpResults& results)
{
    // The results are captured by value because the edit may run after the caller has finished.
    // Entries that failed stay in the view.
    EditFolder(folder, [this, results] {
        for (const FileManager::FileOpResult& result : results) {
            if (result.ErrorCode == SUCCESS)
                RemoveFileItem(result.SourcePath);
        }
    });
}

void FileBrowsePageViewModel::UpdateFileItemPath(const QString& oldPath, const QString& newPath)
{
    EditFolder(Utility::GetServerPapaDir(oldPath), [=, this] {
        if (!CurrentView().Contains(oldPath))
            return;
        // The service found the new name free, so an entry that still shows it has gone.
        if (CurrentView().Contains(newPath)) {
            RewindListing(1);
            RemoveFileItem(newPath);
        }
        for (FileViewViewModel* view : std::as_const(mFileViewModels))
            view->UpdateItemPath(oldPath, newPath);
    });
}

// So many entries have left the part that was read, or may have, so the unread ones begin that much earlier.
void FileBrowsePageViewModel::RewindListing(qsizetype count)
{
    // Capped at readCount, because the subtraction is unsigned and would wrap round below zero.
    mListing.readCount -= std::min<qsizetype>(mListing.readCount, count);
    ++mListing.shiftCount;
}

void FileBrowsePageViewModel::ShowEmptyViewIfEmptied(const QString& folder)
{
    EditFolder(folder, [this] {
        // An edit held back by RefreshFileView's load runs before the end message, while the
        // loading view is still set; it then does nothing and leaves the choice of view to that
        // message.
        if (mBrowseView != EBROWSEVIEW_FILE || GetCurrentFileItemCount() > 0)
            return;
        FileManagerUtility::SendFileCountChangeMessage(0);
        ShowBrowseView(EBROWSEVIEW_EMPTY);
    });
}

std::shared_ptr<FileViewItem> FileBrowsePageViewModel::GetFirstSelectItem() const
{
    // For an empty selection value(0) yields a null pointer, which callers must check.
    return GetCurrentSelectItems().value(0);
}

void FileBrowsePageViewModel::ShowBrowseView(EBrowseViewType type)
{
    Set(mBrowseView, type, &FileBrowsePageViewModel::browseViewChanged);
}

} // namespace KelpaNuve
