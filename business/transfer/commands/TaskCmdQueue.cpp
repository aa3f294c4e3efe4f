/*
 * Keeps commands in a deque sorted by id, beside two indexes: from compare key to id, and pairs of
 * local path and id. Push fills all three, and each removal of a single member goes through IdPop,
 * which clears all three. A compare key is first turned into an id, which a binary search then
 * finds. Both indexes are built from a command's paths, so these must not change while it is a
 * member.
 */
#include "business/transfer/commands/TaskCmdQueue.h"

#include <algorithm>
#include <limits>

namespace BusinessLogic::FileTransfer {

bool TaskCmdQueue::Push(std::shared_ptr<TaskCmd> item)
{
    const qint64 id = item->Id();
    const QString key = item->CompareKey();
    // Checked before anything is inserted, so that a refused command leaves no trace in the
    // indexes.
    if (ExistId(id) || ExistCompareKey(key))
        return false;

    mIdByCompareKey.insert(key, id);
    mLocalPathsAndIds.emplace(item->LocalPath(), id);
    mTaskCmdSet.insert(LowerBound(id), std::move(item));
    return true;
}

TaskCmds TaskCmdQueue::Merge(const TaskCmds& others)
{
    TaskCmds added;
    for (const auto& cmd : others) {
        if (Push(cmd))
            added.append(cmd);
    }
    return added;
}

std::shared_ptr<TaskCmd> TaskCmdQueue::Pop()
{
    return IsEmpty() ? nullptr : IdPop(mTaskCmdSet.front()->Id());
}

std::shared_ptr<TaskCmd> TaskCmdQueue::IdPop(qint64 id)
{
    const auto position = Find(id);
    if (position == mTaskCmdSet.end())
        return nullptr;

    // Copied before the erase, because the index entries below are found through the command's
    // paths.
    std::shared_ptr<TaskCmd> cmd = *position;
    mTaskCmdSet.erase(position);
    mIdByCompareKey.remove(cmd->CompareKey());
    mLocalPathsAndIds.erase({cmd->LocalPath(), id});
    return cmd;
}

std::shared_ptr<TaskCmd> TaskCmdQueue::CompareKeyPop(const QString& key)
{
    const auto id = mIdByCompareKey.constFind(key);
    return id == mIdByCompareKey.cend() ? nullptr : IdPop(*id);
}

TaskCmds TaskCmdQueue::CompareKeyDifference(const TaskCmdQueue& other)
{
    TaskCmds common;
    // Popping changes this queue's deque during the loop, so the other queue must be a different
    // object.
    for (const auto& wanted : other.mTaskCmdSet) {
        if (auto cmd = CompareKeyPop(wanted->CompareKey()))
            common.append(std::move(cmd));
    }
    // Collected in the other queue's order: if that yields this queue's ids 6 and 5, the result is
    // 5, 6.
    std::ranges::sort(common, {}, &TaskCmd::Id);
    return common;
}

void TaskCmdQueue::CompareKeyRemove(const TaskCmds& cmds)
{
    for (const auto& cmd : cmds)
        CompareKeyPop(cmd->CompareKey());
}

TaskCmds TaskCmdQueue::TakeAll()
{
    // Exchanging the whole object empties the indexes together with the members.
    return std::exchange(*this, {}).GetAllItemList();
}

std::optional<qint64> TaskCmdQueue::OldestIdWithLocalPath(const QString& localPath) const
{
    // The smallest possible id sorts before each entry of this path. With ids 4 and 9 under it,
    // the search lands on 4; with none, it lands on a later path or the end.
    const auto entry = mLocalPathsAndIds.lower_bound({localPath, std::numeric_limits<qint64>::min()});
    if (entry == mLocalPathsAndIds.end() || entry->first != localPath)
        return std::nullopt;
    return entry->second;
}

TaskItems TaskCmdQueue::GetItems(int startIndex, int count) const
{
    // Out-of-range requests are cut, not refused: of 10 members, start 8 and count 5 give the last
    // 2, and a negative start counts as 0.
    const int skipped = std::clamp(startIndex, 0, Count());
    const auto first = mTaskCmdSet.begin() + skipped;
    return {first, first + std::clamp(count, 0, Count() - skipped)};
}

TaskCmdQueue::Members::const_iterator TaskCmdQueue::LowerBound(qint64 id) const
{
    return std::ranges::lower_bound(mTaskCmdSet, id, {}, &TaskCmd::Id);
}

TaskCmdQueue::Members::const_iterator TaskCmdQueue::Find(qint64 id) const
{
    const auto position = LowerBound(id);
    // The search may stop at the next larger id: among 2 and 5, looking for 3 lands on 5, which is
    // not a match.
    return position != mTaskCmdSet.end() && (*position)->Id() == id ? position : mTaskCmdSet.end();
}

} // namespace BusinessLogic::FileTransfer
