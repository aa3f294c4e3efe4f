/*
 * Adds the application's fields to a form, signs it and encodes it as a request body.
 */
#include "business/login/PassportForm.h"

#include "business/RetryBase.h"
#include "business/config/AppConfig.h"
#include "platform/Crypto.h"

namespace BusinessLogic::Login::PassportForm {

QByteArray Sign(QMap<QString, QString> fields)
{
    fields.insert({{"appid", AppConfig::PassportAppId()}, {"crypttype", "1"}, {"tpl", AppConfig::PassportTpl()}});

    QString signedText;
    QByteArray body;
    // QMap yields the keys sorted, so both texts share one order. The signature covers the raw
    // values, while the body holds the converted ones.
    for (const auto& [key, value] : fields.asKeyValueRange()) {
        signedText += key + '=' + value + '&';
        body += RetryBase::ConvertFormUtf8Param(key, value) + '&';
    }
    signedText += "sign_key=" + AppConfig::PassportKey();
    return body + RetryBase::ConvertFormUtf8Param("sig", Platform::Md5Hex(signedText.toUtf8()));
}

} // namespace BusinessLogic::Login::PassportForm
