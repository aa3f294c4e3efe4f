#pragma once

#include "business/transfer/commands/TaskCmd.h"

#include <QStringList>

namespace BusinessLogic::FileTransfer {

/// The checksums of an upload's source file and the service's id for the upload. The texts start empty rather than
/// null, which the database would store as NULL.
struct UploadState
{
    /// The modification time, in ticks, of the file that the checksums belong to.
    qint64 LastModifyTime = 0;
    QString TotalMd5 = "";
    QString TotalCrc32 = "";
    QString Slice256KMd5 = "";
    qint64 BlockSize = 0;
    QStringList BlockMd5List;
    QString UploadId = "";
};

/// An unfinished upload.
class UploadCmd : public TaskCmd
{
public:
    using TaskCmd::TaskCmd;

    const UploadState& State() const { return mState; }
    void SetState(UploadState state) { mState = std::move(state); }
    void SetUploadId(QString uploadId) { mState.UploadId = std::move(uploadId); }
    void ClearUploadState() { mState = {}; }

private:
    UploadState mState;
};

} // namespace BusinessLogic::FileTransfer
