/*
 * Takes one download from its stored checkpoint to the finished file. Run goes through four steps:
 * Prepare opens and verifies the temporary file, the fetcher fills it, ConfirmContent makes sure
 * of the cloud file, and OnMoveFile renames the result. Failures from the steps, the writer, the
 * fetcher and the metadata timer meet in OnError, which records the error and stops the work. The
 * remaining steps then fall through, and WindUp settles the checkpoint and the temporary file
 * before it reports.
 */
#include "business/transfer/download/DownloadProcessor.h"

#include "business/LocalErrorConverter.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace NuveErrorCodeConstant;
using namespace Platform;
namespace Logger = CommonLib::Logger;

constexpr std::chrono::milliseconds FILE_META_FIRST_QUERY_INTERVAL(60'000);
constexpr std::chrono::milliseconds FILE_META_PERIOD_QUERY_INTERVAL(600'000);

int OpenErrorOf(const std::exception& failure)
{
    // The cast gives null for exceptions of other types, which go to the converter with the
    // general open error as fallback.
    const auto* fileError = dynamic_cast<const FileError*>(&failure);
    if (fileError && fileError->IsAccessDenied())
        return LOCAL_FILE_ACCESS_DENIED;
    return LocalErrorConverter::CovertHResultCode(failure, LOCAL_OPEN_FILE_FAIL);
}

} // namespace

DownloadProcessor::DownloadProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt,
                                     const std::shared_ptr<DownloadCmd>& cmd)
    : TaskProcessor(std::move(taskProcessorExt), cmd),
      mDownloadCmd(cmd),
      mCacheFile(cmd, {.isClaimed = std::bind_front(&DownloadProcessor::IsLocalPathClaimed, this),
                       .claim = std::bind_front(&DownloadProcessor::ClaimLocalPath, this)}),
      mFetcher(cmd, mWriter, mRateMeasure),
      mMetaWatch(cmd)
{
    mFetcher.OnErrorEvent = std::bind_front(&DownloadProcessor::OnError, this);
    mFetcher.OnWrongContentEvent = std::bind_front(&DownloadProcessor::StartOver, this);
    mWriter.OnCheckpointDueEvent = std::bind_front(&DownloadProcessor::SaveCheckpoint, this);
    mWriter.OnWriteFailedEvent = std::bind_front(&DownloadProcessor::OnWriteFailed, this);
}

void DownloadProcessor::Start()
{
    // Tells OnError that Run is there to wind up.
    mStarted = true;
    ReportStart();
    mDownloadCmd->SetLastError(SUCCESS);
    mQueryMetaTimer.Start(FILE_META_FIRST_QUERY_INTERVAL, FILE_META_PERIOD_QUERY_INTERVAL, [this] {
        // A check that takes longer than the period is not doubled.
        if (!mMetaWatch.IsChecking())
            Spawn(OnQueryFileMetaInvoke());
    });
    Spawn(Run());
}

QCoro::Task<void> DownloadProcessor::Run()
{
    // Keeps the processor alive until the coroutine has ended, whoever else lets go of it.
    const auto self = shared_from_this();
    bool inPlace = false;
    try {
        // Prepare reports its own failures and returns normally. OnError has then stopped the
        // fetcher, so Fetch returns at once and the later steps see the stop.
        co_await Prepare();
        co_await mFetcher.Fetch();
        co_await ConfirmContent();
        inPlace = co_await OnMoveFile();
    } catch (const std::exception& failure) {
        Logger::E(PROCESSOR_TAG, failure);
        OnError(NETWORK_FAIL);
    }
    if (inPlace)
        OnSuccess();
    else
        co_await WindUp();
}

QCoro::Task<void> DownloadProcessor::Prepare()
{
    try {
        co_await LoadProcessorState();
        co_await mCacheFile.OpenLocalTempCacheFile();
        if (IsStopped())
            co_return;
        DownloadCheckpoint checkpoint = co_await VerifiedCheckpoint();
        // Asked again after each wait, as the run may have been ended meanwhile. ResumeAt cuts the
        // file, so it must come after the verification and not after a stop.
        if (IsStopped())
            co_return;
        co_await mWriter.ResumeAt(mCacheFile.Stream(), std::move(checkpoint));
        StartTransProgressTimer();
    } catch (const std::exception& failure) {
        Logger::E(PROCESSOR_TAG, failure);
        Logger::E(PROCESSOR_TAG, Format("DownlaodProcessor fail papa path = {0}", mDownloadCmd->LocalPath()));
        OnError(OpenErrorOf(failure));
    }
}

