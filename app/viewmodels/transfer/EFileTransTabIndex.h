#pragma once

namespace KelpaNuve {

/// The positions of the transfer tool bar's switch.
enum class EFileTransTabIndex { EFILETRANSTAB_DOWNLOAD = 0, EFILETRANSTAB_UPLOAD = 1 };

} // namespace KelpaNuve
