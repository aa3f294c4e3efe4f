#pragma once

namespace BusinessLogic::FileTransfer {

/// How many unfinished tasks of one direction are in each state.
struct TaskCount
{
    int waittingCount = 0;
    int runningCount = 0;
    int pausedCount = 0;
    int failCount = 0;

    bool operator==(const TaskCount&) const = default;
};

} // namespace BusinessLogic::FileTransfer