QCoro::Task<DownloadCheckpoint> DownloadProcessor::VerifiedCheckpoint()
{
    DownloadCheckpoint checkpoint(mDownloadCmd->State());
    // Numbers that this file cannot have produced, such as a resume point of 6000 in a file of
    // 5000 bytes, end the run, and with the checkpoint cleared the next one starts from 0. A mere
    // mismatch with the temporary file, below, makes this same run start from 0.
    if (!checkpoint.IsPossibleFor(mDownloadCmd->FileSize())) {
        co_await ClearCheckpoint();
        throw InvalidOperation("The stored checkpoint cannot belong to this file.");
    }
    if (!co_await MatchesCacheFile(checkpoint))
        checkpoint = {};
    mDownloadCmd->SetState(checkpoint.State());
    co_return checkpoint;
}

QCoro::Task<bool> DownloadProcessor::MatchesCacheFile(DownloadCheckpoint& checkpoint) const
{
    // Not a coroutine itself: it passes on a task that still refers to `checkpoint`, so the caller
    // must keep that until the task ends. The reference is not const because verifying fills the
    // slice buffer that Advance needs.
    return checkpoint.VerfiyLocalCacheFile(mCacheFile.Stream(), mDownloadCmd->ServerPath(), mDownloadCmd->LocalPath());
}

QCoro::Task<void> DownloadProcessor::SaveCheckpoint()
{
    // A run that finds the whole file renames it without asking, so that checkpoint is earned only by the final check.
    const DownloadCheckpoint& checkpoint = mWriter.Checkpoint();
    // Returning leaves the last stored checkpoint in place. If all 5000 bytes of a file are
    // written but not confirmed, the next run goes on from an earlier point and so has to ask the
    // service again.
    if (checkpoint.ResumePoint() == 0 || (checkpoint.ResumePoint() == mDownloadCmd->FileSize() && !mContentConfirmed))
        co_return;
    mDownloadCmd->SetState(checkpoint.State());
    co_await SaveProcessorState();
}

QCoro::Task<void> DownloadProcessor::ClearCheckpoint()
{
    // Both copies have to go: the writer's, which SaveCheckpoint could store again, and the
    // command's, which is what gets saved.
    mWriter.ForgetCheckpoint();
    mDownloadCmd->ClearDownloadState();
    return SaveProcessorState();
}

QCoro::Task<void> DownloadProcessor::StartOver()
{
    // ResumeAt allows nothing in the queue, so the blocks not yet begun are dropped and the
    // running pass is waited for. The stored checkpoint is cleared before the cut, so that it does
    // not outlive the bytes it describes.
    mWriter.DiscardQueue();
    co_await mWriter.Drain();
    co_await ClearCheckpoint();
    try {
        co_await mWriter.ResumeAt(mCacheFile.Stream(), {});
    } catch (const FileError& failure) {
        OnWriteFailed(failure);
    }
}

QCoro::Task<void> DownloadProcessor::OnQueryFileMetaInvoke()
{
    const auto self = shared_from_this();
    using enum FileMetaWatch::Verdict;
    const FileMetaWatch::Verdict verdict = co_await mMetaWatch.Check();
    if (verdict == Changed || verdict == Gone) {
        // Both verdicts report the same code, so this flag alone tells WindUp that the bytes are
        // of another version. It is set before OnError, and also counts when the run is already
        // ending for another reason.
        mContentSpoiled |= verdict == Changed;
        OnError(FILE_NOT_EXIST);
    } else if (verdict == Consistent && mWriter.LocalValidSize() != mDownloadCmd->FileSize()) {
        Logger::D(PROCESSOR_TAG, Format("{0} total={1} write={2} continue wait", mDownloadCmd->LocalPath(),
                                        mDownloadCmd->FileSize(), mWriter.LocalValidSize()));
    }
}

void DownloadProcessor::StopAskingService()
{
    mFetcher.Stop();
    mQueryMetaTimer.Stop();
    mMetaWatch.Cancel();
}

