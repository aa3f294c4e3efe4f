/*
 * Uploads one batch of protocol text and reports whether it was accepted. UploadStatistics checks
 * its input, has GetUploadBody compress, encipher and wrap the text, posts the result and reads
 * the JSON reply.
 */
#include "common/statistics/StatUpload.h"

#include "common/http/ReportPost.h"
#include "common/log/Logger.h"
#include "common/utility/RC4Crypt.h"
#include "common/utility/Text.h"
#include "platform/Deployment.h"
#include "platform/Gzip.h"
#include "platform/Json.h"

namespace CommonLib::Statistics::StatUpload {
namespace {

using Utility::IsBlank;

constexpr const char* TAG = "StatUpload";

struct UploadStatisticsResult
{
    qint64 errNo = 0;

    // This number alone decides the outcome: 0 means the batch was accepted.
    static void JsonMembers(auto& self, auto member) { member("errno", self.errNo); }
};

} // namespace

QCoro::Task<bool> UploadStatistics(QString url, QString userAgent, QString content)
{
    if (IsBlank(url) || IsBlank(userAgent) || IsBlank(content)) {
        Logger::E(TAG, "UploadStatistics Invalid Param");
        co_return false;
    }
    try {
        const QByteArray body = GetUploadBody(content);
        if (body.isEmpty()) {
            Logger::E(TAG, "UploadStatistics empty body");
            co_return false;
        }
        const QByteArray reply = co_await ReportPost::Send(url, userAgent, body);
        co_return Platform::Json::Parse<UploadStatisticsResult>(reply).errNo == 0;
    } catch (const std::exception& failure) {
        // Exceptions from building, posting or parsing all end as false, so the caller has one
        // kind of failure to handle.
        Logger::E(TAG, failure.what());
        co_return false;
    }
}

QByteArray GetUploadBody(const QString& content)
{
    const QString& STAT_KEY = Platform::Deployment::Current().statKey;
    // Compression has to come first, because enciphered bytes have no patterns left to compress.
    const QByteArray enciphered = Utility::RC4Crypt::Encrypt(Platform::Gzip(content.toUtf8()), STAT_KEY);
    // An empty key makes Encrypt return nothing; the empty body then stops the upload.
    return enciphered.isEmpty() ? QByteArray() : ReportPost::Body("userfile", "file", enciphered);
}

} // namespace CommonLib::Statistics::StatUpload
