#pragma once

#include <QLatin1StringView>

/// The pages that the RootFrame navigates to.
namespace KelpaNuve::PageType {

inline constexpr QLatin1StringView LOGIN_PAGE("LoginPage");
inline constexpr QLatin1StringView MAIN_PAGE("MainPage");

} // namespace KelpaNuve::PageType
