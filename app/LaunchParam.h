#pragma once

#include <QLatin1StringView>

/// The launch arguments that toasts attach.
namespace KelpaNuve::LaunchParam {

inline constexpr QLatin1StringView SHOW_UPLOAD_PAGE_PARAM("ShowUploadPage");
inline constexpr QLatin1StringView SHOW_DOWNLOAD_PAGE_PARAM("ShowDownloadPage");

} // namespace KelpaNuve::LaunchParam
