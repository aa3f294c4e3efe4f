#pragma once

#include <cstdint>
#include <string>

namespace DevService {

enum class Membership { None, Vip, SuperVip };

/// What signing in takes besides the password.
enum class LoginChallenge {
    None,
    VerifyCode, ///< The code in the image; Service::VerifyCode tells it.
    LoginWay,   ///< Saying whether the name is a phone number or a user name, instead of leaving that to the service.
};

/// One user of the service.
struct Account
{
    std::string name;
    std::string password; ///< Only its digest is stored, so this is empty for an account of an earlier run.
    std::string displayName;
    LoginChallenge challenge = LoginChallenge::None;
    Membership membership = Membership::None;
    std::int64_t quota = std::int64_t{100} << 30;
    std::int64_t uid = 0; ///< Given by the service, as is `uk`.
    std::int64_t uk = 0;
};

/// The accounts that every data folder starts with. They share one password.
inline constexpr char DEMO_ACCOUNT[] = "demo";
inline constexpr char VERIFY_CODE_ACCOUNT[] = "careful";
inline constexpr char LOGIN_WAY_ACCOUNT[] = "5550100";
inline constexpr char DEMO_PASSWORD[] = "kelp-forest";

} // namespace DevService
