#pragma once

#include "app/ToastManager.h"
#include "app/viewmodels/MainPageMessages.h"
#include "business/account/AccountMessages.h"
#include "platform/window/InWindowToasts.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Switches between the browse page and the transfer page, and looks after what concerns both: the operation panel, the
/// toasts, the tile and the update tip.
class MainPageViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelpaNuve::MainPageEnums::EMainPageType MainPageType READ MainPageType NOTIFY mainPageTypeChanged)
    Q_PROPERTY(QString OpProgressText READ OpProgressText NOTIFY opProgressTextChanged)
    Q_PROPERTY(
        Platform::Visibility ProgressPanelVisiblity READ ProgressPanelVisiblity NOTIFY progressPanelVisiblityChanged)
    Q_PROPERTY(Platform::InWindowToasts* Toasts READ Toasts CONSTANT)

public:
    void Init() override;
    void Uninit() override;

    EMainPageType MainPageType() const { return mMainPageType; }
    QString OpProgressText() const { return mOpProgressText; }
    Platform::Visibility ProgressPanelVisiblity() const { return mProgressPanelVisiblity; }
    static Platform::InWindowToasts* Toasts();

    void ShowOperationPanel(const QString& text);
    void HideOperationPanel();

Q_SIGNALS:
    void mainPageTypeChanged();
    void opProgressTextChanged();
    void progressPanelVisiblityChanged();

private:
    void OnShowMainPageMessage(const ShowMainPageMessage& message);
    QCoro::Task<void> OnGetLatestVersion(BusinessLogic::AppLogicCenter::GetLatestVersionMessage message);

    EMainPageType mMainPageType = EMainPageType::EMAINPAGE_FILEBROWSE;
    QString mOpProgressText;
    Platform::Visibility mProgressPanelVisiblity = Platform::Visibility::Collapsed;
    ToastManager mToastManager;
};

} // namespace KelpaNuve
