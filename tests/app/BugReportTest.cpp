/*
 * Checks that recorded failures wait in a log file for a sign-in, go out once, and are dropped if
 * they cannot be sent. The signature test takes the request apart, unpacks the dump and works out
 * the expected signature with outside tools.
 */
#include "app/BugReport.h"

#include "business/config/AppConfig.h"
#include "platform/PrivateStorage.h"
#include "tests/app/support/AppFixture.h"

#include <QFile>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

class CrashReport : public AppFixture
{
protected:
    static void Upload()
    {
        // The idle wait covers work that may still be running once the check itself has ended.
        Await(BugReport::CheckReportPreviousException());
        WaitUntilIdle();
    }

    static QByteArray Md5Sum(const QByteArray& bytes) { return RunTool("md5sum", bytes).left(32); }

    const QString mLogPath = PrivateStorage::PathOf("CrashLog.txt");
};

TEST_F(CrashReport, EarlierFailuresGoOutOnceAfterASignIn)
{
    BugReport::ReportException(std::runtime_error("first"), "here");
    BugReport::ReportException(std::runtime_error("second 云"), "there");
    StartApp();
    // A start without a sign-in must neither send the log nor remove it.
    EXPECT_TRUE(QFile::exists(mLogPath));

    SignInThroughApp();
    WaitUntil([this] { return !mService.CrashDumps().empty(); });
    EXPECT_FALSE(QFile::exists(mLogPath));
    // The second upload finds no log, so it must not even ask for the time: one timestamp request
    // in all.
    Upload();
    EXPECT_THAT(mService.CrashDumps(), ElementsAre("here\r\nfirst\r\n\r\nthere\r\nsecond 云\r\n\r\n"));
    EXPECT_EQ(mService.Count(RequestKind::DumpTimestamp), 1);
}

TEST_F(CrashReport, TheDumpIsSignedWithTheServersTimeOrElseTheLocalOne)
{
    const QByteArray head = "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"
                            "Content-Disposition: form-data; name=\"file\"; filename=\"filename\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n";
    const QByteArray tail = "\r\n----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n";
    const QByteArray device = BusinessLogic::AppConfig::DeviceUid().left(64).toUtf8();
    // The local time to fall back on, 555 seconds, differs from the server's 777, so the query
    // shows which was used.
    mClock.SetNow(Clock::WallTime(std::chrono::seconds(555)));

    // 2000 random bytes make 4000 hex digits, which cannot be packed into 512 bytes, whereas
    // "short" stays far below that. The signature is thus checked with a dump that is cut and one
    // that is not.
    const std::tuple<QByteArray, std::string, QByteArray> cases[] = {
        {RandomBytes(2000).toHex(), R"({"dumptimestamp":777,"request_id":1})", "777"}, {"short", "no JSON", "555"}};
    for (const auto& [text, timeReply, time] : cases) {
        WriteFile(mLogPath, text);
        mService.Script(RequestKind::DumpTimestamp, Fault::Reply{.body = timeReply});
        mService.ClearReceived();
        Upload();

        const Request post = mService.Requests(RequestKind::Dump).at(0);
        const QByteArray body = QByteArray::fromStdString(post.body);
        ASSERT_TRUE(body.startsWith(head) && body.endsWith(tail));
        // What is left between the form's head and tail is the compressed dump.
        const QByteArray dump = body.sliced(head.size()).chopped(tail.size());
        EXPECT_EQ(RunTool("gzip -d", dump), text);

        // Only the first 512 compressed bytes are hashed. That digest is joined with the device,
        // 12 and the time, as in digest^device^12^777, and hashed again.
        const QByteArray sign = Md5Sum(Md5Sum(dump.left(512)) + '^' + device + "^12^" + time);
        const QByteArray query =
            "&device_id=" + device + "&device_type=12&time=" + time + "&sign=" + sign + "&version=1.0.0.0&logid=";
        EXPECT_THAT(post.target, testing::HasSubstr(query.toStdString()));
    }
}

TEST_F(CrashReport, ADumpThatCannotBeSentIsDroppedQuietly)
{
    WriteFile(mLogPath, "text");
    mService.Stop();
    Upload();
    // The log goes even though nothing was sent, so the next check does not try it again.
    EXPECT_FALSE(QFile::exists(mLogPath));
}

} // namespace
} // namespace KelpaNuve
