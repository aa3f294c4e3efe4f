#pragma once

#include "business/transfer/commands/TaskCmd.h"

#include <QCoro/QCoroTask>
#include <QVariantHash>

#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor {

/// What a run needs of its task manager. Once the manager has let go of the run, as it does at sign-out, nothing is
/// loaded, stored or claimed for it any more.
class ITaskProcessorExt
{
public:
    virtual ~ITaskProcessorExt() = default;

    /// Fills the command's resume state from the database.
    virtual QCoro::Task<void> LoadProcessorState(std::shared_ptr<TaskCmd> cmd) = 0;
    /// Stores the resume state that the command has at the moment of the call. A failure is only logged.
    virtual QCoro::Task<void> SaveProcessorState(std::shared_ptr<TaskCmd> cmd) = 0;

    virtual void OnProcessorStart(qint64 cmdId) = 0;
    virtual void OnProcessorProgress(qint64 cmdId, qint64 transSize, quint32 rate) = 0;
    virtual void OnProcessorComplete(qint64 cmdId, int code, QVariantHash addional) = 0;

    /// Whether the local path, and with it its temporary file, belongs to an unfinished task other than this one.
    /// A path belongs to the oldest task that has it as its LocalPath, whether or not that task has ever run, so the
    /// stored rows alone decide it after a restart.
    virtual bool IsLocalPathClaimed(const ITaskCmd& cmd, const QString& localPath) const = 0;

    /// Makes the path the command's LocalPath, at once, unless it is claimed. A download must have been granted its
    /// path in this way, changed or not, before it opens the temporary file: the result comes when the path is stored
    /// and no earlier clean-up can still delete that file.
    virtual QCoro::Task<bool> ClaimLocalPath(std::shared_ptr<TaskCmd> cmd, QString localPath) = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor
