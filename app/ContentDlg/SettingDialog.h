#pragma once

#include "app/Utility.h"
#include "app/viewmodels/SettingDialogViewModel.h"
#include "platform/window/ContentDialog.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Shows the account and the settings. It signs nobody out: it only reports that the user asked for that.
class SettingDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(KelpaNuve::SettingDialogViewModel* ViewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QString HeadImage READ HeadImage NOTIFY headImageChanged)
    Q_PROPERTY(QString DefaultHeadImage READ DefaultHeadImage CONSTANT)
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    SettingDialog();

    SettingDialogViewModel* ViewModel() { return &mViewModel; }
    bool IsLogoutClicked() const { return mViewModel.IsLogoutClicked(); }

    /// The avatar's address.
    QString HeadImage() const { return mHeadImage; }
    static QString DefaultHeadImage() { return DEFALTHEAD; }
    static QString Version() { return Utility::GetDisplayVersion(); }

    Q_INVOKABLE void ImageBrushHead_ImageFailed(const QString& errorMessage);

Q_SIGNALS:
    void headImageChanged();

private:
    static constexpr char DEFALTHEAD[] = "ms-appx:///Assets/Images/SettingDlg/DefaultHead.png";

    void OnOpened();
    QCoro::Task<void> RefreshHeadImage();
    void SetHeadImage(const QString& address);

    SettingDialogViewModel mViewModel{*this};
    QString mHeadImage = DEFALTHEAD;
};

} // namespace KelpaNuve
