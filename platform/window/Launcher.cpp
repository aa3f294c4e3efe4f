/*
 * Passes addresses and local paths to the registered launcher, and supplies one that uses Qt's
 * desktop services.
 */
#include "platform/window/Launcher.h"

#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

#include <QDesktopServices>

#include <cerrno>

namespace Platform {
namespace {

class DesktopLauncher final : public ILauncher
{
public:
    bool Open(const QUrl& address) override
    {
        // Qt's complaints quote the address, and one that signs the user in is a secret.
        const QtMessageHandler usual =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // The message handler is process-wide, so messages from other threads are dropped too
        // until the usual one is back.
        const bool isTaken = QDesktopServices::openUrl(address);
        qInstallMessageHandler(usual);
        return isTaken;
    }
};

} // namespace

std::shared_ptr<ILauncher> CreateDesktopLauncher()
{
    return std::make_shared<DesktopLauncher>();
}

bool Launcher::LaunchUri(const QString& address)
{
    const QUrl url(address);
    // An invalid address, such as an empty one, gives false without asking the launcher.
    return url.isValid() && ServiceLocator::Get<ILauncher>()->Open(url);
}

QCoro::Task<bool> Launcher::LaunchPath(QString path)
{
    const std::shared_ptr<ILauncher> launcher = ServiceLocator::Get<ILauncher>();
    // Open reports only true or false, so a missing path is told apart here, by an exception.
    if (!co_await InBackground([path] { return FileSystem::Stat(path).has_value(); }))
        throw FileError(ENOENT, path);
    co_return launcher->Open(QUrl::fromLocalFile(path));
}

} // namespace Platform
