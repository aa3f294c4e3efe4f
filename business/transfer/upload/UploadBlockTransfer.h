#pragma once

#include "business/transfer/RateMeasure.h"
#include "business/transfer/commands/UploadCmd.h"
#include "business/transfer/upload/BlockLayout.h"
#include "business/transfer/upload/ILocateUploadServerCache.h"
#include "business/transfer/upload/IUploadDataCache.h"
#include "business/transfer/upload/UploadDataChannel.h"
#include "business/transfer/upload/UploadSource.h"

#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// The stage of an upload that sends the missing blocks, one at a time. It stays with a server until that has failed
/// ten times, then takes the next. It must outlive its operation.
class UploadBlockTransfer final : public IUploadDataCache
{
public:
    /// Without located servers it uses the default one.
    UploadBlockTransfer(std::shared_ptr<const UploadCmd> cmd, UploadSource source, RateMeasure& rateMeasure,
                        const std::optional<UrlInfo>& located);

    /// Sends the blocks in ascending order and yields the error number: LOCAL_READ_FILE_FAIL when the file could not
    /// be read, or no longer holds the bytes that its checksums were computed from.
    QCoro::Task<int> UploadDataSlices(QList<int> blockSequences);
    void Stop();

    /// Whether the file was found to differ from the version that the checksums are of, rather than just unreadable.
    bool SourceChanged() const { return mSourceChanged; }

    /// Grows as bytes are handed to the channel, and falls back when a block is sent again.
    qint64 UploadedSize() const { return mUploadedSize; }

    QCoro::Task<DataBlock> GetDataBlock(int blockSequence, qint64 offset) override;

private:
    struct ServerItem
    {
        QString Server;
        int TimesLeft2Try = 10;
    };

    struct UploadBlockAddress
    {
        QString ClientIp;
        QString Host;
        QList<ServerItem> ServerList;
    };

    QCoro::Task<int> UploadDataSlice(int blockSequence, QString server);
    /// After the service has named another MD5 for the block: NETWORK_FAIL when the file still holds the block's
    /// bytes, so that it is sent again, else LOCAL_READ_FILE_FAIL.
    QCoro::Task<int> CheckBlockUnchanged(int blockSequence, QString expectedMd5);
    std::optional<int> FindUsableServer() const;
    void MarkupUrlRequestResult(int urlIndex, int errCode);
    QString GetPost1BlockDataUrl(int blockSequence, const QString& server) const;
    qint64 PendingSize() const;
    QCoro::Task<void> ReadAhead(qint64 start, qint64 count);

    std::shared_ptr<const UploadCmd> mUploadCmd;
    UploadSource mSource;
    RateMeasure& mRateMeasure;
    BlockLayout mLayout;
    UploadBlockAddress mUploadBlockAddress;
    QList<int> mBlockSequenceUploadRequired;
    std::optional<UploadDataChannel> mUploadDataChannel;
    qint64 mUploadedSize = 0;
    bool mStopped = false;
    bool mSourceChanged = false;

    /// A stretch of the file that many pieces are cut from, because a trip to a worker costs more than a piece.
    QByteArray mReadAhead;
    qint64 mReadAheadStart = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
