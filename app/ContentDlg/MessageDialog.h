#pragma once

#include "platform/window/ContentDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

enum class EMessageDialogMode { OK, OKCANCEL };

/// A message to acknowledge, or a question to confirm or cancel.
class MessageDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Title READ Title CONSTANT)
    Q_PROPERTY(QString Message READ Message CONSTANT)
    Q_PROPERTY(QString OkText READ OkText CONSTANT)
    Q_PROPERTY(QString CancelText READ CancelText CONSTANT)
    Q_PROPERTY(bool OffersCancel READ OffersCancel CONSTANT)

public:
    /// An empty OK text stands for the default one.
    MessageDialog(QString title, QString message, const QString& okText = {}, QString cancelText = {},
                  EMessageDialogMode mode = EMessageDialogMode::OK);

    QString Title() const { return mTitle; }
    QString Message() const { return mMessage; }
    QString OkText() const { return mOkText; }
    QString CancelText() const { return mCancelText; }
    bool OffersCancel() const { return mMode == EMessageDialogMode::OKCANCEL; }

    bool IsCanceled() const { return !IsConfirmed(); }

private:
    QString mTitle;
    QString mMessage;
    QString mOkText;
    QString mCancelText;
    EMessageDialogMode mMode;
};

} // namespace KelpaNuve
