#pragma once

#include "platform/window/ContentDialog.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Asks whether the selected cloud files are to be deleted.
class DeleteFileDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DeleteFileDialogState)
    QML_UNCREATABLE("")

public:
    bool IsCancel() const { return !IsConfirmed(); }
};

} // namespace KelpaNuve
