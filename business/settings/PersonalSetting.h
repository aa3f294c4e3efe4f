#pragma once

#include "business/settings/IPersonalSetting.h"
#include "platform/Database.h"

namespace BusinessLogic {

/// The personal settings, in a SQLite file in the user's folder.
class PersonalSetting final : public IPersonalSetting
{
public:
    QCoro::Task<bool> SetUserDirName(QString userDirName) override;
    QCoro::Task<QString> GetString(QString section, QString key) override;
    QCoro::Task<void> SetString(QString section, QString key, QString value) override;
    QCoro::Task<void> Clear() override;

private:
    Platform::Database mAsyncConnection;
};

} // namespace BusinessLogic
