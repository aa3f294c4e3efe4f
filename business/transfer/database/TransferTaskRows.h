#pragma once
// The rows of the task database. Each record names its table and lists its columns once, in the table's order.

#include "business/transfer/commands/DownloadCmd.h"

#include <QString>

#include <optional>

namespace BusinessLogic::FileTransfer {

inline constexpr char TRANSFER_TASK_TABLE_NAME[] = "transfer_task";
inline constexpr char DOWNLOADING_TASK_TABLE_NAME[] = "downloading_task_state";
inline constexpr char UPLOADING_TASK_TABLE_NAME[] = "uploading_task_state";

enum class TransTaskTypeDbConstant { NONE = 0, DOWNLOAD = 1, UPLOAD = 2 };

enum class TransTaskStatusDbContant { INIT = 1, WAITING = 2, RUNNING = 3, PAUSED = 4, FAIL = 5, COMPLETED = 6 };

/// One task. The default values are those of the placeholder that reserves an id.
struct TransferTask
{
    static constexpr const char* TABLE_NAME = TRANSFER_TASK_TABLE_NAME;

    /// Absent until the database has chosen it.
    std::optional<qint64> Id;
    QString LocalPath;
    QString ServerPath;
    TransTaskTypeDbConstant Type = TransTaskTypeDbConstant::NONE;
    int SubType = 0;
    qint64 Size = 0;
    TransTaskStatusDbContant Status = TransTaskStatusDbContant::INIT;
    int LastError = 0;
    /// In local ticks.
    qint64 UpdateTime = 0;
    /// A download's MD5.
    QString Param1;
    QString Param2;
    QString Param3;
    QString Param4;
    QString Param5;

    static void Columns(auto& self, auto column)
    {
        column("id", self.Id);
        column("local_path", self.LocalPath);
        column("server_path", self.ServerPath);
        column("type", self.Type);
        column("subtype", self.SubType);
        column("size", self.Size);
        column("status", self.Status);
        column("error_code", self.LastError);
        column("update_time", self.UpdateTime);
        column("param1", self.Param1);
        column("param2", self.Param2);
        column("param3", self.Param3);
        column("param4", self.Param4);
        column("param5", self.Param5);
    }
};

/// A download's checkpoint, with the size and MD5 of the cloud file that it belongs to.
struct DownloadingTask
{
    static constexpr const char* TABLE_NAME = DOWNLOADING_TASK_TABLE_NAME;

    qint64 Id = 0;
    DownloadState State;
    qint64 Size = 0;
    QString Md5;

    static void Columns(auto& self, auto column)
    {
        column("id", self.Id);
        column("block_crc32_size", self.State.BlockCrc32Size);
        column("block_crc32_value", self.State.BlockCrc32Value);
        column("last_crc32_size", self.State.LastCrc32Size);
        column("last_crc32_value", self.State.LastCrc32Value);
        column("size", self.Size);
        column("md5", self.Md5);
    }
};

/// An upload's saved state, with the size of the local file that it belongs to.
struct UploadingTask
{
    static constexpr const char* TABLE_NAME = UPLOADING_TASK_TABLE_NAME;

    qint64 Id = 0;
    qint64 LastModifyTime = 0;
    QString TotalMd5;
    QString TotalCrc32;
    QString Slice256KMd5;
    qint64 Size = 0;
    qint64 BlockSize = 0;
    /// Joined by commas.
    QString BlockMd5List;
    QString UploadId;

    static void Columns(auto& self, auto column)
    {
        column("id", self.Id);
        column("last_modify_time", self.LastModifyTime);
        column("total_md5", self.TotalMd5);
        column("total_crc32", self.TotalCrc32);
        column("slice_256K_md5", self.Slice256KMd5);
        column("size", self.Size);
        column("block_size", self.BlockSize);
        column("block_md5_list", self.BlockMd5List);
        column("upload_id", self.UploadId);
    }
};

} // namespace BusinessLogic::FileTransfer
