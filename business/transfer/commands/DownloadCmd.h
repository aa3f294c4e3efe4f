#pragma once

#include "business/transfer/commands/TaskCmd.h"

namespace BusinessLogic::FileTransfer {

/// What a download needs to check its temporary file and resume from it. All zero means "from the start".
struct DownloadState
{
    qint64 BlockCrc32Size = 0;
    qint64 BlockCrc32Value = 0;
    qint64 LastCrc32Size = 0;
    qint64 LastCrc32Value = 0;

    bool operator==(const DownloadState&) const = default;
};

/// An unfinished download.
class DownloadCmd : public TaskCmd
{
public:
    DownloadCmd(qint64 cmdId, QString localPath, QString serverPath, qint64 fileSize, QString md5)
        : TaskCmd(cmdId, std::move(localPath), std::move(serverPath), fileSize), mFileMd5(std::move(md5))
    {}

    /// The cloud file's MD5 as the listing gave it.
    QString Md5() const { return mFileMd5; }

    const DownloadState& State() const { return mState; }
    void SetState(const DownloadState& state) { mState = state; }
    void ClearDownloadState() { mState = {}; }

    /// Starts afresh when the cloud file has been replaced: with the old size and MD5, every run would fail.
    void Renew(const TaskCmd& request) override
    {
        const auto& download = dynamic_cast<const DownloadCmd&>(request);
        if (download.FileSize() != FileSize() || (!download.Md5().isEmpty() && download.Md5() != Md5()))
            *this = DownloadCmd(Id(), LocalPath(), ServerPath(), download.FileSize(), download.Md5());
    }

private:
    QString mFileMd5;
    DownloadState mState;
};

} // namespace BusinessLogic::FileTransfer
