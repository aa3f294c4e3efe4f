#include "business/transfer/download/DownloadReply.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/Utility.h"
#include "business/transfer/StorageErrorResult.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Format.h"
#include "platform/Json.h"

#include <QRegularExpression>

#include <algorithm>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using namespace Platform;
using enum EFileDownloadErrorLevel;

constexpr int STATUS_OK = 200;
constexpr int STATUS_PARTIAL_CONTENT = 206;

using DownloadErrorResult = StorageErrorResult;

struct ErrorRule
{
    int status;
    int code;
    EFileDownloadErrorLevel level;
};

// Every other refusal drops the link.
constexpr ErrorRule ERROR_RULES[] = {
    {401, QOV_FILE_LINK_EXPIRE, DOWNLOADERROR_TIMEEXPIRE},
    {403, QOV_COOKIE_INVALID, DOWNLOADERROR_FATAL},
    {403, QOV_USER_NOTLOGIN, DOWNLOADERROR_FATAL},
    {403, QOV_ACCOUNT_NOT_ACTIVE, DOWNLOADERROR_FATAL},
    {403, QOV_USER_NOTAUTHORIZED, DOWNLOADERROR_FATAL},
    {403, QOV_USER_NOTEXIST, DOWNLOADERROR_FATAL},
    {403, QOV_FILE_LINK_EXPIRE, DOWNLOADERROR_FATAL},
    {403, QOV_FILE_NOTEXIST, DOWNLOADERROR_FATAL},
    {403, QOV_FILE_MODIFIED, DOWNLOADERROR_FATAL},
    {403, QOV_ILLEGALFILE, DOWNLOADERROR_FATAL},
    {403, QOV_FILE_CONTAIN_INVALID_BLOCKS, DOWNLOADERROR_FATAL},
    {403, QOV_TUVO_INVALID_BLOCKS_FILE, DOWNLOADERROR_FATAL},
    {403, QOV_FILE_LINK_EXPIRE2, DOWNLOADERROR_TIMEEXPIRE},
    {403, QOV_FILE_LINK_EXPIRE3, DOWNLOADERROR_TIMEEXPIRE},
    {404, QOV_FILE_NOTEXIST, DOWNLOADERROR_FATAL},
    {503, QOV_FILE_NETWORK_ERROR, DOWNLOADERROR_MID},
};

int ErrorCodeOf(QByteArrayView body)
{
    try {
        const auto error = Common::Utility::JsonParse<DownloadErrorResult>(body);
        Logger::E(DATA_CHANNEL_TAG,
                  Format("code={0}, msg={1}, requestid={2}", error.errorCode, error.errorMessage, error.requestId));
        if (error.errorCode != SUCCESS)
            return error.errorCode;
    } catch (const Json::Error& failure) {
        Logger::E(DATA_CHANNEL_TAG, failure);
    }
    return NETWORK_FAIL;
}

std::optional<qint64> ToNumber(const QString& text)
{
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

BodyPromise Refuse(EFileDownloadErrorLevel level)
{
    return {.refusal = RequestResult{level, ILLEGAL_SERVER_RESPONSE}};
}

BodyPromise CheckRange(const HttpResponse& response, qint64 rangeLeft, qint64 totalSize)
{
    if (response.status == STATUS_OK)
        return rangeLeft > 0 ? Refuse(DOWNLOADERROR_HIGH) : BodyPromise{.length = totalSize};

    const std::optional<ContentRange> range = TryParseContentRange(HeaderValue(response.headers, "Content-Range"));
    if (!range || range->start != rangeLeft || range->total.value_or(totalSize) != totalSize)
        return Refuse(DOWNLOADERROR_HIGH);
    const bool isPortion = range->start <= range->end && range->end < totalSize;
    return {.length = (isPortion ? range->end + 1 : totalSize) - rangeLeft, .isVouchedFor = true};
}

} // namespace

std::optional<ContentRange> TryParseContentRange(const QByteArray& value)
{
    if (value.isEmpty())
        return std::nullopt;

    static const QRegularExpression form(R"(^bytes(\d+)-(\d+)/(\d+|\*)$)");
    const QString text = QString::fromLatin1(value).toLower().remove(' ');
    const QRegularExpressionMatch match = form.match(text);
    const std::optional<qint64> start = ToNumber(match.captured(1));
    const std::optional<qint64> end = ToNumber(match.captured(2));
    const std::optional<qint64> total = ToNumber(match.captured(3));
    if (start && end && (total || match.captured(3) == "*"))
        return ContentRange{*start, *end, total};

    Logger::E(DATA_CHANNEL_TAG, Format("{0} is invalid range", text));
    return std::nullopt;
}

bool IsContentStatus(int status)
{
    return status == STATUS_OK || status == STATUS_PARTIAL_CONTENT;
}

BodyPromise CheckContentReply(const HttpResponse& response, qint64 rangeLeft, qint64 totalSize)
{
    BodyPromise promise = CheckRange(response, rangeLeft, totalSize);
    if (promise.refusal)
        return promise;

    const std::optional<qint64> announced = ToNumber(HeaderValue(response.headers, "Content-Length"));
    if (announced.value_or(0) > totalSize - rangeLeft)
        return Refuse(DOWNLOADERROR_FATAL);
    if (announced && *announced < promise.length)
        return Refuse(DOWNLOADERROR_HIGH);
    promise.isVouchedFor |= announced.has_value();
    return promise;
}

RequestResult ParseErrorStatus(int status, QByteArrayView body)
{
    const int code = ErrorCodeOf(body);
    const auto* rule = std::ranges::find_if(
        ERROR_RULES, [&](const ErrorRule& candidate) { return candidate.status == status && candidate.code == code; });
    return {rule != std::end(ERROR_RULES) ? rule->level : DOWNLOADERROR_HIGH, code};
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
