#include "app/models/transfer/FileTransItemsCollection.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace KelpaNuve {
namespace {

// An item that a row has shown may still be bound in a delegate kept for reuse, and then costs a fraction of a
// millisecond to let go: too much to count on a number of them per turn.
constexpr qint64 RELEASE_NANOSECONDS_PER_TURN = 2'000'000;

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
    // A timer rather than a posted call, which would run in the same turn as the posted event that removed the items.
    mReleaseTimer.setInterval(0);
    mReleaseTimer.callOnTimeout(this, &FileTransItemsCollection::ReleaseDepartedSlice);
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
    for (const auto& item : items) {
        if (Entry entry = mEntries.take(item->Id()); entry.item) {
            departures[entry.group].insert(item->Id());
            mDeparted.append(std::move(entry.item));
        }
    }
    for (const auto& [group, ids] : departures.asKeyValueRange())
        group->RemoveIf([&ids](const FileTransItem& item) { return ids.contains(item.Id()); });
    ReleaseLater();
}

void FileTransItemsCollection::ReleaseLater()
{
    if (!mDeparted.isEmpty() && !mReleaseTimer.isActive())
        mReleaseTimer.start();
}

void FileTransItemsCollection::ReleaseDepartedSlice()
{
    QElapsedTimer spent;
    spent.start();
    while (!mDeparted.isEmpty() && spent.nsecsElapsed() < RELEASE_NANOSECONDS_PER_TURN)
        mDeparted.removeLast();
    if (mDeparted.isEmpty())
        mReleaseTimer.stop();
}

void FileTransItemsCollection::Retain(const FileTransItemList& items)
{
    if (items.isEmpty()) {
        RemoveAll();
        return;
    }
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

void FileTransItemsCollection::RemoveAll()
{
    // Without a look-up for each item, which would cost a frame with ten thousand of them.
    for (FileTransItemGroup* group : Groups())
        mDeparted += group->TakeAll();
    mEntries.clear();
    ReleaseLater();
}

QHash<int, QByteArray> FileTransItemsCollection::roleNames() const
{
    return {{FileTransItemGroup::ItemRole, "item"}, {FileTransItemGroup::GroupNameRole, "groupName"}};
}

} // namespace KelpaNuve
