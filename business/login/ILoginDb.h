#pragma once

#include "business/login/LoginRecord.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

namespace BusinessLogic::Login {

/// The accounts that signed in on this device, at most five and the newest first, kept in the desktop's keyring.
/// Nothing here fails: without a keyring the accounts are remembered until the process ends.
class ILoginDb
{
public:
    virtual ~ILoginDb() = default;

    /// Until WhenLoaded these two know only the accounts inserted since the start.
    virtual std::optional<LoginRecord> LastLogin() const = 0;
    virtual QList<LoginRecord> Records() const = 0;

    /// A change made before the stored accounts have arrived is applied to them too.
    virtual void InsertOrReplaceRecord(const LoginRecord& record) = 0;
    virtual void DeleteRecord(qint64 uid) = 0;

    /// Ends once the keyring has answered the reading that began at construction.
    virtual QCoro::Task<void> WhenLoaded() = 0;
    /// Ends once the keyring has answered for every change made so far; at once when there is none.
    virtual QCoro::Task<void> WhenSaved() = 0;
};

} // namespace BusinessLogic::Login
