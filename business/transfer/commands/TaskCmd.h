#pragma once

#include "business/transfer/commands/ITaskCmd.h"

#include <utility>

namespace BusinessLogic::FileTransfer {

/// One transfer task. On its own it stands for a completed one; unfinished tasks are DownloadCmds and UploadCmds.
class TaskCmd : public ITaskCmd
{
public:
    TaskCmd(qint64 cmdId, QString localPath, QString serverPath, qint64 fileSize)
        : mFileSize(fileSize), mId(cmdId), mLocalPath(std::move(localPath)), mServerPath(std::move(serverPath))
    {}

    qint64 Id() const override { return mId; }
    qint64 FileSize() const override { return mFileSize; }
    qint64 TransSize() const override { return mTransSize; }
    quint32 Rate() const override { return mRate; }
    QString ServerPath() const override { return mServerPath; }
    QString LocalPath() const override { return mLocalPath; }
    int LastError() const override { return mLastError; }
    QVariantHash Addtional() const override { return mAddtional; }

    /// Equal for two commands that describe the same transfer.
    QString CompareKey() const { return mLocalPath + '|' + mServerPath; }

    /// The same transfer was asked for again, by a request that may know more than this command.
    virtual void Renew(const TaskCmd& /*request*/) {}

    void SetFileSize(qint64 fileSize) { mFileSize = fileSize; }
    void SetTransSize(qint64 transSize) { mTransSize = transSize; }
    void SetRate(quint32 rate) { mRate = rate; }
    /// Only for a command that is in no queue, because the queues index it.
    void SetLocalPath(QString localPath) { mLocalPath = std::move(localPath); }
    void SetLastError(int lastError) { mLastError = lastError; }
    void SetAddtional(QVariantHash addtional) { mAddtional = std::move(addtional); }

private:
    qint64 mFileSize;
    qint64 mId;
    int mLastError = 0;
    QString mLocalPath;
    quint32 mRate = 0;
    QString mServerPath;
    qint64 mTransSize = 0;
    QVariantHash mAddtional;
};

using TaskCmds = QList<std::shared_ptr<TaskCmd>>;

} // namespace BusinessLogic::FileTransfer
