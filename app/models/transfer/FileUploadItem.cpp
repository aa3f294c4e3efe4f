/*
 * Supplies the texts in which uploads differ: a reading phase before anything is sent, and the
 * upload's own error messages. The base class asks for the first while the task runs and for the
 * second once it has failed.
 */
#include "app/models/transfer/FileUploadItem.h"

#include "app/LocalizedStrings.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/account/IAppLogicCenter.h"
#include "platform/ServiceLocator.h"

#include <QHash>

namespace KelpaNuve {
namespace {

// Counts whole GiB, rounded down, so a limit of 5.5 GiB gives 5. Without the account service the
// result is 0.
qint64 UploadLimitInGiB()
{
    constexpr qint64 GIB = 1 << 30;
    const auto myself = Platform::ServiceLocator::Find<BusinessLogic::AppLogicCenter::IAppLogicCenter>();
    return myself ? myself->UploadFileMaxSizeLimitation() / GIB : 0;
}

} // namespace

QString FileUploadItem::GetRunningStatusText() const
{
    // Nothing is sent until the whole file has been read for its checksums.
    const bool reading = FileSize() > 0 && TransSize() == 0;
    // A size of 0 or -1 does not count as reading, so such a file shows the progress text from the
    // start.
    return reading ? LocalizedStrings::GetString("TRANSFERPAGE_TASK_STATUS_READING") : GetProgressText();
}

QString FileUploadItem::GetErrorText(int code) const
{
    using namespace BusinessLogic::NuveErrorCodeConstant;
    // Kept out of the table because its text takes the size limit as its argument, where the
    // others take the code.
    if (code == LOCAL_FILE_SIZE_TOO_BIG)
        return LocalizedStrings::GetString("TRANSFER_VIEW_ERROR_FILE_SIZE_EXCEED_LIMIT", {UploadLimitInGiB()});

    static const QHash<int, const char*> keys{
        {SPACE_NOT_ENOUGH, "TRANSFER_VIEW_ERROR_SPACE_NOT_ENOUGH"},
        {FILE_NAME_INVALID, "TRANSFER_VIEW_ERROR_FILE_NAME_INVALID"},
        {INVALID_BLOCKS_PRESENT, "TRANSFER_VIEW_ERROR_FILE_CONTAIN_INVALID_BLOCK"},
        {NETWORK_FAIL, "TRANSFER_VIEW_ERROR_NETWORK_FAIL"},
        {LOCAL_READ_FILE_FAIL, "TRANSFER_VIEW_ERROR_READ_FILE_FAIL"},
        {LOCAL_OPEN_FILE_FAIL, "TRANSFER_VIEW_ERROR_OPEN_FILE_FAIL"},
        {LOCAL_PATH_INVALID, "TRANSFER_VIEW_ERROR_FILE_PATH_INVALID"},
        {LOCAL_FILE_ACCESS_DENIED, "TRANSFER_VIEW_ERROR_UPLOAD_ACCESS_DENY"},
        {LOCAL_FILE_OCCUPIED, "TRANSFER_VIEW_ERROR_LOCAL_FILE_OCCUPIED"},
    };
    // The default key serves codes without an entry, and the code is passed along with it.
    return LocalizedStrings::GetString(keys.value(code, "TRANSFER_VIEW_UPLOAD_ERROR_DEFAULT"), {code});
}

} // namespace KelpaNuve
