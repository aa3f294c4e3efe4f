#pragma once

#include "business/account/AccountRequest.h"

#include <QList>

namespace BusinessLogic::AppLogicCenter {

struct UserInfoItem
{
    qint64 uk = 0;
    QString avatarUrl;

    static void JsonMembers(auto& self, auto member)
    {
        member("avatar_url", self.avatarUrl);
        member("uk", self.uk);
    }
};

struct GetUserHeadResult : ResultBase
{
    qint64 requestId = 0;
    QList<UserInfoItem> records;

    /// The address in the last record of that account key; empty for the key 0.
    QString AvatarUrlOf(qint64 uk) const;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("records", self.records);
        member("request_id", self.requestId);
    }
};

/// Asks for the address of an account's avatar.
class GetUserHeadProcessor final : public AccountRequest
{
public:
    /// With the account key 0 the request first asks for the signed-in user's.
    void Init(const QString& url, qint64 uk);
    QCoro::Task<GetUserHeadResult> GetUserHead();

private:
    QString GetLoggerTag() const override { return "GetUserHeadProcessor"; }
    QByteArray GetHttpPostContent() const override;

    qint64 mUk = 0;
};

} // namespace BusinessLogic::AppLogicCenter
