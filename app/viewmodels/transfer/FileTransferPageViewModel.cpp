#include "app/viewmodels/transfer/FileTransferPageViewModel.h"

#include "platform/Messenger.h"

namespace KelpaNuve {

using namespace Platform;

void FileTransferPageViewModel::Init()
{
    Subscribe<FileTransViewChangeMessage>(this, &FileTransferPageViewModel::OnFileTransViewChange);
}

Visibility FileTransferPageViewModel::DownloadViewVisibility() const
{
    return VisibleIf(mViewType == EFileTransViewType::EFILETRANSVIEW_DOWNLOAD);
}

Visibility FileTransferPageViewModel::UploadViewVisibility() const
{
    return VisibleIf(mViewType == EFileTransViewType::EFILETRANSVIEW_UPLOAD);
}

void FileTransferPageViewModel::AddTransViewModel(EFileTransViewType type, FileTransferViewModel* viewModel)
{
    mFileTransViewModels.insert(type, viewModel);
}

void FileTransferPageViewModel::OnFileTransViewChange(const FileTransViewChangeMessage& message)
{
    Set(mViewType, message.FileTransViewType, &FileTransferPageViewModel::viewChanged);
}

} // namespace KelpaNuve
