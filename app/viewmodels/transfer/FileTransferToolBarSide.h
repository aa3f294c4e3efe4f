#pragma once

#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/Visibility.h"

#include <QObject>
#include <QString>

namespace KelpaNuve {

/// The transfer tool bar's label and buttons for one of the two lists.
class FileTransferToolBarSide : public QObject
{
    Q_OBJECT

public:
    /// The download side is the one shown at first.
    FileTransferToolBarSide(bool isDownload, QObject* parent);

    /// The side's name, with the number of its unfinished tasks if it has any.
    QString Label() const;
    bool HasTasks() const { return mHasTasks; }
    bool HasIncompleteTasks() const { return mHasIncompleteTasks; }
    bool HasSelection() const { return mHasSelection; }
    bool IsEditing() const { return mIsEditing; }
    Platform::Visibility CtrlPanelVisibility() const { return Platform::VisibleIf(mIsShown); }
    Platform::Visibility PauseAllVisibility() const { return Platform::VisibleIf(mIsBusy); }
    Platform::Visibility EnqueueAllVisibility() const { return Platform::VisibleIf(!mIsBusy); }
    Platform::Visibility BrowseModeVisibility() const { return Platform::VisibleIf(!mIsEditing); }
    Platform::Visibility EditModeVisibility() const { return Platform::VisibleIf(mIsEditing); }

    void SetShown(bool isShown);
    void SetCounts(const TaskCountChangeMessage& counts);
    void SetSelectCount(int selectCount);

    Platform::RelayCommand* const QuitEditModeCommand;
    Platform::RelayCommand* const EnterEditModeCommand;
    Platform::RelayCommand* const PauseAllCommand;
    Platform::RelayCommand* const EnqueueAllCommand;
    Platform::RelayCommand* const DeleteAllCommand;
    Platform::RelayCommand* const DeleteSelectCommand;

Q_SIGNALS:
    void changed();

private:
    template <typename Message>
    void Send() const;
    void EnterEditMode();
    void QuitEditMode();
    void OnDeleteAllClick() const;

    bool mIsDownload;
    bool mIsShown;
    bool mIsEditing = false;
    bool mHasSelection = false;
    int mIncompleteCount = 0;
    // Until the list has sent its counts, every button is on offer.
    bool mHasTasks = true;
    bool mHasIncompleteTasks = true;
    bool mIsBusy = true;
};

} // namespace KelpaNuve
