#pragma once
// What the status, the headers and the error body of a reply to a ranged request mean.

#include "business/transfer/download/RequestResult.h"
#include "platform/http/HttpMessage.h"

#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

struct ContentRange
{
    qint64 start = -1;
    qint64 end = -1;
    /// Absent when the server does not know it.
    std::optional<qint64> total;

    bool operator==(const ContentRange&) const = default;
};

/// What the head of a reply says about its body.
struct BodyPromise
{
    /// Set when the body must not be read.
    std::optional<RequestResult> refusal;
    /// The rest of the file, or less where the server serves ranges in portions.
    qint64 length = 0;
    /// Whether a header ties the body to the file. If none does, only its length tells it from an error page.
    bool isVouchedFor = false;
};

std::optional<ContentRange> TryParseContentRange(const QByteArray& value);

/// Whether the status announces file content rather than an error.
bool IsContentStatus(int status);

/// Judges a reply with a content status to a request for everything from `rangeLeft` on.
BodyPromise CheckContentReply(const Platform::HttpResponse& response, qint64 rangeLeft, qint64 totalSize);

/// Judges any other reply.
RequestResult ParseErrorStatus(int status, QByteArrayView body);

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
