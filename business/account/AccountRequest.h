#pragma once

#include "business/RetryBase.h"

namespace BusinessLogic::AppLogicCenter {

/// What the account queries and the reports share: every attempt has a log id of its own, and the body is empty unless
/// the request says otherwise.
class AccountRequest : public RetryBase
{
public:
    void Init(const QString& url);

private:
    QString GetRequestUrl() const override;
    QByteArray GetHttpPostContent() const override { return {}; }

    QString mUrl;
};

} // namespace BusinessLogic::AppLogicCenter
