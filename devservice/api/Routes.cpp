/*
 * Maps each request to a route, checks who is asking and runs the route's handler. Dispatch looks
 * up the route, finds the user by the session cookie, lets Admit check the request and then calls
 * the handler. A Refusal thrown by either becomes a reply in the style of the service that was
 * addressed. KindOf uses the same table, so a request's kind and its handler cannot disagree as
 * long as the request stays the same.
 */
#include "devservice/api/Routes.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/api/AccountApi.h"
#include "devservice/api/DownloadApi.h"
#include "devservice/api/FileApi.h"
#include "devservice/api/PassportApi.h"
#include "devservice/api/ReportApi.h"
#include "devservice/api/UploadApi.h"
#include "devservice/api/WebPages.h"
#include "devservice/support/Text.h"

namespace DevService {
namespace {

/// Who may ask. The storage service also wants its application id, and has its own way of refusing.
enum class Access { Anyone, User, StorageUser };

// One row of the table. A row without a field matches on its path alone; otherwise the query or
// the form must hold the given value.
struct Route
{
    RequestKind kind;
    Access access;
    Response (*handle)(const Call&);
    std::string_view path;
    /// A query or form field that tells routes of the same path apart.
    const char* field = nullptr;
    std::string_view value;
};

using enum RequestKind;
using enum Access;

// The first match wins, so rows with a field must stand before a row that has the same path and
// none. With folder=1, "/api/list" reaches FolderList; without it, the next row, FileList, takes
// the request. In the same way "/api/create" with isdir=1 has to come before Commit.
constexpr Route ROUTES[] = {
    {Login, Anyone, Api::LogIn, "/v2/sapi/login"},
    {Logout, Anyone, Api::LogOut, "/sapi/logout"},
    {VerifyCodeImage, Anyone, Api::VerifyCodeImage, "/cgi-bin/genimage"},
    {AutoLogin, Anyone, Api::AutoLogin, "/logm"},

    {ReportUser, User, Api::ReportUser, "/api/report/user"},
    {Quota, User, Api::Quota, "/api/quota"},
    {RequestKind::Membership, User, Api::MembershipProducts, "/rest/2.0/membership/user", "method", "query"},
    {AccountInfo, User, Api::AccountInfo, "/api/account/uinfo"},
    {UserInfo, User, Api::UserInfo, "/api/user/getinfo"},
    {Avatar, Anyone, Api::Avatar, "/avatar"},
    {LatestVersion, Anyone, Api::LatestVersion, "/api/version/getlatestversion"},

    {FolderList, User, Api::FolderList, "/api/list", "folder", "1"},
    {FileList, User, Api::FileList, "/api/list"},
    {CreateFolder, User, Api::CreateFolder, "/api/create", "isdir", "1"},
    {Rename, User, Api::Move, "/api/filemanager", "opera", "rename"},
    {Move, User, Api::Move, "/api/filemanager", "opera", "move"},
    {Delete, User, Api::Delete, "/api/filemanager", "opera", "delete"},
    {FileMeta, User, Api::FileMeta, "/api/filemetas"},
    {Thumbnail, Anyone, Api::Thumbnail, "/thumbnail"},

    {LocateDownload, StorageUser, Api::LocateDownload, "/rest/2.0/qov/file", "method", "locatedownload"},
    {Download, StorageUser, Api::Download, "/rest/2.0/qov/file", "method", "download"},
    {Download, Anyone, Api::DownloadByLink, "/file"},

    {RapidUpload, User, Api::RapidUpload, "/api/rapidupload"},
    {Precreate, User, Api::Precreate, "/api/precreate"},
    {LocateUpload, StorageUser, Api::LocateUpload, "/rest/2.0/qov/file", "method", "locateupload"},
    {UploadBlock, StorageUser, Api::UploadBlock, "/rest/2.0/qov/superfile2", "method", "upload"},
    {Commit, User, Api::Commit, "/api/create"},

    {ReportDevice, Anyone, Api::ReportDevice, "/api/report/device"},
    {Statistics, Anyone, Api::Statistics, "/statistics"},
    {DumpTimestamp, Anyone, Api::DumpTimestamp, "/rest/2.0/tamber/dumptimestamp", "method", "get"},
    {Dump, Anyone, Api::Dump, "/rest/2.0/tamber/dump", "method", "set"},
};
// Needs no path, as it is used only after the whole table has failed to match. Its handler looks
// at the target itself.
constexpr Route ANY_OTHER{Page, Anyone, Api::WebPage};

// The returned reference points into constant tables and stays valid. Before the form has been
// read, only the query can satisfy a route's field.
const Route& RouteOf(const Request& request)
{
    // Rapid upload and precreate carry their parameters in the path, after an "&".
    const std::string path = request.target.substr(0, request.target.find_first_of("?&"));
    for (const Route& route : ROUTES) {
        if (route.path == path &&
            (!route.field || request.Query(route.field) == route.value || request.Form(route.field) == route.value))
            return route;
    }
    return ANY_OTHER;
}

// Gives the text after "VTRAX=", or an empty string when no such cookie was sent. Cookies are
// expected to be parted by a semicolon and one space.
std::string SessionCookie(const Request& request)
{
    constexpr std::string_view NAME = "VTRAX=";
    for (const std::string& cookie : Split(request.Header("Cookie"), "; ")) {
        if (cookie.starts_with(NAME))
            return cookie.substr(NAME.size());
    }
    return {};
}

// Throws a Refusal unless the request may go on. The session is checked first, then the signature,
// then the application id, so the first failure decides the answer.
void Admit(const Route& route, const Call& call)
{
    const Request& request = call.request;
    const bool isSigned = request.query.contains("rand");
    // A signed request needs a user even on a route open to anyone, because the signature below is
    // computed from the user's uid. Without this test the next step would read a user that is not
    // there.
    if (!call.user && (route.access != Anyone || isSigned))
        throw Refusal(ErrNo::BadCookie, "no session");
    // The expected value is the SHA-1 over the cookie's own SHA-1, the uid, the signing key and
    // the "time" parameter, joined without separators.
    if (isSigned && request.Query("rand") != Sha1(Sha1(SessionCookie(request)) + std::to_string(call.user->uid) +
                                                  Api::SigningKey(call) + request.Query("time")))
        throw Refusal(ErrNo::BadSignature, "rand");
    if (route.access == StorageUser && request.Query("app_id") != Keys::STORAGE_APP_ID)
        throw Refusal(ErrNo::BadParameter, "app_id");
}

// Translates our error numbers into an HTTP status and the storage service's own codes. A bad name
// is answered like a missing file, and numbers without a case here become a plain 400.
Response StorageRefusal(const Refusal& refusal)
{
    switch (static_cast<ErrNo>(refusal.Number())) {
    case ErrNo::BadCookie:
        return Response::StorageError(403, 31041, refusal.what());
    case ErrNo::BadSignature:
        return Response::StorageError(403, 31044, refusal.what());
    case ErrNo::NotFound:
    case ErrNo::BadName:
        return Response::StorageError(404, 31066, refusal.what());
    default:
        return Response::StorageError(400, 31023, refusal.what());
    }
}

} // namespace

RequestKind KindOf(const Request& request)
{
    return RouteOf(request).kind;
}

// Only a Refusal is turned into a reply here; other exceptions pass through to the caller.
Response Dispatch(State& state, const Request& request, const BodyReader& readBody)
{
    const Route& route = RouteOf(request);
    const Call call{state, request, readBody, state.accounts.FindBySession(SessionCookie(request))};
    try {
        Admit(route, call);
        return route.handle(call);
    } catch (const Refusal& refusal) {
        // Download by link is open to anyone but still belongs to the storage service, so its
        // refusals are told apart by kind, not by access.
        const bool isStorage = route.access == StorageUser || route.kind == Download;
        return isStorage ? StorageRefusal(refusal) : Response::ErrNo(refusal.Number());
    }
}

} // namespace DevService
