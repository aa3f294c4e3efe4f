#pragma once

#include "business/transfer/upload/UploadSource.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <atomic>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// Computes an upload's four checksums in one pass over the file, in the background. It serves one computation and
/// must outlive it.
class ComputeFileInfoProcessor
{
public:
    /// Both sizes are multiples of 256 KiB, the length of one read.
    void Init(qint64 cmdId, UploadSource source, qint64 blockUnitSize, qint64 sliceSize);

    /// 0, LOCAL_USER_CANCEL when stopped, or LOCAL_READ_FILE_FAIL when the file is no longer as it was opened.
    QCoro::Task<int> ComputeInfo();
    /// Ends the pass after the read in hand.
    void Stop() { mStopped = true; }

    QString TotalMd5() const { return mTotalMd5; }
    /// As an unsigned decimal number.
    QString TotalCrc32() const { return mTotalCrc32; }
    /// Empty for a file shorter than the leading slice.
    QString SliceMd5() const { return mSliceMd5; }
    QStringList BlockMd5List() const { return mBlockMd5List; }

private:
    int ComputeInfoInternal();
    int HashFile();

    std::atomic<bool> mStopped = false;
    qint64 mCmdId = -1;
    std::optional<UploadSource> mSource;
    qint64 mBlockUnitSize = 0;
    qint64 mSliceSize = 0;
    QString mTotalMd5 = "";
    QString mTotalCrc32 = "";
    QString mSliceMd5 = "";
    QStringList mBlockMd5List;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
