/*
 * Keeps a copy of one task's values and announces what changed. New values come in as a command,
 * are compared with the stored ones, and are stored before any signal goes out, so a slot that
 * reads the item back sees the new values. One change may need several signals, because the status
 * text and the name draw on more than one stored value.
 */
#include "app/models/transfer/FileTransItem.h"

#include "app/LocalizedStrings.h"
#include "app/models/ModelHelper.h"

#include <algorithm>
#include <utility>

namespace KelpaNuve {

using enum EFileTransTaskType;

FileTransItem::FileTransItem(EFileTransTaskType state, const ITaskCmd& cmd)
    : mId(cmd.Id()),
      mFileSize(cmd.FileSize()),
      mTransSize(cmd.TransSize()),
      mRate(cmd.Rate()),
      mServerPath(cmd.ServerPath()),
      mLocalPath(cmd.LocalPath()),
      mTaskItemType(state),
      mErrorCode(cmd.LastError())
{}

double FileTransItem::Progress() const
{
    // An empty file counts as done, which also keeps the division below from having a zero
    // divisor.
    if (mFileSize == 0)
        return 100;
    // The conversion comes before the product, so large sizes cannot overflow. 50 of 200 gives 25,
    // a size of -1 gives a quotient below zero that becomes 0, and more sent than the size gives
    // 100.
    return std::clamp(static_cast<double>(mTransSize) * 100 / static_cast<double>(mFileSize), 0.0, 100.0);
}

QString FileTransItem::GetStatusText() const
{
    switch (mTaskItemType) {
    case eFileTransTaskWaiting:
        return LocalizedStrings::GetString("TRANSFERPAGE_TASK_STATUS_WAITTING");
    case eFileTransTaskRunning:
        return GetRunningStatusText();
    case eFileTransTaskPaused:
        return GetProgressText();
    case eFileTransTaskCompleted:
        return ModelHelper::GetDisplaySize(mFileSize);
    case eFileTransTaskFail:
        return GetErrorText(mErrorCode);
    default:
        return {};
    }
}

QString FileTransItem::GetProgressText() const
{
    // The size of a file that could not be examined is -1.
    const qint64 total = std::max<qint64>(mFileSize, 0);
    return LocalizedStrings::GetString("TRANSFERPAGE_TASK_STATUS_PROGRESS",
                                       {ModelHelper::GetDisplaySize(mTransSize), ModelHelper::GetDisplaySize(total)});
}

QString FileTransItem::Name() const
{
    return ModelHelper::GetDisplayName(mServerPath);
}

QString FileTransItem::FileTypeImage() const
{
    return ModelHelper::GetFileTypeListIcon(false, mServerPath);
}

void FileTransItem::Update(EFileTransTaskType state, const ITaskCmd& cmd)
{
    // The state comes last, so whoever reacts to it finds the paths and sizes already up to date,
    // such as the local name of a completed download.
    SetPaths(cmd.ServerPath(), cmd.LocalPath());
    UpdateProgress(cmd);
    SetState(state, cmd.LastError());
}

void FileTransItem::UpdateProgress(const ITaskCmd& cmd)
{
    if (mFileSize == cmd.FileSize() && mTransSize == cmd.TransSize() && mRate == cmd.Rate())
        return;
    mFileSize = cmd.FileSize();
    mTransSize = cmd.TransSize();
    mRate = cmd.Rate();
    Q_EMIT progressChanged();
    // The status of a running or paused task contains the sizes, so it changes along with them.
    Q_EMIT statusChanged();
}

void FileTransItem::SetState(EFileTransTaskType state, int errorCode)
{
    // A new error code in an unchanged state counts as a change too, since the text of a failed
    // task depends on the code.
    if (mTaskItemType == state && mErrorCode == errorCode)
        return;
    mTaskItemType = state;
    mErrorCode = errorCode;
    Q_EMIT stateChanged();
    Q_EMIT statusChanged();
    // A subclass may take the name from elsewhere once the task is completed, as a download does,
    // so the name is announced even with unchanged paths.
    if (state == eFileTransTaskCompleted)
        Q_EMIT nameChanged();
}

void FileTransItem::SetPaths(QString serverPath, QString localPath)
{
    if (mServerPath == serverPath && mLocalPath == localPath)
        return;
    mServerPath = std::move(serverPath);
    mLocalPath = std::move(localPath);
    // One signal covers both paths, the name and the icon, which all derive from them.
    Q_EMIT nameChanged();
}

void FileTransItem::SetIsSelected(bool isSelected)
{
    // The exchange stores the new value and yields the old one, so setting the same value twice
    // emits nothing.
    if (std::exchange(mIsSelected, isSelected) != isSelected)
        Q_EMIT isSelectedChanged();
}

void FileTransItem::SetMargins(bool inSelectMode)
{
    if (std::exchange(mInSelectMode, inSelectMode) != inSelectMode)
        Q_EMIT marginsChanged();
}

} // namespace KelpaNuve
