/*
 * Makes the shared transfer list into the list of uploads. The constructor hands the base the
 * texts and the direction in UPLOADS, and the base gets its items through the CreateFileTransItem
 * override. What a user does with a single item goes through the separate Actions object.
 */
#include "app/viewmodels/transfer/FileUploadViewModel.h"

#include "app/Utility.h"
#include "app/models/transfer/FileUploadItem.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "app/viewmodels/MainPageUtility.h"

namespace KelpaNuve {
namespace {

// ConfirmDeleteAll picks between the task and record titles; only tasks have a message as well.
constexpr FileTransferViewModel::Side UPLOADS{
    .isDownload = false,
    .emptyImage = "/Assets/Images/MainPage/TransferPage/uploadEmpty.png",
    .emptyTipKey = "TRANSFER_VIEW_UPLOAD_EMTPY_TIP",
    .failedHeaderKey = "UPLOAD_VIEW_GROUP_HEADER_FAILED",
    .runningHeaderKey = "UPLOAD_VIEW_GROUP_HEADER_RUNNING",
    .completeHeaderKey = "UPLOAD_VIEW_GROUP_HEADER_COMPLETE",
    .taskTitleKey = "MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_TASK",
    .taskMessageKey = "MESSAGE_CONFIRM_DELETE_ALL_UPLOAD_TASK",
    .recordTitleKey = "MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_RECORD",
};

class FileUploadViewActions final : public FileTransViewActions
{
public:
    using FileTransViewActions::FileTransViewActions;

private:
    // Leads to the file's folder in the cloud, taken from the server path, and not to the local
    // one.
    void OpenDirectory(const FileTransItem& item) override
    {
        const QString folder = Utility::GetServerPapaDir(item.ServerPath());
        MainPageUtility::SendMainPageTabIndexChange(EMainPageTabIndex::EMAINPAGETAB_FILEBROWSE);
        FileManagerUtility::SendBrowseMessage(folder);
    }
};

} // namespace

// The base is built before Actions and cannot reach this class's CreateFileTransItem from its own
// constructor.
FileUploadViewModel::FileUploadViewModel(QObject* parent)
    : FileTransferViewModel(UPLOADS, parent), Actions(new FileUploadViewActions(this))
{}

std::shared_ptr<FileTransItem> FileUploadViewModel::CreateFileTransItem(EFileTransTaskType state,
                                                                        const ITaskCmd& cmd) const
{
    return std::make_shared<FileUploadItem>(state, cmd);
}

} // namespace KelpaNuve
