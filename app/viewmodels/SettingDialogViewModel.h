#pragma once

#include "platform/window/ContentDialog.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The settings dialog's account, cloud space, download folder and links.
class SettingDialogViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString DisplayName READ DisplayName CONSTANT)
    Q_PROPERTY(QString DownloadPath READ DownloadPath NOTIFY downloadPathChanged)
    Q_PROPERTY(QString DownloadPathSetButtonLabel READ DownloadPathSetButtonLabel NOTIFY downloadPathChanged)
    Q_PROPERTY(QString SpaceLabel READ SpaceLabel NOTIFY spaceChanged)
    Q_PROPERTY(double SpaceProgress READ SpaceProgress NOTIFY spaceChanged)
    Q_PROPERTY(QString SpaceProgressBarForeground READ SpaceProgressBarForeground NOTIFY spaceChanged)
    Q_PROPERTY(Platform::RelayCommand* FeedbackCommand MEMBER FeedbackCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* GotoStoreCommand MEMBER GotoStoreCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* AgreementCommand MEMBER AgreementCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* LogoutCommand MEMBER LogoutCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* DownloadPathSetCommand MEMBER DownloadPathSetCommand CONSTANT)

public:
    /// Reserved for a message that closes the dialog. Signing out hides it directly.
    static constexpr char CLOSEMESSAGE[] = "SettingDialog.Close";

    /// The dialog owns its view-model.
    explicit SettingDialogViewModel(Platform::ContentDialog& contentDialog);

    void Init() override;

    static QString DisplayName();
    QString DownloadPath() const;
    QString DownloadPathSetButtonLabel() const;
    static QString SpaceLabel();
    /// In per cent.
    static double SpaceProgress();
    static QString SpaceProgressBarForeground();
    bool IsLogoutClicked() const { return mIsLogoutClicked; }

    Platform::RelayCommand* const FeedbackCommand;
    Platform::RelayCommand* const GotoStoreCommand;
    Platform::RelayCommand* const AgreementCommand;
    Platform::RelayCommand* const LogoutCommand;
    Platform::RelayCommand* const DownloadPathSetCommand;

Q_SIGNALS:
    void downloadPathChanged();
    void spaceChanged();

private:
    QCoro::Task<void> InitDownloadPathAsync();
    QCoro::Task<void> OnDownloadPathSetClicked();
    void SetDownloadPathSetCommandCanExecute(bool canExecute);
    void OnQueryUserSpaceMessage();
    void OnLogoutClicked();

    Platform::ContentDialog& mContentDialog;
    QString mDownloadPath;
    bool mDownloadPathSetCommandCanExecute = true;
    bool mIsLogoutClicked = false;
};

} // namespace KelpaNuve
