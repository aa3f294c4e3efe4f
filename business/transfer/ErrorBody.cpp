/*
 * Collects the body of a refused transfer piece by piece until an empty read, the size limit or a
 * network error ends it.
 */
#include "business/transfer/ErrorBody.h"

#include "common/log/Logger.h"
#include "platform/Errors.h"

namespace BusinessLogic::FileTransfer {
namespace {

constexpr qsizetype MAX_ERROR_BODY_SIZE = 64 * 1024;

} // namespace

QCoro::Task<QByteArray> ReadErrorBody(std::shared_ptr<Platform::HttpExchange> exchange, const char* logTag)
{
    QByteArray body;
    try {
        while (body.size() < MAX_ERROR_BODY_SIZE) {
            // Only the remaining room is asked for: with 60 KiB held, at most 4 KiB.
            const QByteArray bytes = co_await exchange->Read(MAX_ERROR_BODY_SIZE - body.size());
            if (bytes.isEmpty())
                break;
            body += bytes;
        }
    } catch (const Platform::NetworkError& failure) {
        CommonLib::Logger::E(logTag, failure);
    }
    co_return body;
}

} // namespace BusinessLogic::FileTransfer
