#include "business/files/BrowseEngine.h"

#include "tests/support/ServiceFixture.h"

namespace BusinessLogic::FileManager {
namespace {

using namespace DevService;
using namespace Testing;
using enum EFileListSortType;
using testing::ElementsAre;
using testing::IsEmpty;

class BrowseEngineTest : public ServiceFixture
{
protected:
    BrowseEngineTest() { Authenticate(); }

    QStringList List(const QString& folder, quint32 start = 0, quint32 count = 100,
                     EFileListSortType order = FILELIST_SORT_BY_FILENAME, bool descending = false)
    {
        const FileListResult page = Await(mBrowse.FetchFileList(folder, start, count, order, descending));
        EXPECT_EQ(page.errNo, 0);
        QStringList paths;
        for (const FileListItem& item : page.fileList)
            paths.append(item.path);
        return paths;
    }

    static QList<int> Outcomes(QCoro::Task<QList<FileOpResult>> operation)
    {
        QList<int> codes;
        for (const FileOpResult& result : Await(std::move(operation)))
            codes.append(result.ErrorCode);
        return codes;
    }

    std::string LastBody(RequestKind kind) const { return mService.Requests(kind).back().body; }

    BrowseEngine mBrowse;
    CloudFiles& mCloud = mService.Files();
};

TEST_F(BrowseEngineTest, ListsPagesInEachOrder)
{
    mCloud.PutFile("/my docs/a", "22", {.mtime = 300});
    mCloud.PutFile("/my docs/b", "333", {.mtime = 100});
    mCloud.PutFile("/my docs/c", "1", {.mtime = 200});

    EXPECT_THAT(List("/my docs", 1, 5), ElementsAre("/my docs/b", "/my docs/c"));
    EXPECT_EQ(LastBody(RequestKind::FileList), "dir=%2Fmy+docs&start=1&limit=5&order=name&desc=0");
    EXPECT_THAT(List("/my docs", 0, 1, FILELIST_SORT_BY_SIZE, true), ElementsAre("/my docs/b"));
    EXPECT_THAT(List("/my docs", 0, 2, FILELIST_SORT_BY_MODIFYTIME, true), ElementsAre("/my docs/a", "/my docs/c"));
    EXPECT_THAT(List("/my docs", 0, 1, EFileListSortType(9)), ElementsAre("/my docs/a"));
}

TEST_F(BrowseEngineTest, ListedItemsKeepEveryField)
{
    mCloud.PutFile("/d/e/p.png", "abc", {.mtime = 1234, .fsId = 9007199254740993});

    const FileListItem file =
        Await(mBrowse.FetchFileList("/d/e", 0, 9, FILELIST_SORT_BY_FILENAME, false)).fileList.at(0);
    EXPECT_EQ(std::tie(file.fsid, file.size, file.mtime, file.isdir, file.category),
              std::tuple(9007199254740993, 3, 1234, 0, 3));
    EXPECT_EQ(file.md5, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(file.thumbs.value().url1.startsWith("http"));

    const FolderListItem folder = Await(mBrowse.FetchFolderList("/d", 0, 9)).fileList.at(0);
    EXPECT_EQ(std::tie(folder.path, folder.dirEmpty, folder.fsid), std::tuple("/d/e", 1, mCloud.Find("/d/e")->fsId));
    EXPECT_EQ(LastBody(RequestKind::FolderList), "dir=%2Fd&start=0&limit=9");
}

TEST_F(BrowseEngineTest, ListingWithoutAListIsAnEmptyPage)
{
    mService.Script(RequestKind::FileList, Fault::ErrNo(0));
    EXPECT_THAT(List("/"), IsEmpty());
}

TEST_F(BrowseEngineTest, BadArgumentsThrowAtTheCall)
{
    EXPECT_THROW(mBrowse.FetchFileList("/", 0, 0, FILELIST_SORT_BY_FILENAME, true), std::invalid_argument);
    EXPECT_THROW(mBrowse.FetchFolderList("", 0, 1), std::invalid_argument);
    EXPECT_THROW(mBrowse.CreateDirectory(""), std::invalid_argument);
}

TEST_F(BrowseEngineTest, AwkwardNamesSurviveEveryOperation)
{
    mCloud.PutFolder("/to");
    for (const QString name : {"a b", "&=+%#", "%41{0}", "it's \"so\"", "back\\slash\\", "云盘", "🐙", "x\",\""}) {
        SCOPED_TRACE(name.toStdString());
        const QString created = "/" + name;
        const QString renamed = created + name;
        const QString moved = "/to" + renamed;

        EXPECT_EQ(Await(mBrowse.CreateDirectory(created)).DestPath, created);
        EXPECT_THAT(List(created), IsEmpty());
        EXPECT_THAT(Outcomes(mBrowse.RenameFiles({{created, renamed}})), ElementsAre(0));
        EXPECT_THAT(Outcomes(mBrowse.MoveFiles({{renamed, moved}})), ElementsAre(0));
        EXPECT_THAT(List("/to"), ElementsAre(moved));
        EXPECT_THAT(Outcomes(mBrowse.DeleteFiles({{moved}})), ElementsAre(0));
        EXPECT_THAT(List("/to"), IsEmpty());
    }
}

TEST_F(BrowseEngineTest, BodiesAreExact)
{
    Await(mBrowse.CreateDirectory("/a b"));
    EXPECT_EQ(LastBody(RequestKind::CreateFolder), "path=%2Fa+b&size=0&isdir=1&block_list=[]&method=post");

    EXPECT_EQ(Outcomes(mBrowse.MoveFiles({{"/x", "no slash"}, {"/a/b.txt", "/c/b.txt"}, {"/d/e f", "/e f"}})).size(),
              3);
    EXPECT_EQ(LastBody(RequestKind::Move), R"(filelist=[{"path":"%2Fa%2Fb.txt","dest":"%2Fc%2F","newname":"b.txt"},)"
                                           R"({"path":"%2Fd%2Fe+f","dest":"%2F","newname":"e+f"}])");

    Await(mBrowse.DeleteFiles({{"/a b"}, {"/x\",\"/y"}}));
    EXPECT_EQ(LastBody(RequestKind::Delete), R"(filelist=["%2Fa+b","%2Fx%5C%22%2C%5C%22%2Fy"])");

    EXPECT_THAT(Outcomes(mBrowse.RenameFiles({})), IsEmpty());
    EXPECT_EQ(LastBody(RequestKind::Rename), "filelist=[]");
}

TEST_F(BrowseEngineTest, EachItemGetsItsOwnOutcomeOrElseTheReplys)
{
    mService.Script(RequestKind::Delete, Fault::Reply{.body = R"({"errno":12,"info":[{"errno":-9,"path":"/b"},
        {"errno":0,"path":"/a"},{"errno":-7,"path":"/a"},{"errno":0,"path":"/C"}]})"});
    EXPECT_THAT(Outcomes(mBrowse.DeleteFiles({{"/a"}, {"/b"}, {"/c"}})), ElementsAre(0, -9, 12));

    mService.Script(RequestKind::Delete, Fault::Reply{503, "{}"}, Every());
    EXPECT_THAT(Outcomes(mBrowse.DeleteFiles({{"/a"}})), ElementsAre(99999));
}

TEST_F(BrowseEngineTest, DeleteIsNotRetriedInTheNextUsersName)
{
    mService.AddAccount({.name = "bob", .password = "pw"});
    mService.Files("bob").PutFile("/a", "bob's");
    mService.Script(RequestKind::Delete, Fault::CutRequest{});
    mClock.HoldDelays();
    auto deletion = mBrowse.DeleteFiles({{.SourcePath = "/a"}});
    WaitUntil([this] { return !mClock.Delays().empty(); });

    SignOut();
    Authenticate("bob", "pw");
    mClock.Advance(std::chrono::seconds(3));

    EXPECT_THAT(Outcomes(std::move(deletion)), ElementsAre(1000000));
    EXPECT_TRUE(mService.Files("bob").Find("/a"));
}

TEST_F(BrowseEngineTest, CreatedFolderHasThePathThatTheServiceGaveIt)
{
    mService.Script(RequestKind::CreateFolder, Fault::Reply{.body = R"json({"errno":0,"path":"/a(1)"})json"});
    mService.Script(RequestKind::CreateFolder, Fault::Reply{.body = R"({"errno":-8,"path":"/a"})"});

    EXPECT_EQ(Await(mBrowse.CreateDirectory("/a")).DestPath, "/a(1)");
    const FileOpResult refused = Await(mBrowse.CreateDirectory("/a"));
    EXPECT_EQ(std::tie(refused.SourcePath, refused.DestPath, refused.ErrorCode), std::tuple("/a", "", -8));
}

} // namespace
} // namespace BusinessLogic::FileManager