QCoro::Task<void> DownloadProcessor::ConfirmContent()
{
    // Chosen before Drain, after which IsWriting would be false in either case.
    const char* pattern = mWriter.IsWriting() ? "write disk complete2 {0} need query file meta"
                                              : "write disk complete {0} need query file meta";
    co_await mWriter.Drain();
    // A periodic check that is under way may have been answered before the last request, so it is no final check.
    StopAskingService();
    if (mFetcher.NeedFinalCheckFileMeta() && !IsStopped()) {
        Logger::D(PROCESSOR_TAG, Format(pattern, mDownloadCmd->LocalPath()));
        // OnError notifies mWakeup, so a pause or failure does not have to wait for the service's
        // answer.
        co_await mWakeup.WaitFor(OnQueryFileMetaInvoke());
    }
    // A file that came in one reply is confirmed without a question. This is what lets
    // SaveCheckpoint store the checkpoint of a whole file.
    mContentConfirmed = !IsStopped();
}

QCoro::Task<bool> DownloadProcessor::OnMoveFile()
{
    if (IsStopped())
        co_return false;

    // Carries the outcome out of the handler, where C++ allows no co_await for the clearing.
    bool onDisk = false;
    try {
        // Works on a copy, since verifying changes the checkpoint. The slices are read back from
        // the file just before the rename.
        if (DownloadCheckpoint written = mWriter.Checkpoint(); !co_await MatchesCacheFile(written))
            throw std::runtime_error("Another program has changed the temporary file.");
        co_await mWriter.Sync();
        mWriter.Close();
        onDisk = true;
    } catch (const std::exception& failure) {
        OnWriteFailed(failure);
    }
    // After a failed sync, the system's cache shows bytes that the disk does not have.
    if (!onDisk)
        co_await ClearCheckpoint();
    else if (co_await mCacheFile.MoveIntoPlace())
        co_return true;
    // Reached after a failed write as well, but OnWriteFailed has then reported already, and the
    // first error stands.
    OnError(LOCAL_MOVE_FILE_FAIL);
    co_return false;
}

// Also when the run was ended during the rename: there is nothing left to pause or delete.
void DownloadProcessor::OnSuccess()
{
    std::ignore = BeginEnd();
    ReportEnd(SUCCESS);
}

void DownloadProcessor::OnWriteFailed(const std::exception& failure)
{
    Logger::E(PROCESSOR_TAG, failure);
    OnError(LocalErrorConverter::CovertHResultCode(failure, LOCAL_WRITE_FILE_FAIL));
}

void DownloadProcessor::OnError(int errNo)
{
    // Only the call that begins the end goes on, so later errors, many of them caused by the stop
    // itself, change nothing.
    if (!BeginEnd())
        return;
    mErrNo = errNo;
    mContentSpoiled |= errNo == ILLEGAL_SERVER_RESPONSE || errNo == QOV_FILE_MODIFIED;
    StopAskingService();
    mCacheFile.Stop();
    // Needs mErrNo, set above. Blocks for a file that will be deleted are not worth writing;
    // otherwise the queue stays, and WindUp's Drain writes it out for the next run.
    if (LosesCacheFile())
        mWriter.DiscardQueue();
    mWakeup.Notify();
    // Before Start there is no Run that would get to WindUp.
    if (!mStarted)
        Spawn(WindUp());
}

bool DownloadProcessor::LosesCacheFile() const
{
    return Common::Utility::IsNeedDeleteCacheFile(EndCode(mErrNo));
}

QCoro::Task<void> DownloadProcessor::WindUp()
{
    const auto self = shared_from_this();
    co_await mWriter.Drain();
    // Comes after Drain, so that a saved checkpoint covers the last blocks too. Spoiled content is
    // cleared even when the file is kept, or the next run would add new bytes to old ones.
    if (mContentSpoiled)
        co_await ClearCheckpoint();
    else if (!LosesCacheFile())
        co_await SaveCheckpoint();
    mWriter.Close();
    // A file that is about to be deleted would take up room for as long as it stayed open.
    if (LosesCacheFile())
        mCacheFile.Close();
    else
        mCacheFile.HandOver();

    ReportFailure(mErrNo, PROCESSOR_TAG, "{0} download error {1}");
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
