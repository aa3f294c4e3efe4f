#pragma once

namespace KelpaNuve {

/// Registers what App and its pages need of the desktop: connectivity, the root frame, dialogs, the launcher, the file
/// picker, toasts and the tile.
void RegisterDesktopServices();

} // namespace KelpaNuve
