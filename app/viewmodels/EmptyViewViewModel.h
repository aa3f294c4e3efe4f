/*
 * Puts an upload command behind the view of an empty folder; a click only sends the upload
 * request, and the browse page that answers it picks the files and the target folder.
 */
#pragma once

#include "app/viewmodels/FileManagerUtility.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Offers an upload into a folder that has no entries.
class EmptyViewViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::RelayCommand* UploadCommand MEMBER UploadCommand CONSTANT)

public:
    using ViewModelBase::ViewModelBase;

    Platform::RelayCommand* const UploadCommand = new Platform::RelayCommand(this, &OnUploadClicked);

private:
    static void OnUploadClicked() { FileManagerUtility::SendUploadFileMessage(); }
};

} // namespace KelpaNuve
