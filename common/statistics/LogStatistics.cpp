#include "common/statistics/LogStatistics.h"

#include "common/log/Logger.h"
#include "common/statistics/StatFile.h"
#include "common/statistics/StatJson.h"
#include "common/statistics/StatProtocol.h"
#include "common/statistics/StatUpload.h"
#include "common/utility/Text.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace CommonLib::Statistics {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using Utility::IsBlank;

constexpr const char* TAG = "LogStatistics";
constexpr const char* LOG_FILE_NAME = "localdata.dat";
constexpr qint64 MAX_FILE_SIZE = 1048576;
constexpr qsizetype MAX_LOG_TASK_COUNT = 5;

constexpr qsizetype TASK_NAME_LENGTH = 15;
constexpr qint64 RETRY_INTERVAL_SECONDS = 60;
constexpr qint64 MAX_TASK_AGE_SECONDS = 604800;
constexpr qint64 TICKS_BETWEEN_SAVES = 600;

// The seconds and milliseconds since 1970, then 32 random hexadecimal digits.
QString GetUploadingId()
{
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Current().Now().time_since_epoch());
    return QString::number(now.count()) + QUuid::createUuid().toString(QUuid::Id128);
}

bool IsTaskId(const QString& id)
{
    return id.size() > TASK_NAME_LENGTH;
}

QString TaskFileName(const QString& id)
{
    return Format("{0}.dat", id.left(TASK_NAME_LENGTH));
}

// StatFile logs its own failures, and nothing here could do more about them.
QCoro::Task<void> IgnoringResult(QCoro::Task<bool> fileOperation)
{
    co_await fileOperation;
}

} // namespace

std::shared_ptr<ILogStatistics> LogStatisticsFactory::CreateLogStatistics()
{
    return std::make_shared<LogStatistics>();
}

void LogStatistics::Init(const QString& url, const QString& userAgent)
{
    mLogUrl = url;
    mLogUa = userAgent;
    Spawn(LoadLogFromDisk());
    mOneSecondTaskTimer.Start(0ms, 1000ms, [this] { DoTask(); });
}

void LogStatistics::Uninit()
{
    mOneSecondTaskTimer.Stop();
    if (mInited)
        Spawn(SaveLog2Disk(true));
    mInited = false;
    mDelayTime = -1;
    mLastTaskTime = 0;
    mTotalTime = 0;
}

void LogStatistics::SetAccountInfo(const QString& credential, const QString& userDir)
{
    WhenLoaded([this, credential, userDir] {
        const bool signedInOrOut = credential.isEmpty() != mLogVtrax.isEmpty();
        if (signedInOrOut)
            Spawn(SaveLog2Disk(true));
        mLogVtrax = credential;
        mLogUsrDir = userDir;
        if (signedInOrOut)
            Spawn(LoadLogFromDisk());
    });
}

void LogStatistics::AddCountLog0(const QString& op, qint64 count)
{
    AddCountLog({op}, count);
}

void LogStatistics::AddCountLog1(const QString& op, const QString& subOp0, qint64 count)
{
    AddCountLog({op, subOp0}, count);
}

void LogStatistics::AddCountLog2(const QString& op, const QString& subOp0, const QString& subOp1, qint64 count)
{
    AddCountLog({op, subOp0, subOp1}, count);
}

void LogStatistics::AddCountLog3(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                                 qint64 count)
{
    AddCountLog({op, subOp0, subOp1, subOp2}, count);
}

void LogStatistics::AddCountLog4(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                                 const QString& subOp3, qint64 count)
{
    AddCountLog({op, subOp0, subOp1, subOp2, subOp3}, count);
}

void LogStatistics::AddSelfDefineLog(const QString& op, const QString& extraParam)
{
    if (IsBlank(op) || IsBlank(extraParam))
        throw std::invalid_argument("A statistics entry needs an op and a parameter.");
    AddLog({.op = op, .extraParam = extraParam});
}

