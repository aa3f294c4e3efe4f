#pragma once

#include "platform/Descriptor.h"

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

namespace Platform {

/// Makes one process the owner of a folder, and carries the arguments of later ones to it through a socket in that
/// folder. Ownership ends with this object or with the process, however it dies.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& folder);

    /// True when this process is now the owner, false when the owner has taken the argument. It blocks while an owner
    /// is starting or ending, and throws std::runtime_error when one does not answer. Needs no application object.
    bool ClaimOrHandOver(const QString& argument) const;

    /// Takes arguments for as long as the returned server lives.
    [[nodiscard]] std::unique_ptr<QLocalServer> Listen(std::function<void(const QString&)> onArgument) const;

private:
    QString SocketPath() const;
    bool HandOver(const QString& argument) const;

    Descriptor mFolder;
};

} // namespace Platform
