#pragma once

#include "app/models/MainPageEnums.h"

/// Lets the rest of the interface steer the main page.
namespace KelpaNuve::MainPageUtility {

/// Selects a tab of the side bar, which does not count as a click of the user's.
void SendMainPageTabIndexChange(EMainPageTabIndex tab);

} // namespace KelpaNuve::MainPageUtility
