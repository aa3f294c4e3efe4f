/*
 * Signs users in and out, serves verification-code pictures and checks auto-login addresses. LogIn
 * and LogOut recompute the form's signature before they look at any other field. A failed login of
 * an account under the VerifyCode challenge is answered with the id of a fresh code; the client
 * fetches the picture by that id and sends the id back with its next attempt. The session value
 * that LogIn returns as "vtrax" is the one LogOut expects in order to close it.
 */
#include "devservice/api/PassportApi.h"

#include "devservice/State.h"
#include "devservice/samples/Pictures.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>

namespace DevService::Api {
namespace {

constexpr int BAD_SIGNATURE = -2;
constexpr int BAD_PARAMETER = -1;
constexpr int NO_SUCH_USER = 2;
constexpr int WRONG_PASSWORD = 4;
constexpr int WRONG_CODE = 6;
constexpr int CODE_NEEDED = 257;
constexpr int LOGIN_WAY_NEEDED = 400401;

constexpr int TYPE_USER_NAME = 1;
constexpr int TYPE_EMAIL = 2;
constexpr int TYPE_PHONE = 3;

// Joins the form fields in the container's own order, so fields a=1 and b=2 give
// "a=1&b=2&sign_key=" plus the key, and compares the MD5 of that. "sig" is left out because it
// cannot cover itself.
bool IsSigned(const Call& call)
{
    std::string text;
    for (const auto& [name, value] : call.request.form) {
        if (name != "sig")
            text += name + '=' + value + '&';
    }
    return call.request.Form("sig") == Md5(text + "sign_key=" + call.state.keys.Get().passportKey);
}

/// 0 when the account may sign in.
int CheckCredentials(const Call& call, const Account& account)
{
    const Request& request = call.request;
    Accounts& accounts = call.state.accounts;
    // This challenge applies only while the client asks with loginmerge=true; otherwise the login
    // goes on to the password check.
    if (account.challenge == LoginChallenge::LoginWay && request.Form("loginmerge") == "true")
        return LOGIN_WAY_NEEDED;
    // The code is judged before the password, so a wrong code is reported even when the password
    // is wrong as well.
    if (account.challenge == LoginChallenge::VerifyCode) {
        if (request.Form("verifycode").empty())
            return CODE_NEEDED;
        if (!accounts.TryCode(request.Form("vcodestr"), request.Form("verifycode")))
            return WRONG_CODE;
    }
    // HasPassword compares MD5 hashes, so the decoded password is hashed here. HasValidToken
    // passes its part on unhashed because the token already carries the hash.
    return accounts.HasPassword(account.name, Md5(Base64Decode(request.Form("password")))) ? 0 : WRONG_PASSWORD;
}

int LoginType(const Request& request)
{
    if (request.Form("isphone") == "1")
        return TYPE_PHONE;
    return request.Form("username").find('@') == std::string::npos ? TYPE_USER_NAME : TYPE_EMAIL;
}

// The decrypted token must consist of the password's hash and a time, parted by the byte 1, and
// that time must equal the query's "t". The count of parts is tested first because both are then
// read by index.
bool HasValidToken(const Call& call)
{
    const std::string plain = call.state.keys.Rsa().Decrypt(Base64Decode(call.request.Query("sauth"))).value_or("");
    const std::vector<std::string> parts = Split(plain, "\x01");
    return parts.size() == 2 && call.state.accounts.HasPassword(call.request.Query("id"), parts[0]) &&
           parts[1] == call.request.Query("t");
}

} // namespace

Response LogIn(const Call& call)
{
    if (!IsSigned(call))
        return Response::ErrNo(BAD_SIGNATURE);
    Accounts& accounts = call.state.accounts;
    const std::optional<Account> account = accounts.Find(call.request.Form("username"));
    if (!account)
        return Response::ErrNo(NO_SUCH_USER);

    if (const int errNo = CheckCredentials(call, *account); errNo != 0) {
        // Under the VerifyCode challenge every failure, a wrong password included, comes with a
        // new code.
        if (account->challenge != LoginChallenge::VerifyCode)
            return Response::ErrNo(errNo);
        return Response::Json({{"errno", errNo}, {"needvcode", 1}, {"vcodestr", accounts.AskForCode()}});
    }
    return Response::Success({
        {"uid", account->uid},
        {"uname", account->name},
        {"displayname", account->displayName},
        {"logintype", LoginType(call.request)},
        {"needvcode", 0},
        {"vtrax", accounts.OpenSession(account->name)},
        {"stoken_list", {{"tamber", RandomHex(32)}, {"qov", RandomHex(32)}}},
    });
}

Response LogOut(const Call& call)
{
    if (!IsSigned(call))
        return Response::ErrNo(BAD_SIGNATURE);
    const std::string cookie = call.request.Form("vtrax");
    // This second check ties the token to the very session that is to be closed.
    if (call.request.Form("kxstoken") != Md5(cookie + call.state.keys.Get().passportKey))
        return Response::ErrNo(BAD_PARAMETER);
    call.state.accounts.CloseSession(cookie);
    return Response::ErrNo(0);
}

Response VerifyCodeImage(const Call& call)
{
    // The "vcodestr" comes as a parameter without a value.
    for (const auto& [name, value] : call.request.query) {
        // The parameter's name is the code's id, and the first name that belongs to a known code
        // wins.
        if (const auto code = call.state.accounts.Code(name))
            return Response::Png(Pictures::VerifyCode(*code));
    }
    return Response::NotFound();
}

Response AutoLogin(const Call& call)
{
    const std::string target = call.request.Query("u");
    if (!HasValidToken(call) || !target.starts_with(call.state.Address()))
        return Response::Page("Not signed in", "This address is not valid. Open the link again from KelpaNuve.", 403);
    return {.status = 302, .headers = {{"Location", target}}};
}

} // namespace DevService::Api
