/*
 * Keeps the error tip that QML shows and a command that asks for a new load. Init subscribes to
 * the end of a load, so the tip stays empty until the first such message has come.
 */
#pragma once

#include "app/viewmodels/FileBrowseMessages.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Tells why a folder could not be listed, and offers another attempt.
class ErrorViewViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ErrorTip READ ErrorTip NOTIFY errorTipChanged)
    Q_PROPERTY(Platform::RelayCommand* RefreshCommand MEMBER RefreshCommand CONSTANT)

public:
    using ViewModelBase::ViewModelBase;

    void Init() override;

    QString ErrorTip() const { return mErrorTip; }

    // The handler is static: it only publishes a message and needs nothing of this object.
    Platform::RelayCommand* const RefreshCommand = new Platform::RelayCommand(this, &OnRefreshClicked);

Q_SIGNALS:
    void errorTipChanged();

private:
    void OnFileBrowseEndMessage(const FileBrowseEndMessage& message);
    static void OnRefreshClicked();

    QString mErrorTip;
};

} // namespace KelpaNuve
