#include "app/BugReport.h"

#include "app/Utility.h"
#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "common/http/IHttpEngine.h"
#include "common/http/ReportPost.h"
#include "platform/Async.h"
#include "platform/CrashLog.h"
#include "platform/Crypto.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/Gzip.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

namespace KelpaNuve::BugReport {

using namespace BusinessLogic;
using namespace CommonLib;
using namespace Platform;

namespace {

constexpr char CRASH_FILENAME[] = "CrashLog.txt";
constexpr int DEVICE_TYPE = 12;
constexpr qsizetype SIGNED_BYTE_COUNT = 512;
constexpr qsizetype DEVICE_ID_MAX_LENGTH = 64;

struct GetDumpServerTimeResult
{
    qint64 dumpTimeStamp = 0;
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member)
    {
        member("dumptimestamp", self.dumpTimeStamp);
        member("request_id", self.requestId);
    }
};

struct PostDumpFileResult
{
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member) { member("request_id", self.requestId); }
};

void SafeDeleteFile(const QString& path)
{
    try {
        FileSystem::Remove(path);
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): the next sign-in tries again
    }
}

QByteArray TakeCrashLog(const QString& path)
{
    QByteArray text;
    try {
        text = FileSystem::ReadAll(path);
    } catch (const FileError& failure) {
        if (failure.IsNotFound())
            return {};
    }
    SafeDeleteFile(path);
    return text;
}

QString DeviceId()
{
    return AppConfig::DeviceUid().left(DEVICE_ID_MAX_LENGTH);
}

/// 0 when the service does not tell.
QCoro::Task<qint64> GetServerTime()
{
    try {
        const QString url = AppConfig::GetDumpTimeStampUrl() + '&' + AppConfig::GetRandomLogIdParam();
        qint64 requestId = 0;
        auto request = ServiceLocator::Get<Http::IHttpEngine>()->PostAsync(url, {}, {}, {}, requestId);
        const Http::IHttpEngine::Result reply = co_await request;
        co_return Common::Utility::JsonParse<GetDumpServerTimeResult>(co_await reply->Content()).dumpTimeStamp;
    } catch (const std::exception&) {
        co_return 0;
    }
}

QString GetMd5(const QByteArray& bytes)
{
    return Md5Hex(bytes);
}

QString GetSign(const QByteArray& dump, qint64 time)
{
    return GetMd5(
        Format("{0}^{1}^{2}^{3}", GetMd5(dump.left(SIGNED_BYTE_COUNT)), DeviceId(), DEVICE_TYPE, time).toUtf8());
}

QCoro::Task<void> PostDmpFile(QByteArray dump, qint64 time, QString sign)
{
    const QString url =
        Format("{0}&device_id={1}&device_type={2}&time={3}&sign={4}&version={5}&{6}", AppConfig::GetPostDumpUrl(),
               DeviceId(), DEVICE_TYPE, time, sign, AppConfig::AppVersion(), AppConfig::GetRandomLogIdParam());
    Common::Utility::JsonParse<PostDumpFileResult>(
        co_await ReportPost::Send(url, AppConfig::UserAgent(), ReportPost::Body("file", "filename", dump)));
}

QCoro::Task<void> UploadDmpFile(QByteArray text)
{
    try {
        const QByteArray dump = co_await InBackground([&text] { return Gzip(text); });
        const qint64 serverTime = co_await GetServerTime();
        const qint64 time = serverTime != 0 ? serverTime : Utility::GetTimeStamp();
        co_await PostDmpFile(dump, time, GetSign(dump, time));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a dump that cannot be sent is lost
    }
}

} // namespace

void ReportUnhandledFailures()
{
    CrashLog::RecordFatalFailures(PrivateStorage::PathOf(CRASH_FILENAME));
}

void ReportException(const std::exception& failure, const QString& extra)
{
    CrashLog::Append(PrivateStorage::PathOf(CRASH_FILENAME), extra, QString::fromUtf8(failure.what()));
}

QCoro::Task<void> CheckReportPreviousException()
{
    const QString path = PrivateStorage::PathOf(CRASH_FILENAME);
    const QByteArray text = co_await InBackground([path] { return TakeCrashLog(path); });
    if (text.isEmpty())
        co_return;

    Spawn(UploadDmpFile(text));
    co_await InBackground([path] { SafeDeleteFile(path); });
}

} // namespace KelpaNuve::BugReport
