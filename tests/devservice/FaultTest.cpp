#include "tests/devservice/ServiceFixture.h"

#include <atomic>
#include <future>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace DevService {
namespace {

class DevServiceFault : public ServiceFixture
{
protected:
    DevServiceFault() { mService->Files().PutFile("/f", mBytes); }

    /// The bytes that arrive from offset 10 on, however the reply ends.
    std::string Download()
    {
        std::string bytes;
        mLastReply = Client().Get(DownloadTarget("/f"), {{"Range", "bytes=10-"}}, [&](const char* data, size_t size) {
            mArrived = bytes.append(data, size).size();
            return true;
        });
        return bytes;
    }

    const std::string mBytes = RandomBytes(600'000);
    const std::string mRest = mBytes.substr(10);
    std::optional<httplib::Result> mLastReply;
    std::atomic<std::size_t> mArrived = 0;
};

TEST_F(DevServiceFault, StrikesTheScriptedRequestsOnly)
{
    mService->Script(RequestKind::Quota, Fault::ErrNo(1), Nth(2));
    mService->Script(RequestKind::Quota, Fault::ErrNo(2), Next(2));
    mService->Script(RequestKind::Quota, Fault::AlterJson{[](json& reply) { reply["errno"] = reply["used"]; }},
                     Every([](const Request& request) { return request.Form("n") == "4"; }));
    std::vector<int> numbers;
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(Post("/api/account/uinfo")["errno"], 0);
        numbers.push_back(Post("/api/quota?q=a%20b", "n=" + std::to_string(n))["errno"]);
    }
    EXPECT_THAT(numbers, ElementsAre(2, 1, 2, 0, 600'000, 0));

    const Request last = mService->Requests(RequestKind::Quota).at(5);
    EXPECT_EQ(last.target, "/api/quota?q=a%20b");
    EXPECT_EQ(last.Query("q"), "a b");
    EXPECT_EQ(last.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(last.body, "n=5");
}

TEST_F(DevServiceFault, SpoilsDownloads)
{
    const struct
    {
        Fault::Any fault;
        std::string bytes;
        bool complete;
    } cases[] = {
        {Fault::CutReply{}, "", false},
        {Fault::CutReply{300'001}, mRest.substr(0, 300'001), false},
        {Fault::Reply{500, "oops"}, "oops", true},
        {Fault::IgnoreRange{}, mBytes, true},
        {Fault::WrongLength{-5}, mRest.substr(0, mRest.size() - 5), true},
        {Fault::WrongLength{2, false}, mRest + "##", true},
        {Fault::WrongContentRange{"bytes 0-1/2"}, mRest, true},
    };
    for (const auto& [fault, bytes, complete] : cases) {
        mService->Script(RequestKind::Download, fault);
        EXPECT_TRUE(Download() == bytes) << "fault " << fault.index();
        EXPECT_EQ(static_cast<bool>(*mLastReply), complete) << "fault " << fault.index();
    }
    EXPECT_EQ(mLastReply.value()->get_header_value("Content-Range"), "bytes 0-1/2");
}

TEST_F(DevServiceFault, ACutRequestIsNotCarriedOutButACutReplyIs)
{
    mService->Script(RequestKind::CreateFolder, Fault::CutRequest{});
    mService->Script(RequestKind::CreateFolder, Fault::CutReply{});
    for (const bool created : {false, true}) {
        EXPECT_TRUE(Post("/api/create", "path=%2Fnew&isdir=1").is_null());
        EXPECT_EQ(mService->Files().Find("/new").has_value(), created);
    }
}

TEST_F(DevServiceFault, AStallEndsWhenReleasedOrWhenThePeerLeaves)
{
    mService->Script(RequestKind::Download, Fault::Stall{1000});
    auto download = std::async(std::launch::async, [&] { return Download(); });
    EXPECT_TRUE(Eventually([&] { return mService->StalledCount() == 1 && mArrived == 1000; }));
    mService->ReleaseStalls();
    EXPECT_TRUE(download.get() == mRest);

    mService->Script(RequestKind::Quota, Fault::Stall{});
    httplib::Client client = Client();
    auto quota = std::async(std::launch::async, [&] { client.Post("/api/quota"); });
    EXPECT_TRUE(Eventually([&] { return mService->StalledCount() == 1; }));
    client.stop();
    EXPECT_TRUE(Eventually([&] { return mService->StalledCount() == 0; }));
    quota.get();
}

TEST_F(DevServiceFault, StopEndsManyStalledAndIdleConnections)
{
    httplib::Client idle = Client();
    idle.set_keep_alive(true);
    EXPECT_TRUE(idle.Post("/api/quota") && idle.Post("/api/quota"));

    mService->Script(RequestKind::Quota, Fault::Stall{}, Next(40));
    std::vector<std::future<json>> replies(40);
    for (auto& reply : replies)
        reply = std::async(std::launch::async, [&] { return Post("/api/quota"); });
    EXPECT_TRUE(Eventually([&] { return mService->StalledCount() == 40; }));

    mService->Stop();
    for (auto& reply : replies)
        EXPECT_TRUE(reply.get().is_null());
    EXPECT_TRUE(Post("/api/quota").is_null());
    mService->Start();
    EXPECT_EQ(Post("/api/quota")["errno"], 0);
}

TEST_F(DevServiceFault, DownloadRateSlowsDownloads)
{
    mService->SetDownloadRate(2000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Download() == mRest);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 290ms);
}

} // namespace
} // namespace DevService
