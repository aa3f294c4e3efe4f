/*
 * Holds a group's items and shows views only the first mRowCount of them as rows. Insert may leave
 * the rest of a long run waiting, and a timer then calls AddRowSlice until every item is a row.
 * RemoveIf and TakeAll take items out whether or not they are rows yet. Throughout, mRowCount lies
 * between 0 and Count(), and it changes only between the begin and end calls of the model.
 */
#include "app/models/transfer/FileTransItemGroup.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace KelpaNuve {
namespace {

using namespace std::chrono_literals;

// Rows enough for a tall window, and a slice that a frame can make besides its other work.
constexpr int FIRST_ROWS = 32;
// Filling 32 rows from none takes 16 slices: one in Insert and 15 ticks of 16 ms, about 240 ms.
constexpr int ROW_SLICE = 2;
constexpr std::chrono::milliseconds FRAME = 16ms;

} // namespace

FileTransItemGroup::FileTransItemGroup(QString name, Arrival arrival, QObject* parent)
    : QAbstractListModel(parent), mName(std::move(name)), mArrival(arrival)
{
    mSliceTimer.setInterval(FRAME);
    mSliceTimer.callOnTimeout(this, &FileTransItemGroup::AddRowSlice);
}

void FileTransItemGroup::SetGroupHeader(const QString& header)
{
    if (std::exchange(mGroupHeader, header) != header)
        Q_EMIT groupHeaderChanged();
}

// The row is an index into all items, from 0 to Count(), and so may lie beyond the rows shown so
// far.
void FileTransItemGroup::Insert(int row, const FileTransItemList& items)
{
    if (items.isEmpty())
        return;
    const auto count = static_cast<int>(items.size());
    // Among the rows, all become rows at once, or the rows below them would leave for a while.
    int newRows = count;
    // The new items land among those still waiting, so none becomes a row now; the timer, already
    // running for the others, gets to them in order.
    if (row > mRowCount)
        newRows = 0;
    else if (mArrival == Arrival::FirstRowsInSlices && row == mRowCount && mRowCount < FIRST_ROWS)
        newRows = std::min(count, ROW_SLICE);
    if (newRows > 0)
        beginInsertRows({}, row, row + newRows - 1);
    // Making room in one go shifts the items behind only once, instead of once for each new item.
    mFileTransItems.insert(row, count, nullptr);
    std::ranges::copy(items, mFileTransItems.begin() + row);
    mRowCount += newRows;
    if (newRows > 0)
        endInsertRows();
    // With 100 items put into an empty group that works in slices, 2 are rows by now and 98 wait
    // for the timer.
    if (mRowCount < Count() && !mSliceTimer.isActive())
        mSliceTimer.start();
}

void FileTransItemGroup::AddRowSlice()
{
    const int waiting = Count() - mRowCount;
    // Once the first rows are there, the rest joins in one step, as it lies out of sight. 100
    // items thus show as 2, 4 and so on up to 32 rows, then as 100.
    const int newRows = mRowCount >= FIRST_ROWS ? waiting : std::min(waiting, ROW_SLICE);
    if (newRows > 0) {
        beginInsertRows({}, mRowCount, mRowCount + newRows - 1);
        mRowCount += newRows;
        endInsertRows();
    }
    if (mRowCount == Count())
        mSliceTimer.stop();
}

void FileTransItemGroup::RemoveIf(const std::function<bool(const FileTransItem&)>& leaves)
{
    // Going from the end to the front keeps the indices still to be visited valid after each
    // removal.
    for (int last = Count() - 1; last >= 0; --last) {
        if (!leaves(*mFileTransItems.at(last)))
            continue;
        int first = last;
        while (first > 0 && leaves(*mFileTransItems.at(first - 1)))
            --first;

        // The items outlive their rows.
        const FileTransItemList leaving = mFileTransItems.sliced(first, last - first + 1);
        // A run may reach past the rows. With 10 items, 6 of them rows, and a run from 4 to 7,
        // lastRow is 5: rows 4 and 5 are announced, four items go, and mRowCount falls to 4.
        const int lastRow = std::min(last, mRowCount - 1);
        if (first <= lastRow)
            beginRemoveRows({}, first, lastRow);
        mFileTransItems.remove(first, leaving.size());
        if (first <= lastRow) {
            mRowCount -= lastRow - first + 1;
            endRemoveRows();
        }
        last = first;
    }
}

FileTransItemList FileTransItemGroup::TakeAll()
{
    // No item is left waiting after this, so the timer has nothing more to add.
    mSliceTimer.stop();
    const bool hasRows = mRowCount > 0;
    if (hasRows)
        beginRemoveRows({}, 0, mRowCount - 1);
    FileTransItemList leaving = std::exchange(mFileTransItems, {});
    mRowCount = 0;
    if (hasRows)
        endRemoveRows();
    return leaving;
}

QVariant FileTransItemGroup::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case ItemRole:
        // An index out of range yields null here. The pointer is a raw one, so an item must stay
        // owned elsewhere for as long as a view may use it.
        return QVariant::fromValue(mFileTransItems.value(index.row()).get());
    case GroupNameRole:
        return mName;
    default:
        return {};
    }
}

} // namespace KelpaNuve
