#include "app/AppWindow.h"

#include "app/AppResources.h"
#include "platform/ServiceLocator.h"
#include "platform/window/AccessibleControls.h"
#include "platform/window/DialogQueue.h"
#include "platform/window/RootFrame.h"

#include <QIcon>
#include <QQmlComponent>

#include <stdexcept>

namespace KelpaNuve {

using namespace Platform;

AppWindow::AppWindow()
{
    InstallAccessibleControls();
    QQmlComponent layout(&mEngine, AppResources::LayoutUrl("MainWindow"));
    mWindow.reset(qobject_cast<QQuickWindow*>(layout.createWithInitialProperties({
        {"rootFrame", QVariant::fromValue(ServiceLocator::Get<RootFrame>().get())},
        {"dialogs", QVariant::fromValue(ServiceLocator::Get<DialogQueue>().get())},
    })));
    if (!mWindow)
        throw std::runtime_error(layout.errorString().toStdString());

    mWindow->setIcon(QIcon(AppResources::FilePath("/Assets/Tile/Logo.png")));
    mWindow->show();
}

} // namespace KelpaNuve
