#pragma once
// What the main page and its side bar are told.

#include "app/models/MainPageEnums.h"

namespace KelpaNuve {

/// The side bar has selected a tab, whose content should be shown.
struct ShowMainPageMessage
{
    EMainPageType MainPageType{};
};

/// The program asks the side bar to select a tab.
struct MainPageTabIndexChange
{
    EMainPageTabIndex MainPageTabIndex{};
};

} // namespace KelpaNuve
