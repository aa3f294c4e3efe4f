#pragma once

namespace DevService {

/// What a request asks of the service, as told by its address.
enum class RequestKind {
    Login,
    Logout,
    VerifyCodeImage,
    AutoLogin,

    ReportUser,
    ReportDevice,
    Quota,
    Membership,
    AccountInfo,
    UserInfo, ///< The query for the avatar's address.
    Avatar,
    LatestVersion,

    FileList,
    FolderList,
    CreateFolder,
    Rename,
    Move,
    Delete,
    FileMeta,
    Thumbnail,

    LocateDownload,
    Download, ///< The plain address and the located links alike; the latter carry the query parameter "link" (1, 2).

    RapidUpload,
    Precreate,
    LocateUpload,
    UploadBlock,
    Commit,

    Statistics,
    DumpTimestamp,
    Dump,

    Page, ///< The plain pages behind the client's links, and every address that the service does not know.
};

} // namespace DevService
