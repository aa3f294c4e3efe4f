#pragma once

#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/download/QueryMetaProcessor.h"

#include <memory>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Finds out whether the cloud file is still the one that a download was asked for.
class FileMetaWatch
{
public:
    enum class Verdict {
        /// Also when the service gives no answer: that is no reason to stop a download.
        Consistent,
        /// Another version has taken its place.
        Changed,
        Gone,
        /// The check was cancelled, or another has taken its place.
        Withdrawn,
    };

    explicit FileMetaWatch(std::shared_ptr<const DownloadCmd> cmd) : mDownloadCmd(std::move(cmd)) {}

    /// Cancels an earlier check. The caller keeps the watch alive until the verdict has come.
    QCoro::Task<Verdict> Check();
    bool IsChecking() const { return mQueryMetaProcessor != nullptr; }
    void Cancel();

private:
    Verdict Judge(const QueryMetaProcessor::QueryMetaResult& reply) const;

    std::shared_ptr<const DownloadCmd> mDownloadCmd;
    std::shared_ptr<QueryMetaProcessor> mQueryMetaProcessor;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
