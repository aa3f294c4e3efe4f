#pragma once
// The client's identity towards the service and every request address, made from Platform::Deployment::Current().
// Nothing else builds an address. Interface thread only.

#include <QByteArray>
#include <QString>

namespace BusinessLogic::AppConfig {

/// Starts afresh for the current deployment: no signing key, no toast shown.
void Initialize();

QString TamberServerRoot();
QString TamberApiRoot();
QString QovServerRoot();
QString QovUploadServer();
QString PassportServerRoot();
QString PassportKey();
QString PassportRSAPublicKey();
QString PassportTpl();
QString PassportAppId();

QString AppVersion();
int ClientType();
QString Channel();
QString DeviceUid();
QString UserAgent();

QString RootPath();
QString AppPath();
QString DownloadCacheFileSurfix();
qint64 MaxUploadFileCount();
qint64 NonVipUploadFileSize();
qint64 VipUploadFileSize();
qint64 SuperVipUploadFileSize();

/// Whether the user has been told that files have no preview.
bool NotSupportFilePreviewShown();
void SetNotSupportFilePreviewShown(bool shown);

/// The query that names this client. While a user is signed in and the key is known it also carries a signature, so
/// neither it nor an address that holds it belongs in a log.
QString CommonParam();
/// Takes the "uinfo" of a user report; an empty text stops the signing.
void SetCommonParamSignKey(const QString& uinfo);
/// "logid=" and a fresh number.
QString GetRandomLogIdParam();

QString LoginUrl();
QString LoginVerifyCodeUrl();
QString LogoutUrl();
QString ForgetPasswordUrl();
QString RegisterAccountUrl();
QString PassportAutoLoginRedirectUrl();

QString RecycleUrl();
QString FileListUrl();
QString FolderListUrl();
QString GetQuotaUrl();
QString AccountInfoUrl();
QString QueryUserUrl();
QString GetUserHeadUrl();
QString GetReportUserUrl();
QString GetReportDeviceUrl();
QString GetLatestVersionUrl();
QString MoveFilesUrl();
QString RenameFilesUrl();
QString DeleteFilesUrl();
QString CommitUrl();
QString CreateCommitUrl();
QString FileMetaUrl();
QString RapidUploadUrl();
QString PrecreateUrl();

QString GetDumpTimeStampUrl();
QString GetPostDumpUrl();
QString StatisticUrl();

QString LocateDownloadUrl();
QString LocateUploadUrl();
/// These two throw std::invalid_argument for an empty text or a negative number.
QString GetQovDownloadFileAddressUrl(const QString& serverPath);
QString GetSuperfile2UploadAddressUrl(const QString& webRoot, const QString& serverPath, const QString& uploadId,
                                      qint64 blockSequence, qint64 offset);

QString AgreementUri();
QString StoreReviewUri();
/// The feedback page behind an auto-login address; empty when that cannot be made.
QString FeedbackUri();

} // namespace BusinessLogic::AppConfig
