/*
 * Runs a minimal request through RetryBase and checks how often it is sent, how long it pauses,
 * what it returns and which failures it announces. The request uses the quota address, so faults
 * scripted for that kind of request apply to it and the service's count of that kind gives the
 * attempts. The clock records the pauses, and tests that act during one hold it there until they
 * advance the time.
 */
#include "business/RetryBase.h"

#include "business/ApplicationNetworkRequestErrorMessage.h"
#include "business/config/AppConfig.h"
#include "tests/support/ServiceFixture.h"

namespace BusinessLogic {
namespace {

using namespace DevService;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct ProbeResult : ResultBase
{
    int errorCode = 0;
    qint64 id = 0;

    static void JsonMembers(auto& self, auto member)
    {
        // Hands over the base's members as well; without this call errNo would not be read from
        // the reply.
        ResultBase::JsonMembers(self, member);
        member("error_code", self.errorCode);
        member("id", self.id);
    }
};

class Probe final : public RetryBase
{
public:
    QCoro::Task<ProbeResult> Run() { return DoPostRequest<ProbeResult>(); }

private:
    QString GetRequestUrl() const override { return AppConfig::GetQuotaUrl(); }
    QString GetLoggerTag() const override { return "Probe"; }
    QByteArray GetHttpPostContent() const override { return "a=b"; }
};

class RetryBaseTest : public ServiceFixture
{
protected:
    ProbeResult AnsweredWith(Fault::Any fault)
    {
        // Drops the fault of the previous call, which was scripted for every request. The received
        // requests stay, so Attempts() adds up over several calls unless a test clears them.
        mService.ClearScript();
        mService.Script(RequestKind::Quota, std::move(fault), Every());
        return Await(std::make_shared<Probe>()->Run());
    }

    int Attempts() const { return mService.Count(RequestKind::Quota); }

    QList<int> Announced() const
    {
        QList<int> codes;
        for (const auto& message : mErrors)
            codes.append(message.ErrorCode);
        return codes;
    }

    MessageLog<ApplicationNetworkRequestErrorMessage> mErrors;
};

TEST_F(RetryBaseTest, RetriesTwiceInItsLifeAndAnnouncesOnlyTheLastFailure)
{
    // The first two attempts get 31045 and the third gets 404, so the pauses are 3 and 6 seconds
    // and just the 404 is announced.
    mService.Script(RequestKind::Quota, Fault::ErrNo(31045), Next(2));
    mService.Script(RequestKind::Quota, Fault::ErrNo(404), Every());
    Probe request;

    EXPECT_EQ(Await(request.Run()).errNo, 404);
    EXPECT_EQ(Attempts(), 3);
    EXPECT_THAT(mClock.Delays(), ElementsAre(3000ms, 6000ms));
    EXPECT_THAT(Announced(), ElementsAre(404));

    // The same object has used up its two retries, so its second run adds a single attempt: 3 + 1
    // = 4.
    Await(request.Run());
    EXPECT_EQ(Attempts(), 4);
}

TEST_F(RetryBaseTest, RetryThatSucceedsAnnouncesNothing)
{
    mService.Script(RequestKind::Quota, Fault::CutRequest{});
    // The id is 2^53 + 1, which a double cannot hold, so it shows that the number is read as an
    // integer. The missing errno counts as 0.
    mService.Script(RequestKind::Quota, Fault::Reply{.body = R"({"id":9007199254740993})"});

    const ProbeResult result = Await(std::make_shared<Probe>()->Run());

    EXPECT_EQ(result.errNo, 0);
    EXPECT_EQ(result.id, 9007199254740993);
    EXPECT_EQ(Attempts(), 2);
    EXPECT_THAT(Announced(), IsEmpty());
}

TEST_F(RetryBaseTest, FinalAnswerIsNotRetried)
{
    EXPECT_EQ(AnsweredWith(Fault::ErrNo(-6)).errNo, -6);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_THAT(Announced(), ElementsAre(-6));
}

TEST_F(RetryBaseTest, UnreadableReplyIsAnErrorNumberWithAnEmptyRecord)
{
    // Among these, 4294967296 is 2^32, which would become 0 and look like success if it were cut
    // to 32 bits, and 9223372036854775808 is one more than a qint64 holds. The last body nests
    // 100,000 arrays, which the parser has to refuse without exhausting the stack.
    const std::string bodies[] = {"",
                                  "null",
                                  "<html>",
                                  "[]",
                                  R"({"id":5,"errno":0)",
                                  R"({"id":5,"errno":null})",
                                  R"({"errno":"0"})",
                                  R"({"errno":4294967296})",
                                  R"({"id":9223372036854775808})",
                                  R"({"error_code":3,"id":{}})",
                                  R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& body : bodies) {
        const ProbeResult result = AnsweredWith(Fault::Reply{.body = body});
        EXPECT_EQ(result.errNo, 99998) << body.substr(0, 40);
        // Members that were read before the fault was found must not remain: a body with id 5
        // still gives id 0.
        EXPECT_EQ(result.id + result.errorCode, 0) << body.substr(0, 40);
    }
    EXPECT_EQ(AnsweredWith(Fault::CutReply{5}).errNo, 99999);
}

TEST_F(RetryBaseTest, ErrorStatusIsNeverASuccess)
{
    // A status of 400 or above turns a missing or zero errno into 99999, whereas an error number
    // in the body is kept, as with -7.
    EXPECT_EQ(AnsweredWith(Fault::Reply{500, "{}"}).errNo, 99999);
    EXPECT_EQ(AnsweredWith(Fault::Reply{400, R"({"errno":0})"}).errNo, 99999);
    EXPECT_EQ(AnsweredWith(Fault::Reply{403, R"({"errno":-7})"}).errNo, -7);

    mService.ClearReceived();
    EXPECT_EQ(AnsweredWith(Fault::StorageError(404, 31066)).errorCode, 31066);
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(RetryBaseTest, CancelledAndDroppedRequestEndsWithoutRetry)
{
    mService.Script(RequestKind::Quota, Fault::Stall{});
    auto request = std::make_shared<Probe>();
    const std::weak_ptr<Probe> watched = request;
    auto operation = request->Run();
    WaitUntil([&] { return mService.StalledCount() == 1; });

    // Gives up the test's last pointer in the same statement, so the operation has to end properly
    // without the caller holding the request. The expired weak pointer then shows that nothing
    // keeps it alive afterwards.
    std::exchange(request, nullptr)->CancelRequest();

    EXPECT_EQ(Await(std::move(operation)).errNo, 1000000);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_THAT(Announced(), ElementsAre(1000000));
    EXPECT_TRUE(watched.expired());
}

TEST_F(RetryBaseTest, StopDuringThePauseMakesTheNextAttemptTheLast)
{
    // A stop by the owner, while the user stays signed in.
    Authenticate();
    mClock.HoldDelays();
    mService.Script(RequestKind::Quota, Fault::CutRequest{}, Every());
    Probe request;
    auto operation = request.Run();
    WaitUntil([&] { return !mClock.Delays().empty(); });

    // The stop comes between two attempts, when there is no request under way to cut off. After
    // the 3 seconds the second attempt is still made and reports its own failure, 99999, but no
    // third one follows.
    request.CancelRequest();
    mClock.Advance(3s);

    EXPECT_EQ(Await(std::move(operation)).errNo, 99999);
    EXPECT_EQ(Attempts(), 2);
}

} // namespace
} // namespace BusinessLogic
