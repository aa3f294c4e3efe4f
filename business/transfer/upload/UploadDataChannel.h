#pragma once

#include "business/transfer/StorageErrorResult.h"
#include "business/transfer/upload/IUploadDataCache.h"
#include "common/http/MultipartEnvelope.h"
#include "platform/IdleWatchdog.h"
#include "platform/http/HttpExchange.h"

#include <chrono>
#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// An upload server's answer to a block, or the channel's own error number.
struct UploadErrorResult : StorageErrorResult
{
    /// Of the block as it was received.
    QString md5;

    static void JsonMembers(auto& self, auto member)
    {
        StorageErrorResult::JsonMembers(self, member);
        member("md5", self.md5);
    }
};

/// One post of one block to one server, as a multipart form whose bytes it pulls piece by piece. It must outlive the
/// post.
class UploadDataChannel
{
public:
    explicit UploadDataChannel(IUploadDataCache& uploadDataCache);

    /// `host`, unless empty, is sent as the Host header. A post without progress for `timeout` is given up.
    void Init(int blockSequence, qint64 totalSize, QString url, const QString& host, std::chrono::seconds timeout);
    /// Never fails: every outcome is a result.
    QCoro::Task<UploadErrorResult> DoPostData();
    /// Abandons the post, which yields LOCAL_USER_CANCEL.
    void Stop();

private:
    QCoro::Task<UploadErrorResult> Post();
    /// Writes and pauses, and yields whether the server still takes the body.
    QCoro::Task<bool> StreamWriteAsyncNotCancel(QByteArray bytes);
    QCoro::Task<UploadErrorResult> ReadAnswer();
    void OnCheckRequestTimeoutTimerCallback();

    IUploadDataCache& mUploadDataCache;
    CommonLib::MultipartEnvelope mEnvelope;
    Platform::HttpRequest mRequest;
    std::shared_ptr<Platform::HttpExchange> mHttpWebRequest;
    Platform::IdleWatchdog mCheckTimeoutTimer;
    int mBlockSequence = -1;
    qint64 mTotalSize = -1;
    std::chrono::seconds mTimeout{};
    bool mStopped = false;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
