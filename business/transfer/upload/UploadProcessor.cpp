/*
 * Drives one upload from the opened file to the committed result. Start spawns Run, which takes
 * the error number of RunSteps to OnSuccess or OnError. RunSteps passes its steps through Step,
 * which turns exceptions into error numbers and leaves the run once it has been ended. The steps
 * share the command's upload state, which is loaded at the start and saved after the checksums and
 * the upload id are known, so that a later run can resume from it.
 */
#include "business/transfer/upload/UploadProcessor.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/account/IAppLogicCenter.h"
#include "business/config/AppConfig.h"
#include "business/transfer/upload/BlockLayout.h"
#include "business/transfer/upload/CommitProcessor.h"
#include "business/transfer/upload/PrecreateProcessor.h"
#include "business/transfer/upload/RapidUploadProcessor.h"
#include "business/transfer/upload/UploadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"

#include <algorithm>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;

// Both the length of the slice that is hashed for a rapid upload and half the size that a file
// must exceed to try one.
constexpr qint64 SLICE_SIZE_RAPIDUPLOAD = 256 * 1024;

/// Unwinds the steps of a run that its owner has ended. It is no std::exception, so their handlers let it pass.
struct RunStopped
{};

FileManager::FileListItem ToFileListItem(const Info& info)
{
    return {.path = info.path,
            .md5 = info.md5,
            .isdir = info.isdir,
            .mtime = info.mtime,
            .size = info.size,
            .category = info.category,
            .fsid = info.fsid};
}

/// After any other outcome of the rapid upload the blocks are sent.
bool SettlesUpload(int rapidUploadErrNo)
{
    return rapidUploadErrNo == SUCCESS || rapidUploadErrNo == FILE_NOPRIVILEGE || rapidUploadErrNo == SPACE_NOT_ENOUGH;
}

} // namespace

UploadProcessor::UploadProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt,
                                 std::weak_ptr<ILocateUploadServerCache> locateUploadServerCache,
                                 const std::shared_ptr<UploadCmd>& cmd)
    : TaskProcessor(std::move(taskProcessorExt), cmd),
      mUploadCmd(cmd),
      mLocateUploadServerCache(std::move(locateUploadServerCache))
{}

void UploadProcessor::Start()
{
    // Reported before the run is spawned, so that no end can be reported ahead of the start.
    ReportStart();
    Spawn(Run());
}

void UploadProcessor::InternalTerminate(int errorNo)
{
    // The requests are held weakly and owned by their steps, so a lock succeeds only while the
    // step still has its request. Steps that are over or not yet begun are passed by.
    if (const auto computation = mComputeFileInfoProcessor.lock())
        computation->Stop();
    for (const auto& request : {mRapidUploadProcessor.lock(), mPrecreateProcessor.lock(), mCommitProcessor.lock()}) {
        if (request)
            request->Abandon();
    }
    if (mBlockTransfer)
        mBlockTransfer->Stop();
    // Reports at once, without waiting for the step under way to unwind.
    OnError(errorNo);
}

QCoro::Task<void> UploadProcessor::Run()
{
    // Keeps the processor alive until the last step has returned, even if its owner lets go of it
    // meanwhile.
    const auto self = shared_from_this();
    try {
        if (const int errNo = co_await RunSteps(); errNo == SUCCESS)
            OnSuccess();
        else
            OnError(errNo);
    } catch (const RunStopped&) { // NOLINT(bugprone-empty-catch): InternalTerminate has reported the end
    }
}

