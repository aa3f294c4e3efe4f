/*
 * Posts one block to one server as a multipart form, streaming the body so that the whole block
 * need not be in memory. Init fills in the request and must come before DoPostData, which runs
 * Post and turns its exceptions into error numbers. Post writes the envelope's head, the pieces
 * from the cache and the tail, then reads the answer. Stop and the idle timer both end a post by
 * aborting the exchange, and mStopped tells the two apart afterwards.
 */
#include "business/transfer/upload/UploadDataChannel.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "business/transfer/ErrorBody.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/Errors.h"
#include "platform/FileError.h"
#include "platform/Format.h"
#include "platform/Promise.h"

#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;

constexpr char TAG[] = "UploadDataChannel";
constexpr char DISPOSITION[] = R"(form-data;name="file"; filename="file")";

UploadErrorResult Failure(int errorCode)
{
    return {{.errorCode = errorCode}};
}

/// An error status is a refusal even when its body does not say why.
UploadErrorResult ParseErrorStatus(int status, const QByteArray& body)
{
    Logger::E(TAG, Format("The server answered with status {0}.", status));
    const auto result = Common::Utility::JsonParse<UploadErrorResult>(body);
    // A body that carries its own error number keeps it. One that parses to SUCCESS under, say,
    // status 503 becomes NETWORK_FAIL, so the block is not taken for stored.
    return result.errorCode != SUCCESS ? result : Failure(NETWORK_FAIL);
}

QCoro::Task<void> ResolveAfter(QCoro::Task<void> pause, Promise<> over)
{
    try {
        co_await std::move(pause);
        over.Resolve();
    } catch (const OperationCancelled&) {
        // Hands the cancellation on to whoever waits on `over`.
        over.Reject(std::current_exception());
    }
}

/// Waits out the pause, or less once the server takes no more of the body.
QCoro::Task<void> PauseUnlessRefused(HttpExchange& exchange, std::chrono::milliseconds pause)
{
    const Promise<> over;
    // The refusal and the end of the pause race for one promise. Each side holds its own copy,
    // because this function returns before either has happened.
    exchange.OnBodyRefused([over] { over.Resolve(); });
    Spawn(ResolveAfter(Clock::Current().Delay(pause), over));
    return over.Wait();
}

} // namespace

UploadDataChannel::UploadDataChannel(IUploadDataCache& uploadDataCache)
    : mUploadDataCache(uploadDataCache),
      mEnvelope{.boundary = QByteArray::number(Clock::Current().LocalTicks()), .disposition = DISPOSITION}
{}

void UploadDataChannel::Init(int blockSequence, qint64 totalSize, QString url, const QString& host,
                             std::chrono::seconds timeout)
{
    mBlockSequence = blockSequence;
    mTotalSize = totalSize;
    mTimeout = timeout;
    // The announced size must equal what Post writes: a head of 150 bytes, a block of 1000 and a
    // tail of 50 make 1200.
    mRequest = {
        .method = HttpMethod::Post,
        .url = std::move(url),
        .headers = {{"User-Agent", AppConfig::UserAgent().toUtf8()}, {"Content-Type", mEnvelope.ContentType()}},
        .streamedBodySize = mEnvelope.Head().size() + totalSize + mEnvelope.Tail().size(),
    };
    if (!host.isEmpty())
        mRequest.headers.append({"Host", host.toUtf8()});
}

QCoro::Task<UploadErrorResult> UploadDataChannel::DoPostData()
{
    UploadErrorResult result = Failure(NETWORK_FAIL);
    try {
        result = co_await Post();
    } catch (const OperationCancelled&) {
        // An abort by the idle timer arrives here as well, and counts as a network failure.
        result = Failure(mStopped ? LOCAL_USER_CANCEL : NETWORK_FAIL);
    } catch (const FileError& failure) {
        Logger::E(TAG, failure);
        result = Failure(LOCAL_READ_FILE_FAIL);
    } catch (const std::exception& failure) {
        Logger::E(TAG, failure);
    }
    // The timer goes first, since its callback dereferences the exchange that is released next.
    mCheckTimeoutTimer.Stop();
    mHttpWebRequest.reset();
    co_return result;
}

void UploadDataChannel::Stop()
{
    // Set before the abort, so that the handler in DoPostData already sees it. Nothing resets it,
    // so a stopped channel stays stopped.
    mStopped = true;
    if (mHttpWebRequest)
        mHttpWebRequest->Abort();
}

QCoro::Task<UploadErrorResult> UploadDataChannel::Post()
{
    mHttpWebRequest = HttpExchange::Send(mRequest);
    mCheckTimeoutTimer.Start(mTimeout, [this] { OnCheckRequestTimeoutTimerCallback(); });

    // A server that refuses the block before it has read it takes no more of it, and its answer says why.
    bool taken = co_await StreamWriteAsyncNotCancel(mEnvelope.Head());
    for (qint64 position = 0; taken && position < mTotalSize;) {
        if (mStopped)
            throw OperationCancelled();
        // The wait for the cache is timed from here and not from the last write.
        mCheckTimeoutTimer.MarkAlive();
        DataBlock piece = co_await mUploadDataCache.GetDataBlock(mBlockSequence, position);
        // An empty piece would leave the position where it is, and the loop would never end.
        if (piece.isEmpty())
            co_return Failure(LOCAL_READ_FILE_FAIL);
        position += piece.size();
        taken = co_await StreamWriteAsyncNotCancel(std::move(piece));
    }
    // After a refusal the tail is left out, but the answer is still read.
    if (taken)
        co_await StreamWriteAsyncNotCancel(mEnvelope.Tail());
    co_return co_await ReadAnswer();
}

QCoro::Task<bool> UploadDataChannel::StreamWriteAsyncNotCancel(QByteArray bytes)
{
    mCheckTimeoutTimer.MarkAlive();
    co_await mHttpWebRequest->Write(std::move(bytes));
    if (const std::chrono::milliseconds pause = Deployment::Current().uploadPiecePause; pause.count() > 0)
        co_await PauseUnlessRefused(*mHttpWebRequest, pause);
    // Asked after the pause, because the refusal may have come in during it.
    co_return !mHttpWebRequest->IsBodyRefused();
}

QCoro::Task<UploadErrorResult> UploadDataChannel::ReadAnswer()
{
    const HttpResponse response = co_await mHttpWebRequest->Response();
    if (response.status >= 200 && response.status < 300)
        co_return Common::Utility::JsonParse<UploadErrorResult>(co_await mHttpWebRequest->ReadAll());
    co_return ParseErrorStatus(response.status, co_await ReadErrorBody(mHttpWebRequest, TAG));
}

// Nothing has been written for too long, but on a slow link what was written earlier may still be leaving.
void UploadDataChannel::OnCheckRequestTimeoutTimerCallback()
{
    // With a timeout of 60 seconds, a request that last sent 10 seconds ago goes on, and one
    // silent for 61 is aborted.
    if (Clock::Current().SecondsSince(mHttpWebRequest->LastSendTime()) > mTimeout)
        mHttpWebRequest->Abort();
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
