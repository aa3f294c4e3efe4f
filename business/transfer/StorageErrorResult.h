#pragma once

#include <QString>

namespace BusinessLogic::FileTransfer {

/// The JSON body with which the storage service refuses a download or a block.
struct StorageErrorResult
{
    int errorCode = 0;
    QString errorMessage;
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member)
    {
        member("error_code", self.errorCode);
        member("error_msg", self.errorMessage);
        member("request_id", self.requestId);
    }
};

} // namespace BusinessLogic::FileTransfer
