/*
 * Translates between commands and two kinds of rows: the task row, from which a command can be
 * rebuilt, and a state row with what a run needs to resume. The command's class decides the
 * direction on writing, the row's Type on reading. Rebuilding an unfinished command leaves its
 * resume state empty; ApplyStateRow fills it afterwards, since it has to compare the row with the
 * finished command. The functions keep nothing between calls.
 */
#include "business/transfer/TaskRowConversion.h"

#include <map>
#include <stdexcept>

namespace BusinessLogic::FileTransfer::TaskRowConversion {
namespace {

TransTaskStatusDbContant ConvertFileTransTaskType2TransTaskStatusDbContant(EFileTransTaskType state)
{
    using enum EFileTransTaskType;
    using enum TransTaskStatusDbContant;
    static const std::map<EFileTransTaskType, TransTaskStatusDbContant> statuses = {
        {eFileTransTaskWaiting, WAITING},     {eFileTransTaskRunning, RUNNING}, {eFileTransTaskPaused, PAUSED},
        {eFileTransTaskCompleted, COMPLETED}, {eFileTransTaskFail, FAIL},
    };
    const auto status = statuses.find(state);
    // A state without an entry, such as eFileTransTaskDeleted, throws rather than being stored
    // under some other status.
    if (status == statuses.end())
        throw std::invalid_argument("The state is not stored.");
    return status->second;
}

// The extras go to the end of Cmd's constructor, as the MD5 does for a DownloadCmd. A row without
// an id yields a command with the id -1.
template <typename Cmd, typename... Extras>
std::shared_ptr<TaskCmd> CreateCmd(const TransferTask& row, const Extras&... extras)
{
    auto cmd = std::make_shared<Cmd>(row.Id.value_or(-1), row.LocalPath, row.ServerPath, row.Size, extras...);
    cmd->SetLastError(row.LastError);
    return cmd;
}

} // namespace

TransTaskTypeDbConstant TypeOf(bool isDownload)
{
    return isDownload ? TransTaskTypeDbConstant::DOWNLOAD : TransTaskTypeDbConstant::UPLOAD;
}

TransferTask CreateTransTaskFromCmd(const TaskCmd& cmd, EFileTransTaskType state, qint64 updateTime)
{
    // Null for anything but a DownloadCmd, which is then stored as an upload without an MD5.
    const auto* download = dynamic_cast<const DownloadCmd*>(&cmd);
    return {
        .Id = cmd.Id(),
        .LocalPath = cmd.LocalPath(),
        .ServerPath = cmd.ServerPath(),
        .Type = TypeOf(download != nullptr),
        .Size = cmd.FileSize(),
        .Status = ConvertFileTransTaskType2TransTaskStatusDbContant(state),
        .LastError = cmd.LastError(),
        .UpdateTime = updateTime,
        .Param1 = download ? download->Md5() : QString(),
    };
}

std::shared_ptr<TaskCmd> CreateUnfinishedCmd(const TransferTask& row)
{
    // Param1 holds the MD5 that CreateTransTaskFromCmd put there.
    return row.Type == TransTaskTypeDbConstant::DOWNLOAD ? CreateCmd<DownloadCmd>(row, row.Param1)
                                                         : CreateCmd<UploadCmd>(row);
}

std::shared_ptr<TaskCmd> CreateCompletedCmd(const TransferTask& row)
{
    // A plain TaskCmd serves both directions, because a completed task has nothing to resume.
    auto cmd = CreateCmd<TaskCmd>(row);
    cmd->SetTransSize(row.Size);
    // The row has no separate completion time, so its last update stands for it.
    cmd->SetAddtional({{AddtionalKey::COMPLETE_TIME, row.UpdateTime}});
    return cmd;
}

DownloadingTask StateRowOf(const DownloadCmd& cmd)
{
    return {.Id = cmd.Id(), .State = cmd.State(), .Size = cmd.FileSize(), .Md5 = cmd.Md5()};
}

UploadingTask StateRowOf(const UploadCmd& cmd)
{
    const UploadState& state = cmd.State();
    // The block sums share one text column: a, b and c are stored as "a,b,c" and split again by
    // ApplyStateRow, so no entry may contain a comma.
    return {
        .Id = cmd.Id(),
        .LastModifyTime = state.LastModifyTime,
        .TotalMd5 = state.TotalMd5,
        .TotalCrc32 = state.TotalCrc32,
        .Slice256KMd5 = state.Slice256KMd5,
        .Size = cmd.FileSize(),
        .BlockSize = state.BlockSize,
        .BlockMd5List = state.BlockMd5List.join(','),
        .UploadId = state.UploadId,
    };
}

void ApplyStateRow(const DownloadingTask& row, DownloadCmd& cmd)
{
    // Both must match, because the stored sizes and checksums describe the bytes of one particular
    // cloud file.
    if (row.Size == cmd.FileSize() && row.Md5 == cmd.Md5())
        cmd.SetState(row.State);
    else
        cmd.ClearDownloadState();
}

void ApplyStateRow(const UploadingTask& row, UploadCmd& cmd)
{
    // Only the size is compared here; the modification time and the checksums are handed to the
    // command as stored.
    if (row.Size != cmd.FileSize()) {
        cmd.ClearUploadState();
        return;
    }
    cmd.SetState({
        .LastModifyTime = row.LastModifyTime,
        .TotalMd5 = row.TotalMd5,
        .TotalCrc32 = row.TotalCrc32,
        .Slice256KMd5 = row.Slice256KMd5,
        .BlockSize = row.BlockSize,
        .BlockMd5List = row.BlockMd5List.split(','),
        .UploadId = row.UploadId,
    });
}

} // namespace BusinessLogic::FileTransfer::TaskRowConversion