// Runs the steps in order and ends at the first error, except that a rapid upload may fail without
// ending the run. The bare conditions count on SUCCESS being zero.
QCoro::Task<int> UploadProcessor::RunSteps()
{
    if (const int errNo = co_await Step(Prepare(), LOCAL_OPEN_FILE_FAIL))
        co_return errNo;
    if (!HasSavedChecksums()) {
        if (const int errNo = co_await Step(ComputeFileInfo(), LOCAL_READ_FILE_FAIL))
            co_return errNo;
    }
    // A file of exactly 524288 bytes goes straight to Precreate, and one of 524289 tries the rapid
    // upload. If that succeeds, nothing is left to send or commit, while a NETWORK_FAIL, for
    // instance, only leads on to Precreate.
    if (mUploadCmd->FileSize() > 2 * SLICE_SIZE_RAPIDUPLOAD) {
        if (const int errNo = co_await Step(RapidUpload(), NETWORK_FAIL); SettlesUpload(errNo))
            co_return errNo;
    }
    if (const int errNo = co_await Step(Precreate(), NETWORK_FAIL))
        co_return errNo;
    // An empty list means that the service lacks no block, so the commit follows directly.
    if (!mBlockSequenceUploadRequired.isEmpty()) {
        if (const int errNo = co_await Step(OnPrepareTransferDataSlice(), NETWORK_FAIL))
            co_return errNo;
    }
    co_return co_await Step(Commit(), NETWORK_FAIL);
}

QCoro::Task<int> UploadProcessor::Step(QCoro::Task<int> step, int failureCode)
{
    int errNo = failureCode;
    try {
        errNo = co_await step;
    } catch (const std::exception& failure) {
        // Checked before logging, so that a failure brought about by ending the run is not logged
        // as one of the step.
        LeaveIfStopped();
        Logger::E(PROCESSOR_TAG, failure);
    }
    // A step that returns normally may also have been overtaken by the end of the run, and its
    // result must then not start the next step.
    LeaveIfStopped();
    co_return errNo;
}

// Needed after a wait and before the command is changed, because the run can be ended during any
// wait.
void UploadProcessor::LeaveIfStopped() const
{
    if (IsStopped())
        throw RunStopped();
}

QCoro::Task<int> UploadProcessor::Prepare()
{
    try {
        mSource = co_await UploadSource::Open(mUploadCmd->LocalPath());
        // The saved state has to be there before CheckSource compares it with the opened file.
        co_await LoadProcessorState();
        LeaveIfStopped();
        co_return CheckSource();
    } catch (const std::exception& failure) {
        co_return LogOpenFailure(failure);
    }
}

// Only a denied access has an error number of its own. A missing file and every other failure
// share LOCAL_OPEN_FILE_FAIL and differ just in the logged line.
int UploadProcessor::LogOpenFailure(const std::exception& failure) const
{
    const auto* fileError = dynamic_cast<const FileError*>(&failure);
    const bool denied = fileError && fileError->IsAccessDenied();
    const bool missing = fileError && fileError->IsNotFound();
    const char* line = denied    ? "UplaodProcessor fail path = {0}"
                       : missing ? "UplaodProcessor FileNotFoundException path = {0}"
                                 : "UplaodProcessor fail papa path = {0}";
    Logger::E(PROCESSOR_TAG, failure);
    Logger::E(PROCESSOR_TAG, Format(line, mUploadCmd->LocalPath()));
    return denied ? LOCAL_FILE_ACCESS_DENIED : LOCAL_OPEN_FILE_FAIL;
}

int UploadProcessor::CheckSource()
{
    if (mUploadCmd->FileSize() != mSource->Size()) {
        Logger::E(PROCESSOR_TAG, Format("上传文件({0}) Find File Size发生变化{1}-{2}", mUploadCmd->LocalPath(),
                                        mUploadCmd->FileSize(), mSource->Size()));
        // Adopted before the account's limits are checked, because that check reads the size from
        // the command.
        mUploadCmd->SetFileSize(mSource->Size());
        mUploadCmd->ClearUploadState();
    }
    if (const int errNo = CheckAccountLimits())
        return errNo;
    if (const auto servers = mLocateUploadServerCache.lock())
        servers->CheckValid();
    // The size alone does not show a rewrite that keeps the length, so the modification time is
    // compared too.
    if (mUploadCmd->State().LastModifyTime != mSource->ModifyTicks()) {
        Logger::D(PROCESSOR_TAG, Format("上传 {0} 内容变化，重新计算filemeta", mUploadCmd->LocalPath()));
        mUploadCmd->ClearUploadState();
    }
    return SUCCESS;
}

