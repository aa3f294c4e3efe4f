#pragma once

#include "business/transfer/TaskProcessor.h"
#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/download/DownloadCacheFile.h"
#include "business/transfer/download/DownloadCacheWriter.h"
#include "business/transfer/download/DownloadFetcher.h"
#include "business/transfer/download/FileMetaWatch.h"
#include "business/transfer/download/Wakeup.h"
#include "platform/Timer.h"

#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// One run of a download: it finds out how much of the temporary file can be kept, fetches the rest one request at a
/// time, makes sure that the cloud file is still the same, and gives the file its final name.
///
/// The run is a single coroutine, and only that finishes the file or reports the end. Whatever ends it early calls
/// OnError, which cuts every wait for the network short; waits for the disk are seen through.
class DownloadProcessor final : public TaskProcessor
{
public:
    DownloadProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt, const std::shared_ptr<DownloadCmd>& cmd);

    void Start() override;

private:
    void InternalTerminate(int errorNo) override { OnError(errorNo); }
    qint64 GetTransmittedSize() const override { return mFetcher.TransSize(); }

    QCoro::Task<void> Run();

    QCoro::Task<void> Prepare();
    QCoro::Task<DownloadCheckpoint> VerifiedCheckpoint();
    QCoro::Task<bool> MatchesCacheFile(DownloadCheckpoint& checkpoint) const;
    QCoro::Task<void> SaveCheckpoint();
    QCoro::Task<void> ClearCheckpoint();
    QCoro::Task<void> StartOver();

    QCoro::Task<void> OnQueryFileMetaInvoke();
    void StopAskingService();

    QCoro::Task<void> ConfirmContent();
    QCoro::Task<bool> OnMoveFile();
    void OnSuccess();
    void OnWriteFailed(const std::exception& failure);
    void OnError(int errNo);
    bool LosesCacheFile() const;
    QCoro::Task<void> WindUp();

    std::shared_ptr<DownloadCmd> mDownloadCmd;
    DownloadCacheFile mCacheFile;
    DownloadCacheWriter mWriter;
    DownloadFetcher mFetcher;
    FileMetaWatch mMetaWatch;
    Platform::Timer mQueryMetaTimer;
    Wakeup mWakeup;

    /// The last reply has ended, and the final check has found nothing wrong.
    bool mContentConfirmed = false;
    /// The temporary file may hold bytes of something else, so no later run must go on from it.
    bool mContentSpoiled = false;
    bool mStarted = false;
    /// The first reason for ending the run early.
    int mErrNo = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
