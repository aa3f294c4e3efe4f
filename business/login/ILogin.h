#pragma once

#include "business/login/LoginSubType.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace BusinessLogic::Login {

/// Whose session the program is in.
struct SessionUser
{
    qint64 uid = 0;
    /// The account name when the service gave no display name.
    QString displayName;
};

/// One session: a user from the sign-in to the sign-out.
struct SessionId
{
    qint64 uid = 0;
    int serial = 0;
    /// The sign-out has begun: nothing but the sign-out post may speak for the session any more.
    bool ending = false;

    bool operator==(const SessionId&) const = default;
};

/// Who is signed in, and the ways to change that. The outcomes are published (LoginMessages.h).
class ILogin
{
public:
    virtual ~ILogin() = default;

    /// The call itself throws std::invalid_argument for the invalid sub type or an empty text.
    virtual QCoro::Task<void> LogIn(LoginSubType subType, const QString& accountName, const QString& password) = 0;
    /// The second try, with the code from the image. The call itself throws std::invalid_argument for an empty text.
    virtual QCoro::Task<void> VerifyLogin(const QString& password, const QString& verifyCode) = 0;
    /// An address that signs the user in on the web and then shows `url`. It holds a secret.
    virtual QString GetAutoLoginRedirectUrl(const QString& url) const = 0;
    /// Signs in again with the stored account. The operation fails with std::invalid_argument when there is none, as
    /// after a sign-out; during a sign-out it does nothing.
    virtual QCoro::Task<void> ReLogin() = 0;

    /// These three throw Platform::InvalidOperation unless IsSignedIn.
    virtual QString DisplayName() const = 0;
    virtual QString LoginAccount() const = 0;
    virtual qint64 LoginUid() const = 0;

    /// Ends the session, locally whatever the service says, and also after a failed ReLogin. A sign-in under way no
    /// longer succeeds. Fails with Platform::InvalidOperation when there is no LastKnownUser.
    virtual QCoro::Task<void> Logout() = 0;
    /// Takes over a stored session without asking the service.
    virtual void SetLoginInformation(LoginSubType subType, const QString& accountName, const QString& password,
                                     qint64 uid, const QString& displayName, const QString& vtrax,
                                     const QString& tamberStoken, const QString& qovStoken) = 0;

    /// False also during a ReLogin and after a failed one.
    virtual bool IsSignedIn() const = 0;
    /// The user of the last successful sign-in, until Logout ends; a ReLogin does not take it away.
    virtual std::optional<SessionUser> LastKnownUser() const = 0;
    /// The session of LastKnownUser, `ending` from the moment Logout begins. A ReLogin of that user keeps it.
    virtual std::optional<SessionId> CurrentSession() const = 0;
};

} // namespace BusinessLogic::Login