int UploadProcessor::CheckAccountLimits() const
{
    const std::shared_ptr<const AppLogicCenter::IMyself> myself =
        ServiceLocator::Get<AppLogicCenter::IAppLogicCenter>();
    const qint64 size = mUploadCmd->FileSize();
    // A negative used size skips this check. With 100 in total and 90 used, a size of 10 still
    // fits and 11 yields SPACE_NOT_ENOUGH. A file that breaks both limits is reported for the
    // space, as that is tested first.
    if (const qint64 used = myself->UserSpaceUsedSize(); used >= 0 && size > myself->UserSpaceTotalSize() - used) {
        Logger::E(PROCESSOR_TAG, "上传前发现用户空间不足直接报错");
        return SPACE_NOT_ENOUGH;
    }
    if (size > myself->UploadFileMaxSizeLimitation()) {
        Logger::E(PROCESSOR_TAG,
                  Format("文件 {0} 的大小 {1}, 超大文件不上传，上传失败", mUploadCmd->LocalPath(), size));
        return LOCAL_FILE_SIZE_TOO_BIG;
    }
    return SUCCESS;
}

bool UploadProcessor::HasSavedChecksums() const
{
    // The conditions stop at the first that fails, so a block size of zero never reaches the
    // layout's count. A false result makes RunSteps compute everything anew.
    const UploadState& state = mUploadCmd->State();
    // The blocks are found by the stored size and list, so these must fit the file.
    return state.LastModifyTime != 0 && !state.TotalMd5.isEmpty() && !state.Slice256KMd5.isEmpty() &&
           state.BlockSize > 0 &&
           state.BlockMd5List.size() == BlockLayout{mUploadCmd->FileSize(), state.BlockSize}.Count();
}

QCoro::Task<int> UploadProcessor::ComputeFileInfo()
{
    const qint64 blockSize = BlockLayout::For(mUploadCmd->FileSize()).blockSize;
    const auto computation = std::make_shared<ComputeFileInfoProcessor>();
    // The local pointer owns the computation for the length of this step, and the member only lets
    // InternalTerminate find it.
    mComputeFileInfoProcessor = computation;
    computation->Init(GetCmdId(), *mSource, blockSize, SLICE_SIZE_RAPIDUPLOAD);
    if (const int errNo = co_await computation->ComputeInfo())
        co_return errNo;
    LeaveIfStopped();

    // This replaces the whole state, so the upload id is carried over for Precreate to send. The
    // time is that of the version opened, which is the one the checksums describe.
    mUploadCmd->SetState({
        .LastModifyTime = mSource->ModifyTicks(),
        .TotalMd5 = computation->TotalMd5(),
        .TotalCrc32 = computation->TotalCrc32(),
        .Slice256KMd5 = computation->SliceMd5(),
        .BlockSize = blockSize,
        .BlockMd5List = computation->BlockMd5List(),
        .UploadId = mUploadCmd->State().UploadId,
    });
    // Saved before anything is sent, so that a run after a failed transfer need not read the whole
    // file again.
    co_await SaveProcessorState();
    co_return SUCCESS;
}

QCoro::Task<int> UploadProcessor::RapidUpload()
{
    const UploadState& state = mUploadCmd->State();
    const auto request = std::make_shared<RapidUploadProcessor>();
    mRapidUploadProcessor = request;
    request->Init(AppConfig::RapidUploadUrl(), mUploadCmd->ServerPath(), mUploadCmd->FileSize(), state.TotalMd5,
                  state.Slice256KMd5, state.TotalCrc32, state.LastModifyTime, state.BlockMd5List);
    const RapidUploadResult result = co_await request->RapidUpload();

    // The service may report success without describing the file. OnSuccess then passes on an
    // empty value.
    if (result.errNo == SUCCESS && result.info)
        mUploadFileMeta = ToFileListItem(*result.info);
    if (result.errNo == FILE_ALREADY_EXIST) {
        Logger::D(
            PROCESSOR_TAG,
            Format("RapidUpload 此文件名({0})称在服务器存在, 走precreate流程 文件重命名策略由服务器commit接口统一处理",
                   mUploadCmd->ServerPath()));
    }
    co_return result.errNo;
}

