/*
 * Sends an upload's missing blocks one after another. UploadDataSlices picks the lowest pending
 * block and the first server with tries left, and UploadDataSlice posts the block over a fresh
 * channel, which pulls its bytes back through GetDataBlock from a read-ahead buffer. A failed
 * block stays at the head of the list and costs its server one try, while a source that can't be
 * read or has changed ends the run. The command's state must already hold the block size, the
 * block MD5s and the upload id.
 */
#include "business/transfer/upload/UploadBlockTransfer.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "business/transfer/upload/UploadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Connectivity.h"
#include "platform/FileError.h"
#include "platform/Format.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <span>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;

constexpr qint64 PIECE_SIZE = 16384;
/// Also the most that is sent without a turn of the event loop when there is no pause between the pieces.
constexpr qint64 READ_AHEAD_SIZE = 64 * PIECE_SIZE;
constexpr std::chrono::seconds POST_TIMEOUT(30);

} // namespace

UploadBlockTransfer::UploadBlockTransfer(std::shared_ptr<const UploadCmd> cmd, UploadSource source,
                                         RateMeasure& rateMeasure, const std::optional<UrlInfo>& located)
    : mUploadCmd(std::move(cmd)),
      mSource(std::move(source)),
      mRateMeasure(rateMeasure),
      mLayout{mUploadCmd->FileSize(), mUploadCmd->State().BlockSize}
{
    if (located && !located->ServerList.isEmpty()) {
        mUploadBlockAddress = {.ClientIp = located->ClientIp, .Host = located->Host};
        for (const QString& server : located->ServerList)
            mUploadBlockAddress.ServerList.append({server});
        return;
    }
    // Reached for an empty server list as well as for a missing one. Host stays empty here, which
    // later keeps the client_ip and upload_server parameters off the block URLs.
    mUploadBlockAddress.ServerList.append({AppConfig::QovUploadServer()});
    Logger::E(PROCESSOR_TAG,
              Format("m_pLocateUploadServerCache->GetUploadAddress 取得locate upload url过期,使用默认地址 server = {0}",
                     AppConfig::QovUploadServer()));
}

QCoro::Task<int> UploadBlockTransfer::UploadDataSlices(QList<int> blockSequences)
{
    // PendingSize relies on the ascending order, and a duplicate would be sent and counted twice.
    std::ranges::sort(blockSequences);
    blockSequences.erase(std::ranges::unique(blockSequences).begin(), blockSequences.end());
    mBlockSequenceUploadRequired = std::move(blockSequences);

    while (!mStopped) {
        if (!ServiceLocator::Get<IConnectivity>()->IsNetworkUsable())
            co_return NETWORK_FAIL;
        // Computed anew before each attempt, which takes back the bytes that a failed one had
        // counted.
        mUploadedSize = mLayout.fileSize - PendingSize();
        if (mBlockSequenceUploadRequired.isEmpty())
            co_return SUCCESS;
        const std::optional<int> urlIndex = FindUsableServer();
        if (!urlIndex)
            co_return NETWORK_FAIL;

        const int errNo = co_await UploadDataSlice(mBlockSequenceUploadRequired.first(),
                                                   mUploadBlockAddress.ServerList.at(*urlIndex).Server);
        MarkupUrlRequestResult(*urlIndex, errNo);
        // Another server can't help when the file itself is the trouble.
        if (errNo == LOCAL_READ_FILE_FAIL)
            co_return errNo;
        if (errNo == SUCCESS)
            mBlockSequenceUploadRequired.removeFirst();
    }
    // A stop during the last block ends here too, even if that block arrived, because the loop
    // condition is tested before the list is found empty.
    co_return LOCAL_USER_CANCEL;
}

void UploadBlockTransfer::Stop()
{
    // The channel's Stop reaches only the block in hand; the flag keeps the loop from starting
    // another.
    mStopped = true;
    if (mUploadDataChannel)
        mUploadDataChannel->Stop();
}

// The server is taken by value, since a reference could dangle while the coroutine is suspended.
QCoro::Task<int> UploadBlockTransfer::UploadDataSlice(int blockSequence, QString server)
{
    const QString url = GetPost1BlockDataUrl(blockSequence, server);
    const QString expectedMd5 = mUploadCmd->State().BlockMd5List.at(blockSequence);

    mUploadDataChannel.emplace(*this);
    mUploadDataChannel->Init(blockSequence, mLayout.GetBlockInfo(blockSequence).len,
                             url + '&' + AppConfig::GetRandomLogIdParam(), mUploadBlockAddress.Host, POST_TIMEOUT);
    const UploadErrorResult result = co_await mUploadDataChannel->DoPostData();
    // From here on Stop finds no channel, and only the flag takes effect until the next block.
    mUploadDataChannel.reset();

    // The MD5s are compared only when the answer carries one, and without regard to the case of
    // the hex digits.
    const bool otherBytesArrived = result.errorCode == SUCCESS && !result.md5.isEmpty() &&
                                   result.md5.compare(expectedMd5, Qt::CaseInsensitive) != 0;
    int errNo = result.errorCode;
    if (otherBytesArrived) {
        Logger::E(PROCESSOR_TAG, Format("file {0} the {1} block arrived with md5 {2}, not {3}", mUploadCmd->LocalPath(),
                                        blockSequence, result.md5, expectedMd5));
        errNo = co_await CheckBlockUnchanged(blockSequence, expectedMd5);
    }

    const QString localPath = mUploadCmd->LocalPath();
    if (errNo == SUCCESS)
        Logger::D(PROCESSOR_TAG, Format("file {0} the {1} block upload success", localPath, blockSequence));
    else
        Logger::E(PROCESSOR_TAG,
                  Format("file {0} the {1} block upload fail url={2} {3}", localPath, blockSequence, url, errNo));
    co_return errNo;
}

