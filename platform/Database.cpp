#include "platform/Database.h"

#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <QDateTime>

namespace Platform {
namespace {

// The journal goes first: SQLite must never pair it with the new file. A rollback journal is never left to move: the
// first read of the damaged file has already played it back or removed it.
constexpr const char* COMPANIONS[] = {"-wal", "-shm", ""};

bool IsTaken(const QString& path)
{
    for (const char* companion : COMPANIONS) {
        if (FileSystem::Exists(path + companion))
            return true;
    }
    return false;
}

QString DamagedName(const QString& path)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(Clock::Current().UnixSeconds());
    const QString name = path + ".damaged-" + now.toString("yyyyMMdd-HHmmss");
    QString free = name;
    for (int number = 2; IsTaken(free); ++number)
        free = name + '-' + QString::number(number);
    return free;
}

QString SetAside(const QString& path)
{
    const QString damagedName = DamagedName(path);
    for (const char* companion : COMPANIONS) {
        if (FileSystem::Exists(path + companion))
            FileSystem::Rename(path + companion, damagedName + companion);
    }
    return damagedName;
}

} // namespace

std::optional<QString> Database::Connect(const QString& path, const EnsureSchema& ensureSchema)
{
    try {
        ConnectAndEnsureSchema(path, ensureSchema);
        return std::nullopt;
    } catch (const DatabaseError& failure) {
        if (!failure.IsDamage())
            throw;
    }
    mConnection.reset();
    QString damagedName = SetAside(path);
    ConnectAndEnsureSchema(path, ensureSchema);
    return damagedName;
}

void Database::ConnectAndEnsureSchema(const QString& path, const EnsureSchema& ensureSchema)
{
    mConnection.emplace(path);
    ensureSchema(*mConnection);
}

} // namespace Platform
