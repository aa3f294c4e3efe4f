#pragma once

namespace KelpaNuve {

/// Which list the transfer page shows.
enum class EFileTransViewType { EFILETRANSVIEW_DOWNLOAD = 0, EFILETRANSVIEW_UPLOAD = 1 };

} // namespace KelpaNuve
