/*
 * Guards a run's link to its owner and turns the ways it can end into one report. Terminate
 * records the reason, sets the stop flag and has the subclass wind down; BeginEnd picks the one
 * caller who finishes, and ReportEnd sends the code and drops the owner. In between, a timer
 * passes on the rate and the transmitted size. The owner is held weakly and locked for each call;
 * once it is gone, reports do nothing and state operations complete at once.
 */
#include "business/transfer/TaskProcessor.h"

#include "business/NuveErrorCodeConstant.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"

#include <algorithm>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor {
namespace {

using namespace std::chrono_literals;

constexpr auto RATE_WINDOW = 60s;
constexpr auto PROGRESS_PERIOD = 600ms;
// Below the timer's period, so that a tick that comes slightly early still counts.
constexpr auto MIN_PROGRESS_INTERVAL = 500ms;

} // namespace

TaskProcessor::TaskProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt, std::shared_ptr<TaskCmd> cmd)
    : mRateMeasure(RATE_WINDOW), mTaskProcessorExt(std::move(taskProcessorExt)), mTaskCmd(std::move(cmd))
{}

void TaskProcessor::Pause()
{
    if (mProcessEndType != EProcessEndType::eProcessEndUserStop)
        Terminate(EProcessEndType::eProcessEndUserPause);
}

void TaskProcessor::Terminate(EProcessEndType endType)
{
    // The owner lets go of the run as soon as it reports its end.
    const auto self = shared_from_this();
    mProcessEndType = endType;
    mStopped = true;
    // EndCode reads the reason set above, so the SUCCESS passed here becomes the matching local
    // code, such as LOCAL_USER_PAUSE after Pause.
    InternalTerminate(EndCode(NuveErrorCodeConstant::SUCCESS));
}

void TaskProcessor::ReportStart()
{
    if (const auto owner = mTaskProcessorExt.lock())
        owner->OnProcessorStart(GetCmdId());
}

void TaskProcessor::StartTransProgressTimer()
{
    if (mStopped || mTransProgressTimer.IsActive())
        return;
    mTransProgressTimer.Start(PROGRESS_PERIOD, PROGRESS_PERIOD, [this] { OnTransProgressTimerCallback(); });
    // The measure was created with the run; without this, the time before the transfer began would
    // lower the average.
    mRateMeasure.Reset();
}

void TaskProcessor::OnTransProgressTimerCallback()
{
    const auto owner = mTaskProcessorExt.lock();
    if (mStopped || !owner)
        return;

    const auto now = Platform::Clock::Current().SteadyNow();
    const auto previousTick = std::exchange(mTransProgressReportTick, now);
    // A skipped tick still becomes the reference for the next one. With ticks at 0, 700, 1100 and
    // 1700 ms, the one at 1100 is dropped and the one at 1700 is reported, being 600 ms after it.
    if (previousTick && now - *previousTick <= MIN_PROGRESS_INTERVAL)
        return;

    const quint32 rate = mRateMeasure.GetRate();
    // Within one run the reported size never falls, even when GetTransmittedSize returns less than
    // before.
    mLastReportTransSize = std::max(mLastReportTransSize, GetTransmittedSize());
    OnTransRateChanged(rate);
    // Last, because a receiver of the report may end this run.
    owner->OnProcessorProgress(GetCmdId(), mLastReportTransSize, rate);
}

bool TaskProcessor::BeginEnd()
{
    KillTransProgressTimer();
    mStopped = true;
    return !std::exchange(mOnErrorCalled, true);
}

int TaskProcessor::EndCode(int errNo) const
{
    // The owner's reason outranks errNo: a network error that follows a pause is reported as
    // LOCAL_USER_PAUSE.
    switch (mProcessEndType) {
    case EProcessEndType::eProcessEndUserStop:
        return NuveErrorCodeConstant::LOCAL_USER_CANCEL;
    case EProcessEndType::eProcessEndUserPause:
        return NuveErrorCodeConstant::LOCAL_USER_PAUSE;
    case EProcessEndType::eProcessEndAutoSleep:
        return NuveErrorCodeConstant::LOCAL_AUTO_SLEEP;
    case EProcessEndType::eProcessEndNormal:
        break;
    }
    // Only the owner deletes, pauses or requeues a task: not a request that was cancelled, nor a number in a reply.
    return NuveErrorCodeConstant::IsTaskFail(errNo) ? errNo : NuveErrorCodeConstant::NETWORK_FAIL;
}

// A second call finds no owner and reports nothing.
void TaskProcessor::ReportEnd(int errNo, QVariantHash addional)
{
    const bool succeeded = NuveErrorCodeConstant::IsTaskSuccess(errNo);
    if (succeeded)
        mTaskCmd->SetTransSize(mTaskCmd->FileSize());
    // Forgetting the owner keeps this run's late steps away from the task's next run.
    if (const auto owner = std::exchange(mTaskProcessorExt, {}).lock())
        owner->OnProcessorComplete(GetCmdId(), succeeded ? errNo : EndCode(errNo), std::move(addional));
}

void TaskProcessor::ReportFailure(int errNo, const QString& tag, const QString& line)
{
    const int code = EndCode(errNo);
    const QString text = Platform::Format(line, mTaskCmd->LocalPath(), code);
    if (code == NuveErrorCodeConstant::NETWORK_FAIL)
        CommonLib::Logger::D(tag, text);
    else
        CommonLib::Logger::E(tag, text);
    // ReportEnd applies EndCode again, which changes nothing, because a code it has returned maps
    // to itself.
    ReportEnd(code);
}

QCoro::Task<void> TaskProcessor::LoadProcessorState()
{
    if (const auto owner = mTaskProcessorExt.lock())
        return owner->LoadProcessorState(mTaskCmd);
    // An already completed task, so that a run without an owner can still await the result and
    // wind down.
    return Platform::Completed();
}

QCoro::Task<void> TaskProcessor::SaveProcessorState()
{
    if (const auto owner = mTaskProcessorExt.lock())
        return owner->SaveProcessorState(mTaskCmd);
    return Platform::Completed();
}

bool TaskProcessor::IsLocalPathClaimed(const QString& localPath) const
{
    const auto owner = mTaskProcessorExt.lock();
    // Without an owner the path counts as unclaimed, whereas ClaimLocalPath then refuses it.
    return owner && owner->IsLocalPathClaimed(*mTaskCmd, localPath);
}

QCoro::Task<bool> TaskProcessor::ClaimLocalPath(QString localPath)
{
    if (const auto owner = mTaskProcessorExt.lock())
        return owner->ClaimLocalPath(mTaskCmd, std::move(localPath));
    return Platform::Completed(false);
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor
