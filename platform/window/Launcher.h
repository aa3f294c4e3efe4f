#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>

namespace Platform {

/// Hands an address to the application that the desktop has for it. Found through the ServiceLocator.
class ILauncher
{
public:
    virtual ~ILauncher() = default;

    /// Whether an application took the address.
    virtual bool Open(const QUrl& address) = 0;
};

std::shared_ptr<ILauncher> CreateDesktopLauncher();

namespace Launcher {

/// Whether an application took the address.
bool LaunchUri(const QString& address);

/// Opens a file with its default application, or a folder in the file manager. Fails with FileError, which IsNotFound
/// when the path leads nowhere.
QCoro::Task<bool> LaunchPath(QString path);

} // namespace Launcher
} // namespace Platform