QCoro::Task<int> UploadBlockTransfer::CheckBlockUnchanged(int blockSequence, QString expectedMd5)
{
    const BlockInfo block = mLayout.GetBlockInfo(blockSequence);
    std::optional<QString> md5;
    try {
        md5 = co_await InBackground([source = mSource, block] { return source.Md5Of(block.offset, block.len); });
    } catch (const FileError& failure) {
        Logger::E(PROCESSOR_TAG, failure);
        // An unreadable file is no proof of a change, so mSourceChanged is left alone.
        co_return LOCAL_READ_FILE_FAIL;
    }
    // The file may have changed without a change of its size or modification time.
    if (!md5 || md5->compare(expectedMd5, Qt::CaseInsensitive) != 0) {
        mSourceChanged = true;
        co_return LOCAL_READ_FILE_FAIL;
    }
    // Then the bytes were damaged on their way, and the block goes again.
    co_return NETWORK_FAIL;
}

std::optional<int> UploadBlockTransfer::FindUsableServer() const
{
    for (int urlIndex = 0; urlIndex < mUploadBlockAddress.ServerList.size(); ++urlIndex) {
        if (mUploadBlockAddress.ServerList[urlIndex].TimesLeft2Try > 0)
            return urlIndex;
    }
    Logger::E(PROCESSOR_TAG, Format("上传文件{0}时所有的地址都已经尝试过,网络失败", mUploadCmd->LocalPath()));
    return std::nullopt;
}

void UploadBlockTransfer::MarkupUrlRequestResult(int urlIndex, int errCode)
{
    // A success gives no tries back, so a server's failures add up over all blocks. With two
    // servers of ten tries each, the twentieth failure leaves none usable and the upload ends with
    // NETWORK_FAIL.
    if (errCode != SUCCESS)
        --mUploadBlockAddress.ServerList[urlIndex].TimesLeft2Try;
}

QString UploadBlockTransfer::GetPost1BlockDataUrl(int blockSequence, const QString& server) const
{
    QString url = AppConfig::GetSuperfile2UploadAddressUrl(Format("http://{0}/", server), mUploadCmd->ServerPath(),
                                                           mUploadCmd->State().UploadId, blockSequence,
                                                           mLayout.GetBlockInfo(blockSequence).offset);
    if (!mUploadBlockAddress.Host.isEmpty()) {
        url +=
            Format("&client_ip={0}&upload_server={1}", Common::Utility::EscapeDataString(mUploadBlockAddress.ClientIp),
                   Common::Utility::EscapeDataString(server));
    }
    return url;
}

qint64 UploadBlockTransfer::PendingSize() const
{
    const QList<int>& pending = mBlockSequenceUploadRequired;
    // Only the file's last block can be short, and in ascending order it can only be the last one
    // pending, so the others count in full. For a 10 MiB file in 4 MiB blocks with blocks 1 and 2
    // pending, that is 4 + 2 = 6 MiB.
    return pending.isEmpty() ? 0 : (pending.size() - 1) * mLayout.blockSize + mLayout.GetBlockInfo(pending.last()).len;
}

QCoro::Task<DataBlock> UploadBlockTransfer::GetDataBlock(int blockSequence, qint64 offset)
{
    const BlockInfo block = mLayout.GetBlockInfo(blockSequence);
    const qint64 start = block.offset + offset;
    // Offset 0 forces a read even if the buffer covers the range, so a block that is sent again
    // comes fresh from the file. Otherwise a read is due once the buffer is used up: it holds 1
    // MiB, or 64 pieces, so a 4 MiB block takes four reads. The count stops at the block's end,
    // which keeps a piece from running into the next block.
    if (offset == 0 || start >= mReadAheadStart + mReadAhead.size())
        co_await ReadAhead(start, std::min(READ_AHEAD_SIZE, block.len - offset));

    // After a failed read the buffer is empty, and so is the piece, which tells the channel that
    // the file no longer holds the bytes.
    const DataBlock piece = mReadAhead.mid(start - mReadAheadStart, PIECE_SIZE);
    mRateMeasure.UpdateRate(piece.size());
    mUploadedSize += piece.size();
    co_return piece;
}

QCoro::Task<void> UploadBlockTransfer::ReadAhead(qint64 start, qint64 count)
{
    mReadAheadStart = start;
    mReadAhead.resize(count);
    const std::span<char> buffer(mReadAhead.data(), count);
    // The lambda may capture by reference because this coroutine's frame stays alive while it
    // waits. The buffer must not be resized until the read is done, as the span points into it.
    if (!co_await InBackground([&] { return mSource.ReadBytesFromStream(start, buffer); })) {
        mReadAhead.clear();
        mSourceChanged = true;
    }
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
