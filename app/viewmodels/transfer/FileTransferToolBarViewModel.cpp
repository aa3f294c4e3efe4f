#include "app/viewmodels/transfer/FileTransferToolBarViewModel.h"

#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "platform/Messenger.h"

namespace KelpaNuve {

using Platform::Subscribe;

FileTransferToolBarViewModel::FileTransferToolBarViewModel(QObject* parent)
    : ViewModelBase(parent),
      mDownload(new FileTransferToolBarSide(true, this)),
      mUpload(new FileTransferToolBarSide(false, this))
{
    for (const FileTransferToolBarSide* side : {mDownload, mUpload})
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
        mDownload->SetShown(isDownload);
        mUpload->SetShown(isUpload);
    }
    FileTransferUtility::SendFileTransViewChangeMessage(isUpload ? EFileTransViewType::EFILETRANSVIEW_UPLOAD
                                                                 : EFileTransViewType::EFILETRANSVIEW_DOWNLOAD);
}

void FileTransferToolBarViewModel::OnTaskCountChange(const TaskCountChangeMessage& message)
{
    (message.IsDownload ? mDownload : mUpload)->SetCounts(message);
}

void FileTransferToolBarViewModel::OnSelectItemChange(const SelectItemChangeMessage& message)
{
    (message.IsDownload ? mDownload : mUpload)->SetSelectCount(message.SelectCount);
}

void FileTransferToolBarViewModel::OnFileTransTabIndexChange(const FileTransTabIndexChange& message)
{
    SetSelectTransTypeIndex(static_cast<int>(message.FileTransTabIndex));
}

} // namespace KelpaNuve
