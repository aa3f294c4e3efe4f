#include "devservice/support/Crypto.h"
#include "tests/devservice/ServiceFixture.h"

#include <zlib.h>

#include <fstream>
#include <future>

namespace DevService {
namespace {

class DevServiceTransfer : public ServiceFixture
{
protected:
    static constexpr std::size_t BLOCK_SIZE = 700'000;

    std::string Block(std::size_t index) const { return mBytes.substr(index * BLOCK_SIZE, BLOCK_SIZE); }

    std::string Plan() const
    {
        json md5s = json::array({Md5(Block(0))});
        while (md5s.size() * BLOCK_SIZE < mBytes.size())
            md5s.push_back(Md5(Block(md5s.size())));
        return "path=%2Fd%2Ff.bin&size=" + std::to_string(mBytes.size()) + "&block_list=" + md5s.dump() +
               "&uploadid=" + mUploadId + "&isdir=0";
    }

    /// Returns the blocks that the service asks for.
    json Precreate()
    {
        json reply = Post("/api/precreate&clienttype=20", Plan());
        mUploadId = reply.value("uploadid", "");
        return reply["block_list"];
    }

    json Send(std::size_t index, const std::string& bytes) const
    {
        return PostPart(StorageTarget("superfile2", "upload") + "&uploadid=" + mUploadId +
                            "&partseq=" + std::to_string(index) + "&partoffset=" + std::to_string(index * BLOCK_SIZE),
                        bytes);
    }

    json Commit() const { return Post("/api/create?a=commit", Plan()); }

    std::string mBytes = RandomBytes(2 * BLOCK_SIZE + 5);
    std::string mUploadId;
};

TEST_F(DevServiceTransfer, UploadResumesAndCommitsOnlyTheAnnouncedBlocks)
{
    EXPECT_EQ(Precreate(), json::array({0, 1, 2}));
    EXPECT_EQ(Send(2, Block(2))["md5"], Md5(Block(2)));
    Send(0, Block(1));
    Send(1, Block(1));
    EXPECT_EQ(Commit()["errno"], 412);

    Restart();
    EXPECT_EQ(Precreate(), json::array({0}));
    Send(0, Block(0));
    EXPECT_EQ(Send(2, Block(2) + "beyond the end")["error_code"], 31023);
    EXPECT_EQ(Send(3, "")["error_code"], 31023);
    EXPECT_EQ(Precreate(), json::array({2}));
    Send(2, Block(2));

    EXPECT_EQ(Commit()["md5"], Md5(mBytes));
    EXPECT_TRUE(mService->Files().Read("/d/f.bin") == mBytes);
    EXPECT_EQ(Commit()["path"], "/d/f.bin") << "a repeated commit makes no second file";
}

TEST_F(DevServiceTransfer, UploadRespectsQuotaAndTakenNames)
{
    mService->ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.quota = 100; });
    EXPECT_EQ(Post("/api/precreate&a=1", Plan())["errno"], -10);

    mService->Files().PutFile("/d/f.bin", "first");
    mBytes.clear();
    EXPECT_EQ(Precreate(), json::array({0}));
    Send(0, "");
    EXPECT_EQ(Commit()["path"], "/d/f(1).bin");
    EXPECT_EQ(mService->Files().Read("/d/f.bin"), "first");
    EXPECT_EQ(Get(DownloadTarget("/d/f(1).bin"))->get_header_value("Content-Length"), "0");
}

TEST_F(DevServiceTransfer, BlockPostsCanBeCutStalledAndRefused)
{
    Precreate();
    mService->Script(RequestKind::UploadBlock, Fault::CutRequest{300'000});
    mService->Script(RequestKind::UploadBlock, Fault::StorageError(503, 31021));
    mService->Script(RequestKind::UploadBlock, Fault::StallRequest{1000});
    EXPECT_TRUE(Send(0, Block(0)).is_null());
    EXPECT_EQ(Send(1, Block(1))["error_code"], 31021);
    EXPECT_EQ(Precreate(), json::array({0, 1, 2}));

    auto stalled = std::async(std::launch::async, [&] { return Send(1, Block(1)); });
    EXPECT_TRUE(Eventually([&] { return mService->StalledCount() == 1; }));
    mService->ReleaseStalls();
    EXPECT_EQ(stalled.get()["md5"], Md5(Block(1)));
    EXPECT_EQ(mService->Requests(RequestKind::UploadBlock).at(0).bodySize, 300'000);
}

TEST_F(DevServiceTransfer, RapidUploadNeedsKnownContentAndAllItsChecksums)
{
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(mBytes.data()), mBytes.size());
    const std::string form = "path=%2Fcopy&content-length=" + std::to_string(mBytes.size()) +
                             "&content-md5=" + Md5(mBytes) + "&slice-md5=" + Md5(mBytes.substr(0, 262'144)) +
                             "&content-crc32=" + std::to_string(crc);
    const std::string target = "/api/rapidupload&clienttype=20";
    EXPECT_EQ(Post(target, form)["errno"], 404);

    mService->Files().PutFile("/known", mBytes);
    for (const char* wrong : {"&content-length=1", "&slice-md5=0", "&content-crc32=1"})
        EXPECT_EQ(Post(target, form + wrong)["errno"], 404) << wrong;
    EXPECT_EQ(Post(target, form)["info"]["path"], "/copy");
    EXPECT_EQ(Post(target, form)["errno"], -8);
    mService->Files().Remove("/known");
    EXPECT_TRUE(mService->Files().Read("/copy") == mBytes);
}

TEST_F(DevServiceTransfer, LocatedLinksServeRangesBeyond4GiBUntilTheyExpire)
{
    const std::filesystem::path sparse = mDir / "sparse";
    std::ofstream(sparse).seekp(5'000'000'000) << "the end";
    mService->Files().LinkFile("/huge", sparse);
    const std::string locate = StorageTarget("file", "locatedownload");
    EXPECT_EQ(Post(locate, "path=%2Fnone")["error_code"], 31066);
    const std::string link = Post(locate, "path=%2Fhuge")["urls"][1]["url"];

    mCookie.clear();
    const httplib::Result tail = Get(link + "&logid=1", {{"Range", "bytes=5000000004-"}});
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->body, "end");
    EXPECT_EQ(tail->get_header_value("Content-Range"), "bytes 5000000004-5000000006/5000000007");
    EXPECT_EQ(Get(link, {{"Range", "bytes=5000000007-"}})->status, 416);

    mService->ExpireLinks();
    EXPECT_EQ(json::parse(Get(link, {{"Range", "bytes=0-0"}})->body)["error_code"], 31360);
}

} // namespace
} // namespace DevService
