#include "app/viewmodels/MainPageUtility.h"

#include "app/viewmodels/MainPageMessages.h"
#include "platform/Messenger.h"

namespace KelpaNuve::MainPageUtility {

void SendMainPageTabIndexChange(EMainPageTabIndex tab)
{
    Platform::Publish(MainPageTabIndexChange{.MainPageTabIndex = tab});
}

} // namespace KelpaNuve::MainPageUtility