void LogStatistics::SetDelayUploadLogTime(int seconds)
{
    if (seconds == 0) {
        mDelayTime = -1;
        UploadLog();
    } else if (seconds > 0 && (mDelayTime == -1 || seconds < mDelayTime)) {
        mDelayTime = seconds;
    }
}

QCoro::Task<void> LogStatistics::Commit()
{
    while (!mInited) {
        Promise<> loaded;
        QCoro::Task<void> waiting = loaded.Wait();
        WhenLoaded([promise = std::move(loaded)] { promise.Resolve(); });
        co_await WhileAlive(this, std::move(waiting));
    }
    co_await SaveLog2Disk(false);
}

void LogStatistics::AddCountLog(QStringList texts, qint64 count)
{
    if (count <= 0 || std::ranges::any_of(texts, IsBlank))
        throw std::invalid_argument("A counter needs its names and a count above 0.");
    AddLog({.op = texts.value(0),
            .other0 = texts.value(1),
            .other1 = texts.value(2),
            .other2 = texts.value(3),
            .other3 = texts.value(4),
            .count = count});
}

void LogStatistics::AddLog(const StatisticsData& item)
{
    if (mLogSize > MAX_FILE_SIZE) {
        Logger::D(TAG, "超过缓存大小限制，直接丢弃");
        return;
    }
    if (Merge(item))
        mLogSize += EstimateProtocolSize(item);
    CheckUploadLog();
}

bool LogStatistics::Merge(const StatisticsData& item)
{
    QList<StatisticsData>& items = mCacheMap[item.op];
    for (StatisticsData& existing : items) {
        if (IsSameCounter(existing, item)) {
            existing.count += item.count;
            return false;
        }
    }
    items.append(item);
    return true;
}

void LogStatistics::DoTask()
{
    ++mTotalTime;
    if (mDelayTime == 0) {
        SetDelayUploadLogTime(0);
        return;
    }
    if (mDelayTime > 0)
        --mDelayTime;

    RetryOldestTask();

    if (mTotalTime % TICKS_BETWEEN_SAVES == 0) {
        mTotalTime = 0;
        Spawn(Commit());
    }
}

void LogStatistics::RetryOldestTask()
{
    const qint64 now = Clock::Current().UnixSeconds();
    if (mLstTaskIds.isEmpty() || now - mLastTaskTime <= RETRY_INTERVAL_SECONDS)
        return;

    // An id that holds no time reads as ancient, so it cannot block the ones behind it.
    const QString id = mLstTaskIds.first();
    const qint64 created = id.left(QString::number(now).size()).toLongLong();
    if (now - created > MAX_TASK_AGE_SECONDS) {
        DeleteTaskById(id, mLogUsrDir);
    } else {
        mLastTaskTime = now;
        Spawn(UploadLogByTaskId(id));
    }
}

void LogStatistics::CheckUploadLog()
{
    if (mLogSize >= MAX_FILE_SIZE)
        UploadLog();
}

void LogStatistics::UploadLog()
{
    WhenLoaded([this] {
        mLogSize = 0;
        if (!mCacheMap.isEmpty())
            Spawn(UploadBatch(std::exchange(mCacheMap, {})));
    });
}

QCoro::Task<void> LogStatistics::UploadBatch(StatisticsMap batch)
{
    // Now rather than after the upload, by when the file may hold newer counters or be another account's.
    CheckDeleteCacheFile();

    const QString id = GetUploadingId();
    const QString userDir = mLogUsrDir;
    mUnsavedBatches.insert(id, batch);
    const bool accepted = co_await PostLog(batch, id);
    const bool unsaved = mUnsavedBatches.remove(id) > 0;
    if (accepted)
        DeleteTaskById(id, userDir);
    else if (unsaved)
        SaveTask(batch, id);
}

