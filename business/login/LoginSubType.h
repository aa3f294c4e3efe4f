#pragma once

namespace BusinessLogic::Login {

/// What kind of name an account name is. The values are bit flags, and saved accounts store them.
enum class LoginSubType {
    LOGINTYPE_SUBTYPE_INVALIDTYPE = 0,
    LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE = 1,
    LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_UNAME_OR_EMAIL = 2,
    /// The service decides.
    LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN = 4,
};

constexpr bool HasFlag(LoginSubType subType, LoginSubType flag)
{
    return (static_cast<int>(subType) & static_cast<int>(flag)) != 0;
}

} // namespace BusinessLogic::Login
