#include "app/viewmodels/transfer/FileTransferToolBarSide.h"

#include "app/LocalizedStrings.h"
#include "app/StatisticLog.h"
#include "platform/Format.h"
#include "platform/Messenger.h"

namespace KelpaNuve {

using namespace Platform;

template <typename Message>
void FileTransferToolBarSide::Send() const
{
    Publish(Message{.IsDownload = mIsDownload});
}

FileTransferToolBarSide::FileTransferToolBarSide(bool isDownload, QObject* parent)
    : QObject(parent),
      QuitEditModeCommand(new RelayCommand(this, &FileTransferToolBarSide::QuitEditMode)),
      EnterEditModeCommand(new RelayCommand(this, &FileTransferToolBarSide::EnterEditMode)),
      PauseAllCommand(new RelayCommand(this, &FileTransferToolBarSide::Send<FileTransPauseAllMessage>)),
      EnqueueAllCommand(new RelayCommand(this, &FileTransferToolBarSide::Send<FileTransEnqueueAllMessage>)),
      DeleteAllCommand(new RelayCommand(this, &FileTransferToolBarSide::OnDeleteAllClick)),
      DeleteSelectCommand(new RelayCommand(this, &FileTransferToolBarSide::Send<FileTransDeleteSelectMessage>)),
      mIsDownload(isDownload),
      mIsShown(isDownload)
{}

QString FileTransferToolBarSide::Label() const
{
    const QString name = LocalizedStrings::GetString(mIsDownload ? "TRANSFER_TOOLBAR_LISTBOXITEM_DOWNLOAD"
                                                                 : "TRANSFER_TOOLBAR_LISTBOXITEM_UPLOAD");
    return mIncompleteCount > 0 ? Format("{0} ( {1} )", name, mIncompleteCount) : name;
}

void FileTransferToolBarSide::SetShown(bool isShown)
{
    // A launch argument can move the switch in edit mode. That mode keeps the switch disabled, and its quit button
    // would now be out of reach.
    if (!isShown && mIsEditing)
        QuitEditMode();
    mIsShown = isShown;
    Q_EMIT changed();
}

void FileTransferToolBarSide::SetCounts(const TaskCountChangeMessage& counts)
{
    const int busyCount = counts.RunningTaskCount + counts.WaittingTaskCount;
    mIncompleteCount = busyCount + counts.PausedTaskCount + counts.FailedTaskCount;
    mIsBusy = busyCount > 0;
    mHasIncompleteTasks = mIncompleteCount > 0;
    mHasTasks = mIncompleteCount + counts.CompleteTaskCount > 0;
    Q_EMIT changed();
    if (!mHasTasks)
        QuitEditMode();
}

void FileTransferToolBarSide::SetSelectCount(int selectCount)
{
    mHasSelection = selectCount > 0;
    Q_EMIT changed();
}

void FileTransferToolBarSide::EnterEditMode()
{
    mIsEditing = true;
    Q_EMIT changed();
    Send<EnterEditModeMessage>();
}

void FileTransferToolBarSide::QuitEditMode()
{
    mIsEditing = false;
    Q_EMIT changed();
    Send<LeaveEditModeMessage>();
}

void FileTransferToolBarSide::OnDeleteAllClick() const
{
    (mIsDownload ? StatisticLog::AddClearDownloadItem : StatisticLog::AddClearUploadItem)();
    Send<FileTransDeleteAllMessage>();
}

} // namespace KelpaNuve
