#pragma once

#include "business/transfer/download/DownloadLink.h"
#include "business/transfer/download/QueryUrlListProcessor.h"
#include "business/transfer/download/RequestResult.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// The links from which one file can be fetched: the storage service's plain address, and those that it locates. The
/// pool hands out the best usable one, and learns from each request's verdict which to silence, drop or bring back.
class DownloadUrlPool : public std::enable_shared_from_this<DownloadUrlPool>
{
public:
    enum class EGetUrlStatus { URLSTATUS_INIT, URLSTATUS_READY, URLSTATUS_GETTING, URLSTATUS_FAILED };

    /// Adds the default link and starts locating others.
    void Init(const QString& serverPath);
    /// Gives up the locate request. No event follows.
    void Close();

    /// A negative `rangeEnd` is the end of the file. Without a usable link, UrlStatus tells whether more may come.
    std::optional<DownloadLink> GetUrl(qint64 rangeStart, qint64 rangeEnd);
    void Feedback(int urlId, EFileDownloadErrorLevel level);

    EGetUrlStatus UrlStatus() const { return mUrlStatus; }

    std::function<void(int errNo)> OnLoadCompleteEvent;
    std::function<void(quint32 bps)> OnTotalSpeedLimitSetEvent;

private:
    static constexpr int DEFAULT_TRY_TIMES = 30;

    struct UrlItem
    {
        QString Url;
        QString Host;
        /// Medium failures left; the link leaves the pool with the last.
        int Left2TryForInvalid = 10;
        /// Lower is better.
        int Rank = std::numeric_limits<int>::max() - 1;
        /// While active, the low failures left; while silenced, the successes of other links.
        int LeftCountForSilenceActive = DEFAULT_TRY_TIMES;
        bool IsActive = true;
    };

    struct UrlInfo
    {
        bool IsTimeExpire = false;
        int CommonNetworkErrorLeft2TryTimes = DEFAULT_TRY_TIMES;
        int RecoverTimes = 1;
        std::map<int, UrlItem> UrlMap;
        std::chrono::seconds TimeoutMinimum{3};
        std::chrono::seconds TimeoutMaximum{20};
        std::chrono::seconds TimeoutCurrent{3};
    };

    int GetUrlId() { return ++mIdGenerator; }
    QCoro::Task<void> QueryUrlList();
    void TakeLinks(const QueryUrlListProcessor::QueryUrlListResult& reply);
    void ReplaceExpiredLinks(qint64 rangeStart);

    std::optional<int> BestUrlId() const;
    void DownloadStrategyDenfencer();
    void CountSuccess(UrlItem& link);
    void Activate(UrlItem& link) const;

    int mIdGenerator = 1;
    QString mServerPath;
    std::shared_ptr<QueryUrlListProcessor> mQueryUrlListProcessor;
    UrlInfo mUrlInfo;
    EGetUrlStatus mUrlStatus = EGetUrlStatus::URLSTATUS_INIT;
    int mReviveCount = 0;
    /// Where the download stood when links last had to be replaced, and how often that happened there.
    qint64 mRelocateOffset = -1;
    int mRelocateCount = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
