#pragma once
// Between the commands in memory and the rows of the task database.

#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/commands/EFileTransTaskType.h"
#include "business/transfer/commands/UploadCmd.h"
#include "business/transfer/database/TransferTaskRows.h"

#include <memory>

namespace BusinessLogic::FileTransfer::TaskRowConversion {

TransTaskTypeDbConstant TypeOf(bool isDownload);

/// std::invalid_argument for the invalid and the deleted state, which have no rows.
TransferTask CreateTransTaskFromCmd(const TaskCmd& cmd, EFileTransTaskType state, qint64 updateTime);
std::shared_ptr<TaskCmd> CreateUnfinishedCmd(const TransferTask& row);
std::shared_ptr<TaskCmd> CreateCompletedCmd(const TransferTask& row);

DownloadingTask StateRowOf(const DownloadCmd& cmd);
UploadingTask StateRowOf(const UploadCmd& cmd);

// Each gives the command the stored state, or clears its state when the row belongs to another version of the file.
void ApplyStateRow(const DownloadingTask& row, DownloadCmd& cmd);
void ApplyStateRow(const UploadingTask& row, UploadCmd& cmd);

} // namespace BusinessLogic::FileTransfer::TaskRowConversion
