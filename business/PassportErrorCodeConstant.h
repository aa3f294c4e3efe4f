#pragma once
// The login service's own error numbers. They overlap those of the main service, so sign-in converts them.

namespace BusinessLogic::PassportErrorCodeConstant {

inline constexpr int PASS_SUCCESS = 0;
inline constexpr int PASS_LOGIN_USERNAME_FORMAT_ERROR = 1;
inline constexpr int PASS_LOGIN_USER_NOT_EXIST = 2;
inline constexpr int PASS_LOGIN_PASSWORD_ERROR = 4;
inline constexpr int PASS_LOGIN_VCODE_NOT_MATCH = 6;
inline constexpr int PASS_LOGIN_HIT_ANTI_LOGIN_STRATEGY = 16;
inline constexpr int PASS_LOGIN_PROTECT_STRATEGY = 17;
inline constexpr int PASS_LOGIN_PASSWORD_FORMAT_ERROR = 120013;
inline constexpr int PASS_LOGIN_EMAIL_NOT_ACTIVATE = 110024;
inline constexpr int PASS_LOGIN_PLEASE_INPUT_VCODE = 257;
inline constexpr int PASS_LOGIN_SELECT_LOGIN_WAY = 400401;
inline constexpr int PASS_LOGIN_INTERFACE_PARAM_ERROR = -1;
inline constexpr int PASS_LOGIN_SIGN_ERROR = -2;
inline constexpr int PASS_LOGIN_NOT_FIND_TPL_APPID = -3;
inline constexpr int PASS_LOGIN_IP_NOT_QUALIFIED = -4;
inline constexpr int PASS_LOGIN_CERTIFY_NOT_VALID = -5;
inline constexpr int PASS_LOGIN_CERT_ID_NOT_EXIST = -6;
inline constexpr int PASS_LOGIN_SERVER_INNER_ERROR = -9999;

/// The matching NuveErrorCodeConstant; any other number stays as it is.
int ConvertPassportErrNo(int errNo);

} // namespace BusinessLogic::PassportErrorCodeConstant
