/*
 * Each converter gives ValueConverter two functions, one from the model's value to a visibility
 * and one back. The two mode converters mirror each other, so the browse tools and the edit tools
 * never show together.
 */
#include "app/models/FileBrowseConverters.h"

#include "app/viewmodels/FileBrowseEnums.h"
#include "platform/window/Visibility.h"

namespace KelpaNuve {

using Platform::Visibility;
using Platform::VisibleIf;
using enum EFileOpModeType;

// On the way back, whatever is not Visible counts as the edit mode.
FileOpModeToBrowseToolVisiblityConverter::FileOpModeToBrowseToolVisiblityConverter()
    : ValueConverter(
          [](EFileOpModeType mode) { return VisibleIf(mode == EFILEOPMODE_BROWSE); },
          [](Visibility shown) { return shown == Visibility::Visible ? EFILEOPMODE_BROWSE : EFILEOPMODE_EDIT; })
{}

FileOpModeToEditToolVisiblityConverter::FileOpModeToEditToolVisiblityConverter()
    : ValueConverter(
          [](EFileOpModeType mode) { return VisibleIf(mode == EFILEOPMODE_EDIT); },
          [](Visibility shown) { return shown == Visibility::Visible ? EFILEOPMODE_EDIT : EFILEOPMODE_BROWSE; })
{}

// The test is negated, so a file shows its size; on the way back Collapsed means a folder.
IsDirToSizeVisiblityConverter::IsDirToSizeVisiblityConverter()
    : ValueConverter([](bool isDir) { return VisibleIf(!isDir); },
                     [](Visibility shown) { return shown == Visibility::Collapsed; })
{}

} // namespace KelpaNuve
