#pragma once

#include "business/RetryBase.h"

#include <QStringList>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// What the control requests of an upload share: an address and a body that are fixed by Init, and a way to give up.
class UploadRequest : public RetryBase
{
public:
    /// Cancels the request. Unlike after CancelRequest alone, a retry that is already due is not sent: it could create
    /// the file of a deleted task, or go out in the next user's session. The operation may then fail with
    /// OperationCancelled.
    void Abandon();
    bool IsAbandoned() const { return mAbandoned; }

protected:
    explicit UploadRequest(QString loggerTag) : mLoggerTag(std::move(loggerTag)) {}

    /// The body is the parts joined by "&". std::invalid_argument for an empty address.
    void SetRequest(QString url, const QByteArrayList& bodyParts);

    /// The pair "local_mtime" and the block list, which follow each other in every body that describes a file.
    static QByteArray FileVersionParts(qint64 lastMTimeTicks, const QStringList& blockMd5List);
    /// The common beginning of the precreate and commit bodies. std::invalid_argument for values that name no file.
    static QByteArray AnnouncementParts(const QString& serverPath, qint64 totalSize, qint64 lastMTimeTicks,
                                        const QStringList& blockMd5List);

private:
    QString GetRequestUrl() const override { return mUrl; }
    QString GetLoggerTag() const override { return mLoggerTag; }
    QByteArray GetHttpPostContent() const override;

    QString mLoggerTag;
    QString mUrl;
    QByteArray mBody;
    bool mAbandoned = false;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
