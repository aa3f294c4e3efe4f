#pragma once
// Secrets in the desktop's keyring. Calls take effect in the order in which they are made. Without a keyring they fail:
// nothing is ever stored elsewhere.

#include <QCoro/QCoroTask>
#include <QString>

#include <stdexcept>

namespace Platform::CredentialVault {

/// No keyring answered, it refused, or it has no such credential.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QCoro::Task<QString> Retrieve(const QString& resource, const QString& user);
/// Replaces an existing credential of the same resource and user.
QCoro::Task<void> Add(const QString& resource, const QString& user, const QString& password);
QCoro::Task<void> Remove(const QString& resource, const QString& user);

} // namespace Platform::CredentialVault
