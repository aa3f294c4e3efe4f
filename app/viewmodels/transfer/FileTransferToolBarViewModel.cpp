#include "app/viewmodels/transfer/FileTransferToolBarViewModel.h"

#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "platform/Messenger.h"

namespace KelpaNuve {

using Platform::Subscribe;

FileTransferToolBarViewModel::FileTransferToolBarViewModel(QObject* parent)
    : ViewModelBase(parent),
      Download(new FileTransferToolBarSide(true, this)),
      Upload(new FileTransferToolBarSide(false, this))
{
    for (const FileTransferToolBarSide* side : {Download, Upload})
        connect(side, &FileTransferToolBarSide::changed, this, &FileTransferToolBarViewModel::changed);
}

void FileTransferToolBarViewModel::Init()
{
    Subscribe<TaskCountChangeMessage>(this, &FileTransferToolBarViewModel::OnTaskCountChange);
    Subscribe<SelectItemChangeMessage>(this, &FileTransferToolBarViewModel::OnSelectItemChange);
    Subscribe<FileTransTabIndexChange>(this, &FileTransferToolBarViewModel::OnFileTransTabIndexChange);
}

void FileTransferToolBarViewModel::SetSelectTransTypeIndex(int index)
{
    Set(mTransTypeSelectIndex, index, &FileTransferToolBarViewModel::selectTransTypeIndexChanged);
    OnTransTypeIndexChange();
}

void FileTransferToolBarViewModel::OnTransTypeIndexChange()
{
    const bool isDownload = mTransTypeSelectIndex == LISTBOXITEM_INDEX_DOWNLOAD;
    const bool isUpload = mTransTypeSelectIndex == LISTBOXITEM_INDEX_UPLOAD;
    if (isDownload || isUpload) {
        Download->SetShown(isDownload);
        Upload->SetShown(isUpload);
    }
    FileTransferUtility::SendFileTransViewChangeMessage(isUpload ? EFileTransViewType::EFILETRANSVIEW_UPLOAD
                                                                 : EFileTransViewType::EFILETRANSVIEW_DOWNLOAD);
}

void FileTransferToolBarViewModel::OnTaskCountChange(const TaskCountChangeMessage& message)
{
    (message.IsDownload ? Download : Upload)->SetCounts(message);
}

void FileTransferToolBarViewModel::OnSelectItemChange(const SelectItemChangeMessage& message)
{
    (message.IsDownload ? Download : Upload)->SetSelectCount(message.SelectCount);
}

void FileTransferToolBarViewModel::OnFileTransTabIndexChange(const FileTransTabIndexChange& message)
{
    SetSelectTransTypeIndex(static_cast<int>(message.FileTransTabIndex));
}

} // namespace KelpaNuve
