#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace BusinessLogic {

/// The signed-in user's settings: texts by section and key (see SettingIndice), with built-in defaults. Calls take
/// effect in the order in which they are made. They fail with Platform::InvalidOperation before the first
/// SetUserDirName, so a caller first awaits IAppLogicCenter::WhenReady.
class IPersonalSetting
{
public:
    virtual ~IPersonalSetting() = default;

    /// Opens the database in that folder of the private storage. Yields true when it was damaged: it has then been set
    /// aside, and every setting is back to its default in a new one.
    virtual QCoro::Task<bool> SetUserDirName(QString userDirName) = 0;
    /// std::out_of_range for a setting that has neither a value nor a default.
    virtual QCoro::Task<QString> GetString(QString section, QString key) = 0;
    virtual QCoro::Task<void> SetString(QString section, QString key, QString value) = 0;
    /// Forgets every setting. Reads and writes then fail until the next SetUserDirName.
    virtual QCoro::Task<void> Clear() = 0;
};

} // namespace BusinessLogic