QCoro::Task<int> UploadProcessor::Precreate()
{
    const UploadState& state = mUploadCmd->State();
    const auto request = std::make_shared<PrecreateProcessor>();
    mPrecreateProcessor = request;
    request->Init(AppConfig::PrecreateUrl(), mUploadCmd->ServerPath(), mUploadCmd->FileSize(), state.UploadId,
                  state.LastModifyTime, state.BlockMd5List);
    const PrecreateResult result = co_await request->Precreate();
    LeaveIfStopped();
    if (result.errNo != SUCCESS)
        co_return result.errNo;

    // An answer without an id leaves the stored one in force.
    if (!result.uploadId.isEmpty()) {
        mUploadCmd->SetUploadId(result.uploadId);
        co_await SaveProcessorState();
    }
    // With three block checksums the indexes 0 to 2 can be sent, while -1 or 3 makes the answer
    // malformed. So does any index when there is no upload id to send it under. An empty list
    // passes.
    const auto canBeSent = [&](int index) {
        return index >= 0 && index < state.BlockMd5List.size() && !state.UploadId.isEmpty();
    };
    mBlockSequenceUploadRequired = result.blockList;
    co_return std::ranges::all_of(result.blockList, canBeSent) ? SUCCESS : SERVER_DATA_MALFORMAT;
}

QCoro::Task<int> UploadProcessor::OnPrepareTransferDataSlice()
{
    std::optional<UrlInfo> located;
    // Without the cache `located` stays empty, and the transfer starts with no server chosen here.
    if (const auto servers = mLocateUploadServerCache.lock())
        located = servers->GetUploadUrlInfo();
    // Made before the timer starts, because GetTransmittedSize yields 0 as long as there is no
    // transfer.
    mBlockTransfer.emplace(mUploadCmd, *mSource, mRateMeasure, located);
    StartTransProgressTimer();

    const int errNo = co_await mBlockTransfer->UploadDataSlices(mBlockSequenceUploadRequired);
    LeaveIfStopped();
    // A file that could merely not be read is the same when it can again, and its blocks need not be sent twice.
    if (errNo == LOCAL_READ_FILE_FAIL && mBlockTransfer->SourceChanged()) {
        mUploadCmd->ClearUploadState();
        // Unless the cleared state is saved as well, the next run would load the checksums of the
        // old version.
        co_await SaveProcessorState();
    }
    co_return errNo;
}

// Sends the same size, time and block list as Precreate did, now under the id that the blocks were
// sent with.
QCoro::Task<int> UploadProcessor::Commit()
{
    const UploadState& state = mUploadCmd->State();
    const auto request = std::make_shared<CommitProcessor>();
    mCommitProcessor = request;
    request->Init(AppConfig::CommitUrl(), mUploadCmd->ServerPath(), mUploadCmd->FileSize(), state.UploadId,
                  state.LastModifyTime, state.BlockMd5List);
    const CommitResult result = co_await request->Commit();
    if (result.errNo == SUCCESS)
        mUploadFileMeta = ToFileListItem(result);
    co_return result.errNo;
}

void UploadProcessor::OnSuccess()
{
    // Run and InternalTerminate can both reach an end, so OnSuccess and OnError each ask BeginEnd
    // before they report.
    if (BeginEnd())
        ReportEnd(SUCCESS,
                  {{AddtionalKey::FILE_META, mUploadFileMeta ? QVariant::fromValue(*mUploadFileMeta) : QVariant()}});
}

void UploadProcessor::OnError(int errNo)
{
    if (BeginEnd())
        ReportFailure(errNo, PROCESSOR_TAG, "{0} upload error {1}");
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
