#pragma once

#include "app/models/transfer/FileTransItem.h"
#include "app/viewmodels/transfer/FileTransferViewModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// What a click on a row of a transfer list, or on one of its buttons, does. A row whose task has just gone passes
/// null.
class FileTransViewActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// Belongs to the view-model.
    explicit FileTransViewActions(FileTransferViewModel* viewModel) : QObject(viewModel), mViewModel(viewModel) {}

    /// Selects or deselects the item in edit mode, and otherwise opens the file of a completed one.
    Q_INVOKABLE void ListViewItemClick(KelpaNuve::FileTransItem* item);
    Q_INVOKABLE void ButtonPauseClick(KelpaNuve::FileTransItem* item);
    Q_INVOKABLE void ButtonEnqueueClick(KelpaNuve::FileTransItem* item);
    Q_INVOKABLE void ButtonDeleteClick(KelpaNuve::FileTransItem* item);
    Q_INVOKABLE void ButtonOpenDirectoryClick(KelpaNuve::FileTransItem* item);

protected:
    virtual void OnOpenFileTransItem() {}
    virtual void OpenDirectory(const FileTransItem& item) = 0;

private:
    template <typename Message>
    void Send(FileTransItem& item) const;
    void ListViewSelectionChanged(FileTransItem& item);
    QCoro::Task<void> OpenFile(QString localPath);

    FileTransferViewModel* mViewModel;
};

} // namespace KelpaNuve
