#pragma once

#include "business/transfer/RateMeasure.h"
#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/download/DownloadCacheWriter.h"
#include "business/transfer/download/DownloadDataChannel.h"
#include "business/transfer/download/DownloadUrlPool.h"
#include "business/transfer/download/Wakeup.h"

#include <functional>
#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Feeds the writer with the bytes that the file still lacks: one request at a time, each on the best link left.
/// Its owner keeps it until Fetch has ended, and stops it before letting go.
class DownloadFetcher
{
public:
    DownloadFetcher(std::shared_ptr<const DownloadCmd> cmd, DownloadCacheWriter& writer, RateMeasure& rateMeasure);
    Q_DISABLE_COPY_MOVE(DownloadFetcher)

    /// Ends when the reply that brought the last byte has ended, or at Stop.
    QCoro::Task<void> Fetch();
    void Stop();

    /// Bytes received, those of earlier runs included.
    qint64 TransSize() const { return mTransSize; }
    /// Whether the file is put together from several replies, between which the cloud file may have changed.
    bool NeedFinalCheckFileMeta() const { return mNeedFinalCheckFileMeta; }

    /// The file cannot be fetched. The receiver must call Stop.
    std::function<void(int errNo)> OnErrorEvent;
    /// Nothing vouches for what was written: it may be, say, a proxy's error page. The receiver must take the writer
    /// back to 0.
    std::function<QCoro::Task<void>()> OnWrongContentEvent;

private:
    QCoro::Task<void> DownloadData();
    QCoro::Task<void> WaitForLinks();
    QCoro::Task<RequestResult> Request(DownloadLink link);
    void OnDataArrived(QByteArray chunk);
    void OnDownloadDataRequestTimeout();
    void HoldReadingWhileFull();
    void OnLoadComplete(int errNo);
    void OnTotalSpeedLimitSet(quint32 bps);

    std::shared_ptr<const DownloadCmd> mDownloadCmd;
    DownloadCacheWriter& mWriter;
    RateMeasure& mRateMeasure;
    std::shared_ptr<DownloadUrlPool> mUrlPool = std::make_shared<DownloadUrlPool>();
    std::optional<DownloadDataChannel> mDownloadDataChannel;
    Wakeup mWakeup;

    qint64 mTransSize = 0;
    quint32 mRateLimitBps = 0;
    bool mNeedFinalCheckFileMeta = false;
    bool mStopped = false;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
