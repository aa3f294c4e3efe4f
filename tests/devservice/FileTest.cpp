#include "devservice/support/Crypto.h"
#include "devservice/support/Text.h"
#include "tests/devservice/ServiceFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace DevService {
namespace {

class DevServiceFiles : public ServiceFixture
{
protected:
    static std::vector<json> Each(const json& items, const char* member)
    {
        std::vector<json> values;
        for (const json& item : items)
            values.push_back(item.at(member));
        return values;
    }

    std::vector<json> Paths(const std::string& form) const { return Each(Post("/api/list", form).at("list"), "path"); }

    json Operate(const std::string& operation, const json& items) const
    {
        return Post("/api/filemanager?opera=" + operation, "filelist=" + UrlEncode(items.dump()));
    }

    static json Moving(const std::string& path, const std::string& dest, const std::string& name)
    {
        return {{"path", path}, {"dest", dest}, {"newname", name}};
    }
};

TEST_F(DevServiceFiles, ListsPagesInEachOrderWithFoldersFirst)
{
    CloudFiles& files = mService->Files();
    files.PutFile("/a", "22", {.mtime = 3, .fsId = 9'007'199'254'740'993});
    files.PutFile("/B", "333", {.mtime = 1});
    files.PutFile("/c", "1", {.mtime = 2});
    files.PutFolder("/m/inner", {.mtime = 9});

    const std::string all = "dir=%2F&start=0&limit=100";
    EXPECT_THAT(Paths(all + "&order=name&desc=0"), ElementsAre("/m", "/a", "/B", "/c"));
    EXPECT_THAT(Paths(all + "&order=size&desc=1"), ElementsAre("/m", "/B", "/a", "/c"));
    EXPECT_THAT(Paths(all + "&order=time&desc=1"), ElementsAre("/m", "/a", "/c", "/B"));
    EXPECT_THAT(Paths("dir=%2F&start=1&limit=2&order=name"), ElementsAre("/a", "/B"));
    EXPECT_THAT(Paths("dir=%2F&start=9&limit=2&order=name"), IsEmpty());
    EXPECT_EQ(Post("/api/list", all)["list"][1]["fs_id"].dump(), "9007199254740993");
    EXPECT_EQ(Post("/api/list", "dir=%2Fa&start=0&limit=1")["errno"], -9);

    EXPECT_THAT(Each(Post("/api/list?folder=1", all)["list"], "dir_empty"), ElementsAre(0));
    EXPECT_THAT(Each(Post("/api/list?folder=1", "dir=%2Fm&start=0&limit=9")["list"], "dir_empty"), ElementsAre(1));
}

TEST_F(DevServiceFiles, OddAndLongNamesSurviveEveryOperationAndARestart)
{
    const std::string name = "a &=+%#\"\\ 海带🌊" + std::string(5000, '?');
    const std::string create = "path=" + UrlEncode("/" + name) + "&size=0&isdir=1&block_list=[]&method=post";
    EXPECT_EQ(Post("/api/create?a=commit", create)["path"], "/" + name);
    EXPECT_EQ(Post("/api/create?a=commit", create)["errno"], -8);
    mService->Files().PutFile("/old/f", "bytes");
    EXPECT_EQ(Operate("move", json::array({Moving("/old", "/" + name + "/", name)}))["errno"], 0);

    Restart();
    const std::string moved = "/" + name + "/" + name + "/f";
    EXPECT_EQ(Get(DownloadTarget(moved))->body, "bytes");
    EXPECT_FALSE(mService->Files().Find("/old/f"));
    EXPECT_EQ(Post("/api/quota")["used"], 5);

    const std::filesystem::path content = mService->Files().ContentPath(moved);
    EXPECT_EQ(Operate("delete", json::array({"/" + name}))["errno"], 0);
    EXPECT_THAT(mService->Files().List("/"), IsEmpty());
    EXPECT_EQ(Post("/api/quota")["used"], 0);
    EXPECT_FALSE(std::filesystem::exists(content));
}

TEST_F(DevServiceFiles, BatchesReportOnEachItem)
{
    CloudFiles& files = mService->Files();
    for (const char* path : {"/a", "/b", "/d/f", "/d2"})
        files.PutFile(path, "same");

    json reply = Operate("rename", {Moving("/a", "/", "b"), Moving("/none", "/", "x"), Moving("/d", "/d/", "d"),
                                    Moving("/a", "/none/", "a"), Moving("/a", "/../", "a"), Moving("/a", "/", "c")});
    EXPECT_EQ(reply["errno"], 12);
    EXPECT_THAT(Each(reply["info"], "errno"), ElementsAre(-8, -9, -7, -11, 4, 0));

    reply = Post("/api/filemanager?opera=delete", R"(filelist=["%2Fd","%2Fnone","%2F"])");
    EXPECT_THAT(Each(reply["info"], "errno"), ElementsAre(0, -9, -7));
    EXPECT_EQ(files.Read("/d2"), "same");

    EXPECT_EQ(Post("/api/filemetas", R"(target=["%2Fc"])")["info"][0]["md5"], Md5("same"));
    EXPECT_EQ(Post("/api/filemetas", R"(target=["%2Fa"])")["info"][0]["errno"], -9);
    EXPECT_EQ(Post("/api/filemetas", "target=[1")["errno"], 2);
}

TEST_F(DevServiceFiles, AccountsSeeOnlyTheirOwnFilesButThumbnailsNeedNoCookie)
{
    mService->Files().PutFile("/p.PNG", "picture");
    const std::string thumbnail = Post("/api/list", "dir=%2F&start=0&limit=1")["list"][0]["thumbs"]["url1"];

    mCookie = mService->OpenSession(mService->AddAccount({"other", "secret"}).name);
    EXPECT_EQ(Get(DownloadTarget("/p.PNG"))->status, 404);
    EXPECT_EQ(Get(DownloadTarget("/../../../keys.json"))->status, 404);

    mCookie.clear();
    EXPECT_EQ(Get(DownloadTarget("/p.PNG"))->status, 403);
    EXPECT_EQ(Get(thumbnail)->body, "picture");
    EXPECT_EQ(Get(thumbnail + "&seal=0")->status, 404);
}

} // namespace
} // namespace DevService
