#pragma once

#include "app/viewmodels/transfer/FileTransferViewModel.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QMap>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Shows the list that the tool bar's switch names, and hides the other.
class FileTransferPageViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Visibility DownloadViewVisibility READ DownloadViewVisibility NOTIFY viewChanged)
    Q_PROPERTY(Platform::Visibility UploadViewVisibility READ UploadViewVisibility NOTIFY viewChanged)

public:
    using ViewModelBase::ViewModelBase;

    void Init() override;

    Platform::Visibility DownloadViewVisibility() const;
    Platform::Visibility UploadViewVisibility() const;

    Q_INVOKABLE void AddTransViewModel(KelpaNuve::FileTransViews::EFileTransViewType type,
                                       KelpaNuve::FileTransferViewModel* viewModel);

Q_SIGNALS:
    void viewChanged();

private:
    void OnFileTransViewChange(const FileTransViewChangeMessage& message);

    EFileTransViewType mViewType = EFileTransViewType::EFILETRANSVIEW_DOWNLOAD;
    QMap<EFileTransViewType, QPointer<FileTransferViewModel>> mFileTransViewModels;
};

} // namespace KelpaNuve
