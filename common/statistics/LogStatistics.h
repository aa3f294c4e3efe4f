#pragma once

#include "common/statistics/ILogStatistics.h"
#include "common/statistics/StatisticsData.h"
#include "platform/Timer.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

namespace CommonLib::Statistics {

/// The one ILogStatistics of the process. A batch that the service did not take is kept in a file of its own and tried
/// again for up to seven days.
class LogStatistics final : public QObject, public ILogStatistics
{
public:
    ~LogStatistics() override { Uninit(); }

    void Init(const QString& url, const QString& userAgent) override;
    void Uninit();
    void SetAccountInfo(const QString& credential, const QString& userDir) override;

    void AddCountLog0(const QString& op, qint64 count) override;
    void AddCountLog1(const QString& op, const QString& subOp0, qint64 count) override;
    void AddCountLog2(const QString& op, const QString& subOp0, const QString& subOp1, qint64 count) override;
    void AddCountLog3(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                      qint64 count) override;
    void AddCountLog4(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                      const QString& subOp3, qint64 count) override;
    void AddSelfDefineLog(const QString& op, const QString& extraParam) override;

    void SetDelayUploadLogTime(int seconds) override;
    QCoro::Task<void> Commit() override;

private:
    void AddCountLog(QStringList texts, qint64 count);
    void AddLog(const StatisticsData& item);
    /// Returns whether the item became an entry of its own.
    bool Merge(const StatisticsData& item);

    void DoTask();
    void RetryOldestTask();

    void CheckUploadLog();
    void UploadLog();
    QCoro::Task<void> UploadBatch(StatisticsMap batch);
    QCoro::Task<void> UploadLogByTaskId(QString id);
    QCoro::Task<bool> PostLog(StatisticsMap batch, QString id);
    void SaveTask(const StatisticsMap& batch, const QString& id);
    void DeleteTaskById(const QString& id, const QString& userDir);

    QCoro::Task<void> SaveLog2Disk(bool clear);
    QCoro::Task<void> LoadLogFromDisk();
    void CheckDeleteCacheFile();
    /// Whatever needs all the account's counters waits, in order, until those on disk have joined them.
    void WhenLoaded(std::function<void()> action);

    qsizetype mLogSize = 0;
    QString mLogUrl;
    QString mLogUa;
    QString mLogVtrax;
    QString mLogUsrDir;
    bool mInited = false;
    bool mUploadingLog = false;
    QStringList mLstTaskIds;
    Platform::Timer mOneSecondTaskTimer;
    int mDelayTime = -1;
    qint64 mLastTaskTime = 0;
    qint64 mTotalTime = 0;
    StatisticsMap mCacheMap;
    /// The batches on their way to the service that no file holds, by id.
    QMap<QString, StatisticsMap> mUnsavedBatches;
    std::deque<std::function<void()>> mAwaitingLoad;
};

} // namespace CommonLib::Statistics
