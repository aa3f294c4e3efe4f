#pragma once

#include "app/models/transfer/FileTransItem.h"
#include "app/models/transfer/FileTransItemGroup.h"

#include <QConcatenateTablesProxyModel>
#include <QHash>
#include <QMap>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace KelpaNuve {

/// The rows of one transfer list: the failed tasks, then the running, waiting and paused ones, then the complete ones.
/// No task is in it twice. It is never reset, so a view keeps its place.
class FileTransItemsCollection : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit FileTransItemsCollection(QObject* parent);

    FileTransItemGroup& Failed() const { return *mFailedItemGroup; }
    FileTransItemGroup& Running() const { return *mRunningItemGroup; }
    FileTransItemGroup& Complete() const { return *mCompleteItemGroup; }
    QVariantList NonEmptyGroups() const;
    /// Null for a task that is not listed.
    std::shared_ptr<FileTransItem> Find(qint64 id) const { return mEntries.value(id).item; }
    /// Null for a task that is not in that group.
    std::shared_ptr<FileTransItem> GetItemFromGroup(qint64 id, const FileTransItemGroup& group) const;

    /// Puts each item into the group of its state, unless it is there: at the end of the running group, and one after
    /// the other at the top of the failed and the complete group. So many rows of the latter stay above the new ones.
    void Place(const FileTransItemList& items, int newerCompleteCount = 0);
    /// The items outlive their rows for a while: ten thousand of them cannot be destroyed within one frame.
    void Remove(const FileTransItemList& items);
    /// Removes all but these items.
    void Retain(const FileTransItemList& items);

    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry
    {
        std::shared_ptr<FileTransItem> item;
        FileTransItemGroup* group = nullptr;
    };

    std::array<FileTransItemGroup*, 3> Groups() const
    {
        return {mFailedItemGroup, mRunningItemGroup, mCompleteItemGroup};
    }
    FileTransItemGroup* GroupOf(EFileTransTaskType state) const
    {
        return mItemTypeToItemGroup.value(state, mRunningItemGroup);
    }

    void RemoveAll();
    void ReleaseLater();
    void ReleaseDepartedSlice();

    FileTransItemGroup* mFailedItemGroup;
    FileTransItemGroup* mRunningItemGroup;
    FileTransItemGroup* mCompleteItemGroup;
    QMap<EFileTransTaskType, FileTransItemGroup*> mItemTypeToItemGroup;
    QHash<qint64, Entry> mEntries;
    /// Removed items that wait to be released, a slice in each turn of the event loop.
    FileTransItemList mDeparted;
    QTimer mReleaseTimer;
};

} // namespace KelpaNuve
