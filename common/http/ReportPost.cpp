#include "common/http/ReportPost.h"

#include "common/http/MultipartEnvelope.h"
#include "platform/Errors.h"
#include "platform/IdleWatchdog.h"
#include "platform/http/HttpExchange.h"

namespace CommonLib::ReportPost {
namespace {

using namespace Platform;

constexpr const char* BOUNDARY = "--MULTI-PARTS-FORM-DATA-BOUNDARY";
constexpr std::chrono::seconds IDLE_LIMIT(100);

} // namespace

QByteArray Body(const QByteArray& fieldName, const QByteArray& fileName, const QByteArray& content)
{
    const MultipartEnvelope envelope{BOUNDARY, "form-data; name=\"" + fieldName + "\"; filename=\"" + fileName + '"'};
    return envelope.Head() + content + envelope.Tail() + "\r\n";
}

QCoro::Task<QByteArray> Send(QString url, QString userAgent, QByteArray body)
{
    const auto exchange = HttpExchange::Send({.method = HttpMethod::Post,
                                              .url = std::move(url),
                                              .headers = {{"User-Agent", userAgent.toUtf8()},
                                                          {"Accept", "*/*"},
                                                          {"Content-Type", MultipartEnvelope{BOUNDARY}.ContentType()}},
                                              .body = std::move(body)});
    IdleWatchdog watchdog;
    watchdog.Start(IDLE_LIMIT, [exchange] { exchange->Abort(); });
    watchdog.MarkAlive();
    try {
        const HttpResponse response = co_await exchange->Response();
        if (response.status / 100 != 2)
            throw NetworkError("The server answered with status " + std::to_string(response.status) + '.');
        co_return co_await exchange->ReadAll([&watchdog] { watchdog.MarkAlive(); });
    } catch (const OperationCancelled&) {
        throw NetworkTimeout("The server did not answer in time.");
    }
}

} // namespace CommonLib::ReportPost
