#pragma once

#include "business/transfer/commands/TaskCmd.h"

#include <QHash>

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace BusinessLogic::FileTransfer {

/// Commands in the order of their ids, no two with the same id or compare key. No look-up walks the queue.
class TaskCmdQueue
{
public:
    /// False when a member has the command's id or compare key.
    bool Push(std::shared_ptr<TaskCmd> item);
    /// Pushes each command and returns those that were added.
    TaskCmds Merge(const TaskCmds& others);

    // Each takes one member out, and returns null when there is none. Pop takes the one with the smallest id.
    std::shared_ptr<TaskCmd> Pop();
    std::shared_ptr<TaskCmd> IdPop(qint64 id);
    std::shared_ptr<TaskCmd> CompareKeyPop(const QString& key);

    /// Takes out the members whose compare keys also occur in the other queue, and returns them.
    TaskCmds CompareKeyDifference(const TaskCmdQueue& other);
    void CompareKeyRemove(const TaskCmds& cmds);
    TaskCmds TakeAll();
    void Clear() { *this = {}; }

    bool ExistId(qint64 id) const { return Find(id) != mTaskCmdSet.end(); }
    bool ExistCompareKey(const QString& key) const { return mIdByCompareKey.contains(key); }
    /// The member must exist.
    const TaskCmd& WithCompareKey(const QString& key) const { return **Find(mIdByCompareKey.value(key)); }
    std::optional<qint64> OldestIdWithLocalPath(const QString& localPath) const;

    TaskCmds GetAllItemList() const { return {mTaskCmdSet.begin(), mTaskCmdSet.end()}; }
    TaskItems GetItems(int startIndex, int count) const;
    bool IsEmpty() const { return mTaskCmdSet.empty(); }
    int Count() const { return static_cast<int>(mTaskCmdSet.size()); }

private:
    using Members = std::deque<std::shared_ptr<TaskCmd>>;

    Members::const_iterator LowerBound(qint64 id) const;
    Members::const_iterator Find(qint64 id) const;

    Members mTaskCmdSet;
    QHash<QString, qint64> mIdByCompareKey;
    std::set<std::pair<QString, qint64>> mLocalPathsAndIds;
};

} // namespace BusinessLogic::FileTransfer
