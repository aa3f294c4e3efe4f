#pragma once

#include "business/files/FileListItem.h"
#include "business/transfer/TaskProcessor.h"
#include "business/transfer/TransferRequest.h"
#include "business/transfer/commands/UploadCmd.h"
#include "business/transfer/upload/ComputeFileInfoProcessor.h"
#include "business/transfer/upload/ILocateUploadServerCache.h"
#include "business/transfer/upload/UploadBlockTransfer.h"
#include "business/transfer/upload/UploadSource.h"

#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// One run of an upload: it checks the file and the account's limits, obtains the checksums, tries a rapid upload, and
/// otherwise announces the file, sends the blocks that the service lacks and commits them.
///
/// When its owner ends it, it reports at once; the step under way then finds the run over and changes nothing more.
class UploadProcessor final : public TaskProcessor
{
public:
    UploadProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt,
                    std::weak_ptr<ILocateUploadServerCache> locateUploadServerCache,
                    const std::shared_ptr<UploadCmd>& cmd);

    void Start() override;

private:
    void InternalTerminate(int errorNo) override;
    qint64 GetTransmittedSize() const override { return mBlockTransfer ? mBlockTransfer->UploadedSize() : 0; }

    QCoro::Task<void> Run();
    QCoro::Task<int> RunSteps();
    /// Yields the step's error number, or `failureCode` when it throws.
    QCoro::Task<int> Step(QCoro::Task<int> step, int failureCode);
    void LeaveIfStopped() const;

    // The steps. Each yields an error number.
    QCoro::Task<int> Prepare();
    QCoro::Task<int> ComputeFileInfo();
    QCoro::Task<int> RapidUpload();
    QCoro::Task<int> Precreate();
    QCoro::Task<int> OnPrepareTransferDataSlice();
    QCoro::Task<int> Commit();

    int CheckSource();
    int CheckAccountLimits() const;
    int LogOpenFailure(const std::exception& failure) const;
    bool HasSavedChecksums() const;

    void OnSuccess();
    void OnError(int errNo);

    std::shared_ptr<UploadCmd> mUploadCmd;
    std::weak_ptr<ILocateUploadServerCache> mLocateUploadServerCache;
    std::optional<UploadSource> mSource;
    QList<int> mBlockSequenceUploadRequired;
    std::optional<FileManager::FileListItem> mUploadFileMeta;

    // What the step under way is waiting for.
    std::weak_ptr<ComputeFileInfoProcessor> mComputeFileInfoProcessor;
    std::weak_ptr<TransferRequest> mRapidUploadProcessor;
    std::weak_ptr<TransferRequest> mPrecreateProcessor;
    std::optional<UploadBlockTransfer> mBlockTransfer;
    std::weak_ptr<TransferRequest> mCommitProcessor;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
