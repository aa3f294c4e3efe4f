#pragma once

#include "app/ContentDlg/NameEntryDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Asks for the name of a new folder.
class CreateDirectoryDialog : public KelpaNuve::NameEntryDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateDirectoryDialogState)
    QML_UNCREATABLE("")

public:
    /// Empty when the dialog was cancelled.
    QString GetDirectoryName() const { return IsConfirmed() ? Name() : QString(); }
};

} // namespace KelpaNuve
