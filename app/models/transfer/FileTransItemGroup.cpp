#include "app/models/transfer/FileTransItemGroup.h"

#include <algorithm>
#include <utility>

namespace KelpaNuve {

void FileTransItemGroup::SetGroupHeader(const QString& header)
{
    if (std::exchange(mGroupHeader, header) != header)
        Q_EMIT groupHeaderChanged();
}

void FileTransItemGroup::Insert(int row, const FileTransItemList& items)
{
    if (items.isEmpty())
        return;
    beginInsertRows({}, row, row + static_cast<int>(items.size()) - 1);
    mFileTransItems.insert(row, items.size(), nullptr);
    std::ranges::copy(items, mFileTransItems.begin() + row);
    endInsertRows();
}

void FileTransItemGroup::RemoveIf(const std::function<bool(const FileTransItem&)>& leaves)
{
    for (int last = Count() - 1; last >= 0; --last) {
        if (!leaves(*mFileTransItems.at(last)))
            continue;
        int first = last;
        while (first > 0 && leaves(*mFileTransItems.at(first - 1)))
            --first;

        // The items outlive their rows.
        const FileTransItemList leaving = mFileTransItems.sliced(first, last - first + 1);
        beginRemoveRows({}, first, last);
        mFileTransItems.remove(first, leaving.size());
        endRemoveRows();
        last = first;
    }
}

QVariant FileTransItemGroup::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(mFileTransItems.value(index.row()).get());
    case GroupNameRole:
        return mName;
    default:
        return {};
    }
}

} // namespace KelpaNuve
