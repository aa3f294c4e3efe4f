#include "business/account/AccountRequest.h"

#include "business/config/AppConfig.h"

#include <stdexcept>

namespace BusinessLogic::AppLogicCenter {

void AccountRequest::Init(const QString& url)
{
    if (url.isEmpty())
        throw std::invalid_argument("The address is empty.");
    mUrl = url;
}

QString AccountRequest::GetRequestUrl() const
{
    return mUrl + '&' + AppConfig::GetRandomLogIdParam();
}

} // namespace BusinessLogic::AppLogicCenter
