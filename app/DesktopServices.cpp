#include "app/DesktopServices.h"

#include "platform/Connectivity.h"
#include "platform/Deployment.h"
#include "platform/ServiceLocator.h"
#include "platform/window/DialogQueue.h"
#include "platform/window/FilePicker.h"
#include "platform/window/Launcher.h"
#include "platform/window/RootFrame.h"
#include "platform/window/TileUpdater.h"
#include "platform/window/ToastNotifier.h"

namespace KelpaNuve {

using namespace Platform;

void RegisterDesktopServices()
{
    ServiceLocator::Register<IConnectivity>(CreateSystemConnectivity(Deployment::Current().qovServerRoot));
    ServiceLocator::Register<RootFrame>(std::make_shared<RootFrame>());
    ServiceLocator::Register<DialogQueue>(std::make_shared<DialogQueue>());
    ServiceLocator::Register<ILauncher>(CreateDesktopLauncher());
    ServiceLocator::Register<IFilePicker>(CreateDesktopFilePicker());
    ServiceLocator::Register<ToastNotifier>(std::make_shared<ToastNotifier>());
    ServiceLocator::Register<TileUpdater>(std::make_shared<TileUpdater>());
}

} // namespace KelpaNuve
