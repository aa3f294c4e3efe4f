/*
 * Declares the list of uploads for QML: the shared transfer list plus an actions object and a
 * factory for upload items.
 */
#pragma once

#include "app/viewmodels/transfer/FileTransViewActions.h"
#include "app/viewmodels/transfer/FileTransferViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The list of uploads.
class FileUploadViewModel : public KelpaNuve::FileTransferViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelpaNuve::FileTransViewActions* Actions MEMBER Actions CONSTANT)

public:
    explicit FileUploadViewModel(QObject* parent = nullptr);

    // Set once in the constructor, which is what lets the property be CONSTANT and have no change
    // signal.
    FileTransViewActions* const Actions;

private:
    std::shared_ptr<FileTransItem> CreateFileTransItem(EFileTransTaskType state, const ITaskCmd& cmd) const override;
};

} // namespace KelpaNuve
