#pragma once

#include "app/viewmodels/CloudDirectorySelectViewModel.h"
#include "platform/window/ContentDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Asks for the cloud folder that files are moved into: the one that is open when the user confirms.
class CloudDirectorySelectDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CloudDirectorySelectDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(KelpaNuve::CloudDirectorySelectViewModel* CloudDirSelectViewModel READ CloudDirSelectViewModel CONSTANT)

public:
    static constexpr char ROOT_DIR[] = "/";

    CloudDirectorySelectDialog();

    CloudDirectorySelectViewModel* CloudDirSelectViewModel() const { return mCloudDirSelectViewModel; }
    /// Empty when the dialog was cancelled.
    QString GetSelectPath() const { return IsConfirmed() ? mCloudDirSelectViewModel->GetSelectPath() : QString(); }

    bool CanConfirm() const override { return mCloudDirSelectViewModel->MoveEnabled(); }

private:
    CloudDirectorySelectViewModel* const mCloudDirSelectViewModel = new CloudDirectorySelectViewModel(this);
};

} // namespace KelpaNuve
