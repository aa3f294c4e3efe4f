/*
 * Describes one account as the login store keeps it. From turns the message of a finished sign-in
 * into a record, and JsonMembers names the fields for the stored JSON.
 */
#pragma once

#include "business/login/LoginMessages.h"

#include <QString>

namespace BusinessLogic::Login {

/// One saved account.
struct LoginRecord
{
    /// A LoginSubType.
    int SubType = 0;
    QString Name;
    QString Password;
    qint64 Uid = 0;
    QString DisplayName;
    QString Vtrax;
    QString TamberStoken;
    QString QovStoken;

    // Leaves out ErrorCode, so a record does not tell whether the sign-in succeeded; the caller
    // has to check that first.
    static LoginRecord From(const LoginEndMessage& message)
    {
        return {.SubType = static_cast<int>(message.LoginSubType),
                .Name = message.AccountName,
                .Password = message.Password,
                .Uid = message.Uid,
                .DisplayName = message.DisplayName,
                .Vtrax = message.VTRAX,
                .TamberStoken = message.TamberStoken,
                .QovStoken = message.QovStoken};
    }

    bool operator==(const LoginRecord&) const = default;

    static void JsonMembers(auto& self, auto member)
    {
        // These names are the stored format: after renaming one, accounts already saved no longer
        // match it.
        member("DisplayName", self.DisplayName);
        member("Name", self.Name);
        member("Password", self.Password);
        member("QovStoken", self.QovStoken);
        member("SubType", self.SubType);
        member("TamberStoken", self.TamberStoken);
        member("Uid", self.Uid);
        member("Vtrax", self.Vtrax);
    }
};

} // namespace BusinessLogic::Login
