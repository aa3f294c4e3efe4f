/*
 * Builds the form body that announces an upload, adding the upload id only when there is one to
 * resume.
 */
#include "business/transfer/upload/PrecreateProcessor.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

QByteArray PrecreateProcessor::Body() const
{
    const QByteArray resumed = mUploadId.isEmpty() ? QByteArray() : '&' + ConvertFormUtf8Param("uploadid", mUploadId);
    return AnnouncementParts() + resumed + "&isdir=0&autoinit=1&method=post&rtype=2";
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
