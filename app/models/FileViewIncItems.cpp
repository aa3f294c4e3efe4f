/*
 * Presents a growing list of file items to a Qt view. One table of roles serves both data and
 * roleNames, and every change of rows is wrapped in the model's begin and end calls.
 * LoadMoreItemsAsync asks the loader for a page and hands it back for insertion. Two counters tell
 * it what happened while it waited: whether the list was cleared, and how many entries came in.
 */
#include "app/models/FileViewIncItems.h"

#include "platform/Async.h"
#include "platform/Promise.h"

#include <algorithm>

namespace KelpaNuve {
namespace {

/// Resumes from the event loop, after what is queued already.
QCoro::Task<void> NextTurn()
{
    const Platform::Promise<> turn;
    turn.Resolve();
    co_await turn.Wait();
}

// Turns a getter into a plain function, so that getters of different return types fit one column
// of the table.
template <auto Property>
QVariant Read(const FileViewItem& item)
{
    return QVariant::fromValue((item.*Property)());
}

struct RoleEntry
{
    int role;
    const char* name;
    QVariant (*read)(const FileViewItem&);
};

// A role added to the enum needs a line here too; without it QML has no name for the role and data
// returns an empty value.
constexpr RoleEntry ROLES[] = {
    {FileViewIncItems::PathRole, "path", Read<&FileViewItem::Path>},
    {FileViewIncItems::NameRole, "name", Read<&FileViewItem::Name>},
    {FileViewIncItems::SizeRole, "size", Read<&FileViewItem::Size>},
    {FileViewIncItems::ModifyTimeRole, "modifyTime", Read<&FileViewItem::ModifyTime>},
    {FileViewIncItems::IsDirRole, "isDir", Read<&FileViewItem::IsDir>},
    {FileViewIncItems::IsSelectedRole, "isSelected", Read<&FileViewItem::IsSelected>},
    {FileViewIncItems::DefaultImgRole, "defaultImg", Read<&FileViewItem::DefaultImg>},
    {FileViewIncItems::ThumbImgRole, "thumbImg", Read<&FileViewItem::ThumbImg>},
    {FileViewIncItems::ThumbImgVisibilityRole, "thumbImgVisibility", Read<&FileViewItem::ThumbImgVisibility>},
    {FileViewIncItems::DefaultImgVisibilityRole, "defaultImgVisibility", Read<&FileViewItem::DefaultImgVisibility>},
    {FileViewIncItems::ThumbImgDownloadEndRole, "thumbImgDownloadEnd", Read<&FileViewItem::ThumbImgDownloadEnd>},
};

} // namespace

int FileViewIncItems::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, which is one of its rows, has no children.
    return parent.isValid() ? 0 : static_cast<int>(mItems.size());
}

QVariant FileViewIncItems::data(const QModelIndex& index, int role) const
{
    const auto* entry = std::ranges::find(ROLES, role, &RoleEntry::role);
    // Gives a null pointer for a row out of range, such as the -1 of an invalid index, and the
    // result is then an empty value.
    const auto item = mItems.value(index.row());
    return item && entry != std::end(ROLES) ? entry->read(*item) : QVariant();
}

QHash<int, QByteArray> FileViewIncItems::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleEntry& entry : ROLES)
        names.insert(entry.role, entry.name);
    return names;
}

int FileViewIncItems::RowOf(const QString& path) const
{
    const auto found = std::ranges::find(mItems, path, &FileViewItem::Path);
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
}

void FileViewIncItems::Insert(int row, const FileViewItemList& items)
{
    // With no items the last row below would come before the first, which beginInsertRows does not
    // allow.
    if (items.isEmpty())
        return;
    // The last row is inclusive: three items at row 5 occupy rows 5 to 7.
    beginInsertRows({}, row, row + static_cast<int>(items.size()) - 1);
    // Opens the whole gap at once and fills it afterwards, so the rows behind it move one time.
    // The null entries are gone before endInsertRows lets the view read them.
    mItems.insert(row, items.size(), nullptr);
    std::ranges::copy(items, mItems.begin() + row);
    mInsertCount += items.size();
    endInsertRows();
}

void FileViewIncItems::Remove(int row)
{
    beginRemoveRows({}, row, row);
    mItems.removeAt(row);
    endRemoveRows();
}

void FileViewIncItems::Clear()
{
    beginResetModel();
    mItems = {};
    // A new collection starts with this false, so it reports more items only after a Clear.
    mHasMoreItems = true;
    mIsLoading = false;
    // A load still waiting compares this number with the one it started from, and drops its page
    // when they differ.
    ++mClearCount;
    endResetModel();
}

void FileViewIncItems::Announce(int row, const QList<int>& roles)
{
    Q_EMIT dataChanged(index(row), index(row), roles);
}

QCoro::Task<int> FileViewIncItems::LoadMoreItemsAsync()
{
    // Both counters must be read before the first co_await, since the list can change during any
    // wait.
    const quint64 clearCount = mClearCount;
    const qint64 insertCount = mInsertCount;
    mIsLoading = true;
    const FileListItems page = co_await Platform::WhileAlive(this, mDataLoader.LoadMoreItem(rowCount()));
    // The page joins the views in a turn of its own, so that reading the reply and laying out the rows it brings
    // into sight do not hold up one frame together.
    co_await Platform::WhileAlive(this, NextTurn());
    // Leaves mIsLoading alone: Clear has already reset it, and a newer load may have set it again.
    if (clearCount != mClearCount)
        co_return 0;

    mDataLoader.InsertLoadItem(page);
    // Counted from the request on, because the other view may have fetched the same page meanwhile.
    const int added = static_cast<int>(mInsertCount - insertCount);
    // An empty page ends the listing even when entries arrived from elsewhere during the wait.
    mHasMoreItems = !page.isEmpty() && added > 0;
    mIsLoading = false;
    co_return added;
}

} // namespace KelpaNuve
