#pragma once

#include "business/transfer/ITaskProcessorExt.h"
#include "business/transfer/RateMeasure.h"
#include "platform/Timer.h"

#include <QString>
#include <QVariantHash>

#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor {

/// One run of one task: its progress reports, the reason why it is being ended, and its one end report.
///
/// A run calls ReportStart, works, and ends with BeginEnd followed, at once or after its last awaits, by ReportEnd; the
/// next run of its direction starts only after that. It may outlive its owner, which it then no longer reaches.
class TaskProcessor : public std::enable_shared_from_this<TaskProcessor>
{
public:
    enum class EProcessEndType { eProcessEndNormal, eProcessEndUserStop, eProcessEndUserPause, eProcessEndAutoSleep };

    virtual ~TaskProcessor() = default;

    /// Begins the run and returns at once. It is not called for a run that was ended before it began.
    virtual void Start() = 0;

    void Stop() { Terminate(EProcessEndType::eProcessEndUserStop); }
    /// Does not take back an earlier Stop.
    void Pause();
    void Sleep() { Terminate(EProcessEndType::eProcessEndAutoSleep); }

    EProcessEndType ProcessEndType() const { return mProcessEndType; }
    bool IsStopped() const { return mStopped; }

protected:
    TaskProcessor(std::weak_ptr<ITaskProcessorExt> taskProcessorExt, std::shared_ptr<TaskCmd> cmd);

    /// Stops whatever is under way and ends the run with the code. IsStopped is already true. It can come before
    /// Start, more than once, and after BeginEnd.
    virtual void InternalTerminate(int errorNo) = 0;
    virtual qint64 GetTransmittedSize() const = 0;

    qint64 GetCmdId() const { return mTaskCmd->Id(); }

    void ReportStart();
    void StartTransProgressTimer();

    /// Stops the run and its progress reports. True for the first caller only, who must go on to ReportEnd.
    [[nodiscard]] bool BeginEnd();
    /// The code of the owner's reason for ending the run when there is one, else errNo.
    int EndCode(int errNo) const;
    /// Reports EndCode(errNo), except that a success stays one: the file is in its place by then. This also sets the
    /// command's LastError, Rate and, on success, TransSize.
    void ReportEnd(int errNo, QVariantHash addional = {});
    /// ReportEnd, after logging the line with the local path and the end code.
    void ReportFailure(int errNo, const QString& tag, const QString& line);

    // The operations of ITaskProcessorExt for this run's command.
    QCoro::Task<void> LoadProcessorState();
    QCoro::Task<void> SaveProcessorState();
    bool IsLocalPathClaimed(const QString& localPath) const;
    /// Also false once the owner has let go of the run, which is stopped by then.
    QCoro::Task<bool> ClaimLocalPath(QString localPath);

    RateMeasure mRateMeasure;

private:
    void Terminate(EProcessEndType endType);
    void KillTransProgressTimer() { mTransProgressTimer.Stop(); }
    void OnTransProgressTimerCallback();
    void OnTransRateChanged(quint32 rate) { mTaskCmd->SetRate(rate); }

    Platform::Timer mTransProgressTimer;
    qint64 mLastReportTransSize = 0;
    std::optional<Platform::Clock::SteadyTime> mTransProgressReportTick;
    bool mStopped = false;
    bool mOnErrorCalled = false;
    std::weak_ptr<ITaskProcessorExt> mTaskProcessorExt;
    std::shared_ptr<TaskCmd> mTaskCmd;
    EProcessEndType mProcessEndType = EProcessEndType::eProcessEndNormal;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor
