#pragma once

#include "app/viewmodels/MainPageMessages.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The side bar: its two tabs, the sign that transfers are running, the recycle bin, and the settings, through which
/// the user also signs out.
class LeftSideBarViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int MainPageSelectIndex READ MainPageSelectIndex WRITE SetMainPageSelectIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString ImageFileBrowse READ ImageFileBrowse NOTIFY selectionChanged)
    Q_PROPERTY(QString ImageFileTransfer READ ImageFileTransfer NOTIFY selectionChanged)
    Q_PROPERTY(QColor TaskRunningForeground READ TaskRunningForeground NOTIFY selectionChanged)
    Q_PROPERTY(Platform::Visibility TaskRunningVisibility READ TaskRunningVisibility NOTIFY taskRunningChanged)
    Q_PROPERTY(bool IsSigningOut READ IsSigningOut NOTIFY isSigningOutChanged)
    Q_PROPERTY(Platform::RelayCommand* RecycleCommand MEMBER RecycleCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* SettingCommand MEMBER SettingCommand CONSTANT)

public:
    LeftSideBarViewModel();

    void Init() override;

    int MainPageSelectIndex() const { return mMainPageSelectIndex; }
    void SetMainPageSelectIndex(int index);
    QString ImageFileBrowse() const;
    QString ImageFileTransfer() const;
    QColor TaskRunningForeground() const;
    Platform::Visibility TaskRunningVisibility() const { return mTaskRunningVisibility; }
    /// The session has ended, and the page only waits for the service's answer.
    bool IsSigningOut() const { return mIsSigningOut; }

    Platform::RelayCommand* const RecycleCommand;
    Platform::RelayCommand* const SettingCommand;

Q_SIGNALS:
    void selectionChanged();
    void taskRunningChanged();
    void isSigningOutChanged();

private:
    /// A command that ignores further clicks while its handler runs, and all clicks during a sign-out.
    Platform::RelayCommand* MakeCommand(QCoro::Task<void> (LeftSideBarViewModel::*handler)());

    bool IsBrowseTabSelected() const;
    void OnSelectChanged();
    void OnMainPageTabIndexChange(const MainPageTabIndexChange& message);
    void OnFileTransferTaskCmdStartMessage() { SetTaskRunningVisibility(); }
    void OnFileTransferTaskCmdEndMessage() { SetTaskRunningVisibility(); }
    void SetTaskRunningVisibility();

    QCoro::Task<void> OnRecyleClicked();
    QCoro::Task<bool> ConfirmRecycle();
    QCoro::Task<void> OnSettingClicked();
    QCoro::Task<bool> ConfirmLogout();
    QCoro::Task<void> DoLogout();

    int mMainPageSelectIndex = 0;
    Platform::Visibility mTaskRunningVisibility = Platform::Visibility::Collapsed;
    bool mIsTabChangedByUser = true;
    bool mIsSigningOut = false;
};

} // namespace KelpaNuve
