#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace CommonLib::Statistics {

/// Counts what the user does, keeps the counts for each account in private storage, and uploads them in batches.
/// A blank text or a count below 1 is a std::invalid_argument.
class ILogStatistics
{
public:
    virtual ~ILogStatistics() = default;

    virtual void Init(const QString& url, const QString& userAgent) = 0;
    /// Two empty texts stand for nobody.
    virtual void SetAccountInfo(const QString& credential, const QString& userDir) = 0;

    virtual void AddCountLog0(const QString& op, qint64 count) = 0;
    virtual void AddCountLog1(const QString& op, const QString& subOp0, qint64 count) = 0;
    virtual void AddCountLog2(const QString& op, const QString& subOp0, const QString& subOp1, qint64 count) = 0;
    virtual void AddCountLog3(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                              qint64 count) = 0;
    virtual void AddCountLog4(const QString& op, const QString& subOp0, const QString& subOp1, const QString& subOp2,
                              const QString& subOp3, qint64 count) = 0;
    /// A free-form entry, which is never merged with another.
    virtual void AddSelfDefineLog(const QString& op, const QString& extraParam) = 0;

    /// Asks for an upload: at once for 0, else within that time.
    virtual void SetDelayUploadLogTime(int seconds) = 0;
    /// Saves what is not uploaded yet.
    virtual QCoro::Task<void> Commit() = 0;
};

namespace LogStatisticsFactory {
std::shared_ptr<ILogStatistics> CreateLogStatistics();
}

} // namespace CommonLib::Statistics
