#include "app/models/transfer/FileTransItemsCollection.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace KelpaNuve {
namespace {

constexpr qsizetype RELEASE_SLICE = 500;

FileTransItemList Reversed(const FileTransItemList& items)
{
    return {items.rbegin(), items.rend()};
}

} // namespace

FileTransItemsCollection::FileTransItemsCollection(QObject* parent)
    : QConcatenateTablesProxyModel(parent),
      // The failed and the complete group fill at sign-in, before the list is shown.
      mFailedItemGroup(new FileTransItemGroup("failed", FileTransItemGroup::Arrival::AllAtOnce, this)),
      mRunningItemGroup(new FileTransItemGroup("running", FileTransItemGroup::Arrival::FirstRowsInSlices, this)),
      mCompleteItemGroup(new FileTransItemGroup("complete", FileTransItemGroup::Arrival::AllAtOnce, this)),
      mItemTypeToItemGroup{{EFileTransTaskType::eFileTransTaskFail, mFailedItemGroup},
                           {EFileTransTaskType::eFileTransTaskRunning, mRunningItemGroup},
                           {EFileTransTaskType::eFileTransTaskCompleted, mCompleteItemGroup}}
{
    setObjectName("FileTransItemsCollection");
    for (FileTransItemGroup* group : Groups())
        addSourceModel(group);
}

QVariantList FileTransItemsCollection::NonEmptyGroups() const
{
    QVariantList groups;
    for (FileTransItemGroup* group : Groups()) {
        if (group->Count() > 0)
            groups.append(QVariant::fromValue(group));
    }
    return groups;
}

std::shared_ptr<FileTransItem> FileTransItemsCollection::GetItemFromGroup(qint64 id,
                                                                          const FileTransItemGroup& group) const
{
    const Entry entry = mEntries.value(id);
    return entry.group == &group ? entry.item : nullptr;
}

void FileTransItemsCollection::Place(const FileTransItemList& items, int newerCompleteCount)
{
    FileTransItemList moving;
    for (const auto& item : items) {
        if (mEntries.value(item->Id()).group != GroupOf(item->TransType()))
            moving.append(item);
    }
    Remove(moving);

    QHash<FileTransItemGroup*, FileTransItemList> arrivals;
    for (const auto& item : moving) {
        if (Entry& entry = mEntries[item->Id()]; !entry.item) {
            entry = {item, GroupOf(item->TransType())};
            arrivals[entry.group].append(item);
        }
    }
    mFailedItemGroup->Insert(0, Reversed(arrivals[mFailedItemGroup]));
    mRunningItemGroup->Insert(mRunningItemGroup->Count(), arrivals[mRunningItemGroup]);
    mCompleteItemGroup->Insert(std::min(newerCompleteCount, mCompleteItemGroup->Count()),
                               Reversed(arrivals[mCompleteItemGroup]));
}

void FileTransItemsCollection::Remove(const FileTransItemList& items)
{
    QHash<FileTransItemGroup*, QSet<qint64>> departures;
    const bool releasing = !mDeparted.isEmpty();
    for (const auto& item : items) {
        if (Entry entry = mEntries.take(item->Id()); entry.item) {
            departures[entry.group].insert(item->Id());
            mDeparted.append(std::move(entry.item));
        }
    }
    for (const auto& [group, ids] : departures.asKeyValueRange())
        group->RemoveIf([&ids](const FileTransItem& item) { return ids.contains(item.Id()); });
    if (!releasing && !mDeparted.isEmpty())
        QTimer::singleShot(0, this, &FileTransItemsCollection::ReleaseDepartedSlice);
}

void FileTransItemsCollection::ReleaseDepartedSlice()
{
    const qsizetype count = std::min(RELEASE_SLICE, mDeparted.size());
    mDeparted.remove(mDeparted.size() - count, count);
    if (!mDeparted.isEmpty())
        QTimer::singleShot(0, this, &FileTransItemsCollection::ReleaseDepartedSlice);
}

void FileTransItemsCollection::Retain(const FileTransItemList& items)
{
    QSet<qint64> kept;
    kept.reserve(items.size());
    for (const auto& item : items)
        kept.insert(item->Id());

    FileTransItemList others;
    for (const auto& [id, entry] : std::as_const(mEntries).asKeyValueRange()) {
        if (!kept.contains(id))
            others.append(entry.item);
    }
    Remove(others);
}

QHash<int, QByteArray> FileTransItemsCollection::roleNames() const
{
    return {{FileTransItemGroup::ItemRole, "item"}, {FileTransItemGroup::GroupNameRole, "groupName"}};
}

} // namespace KelpaNuve
