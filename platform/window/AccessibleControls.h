#pragma once

namespace Platform {

/// Describes Qt Quick's controls to screen readers in place of Qt 6.4, which reads passwords out, leaves their box
/// nameless, calls every button enabled and lets none be pressed. To be called before the first window is made.
void InstallAccessibleControls();

} // namespace Platform
