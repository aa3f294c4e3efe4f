/*
 * Loads the sub-folders of one cloud folder, page by page, and then shows a list, an empty view or
 * an error. Opening an item, navigating and refreshing all end in OpenDirectory, which raises the
 * load serial; a page that returns under an older serial ends its load without touching the view.
 * Pages must be read in order, since the first file met ends the listing.
 */
#include "app/viewmodels/CloudDirectorySelectViewModel.h"

#include "app/viewmodels/FileManagerUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "platform/Async.h"

#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic::FileManager;
using namespace Platform;
using BusinessLogic::NuveErrorCodeConstant::SUCCESS;

// The path is taken by value because a refresh passes mNavigatePath itself, which this call then
// sets.
QCoro::Task<void> CloudDirectorySelectViewModel::OpenDirectory(QString path)
{
    ++mLoadSerial;
    Set(mNavigatePath, path, &CloudDirectorySelectViewModel::navigatePathChanged);
    // One of them may be in the middle of the click that led here.
    for (QObject* item : std::exchange(mDirectoryItems, {}))
        item->deleteLater();
    mDirectoryPaths.clear();
    ShowCloudDirView(CLOUDDIR_LOADINGVIEW);

    // Starts as if more were waiting, so that the loop fetches the first page.
    std::optional<FetchResult> result = FetchResult{.HasMore = true};
    for (quint32 start = 0; result && result->HasMore; start += MAX_LOAD_FILE_COUNT_PER_TIME)
        result = co_await WhileAlive(this, FetchDirectory(path, start));
    if (!result)
        co_return;

    if (result->ErrorCode != SUCCESS)
        ShowCloudDirView(CLOUDDIR_ERRORVIEW);
    else
        ShowCloudDirView(mDirectoryItems.isEmpty() ? CLOUDDIR_EMPTYVIEW : CLOUDDIR_LISTVIEW);
}

void CloudDirectorySelectViewModel::OnCloudDirectoryOpen(const QString& path)
{
    Spawn(OpenDirectory(path));
}

void CloudDirectorySelectViewModel::OnNavigateTo(const QString& path)
{
    Spawn(OpenDirectory(path));
}

auto CloudDirectorySelectViewModel::FetchDirectory(QString path, quint32 start)
    -> QCoro::Task<std::optional<FetchResult>>
{
    const quint64 serial = mLoadSerial;
    const FileListResult reply = co_await WhileAlive(
        this, FileManagerUtility::FetchFileList(path, start, MAX_LOAD_FILE_COUNT_PER_TIME,
                                                EFileListSortType::FILELIST_SORT_BY_FILENAME, true));
    if (serial != mLoadSerial)
        co_return std::nullopt;
    if (reply.errNo != SUCCESS)
        co_return FetchResult{.ErrorCode = reply.errNo};

    const qsizetype countBefore = mDirectoryItems.size();
    for (const FileListItem& entry : reply.fileList) {
        if (!AddDirctoryItem(entry))
            co_return FetchResult();
    }
    // A page of 1000 that adds folders leads to a request from 1000 on; one of 400 is the last. A
    // full page that adds nothing also stops the loop, which could otherwise go on for ever if the
    // service repeated itself.
    co_return FetchResult{.HasMore = reply.fileList.size() == MAX_LOAD_FILE_COUNT_PER_TIME &&
                                     mDirectoryItems.size() > countBefore};
}

bool CloudDirectorySelectViewModel::AddDirctoryItem(const FileListItem& entry)
{
    if (entry.isdir != 1)
        return false;
    // A folder that is skipped here still returns true, so reading goes on behind it.
    if (FileManagerUtility::IsEntryOf(mNavigatePath, entry.path) && !mDirectoryPaths.contains(entry.path)) {
        mDirectoryPaths.insert(entry.path);
        mDirectoryItems.append(new CloudDirectoryItem(entry.path, *this, this));
    }
    return true;
}

void CloudDirectorySelectViewModel::OnRefreshClick()
{
    Spawn(OpenDirectory(mNavigatePath));
}

void CloudDirectorySelectViewModel::ShowCloudDirView(ECloudDirViewType view)
{
    Set(mView, view, &CloudDirectorySelectViewModel::viewChanged);
}

} // namespace KelpaNuve
