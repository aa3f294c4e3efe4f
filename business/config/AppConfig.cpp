#include "business/config/AppConfig.h"

#include "business/Utility.h"
#include "business/login/ILogin.h"
#include "common/http/IHttpEngine.h"
#include "common/log/Logger.h"
#include "common/utility/RC4Crypt.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/DeviceIdentity.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"

#include <QRandomGenerator>

#include <limits>

namespace BusinessLogic::AppConfig {

using namespace Platform;

namespace {

constexpr const char* TAG = "AppConfig";
constexpr const char* mPassportTpl = "tamber";
constexpr const char* mPassportAppId = "1";
constexpr int mClientType = 20;
constexpr const char* mChannel = "00000000";
constexpr qint64 UPLOAD_FILE_SIZE_LIMIT = qint64{4} << 30;

QString mCommonSignKey;
bool mNotSupportFilePreviewShown = false;

QString DeviceModel()
{
    return DeviceIdentity::Current().manufacturer + '.' + DeviceIdentity::Current().productName;
}

QString ClientQuery(const QString& channel)
{
    using Common::Utility::EscapeDataString;
    return Format("clienttype={0}&devuid={1}&channel={2}&version={3}", ClientType(), EscapeDataString(DeviceUid()),
                  EscapeDataString(channel), EscapeDataString(AppVersion()));
}

QString SessionCookie()
{
    const auto engine = ServiceLocator::Find<CommonLib::Http::IHttpEngine>();
    return engine ? engine->GetGlobalCookieValue().value_or(QString()) : QString();
}

QString GetSha1(const QByteArray& bytes)
{
    try {
        return Sha1Hex(bytes);
    } catch (const CryptoError& failure) {
        CommonLib::Logger::E(TAG, failure);
        return {};
    }
}

QString Signature()
{
    const auto login = ServiceLocator::Find<Login::ILogin>();
    const QString cookie = SessionCookie();
    if (mCommonSignKey.isEmpty() || !login || !login->IsSignedIn() || cookie.isEmpty())
        return {};

    const qint64 time = Common::Utility::GetTimeStamp();
    const QString signedText =
        Format("{0}{1}{2}{3}", GetSha1(cookie.toUtf8()), login->LoginUid(), mCommonSignKey, time);
    return Format("&rand={0}&time={1}", GetSha1(signedText.toUtf8()), time);
}

} // namespace

void Initialize()
{
    mCommonSignKey.clear();
    mNotSupportFilePreviewShown = false;
}

QString TamberServerRoot()
{
    return Deployment::Current().tamberServerRoot;
}

QString TamberApiRoot()
{
    return Deployment::Current().tamberApiRoot;
}

QString QovServerRoot()
{
    return Deployment::Current().qovServerRoot;
}

QString QovUploadServer()
{
    return Deployment::Current().qovUploadServer;
}

QString PassportServerRoot()
{
    return Deployment::Current().passportServerRoot;
}

QString PassportKey()
{
    return Deployment::Current().passportKey;
}

QString PassportRSAPublicKey()
{
    return Deployment::Current().passportRsaPublicKey;
}

QString PassportTpl()
{
    return mPassportTpl;
}

QString PassportAppId()
{
    return mPassportAppId;
}

QString AppVersion()
{
    return DeviceIdentity::Current().packageVersion;
}

int ClientType()
{
    return mClientType;
}

QString Channel()
{
    return mChannel;
}

QString DeviceUid()
{
    try {
        return Md5Hex(DeviceIdentity::Current().id);
    } catch (const CryptoError& failure) {
        CommonLib::Logger::E(TAG, failure);
        return {};
    }
}

QString UserAgent()
{
    const DeviceIdentity& device = DeviceIdentity::Current();
    return Format("(tamber;{0};{1};{2};{3};Win10UwpKelpaNuve)", AppVersion(), DeviceModel(),
                  Format("Windows-{0}.{1}", device.deviceFamily, device.architecture), device.systemVersion);
}

QString RootPath()
{
    return "/";
}

QString AppPath()
{
    return "/apps";
}

QString DownloadCacheFileSurfix()
{
    return ".kelpanuveapp.downloading";
}

qint64 MaxUploadFileCount()
{
    return 900;
}

qint64 NonVipUploadFileSize()
{
    return UPLOAD_FILE_SIZE_LIMIT;
}

qint64 VipUploadFileSize()
{
    return UPLOAD_FILE_SIZE_LIMIT;
}

qint64 SuperVipUploadFileSize()
{
    return UPLOAD_FILE_SIZE_LIMIT;
}

bool NotSupportFilePreviewShown()
{
    return mNotSupportFilePreviewShown;
}

void SetNotSupportFilePreviewShown(bool shown)
{
    mNotSupportFilePreviewShown = shown;
}

QString CommonParam()
{
    return ClientQuery(Channel()) + Signature();
}

void SetCommonParamSignKey(const QString& uinfo)
{
    if (uinfo.isEmpty()) {
        mCommonSignKey.clear();
        return;
    }
    // The report's reply may arrive during a re-login, when LoginUid has no answer.
    const auto login = ServiceLocator::Find<Login::ILogin>();
    if (const auto user = login ? login->LastKnownUser() : std::nullopt) {
        const QByteArray enciphered = QByteArray::fromBase64(uinfo.toLatin1());
        mCommonSignKey =
            QString::fromUtf8(CommonLib::Utility::RC4Crypt::Encrypt(enciphered, QString::number(user->uid)));
    }
}

QString GetRandomLogIdParam()
{
    return Format("logid={0}{1}", Clock::Current().LocalTicks(),
                  QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
}

QString GetLatestVersionUrl()
{
    const QString channel = Format("UWP_{0}_{1}_PC-TAMBER-UWP_{2}", DeviceIdentity::Current().systemVersion,
                                   DeviceModel().replace('_', '.'), Channel());
    return Format("{0}api/version/getlatestversion?{1}", TamberServerRoot(), ClientQuery(channel));
}

QString FeedbackUri()
{
    try {
        return ServiceLocator::Get<Login::ILogin>()->GetAutoLoginRedirectUrl(Deployment::Current().feedbackUrl);
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
        return {};
    }
}

} // namespace BusinessLogic::AppConfig
