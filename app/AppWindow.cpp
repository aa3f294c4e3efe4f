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

namespace {

void BringToFront(QWindow& window)
{
    if (window.windowStates().testFlag(Qt::WindowMinimized))
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    window.requestActivate();
}

} // namespace

AppWindow::AppWindow()
{
    InstallAccessibleControls();
    const auto rootFrame = ServiceLocator::Get<RootFrame>();
    QQmlComponent layout(&mEngine, AppResources::LayoutUrl("MainWindow"));
    mWindow.reset(qobject_cast<QQuickWindow*>(layout.createWithInitialProperties({
        {"rootFrame", QVariant::fromValue(rootFrame.get())},
        {"dialogs", QVariant::fromValue(ServiceLocator::Get<DialogQueue>().get())},
    })));
    if (!mWindow)
        throw std::runtime_error(layout.errorString().toStdString());

    QObject::connect(rootFrame.get(), &RootFrame::activationRequested, mWindow.get(),
                     [this] { BringToFront(*mWindow); });
    mWindow->setIcon(QIcon(AppResources::FilePath("/Assets/Tile/Logo.png")));
    mWindow->show();
}

} // namespace KelpaNuve
