#include "business/transfer/download/DownloadReply.h"

#include "tests/support/PlatformFixture.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using enum EFileDownloadErrorLevel;
using DownloadReplyTest = Testing::PlatformFixture;

TEST_F(DownloadReplyTest, ReadsContentRanges)
{
    EXPECT_EQ(TryParseContentRange("bytes 100-199/1000"), (ContentRange{100, 199, 1000}));
    EXPECT_EQ(TryParseContentRange(" BYTES 100 - 199 / *"), (ContentRange{100, 199, std::nullopt}));
    EXPECT_EQ(TryParseContentRange("bytes 4294967296-4294967299/4294967300"),
              (ContentRange{4294967296, 4294967299, 4294967300}));

    for (const char* text : {"", "items 1-2/3", "bytes */100", "bytes 1-2", "bytes 1/3-2", "bytes -1-2/3",
                             "bytes 1-x/3", "bytes 1-2/", "bytes 1-2/99999999999999999999"})
        EXPECT_EQ(TryParseContentRange(text), std::nullopt) << text;
}

TEST_F(DownloadReplyTest, AcceptsOnlyContentThatFitsTheRequest)
{
    const struct
    {
        qint64 rangeLeft;
        int status;
        QByteArray range;
        QByteArray length;
        std::optional<EFileDownloadErrorLevel> refusal;
    } cases[] = {
        {0, 200, "", "100"},
        {0, 200, "", ""},
        {0, 200, "", "101", DOWNLOADERROR_FATAL},
        {0, 200, "", "99", DOWNLOADERROR_HIGH},
        {5, 200, "", "95", DOWNLOADERROR_HIGH},
        {5, 206, "bytes 5-99/100", "95"},
        {5, 206, "bytes 5-99/*", ""},
        {5, 206, "bytes 5-49/100", "45"},
        {5, 206, "bytes 5-99/100", "96", DOWNLOADERROR_FATAL},
        {5, 206, "bytes 5-99/100", "94", DOWNLOADERROR_HIGH},
        {5, 206, "bytes 5-4/100", "0", DOWNLOADERROR_HIGH},
        {5, 206, "bytes 5-9223372036854775807/100", "1", DOWNLOADERROR_HIGH},
        {5, 206, "bytes 0-99/100", "95", DOWNLOADERROR_HIGH},
        {5, 206, "bytes 5-99/101", "95", DOWNLOADERROR_HIGH},
        {5, 206, "", "95", DOWNLOADERROR_HIGH},
    };
    for (const auto& [rangeLeft, status, range, length, refusal] : cases) {
        const Platform::HttpResponse response{status, {{"content-range", range}, {"content-length", length}}};
        EXPECT_EQ(CheckContentReply(response, rangeLeft, 100).refusal,
                  refusal ? std::optional(RequestResult{*refusal, 1000301}) : std::nullopt)
            << status << ' ' << range.data() << ' ' << length.data();
    }
}

TEST_F(DownloadReplyTest, JudgesRefusalsByStatusAndCode)
{
    const std::tuple<int, QList<int>, EFileDownloadErrorLevel> cases[] = {
        {400, {31064}, DOWNLOADERROR_HIGH},
        {401, {31064}, DOWNLOADERROR_TIMEEXPIRE},
        {401, {31360}, DOWNLOADERROR_HIGH},
        {403, {31041, 31042, 31043, 31044, 31045, 31064, 31066, 31327, 31390, 31244, 31844}, DOWNLOADERROR_FATAL},
        {403, {31360, 31362}, DOWNLOADERROR_TIMEEXPIRE},
        {403, {31326}, DOWNLOADERROR_HIGH},
        {404, {31066}, DOWNLOADERROR_FATAL},
        {404, {31202}, DOWNLOADERROR_HIGH},
        {500, {31066, 31021}, DOWNLOADERROR_HIGH},
        {503, {31021}, DOWNLOADERROR_MID},
        {503, {31066}, DOWNLOADERROR_HIGH},
    };
    for (const auto& [status, codes, level] : cases) {
        for (const int code : codes) {
            const QByteArray body =
                R"({"error_msg":"no","request_id":7,"error_code":)" + QByteArray::number(code) + '}';
            EXPECT_EQ(ParseErrorStatus(status, body), (RequestResult{level, code})) << status << ' ' << code;
        }
    }
    for (const char* body : {"", "<html>", "null", "{}", R"({"error_code":"31066"})"})
        EXPECT_EQ(ParseErrorStatus(404, body), (RequestResult{DOWNLOADERROR_HIGH, 99999})) << body;
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