QCoro::Task<void> LogStatistics::UploadLogByTaskId(QString id)
{
    const QString userDir = mLogUsrDir;
    if (!co_await WhileAlive(this, StatFile::Instance().IsFileExists(userDir, TaskFileName(id)))) {
        DeleteTaskById(id, userDir);
        co_return;
    }
    const QString text = co_await WhileAlive(this, StatFile::Instance().ReadFromFile(userDir, TaskFileName(id)));
    if (text.isEmpty())
        co_return;
    const StatisticsFile file = StatJson::ParserStatisticsFromJSON(text);
    if (file.statistics && co_await PostLog(StatJson::BuildDictionaryWithObjects(*file.statistics), id))
        DeleteTaskById(id, userDir);
}

QCoro::Task<bool> LogStatistics::PostLog(StatisticsMap batch, QString id)
{
    const QString content = BuildProtocolContent(batch);
    if (IsBlank(content) || mUploadingLog)
        co_return false;

    mUploadingLog = true;
    const bool accepted =
        co_await WhileAlive(this, StatUpload::UploadStatistics(Format("{0}&id={1}", mLogUrl, id), mLogUa, content));
    mUploadingLog = false;
    co_return accepted;
}

void LogStatistics::SaveTask(const StatisticsMap& batch, const QString& id)
{
    const QString json = StatJson::BuildJsonStrWithObjects(batch, {});
    Spawn(IgnoringResult(StatFile::Instance().WriteJSONToFile(mLogUsrDir, TaskFileName(id), json)));
    if (!mLstTaskIds.contains(id, Qt::CaseInsensitive))
        mLstTaskIds.append(id);
    if (mLstTaskIds.size() > MAX_LOG_TASK_COUNT)
        DeleteTaskById(mLstTaskIds.takeFirst(), mLogUsrDir);
}

void LogStatistics::DeleteTaskById(const QString& id, const QString& userDir)
{
    mLstTaskIds.removeIf([&](const QString& other) { return other.compare(id, Qt::CaseInsensitive) == 0; });
    Spawn(IgnoringResult(StatFile::Instance().RemoveFile(userDir, TaskFileName(id))));
}

QCoro::Task<void> LogStatistics::SaveLog2Disk(bool clear)
{
    // The program or the session may end before the service has answered for these.
    for (const QString& id : mUnsavedBatches.keys())
        SaveTask(mUnsavedBatches.take(id), id);

    const QString json = StatJson::BuildJsonStrWithObjects(mCacheMap, mLstTaskIds);
    if (clear) {
        mCacheMap.clear();
        mLstTaskIds.clear();
        mLogSize = 0;
    }
    return IgnoringResult(StatFile::Instance().WriteJSONToFile(mLogUsrDir, LOG_FILE_NAME, json));
}

QCoro::Task<void> LogStatistics::LoadLogFromDisk()
{
    mInited = false;
    const QString text = co_await WhileAlive(this, StatFile::Instance().ReadFromFile(mLogUsrDir, LOG_FILE_NAME));
    CheckDeleteCacheFile();

    const StatisticsFile file = text.isEmpty() ? StatisticsFile() : StatJson::ParserStatisticsFromJSON(text);
    if (file.taskIds) {
        mLstTaskIds = *file.taskIds;
        mLstTaskIds.removeIf(std::not_fn(IsTaskId));
    }
    if (file.statistics) {
        for (const StatisticsData& item : *file.statistics) {
            if (!item.op.isEmpty())
                Merge(item);
        }
        mLogSize += text.size();
    }

    mInited = true;
    CheckUploadLog();
    while (mInited && !mAwaitingLoad.empty()) {
        const std::function<void()> action = std::move(mAwaitingLoad.front());
        mAwaitingLoad.pop_front();
        action();
    }
}

void LogStatistics::CheckDeleteCacheFile()
{
    Spawn(IgnoringResult(StatFile::Instance().RemoveFile(mLogUsrDir, LOG_FILE_NAME)));
}

void LogStatistics::WhenLoaded(std::function<void()> action)
{
    if (mInited)
        action();
    else
        mAwaitingLoad.push_back(std::move(action));
}

} // namespace CommonLib::Statistics
