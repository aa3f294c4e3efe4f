#include "business/account/ReportDeviceProcess.h"

#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/Format.h"

namespace BusinessLogic::AppLogicCenter {

using namespace Platform;

QByteArray ReportDeviceProcess::GetHttpPostContent() const
{
    const QString timestamp = QString::number(Common::Utility::GetTimeStamp());
    const QString message =
        Format("{0}{1}{2}{3}", AppConfig::ClientType(), AppConfig::Channel(), AppConfig::DeviceUid(), timestamp);
    try {
        const QString sign = HmacSha1Hex(Deployment::Current().deviceReportKey.toUtf8(), message.toUtf8());
        return ConvertFormUtf8Params({{"sign", sign}, {"timestamp", timestamp}});
    } catch (const CryptoError&) {
        return {};
    }
}

} // namespace BusinessLogic::AppLogicCenter
