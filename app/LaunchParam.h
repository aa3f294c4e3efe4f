#pragma once

#include <QLatin1StringView>

/// The launch arguments that toasts and the tile attach.
namespace KelpaNuve::LaunchParam {

inline constexpr QLatin1StringView SHOW_UPLOAD_PAGE_PARAM("ShowUploadPage");
inline constexpr QLatin1StringView SHOW_DOWNLOAD_PAGE_PARAM("ShowDownloadPage");
inline constexpr QLatin1StringView START_SCREEN_PARAM("startscreen");

} // namespace KelpaNuve::LaunchParam
