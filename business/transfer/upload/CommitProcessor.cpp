/*
 * Builds the form body of a commit by appending the upload id and fixed flags to the announcement
 * fields.
 */
#include "business/transfer/upload/CommitProcessor.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

QByteArray CommitProcessor::Body() const
{
    return AnnouncementParts() + '&' + ConvertFormUtf8Param("uploadid", mUploadId) + "&isdir=0&method=post&rtype=2";
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
