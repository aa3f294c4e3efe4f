#pragma once

#include "platform/window/ContentDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Tells of a newer version and opens the address where it is offered.
class AutoupdateTipDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoupdateTipDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Version MEMBER mVersion CONSTANT)
    Q_PROPERTY(QString Detail MEMBER mDetail CONSTANT)

public:
    /// Called before the dialog is shown.
    void Init(const QString& version, const QString& detail, const QString& url);

    /// Opens the address, and leaves the dialog open.
    void Confirm() override;

private:
    QString mVersion;
    QString mDetail;
    QString mNewVersionUrl;
};

} // namespace KelpaNuve
