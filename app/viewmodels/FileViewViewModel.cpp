#include "app/viewmodels/FileViewViewModel.h"

#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "business/config/AppConfig.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"
#include "platform/Messenger.h"

#include <algorithm>
#include <iterator>

namespace KelpaNuve {

using namespace CommonLib;
using namespace Platform;

namespace {

constexpr char TAG[] = "FileViewViewModel";
/// The next page is asked for this many rows ahead, so that it is there before the user is.
constexpr int LOAD_AHEAD_ROWS = 200;

} // namespace

FileViewViewModel::FileViewViewModel(IFileItemLoader& loader, Visibility visibility, QObject* parent)
    : ViewModelBase(parent),
      mFileViewItems(new FileViewIncItems(loader, this)),
      mViewVisibility(visibility),
      mThumbnails(*mFileViewItems)
{}

void FileViewViewModel::SetSelectMode(ESelectMode mode)
{
    if (Set(mSelectMode, mode, &FileViewViewModel::selectModeChanged))
        ClearSelection();
}

void FileViewViewModel::SetViewVisibility(Visibility visibility)
{
    if (!Set(mViewVisibility, visibility, &FileViewViewModel::viewVisibilityChanged))
        return;
    ClearSelection();
    FollowShownRows();
}

void FileViewViewModel::AddFileItem(const QList<FileViewItem::Record>& records)
{
    const QString appPath = BusinessLogic::AppConfig::AppPath();
    FileViewItemList appended;
    for (const FileViewItem::Record& record : records) {
        if (!Admit(record->path))
            continue;
        if (record->path == appPath)
            mFileViewItems->Insert(0, {CreateFileViewItem(record)});
        else
            appended.append(CreateFileViewItem(record));
    }
    mFileViewItems->Insert(GetFileItemCount(), appended);
    FollowShownRows();
}

void FileViewViewModel::InsertItemFront(const FileViewItem::Record& record)
{
    if (!Admit(record->path))
        return;
    mFileViewItems->Insert(0, {CreateFileViewItem(record)});
    FollowShownRows();
}

void FileViewViewModel::RemoveFileItem(const QString& path)
{
    if (!mSetFilePath.remove(path)) {
        Logger::E(TAG, Format("File {0} not exist", path));
        return;
    }
    const int row = mFileViewItems->RowOf(path);
    if (mFileViewItems->Items().at(row)->IsSelected())
        OnSelectionChanged({}, {row});
    mFileViewItems->Remove(row);
    FollowShownRows();
}

void FileViewViewModel::UpdateItemPath(const QString& oldPath, const QString& newPath)
{
    if (newPath.isEmpty() || !mSetFilePath.remove(oldPath))
        return;
    mSetFilePath.insert(newPath);

    // The other view may already have renamed the record that the two share.
    int row = mFileViewItems->RowOf(oldPath);
    if (row < 0)
        row = mFileViewItems->RowOf(newPath);
    mFileViewItems->Items().at(row)->SetPath(newPath);
    mFileViewItems->Announce(row);
}

void FileViewViewModel::ClearFileItem()
{
    ClearSelection();
    mSetFilePath.clear();
    mFileViewItems->Clear();
    StartLoadThumbImage();
}

FileViewItemList FileViewViewModel::GetSelectItems() const
{
    FileViewItemList selected;
    std::ranges::copy_if(mFileViewItems->Items(), std::back_inserter(selected), &FileViewItem::IsSelected);
    return selected;
}

void FileViewViewModel::OnSelectionChanged(const QList<int>& added, const QList<int>& removed)
{
    SetSelected(added, true);
    SetSelected(removed, false);
    Publish(SelectFileItemChange{.SelectItemCount = GetSelectItemCount(), .SelectItems = GetSelectItems()});
}

void FileViewViewModel::StartLoadThumbImage()
{
    mThumbnails.Walk(mFirstShownRow, mViewVisibility == Visibility::Visible ? mShownRowsEnd : mFirstShownRow);
}

void FileViewViewModel::ShowRows(int first, int end)
{
    mFirstShownRow = std::max(0, first);
    mShownRowsEnd = std::max(mFirstShownRow, end);
    FollowShownRows();
}

void FileViewViewModel::ListViewItemClick(int row) const
{
    const auto item = mFileViewItems->Items().value(row);
    if (!item || mSelectMode != ESelectMode::None)
        return;
    if (item->IsDir())
        item->OnNameClicked();
    else
        FileManagerUtility::SendFilePreviewMessage(item->Path());
}

void FileViewViewModel::FileViewSelectionChanged(int row)
{
    const auto item = mFileViewItems->Items().value(row);
    if (!item || mSelectMode != ESelectMode::Multiple)
        return;
    if (item->IsSelected())
        OnSelectionChanged({}, {row});
    else
        OnSelectionChanged({row}, {});
}

void FileViewViewModel::LoadThumbImageEnd(const QString& path, bool opened)
{
    mThumbnails.End(path, opened);
    StartLoadThumbImage();
}

bool FileViewViewModel::Admit(const QString& path)
{
    if (Contains(path)) {
        Logger::E(TAG, Format("File {0} already exist", path));
        return false;
    }
    mSetFilePath.insert(path);
    return true;
}

void FileViewViewModel::SetSelected(const QList<int>& rows, bool isSelected)
{
    for (const int row : rows) {
        mFileViewItems->Items().at(row)->SetSelected(isSelected);
        mFileViewItems->Announce(row, {FileViewIncItems::IsSelectedRole});
    }
}

void FileViewViewModel::ClearSelection()
{
    QList<int> rows;
    for (int row = 0; row < GetFileItemCount(); ++row) {
        if (mFileViewItems->Items().at(row)->IsSelected())
            rows.append(row);
    }
    if (!rows.isEmpty())
        OnSelectionChanged({}, rows);
}

void FileViewViewModel::FollowShownRows()
{
    StartLoadThumbImage();
    Spawn(LoadMoreItems());
}

bool FileViewViewModel::NeedsMoreItems() const
{
    const int count = GetFileItemCount();
    const bool endIsNear = count > 0 && mShownRowsEnd > 0 && count - mShownRowsEnd <= LOAD_AHEAD_ROWS;
    return endIsNear && mViewVisibility == Visibility::Visible && mFileViewItems->HasMoreItems() &&
           !mFileViewItems->IsLoading();
}

QCoro::Task<void> FileViewViewModel::LoadMoreItems()
{
    while (NeedsMoreItems())
        co_await WhileAlive(this, mFileViewItems->LoadMoreItemsAsync());
}

} // namespace KelpaNuve
