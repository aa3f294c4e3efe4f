// The addresses of AppConfig that are a template and nothing more.

#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "platform/Deployment.h"
#include "platform/Format.h"

#include <stdexcept>

namespace BusinessLogic::AppConfig {

using Platform::Deployment;
using Platform::Format;

namespace {

QString MainServiceUrl(const QString& pattern)
{
    return Format(pattern, TamberServerRoot(), CommonParam());
}

QString StorageServiceUrl(const QString& pattern)
{
    return Format(pattern, QovServerRoot(), Deployment::Current().qovAppId, CommonParam());
}

QString Encoded(const QString& value)
{
    return QString::fromLatin1(Common::Utility::UrlEncode(value));
}

} // namespace

QString LoginUrl()
{
    return Format("{0}v2/sapi/login", PassportServerRoot());
}

QString LoginVerifyCodeUrl()
{
    return Format("{0}cgi-bin/genimage", PassportServerRoot());
}

QString LogoutUrl()
{
    return Format("{0}sapi/logout", PassportServerRoot());
}

QString ForgetPasswordUrl()
{
    return Format("{0}?getpass_index", PassportServerRoot());
}

QString RegisterAccountUrl()
{
    return Format("{0}v2/?reg", PassportServerRoot());
}

QString PassportAutoLoginRedirectUrl()
{
    return Format("{0}logm", PassportServerRoot());
}

QString RecycleUrl()
{
    return Format("{0}disk/recyclebin", TamberServerRoot());
}

QString FileListUrl()
{
    return MainServiceUrl("{0}api/list?web=1&showempty=0&{1}");
}

QString FolderListUrl()
{
    return MainServiceUrl("{0}api/list?folder=1&order=time&desc=1&web=1&showempty=0&{1}");
}

QString GetQuotaUrl()
{
    return MainServiceUrl("{0}api/quota?{1}");
}

QString AccountInfoUrl()
{
    return MainServiceUrl("{0}api/account/uinfo?{1}");
}

QString QueryUserUrl()
{
    return MainServiceUrl("{0}rest/2.0/membership/user?method=query&{1}");
}

QString GetUserHeadUrl()
{
    return MainServiceUrl("{0}api/user/getinfo?{1}");
}

QString GetReportUserUrl()
{
    return MainServiceUrl("{0}api/report/user?{1}");
}

QString GetReportDeviceUrl()
{
    return MainServiceUrl("{0}api/report/device?{1}");
}

QString MoveFilesUrl()
{
    return MainServiceUrl("{0}api/filemanager?opera=move&{1}");
}

QString RenameFilesUrl()
{
    return MainServiceUrl("{0}api/filemanager?opera=rename&{1}");
}

QString DeleteFilesUrl()
{
    return MainServiceUrl("{0}api/filemanager?opera=delete&{1}");
}

QString CommitUrl()
{
    return MainServiceUrl("{0}api/create?a=commit&{1}");
}

QString CreateCommitUrl()
{
    return CommitUrl();
}

QString FileMetaUrl()
{
    return MainServiceUrl("{0}api/filemetas?blocks=0&{1}");
}

// The service expects the parameters of these two in the path: there is no "?".
QString RapidUploadUrl()
{
    return MainServiceUrl("{0}api/rapidupload&{1}");
}

QString PrecreateUrl()
{
    return MainServiceUrl("{0}api/precreate&{1}");
}

QString GetDumpTimeStampUrl()
{
    return Format("{0}rest/2.0/tamber/dumptimestamp?method=get&{1}", TamberApiRoot(), CommonParam());
}

QString GetPostDumpUrl()
{
    return Format("{0}rest/2.0/tamber/dump?method=set", TamberApiRoot());
}

QString StatisticUrl()
{
    return Format("{0}statistics?{1}&ver=1", Deployment::Current().tamberStatisticRoot, CommonParam());
}

QString LocateDownloadUrl()
{
    return StorageServiceUrl("{0}rest/2.0/qov/file?app_id={1}&method=locatedownload"
                             "&check_blue=1&es=1&esl=1&ver=4.0&dtype=1&err_ver=1.0&{2}");
}

QString LocateUploadUrl()
{
    return StorageServiceUrl("{0}rest/2.0/qov/file?app_id={1}&method=locateupload&esl=1&{2}");
}

QString GetQovDownloadFileAddressUrl(const QString& serverPath)
{
    if (serverPath.isEmpty())
        throw std::invalid_argument("The cloud path is empty.");
    return Format("{0}rest/2.0/qov/file?app_id={1}&method=download&check_blue=1&ec=1&path={2}&err_ver=1.0",
                  QovServerRoot(), Deployment::Current().qovAppId, Encoded(serverPath));
}

QString GetSuperfile2UploadAddressUrl(const QString& webRoot, const QString& serverPath, const QString& uploadId,
                                      qint64 blockSequence, qint64 offset)
{
    if (webRoot.isEmpty() || serverPath.isEmpty() || uploadId.isEmpty() || blockSequence < 0 || offset < 0)
        throw std::invalid_argument("A part of the block's address is empty or negative.");
    return Format(
        "{0}rest/2.0/qov/superfile2?app_id={1}&method=upload&path={2}&uploadid={3}&partseq={4}&partoffset={5}", webRoot,
        Deployment::Current().qovAppId, Encoded(serverPath), Encoded(uploadId), blockSequence, offset);
}

QString AgreementUri()
{
    return Deployment::Current().agreementUrl;
}

QString StoreReviewUri()
{
    return Format("ms-windows-store://review/?ProductId={0}", Deployment::Current().winStoreProductId);
}

} // namespace BusinessLogic::AppConfig
