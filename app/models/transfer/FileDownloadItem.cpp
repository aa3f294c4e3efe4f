/*
 * Adapts the common transfer row to downloads: the name follows the local file once the task is
 * completed, and an error code becomes a localized text. The base class reaches both through its
 * virtual methods, and asks for the error text only while the task is in the failed state.
 */
#include "app/models/transfer/FileDownloadItem.h"

#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "business/NuveErrorCodeConstant.h"

#include <QHash>

namespace KelpaNuve {

QString FileDownloadItem::Name() const
{
    // Completion switches the source of the name from the server path to the local path. The base
    // class therefore emits nameChanged on completion even when neither path has changed.
    const bool arrived = TransType() == EFileTransTaskType::eFileTransTaskCompleted;
    return arrived ? Utility::GetLocalFileName(LocalPath()) : FileTransItem::Name();
}

QString FileDownloadItem::GetErrorText(int code) const
{
    using namespace BusinessLogic::NuveErrorCodeConstant;
    // Built on the first call and then shared by all items. Two codes may lead to one text, as
    // FILE_NOT_EXIST and QOV_FILE_NOTEXIST do.
    static const QHash<int, const char*> keys{
        {FILE_NOT_EXIST, "TRANSFER_VIEW_ERROR_FILE_NOT_EXIST"},
        {QOV_FILE_NOTEXIST, "TRANSFER_VIEW_ERROR_FILE_NOT_EXIST"},
        {QOV_ILLEGALFILE, "TRANSFER_VIEW_ERROR_FILE_ILLEGAL"},
        {QOV_FILE_CONTAIN_INVALID_BLOCKS, "TRANSFER_VIEW_ERROR_INVALID_FILE"},
        {QOV_TUVO_INVALID_BLOCKS_FILE, "TRANSFER_VIEW_ERROR_INVALID_FILE"},
        {NETWORK_FAIL, "TRANSFER_VIEW_ERROR_NETWORK_FAIL"},
        {LOCAL_DISK_NO_SPACE, "TRANSFER_VIEW_ERROR_LOCAL_DISK_NO_SPACE"},
        {LOCAL_WRITE_FILE_FAIL, "TRANSFER_VIEW_ERROR_WRITE_FILE_FAIL"},
        {LOCAL_MOVE_FILE_FAIL, "TRANSFER_VIEW_ERROR_MOVE_FILE_FAIL"},
        {LOCAL_CREATE_FILE_FAIL, "TRANSFER_VIEW_ERROR_CREATE_FILE_FAIL"},
        {LOCAL_DELETE_FILE_FAIL, "TRANSFER_VIEW_ERROR_DELETE_FILE_FAIL"},
        {LOCAL_OPEN_FILE_FAIL, "TRANSFER_VIEW_ERROR_OPEN_FILE_FAIL"},
        {LOCAL_PATH_INVALID, "TRANSFER_VIEW_ERROR_LOCAL_PATH_INVALID"},
        {LOCAL_FILE_ACCESS_DENIED, "TRANSFER_VIEW_ERROR_DOWNLOAD_ACCESS_DENY"},
        {LOCAL_FILE_OCCUPIED, "TRANSFER_VIEW_ERROR_LOCAL_FILE_OCCUPIED"},
    };
    // A code without an entry falls back to the default key. The code goes along as an argument in
    // either case.
    return LocalizedStrings::GetString(keys.value(code, "TRANSFER_VIEW_DOWNLOAD_ERROR_DEFAULT"), {code});
}

} // namespace KelpaNuve
