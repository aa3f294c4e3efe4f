#pragma once

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A request's verdict on the link that it used.
enum class EFileDownloadErrorLevel {
    DOWNLOADERROR_SUCCESS = 0,
    DOWNLOADERROR_LOW = 1,        ///< Network trouble: the link may be silenced for a while.
    DOWNLOADERROR_MID = 2,        ///< One failure towards dropping the link.
    DOWNLOADERROR_HIGH = 3,       ///< The link is dropped.
    DOWNLOADERROR_FATAL = 4,      ///< No link will deliver the file.
    DOWNLOADERROR_TIMEEXPIRE = 5, ///< The links must be located again.
};

/// How one ranged request ended: the level is for the link pool, the code for the user.
struct RequestResult
{
    EFileDownloadErrorLevel ErrorLevel = EFileDownloadErrorLevel::DOWNLOADERROR_SUCCESS;
    int ErrorCode = 0;

    bool operator==(const RequestResult&) const = default;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
