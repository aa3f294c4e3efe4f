#pragma once

#include "business/RetryBase.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace BusinessLogic::FileTransfer {

/// A control request on behalf of a transfer: its address is fixed by Init, and it can be given up for good.
class TransferRequest : public RetryBase
{
public:
    /// Cancels the request. Unlike after CancelRequest alone, a retry that is already due is not sent: it could create
    /// the file of a deleted task, or go out after the sign-out.
    void Abandon();
    bool IsAbandoned() const { return mAbandoned; }

protected:
    explicit TransferRequest(QString loggerTag) : mLoggerTag(std::move(loggerTag)) {}

    /// std::invalid_argument for an empty address.
    void SetUrl(QString url);
    virtual QByteArray Body() const = 0;

private:
    QString GetRequestUrl() const final { return mUrl; }
    QString GetLoggerTag() const final { return mLoggerTag; }
    QByteArray GetHttpPostContent() const final;

    QString mLoggerTag;
    QString mUrl;
    bool mAbandoned = false;
};

} // namespace BusinessLogic::FileTransfer
