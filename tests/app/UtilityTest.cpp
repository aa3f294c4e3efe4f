/*
 * Checks the helpers that split paths and vet file names, then the choice of a download folder in
 * a running app. The name tests are pure calls and need no fixture. The folder tests set the fake
 * picker's folder, call SetDownloadPath and read the setting back from the personal settings, so
 * they cover both the returned value and the stored one.
 */
#include "app/Utility.h"

#include "tests/app/support/AppFixture.h"

namespace KelpaNuve {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(UtilityNames, PathsAreSplitAtTheirLastSlash)
{
    struct Case
    {
        QString path, name, serverFolder, localFolder, extension;
    };
    // Server and local folders differ at the edges. Without a slash the server folder is empty but
    // the local one is the whole input, and for "/a/" the server folder is empty but the local one
    // is "/a". An extension is what follows the last dot of the name, in lower case, so the dot in
    // "/a.b/README" does not count.
    const Case cases[] = {
        {"", "", "", "", ""},
        {"name.txt", "", "", "name.txt", ""},
        {"/", "", "/", "/", ""},
        {"/a", "a", "/", "/", ""},
        {"/a/", "", "", "/a", ""},
        {"/dir/Photo.old.JPG", "Photo.old.JPG", "/dir", "/dir", "jpg"},
        {"/a.b/README", "README", "/a.b", "/a.b", ""},
        {"/a/b/x\\name.", "x\\name.", "/a/b", "/a/b", ""},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.path.toStdString());
        EXPECT_EQ(Utility::GetServerFileName(expected.path), expected.name);
        EXPECT_EQ(Utility::GetLocalFileName(expected.path), expected.name);
        EXPECT_EQ(Utility::GetServerPapaDir(expected.path), expected.serverFolder);
        EXPECT_EQ(Utility::GetLocalPapaDir(expected.path), expected.localFolder);
        EXPECT_EQ(Utility::GetExtension(expected.path), expected.extension);
    }
}

TEST(UtilityNames, NamesAreChecked)
{
    // Spaces go as well as the reserved characters, while the non-Latin letter, the dot and the
    // apostrophe stay.
    EXPECT_EQ(Utility::RemoveInvalidCharacter("a b:c\\/*?\"<>|云.'"), "abc云.'");
    for (const char* name : {".", "..", "..."})
        EXPECT_TRUE(Utility::IsDotFileName(name)) << name;
    // Only names made up entirely of dots count, so a trailing newline must not slip through as
    // the end of the name.
    for (const char* name : {"", ".a", "a.", ".\n"})
        EXPECT_FALSE(Utility::IsDotFileName(name)) << name;
    // The low bits of this key's code are those of the slash.
    EXPECT_TRUE(Utility::IsValidFileNameCharacter(Qt::Key_Escape + '/'));
}

using AppUtility = AppFixture;

TEST_F(AppUtility, TheDownloadFolderIsStoredAndCountedWhenItChanges)
{
    SignIn();
    // A reference to a list that goes on growing, taken before the first choice so that it holds
    // every event of the loop.
    const QStringList& usage = RecordUsage();
    // The rows build on each other. "/a/b/" is stored without its final slash, "/a/b" is then no
    // change, "" stands for a cancelled picker and keeps the stored value, and "/" keeps its
    // slash. That makes two changes and two usage events.
    const std::tuple<QString, QString, QString> cases[] = {
        {"/a/b/", "/a/b", "/a/b"}, {"/a/b", "/a/b", "/a/b"}, {"", "", "/a/b"}, {"/", "/", "/"}};
    for (const auto& [picked, returned, stored] : cases) {
        mPicker->folder = picked;
        EXPECT_EQ(Await(Utility::SetDownloadPath()), returned);
        EXPECT_EQ(Await(Hub().PersonalSetting().GetString("DownloadSeciton", "DownloadDirectory")), stored);
    }
    EXPECT_THAT(usage, ElementsAre("download_path_set_new", "download_path_set_new"));
}

TEST_F(AppUtility, AFolderChosenBeforeTheDatabasesAreOpenIsNotLost)
{
    // Holding back this request keeps the start-up unfinished while the folder is chosen.
    mService.Script(DevService::RequestKind::ReportUser, DevService::Fault::Stall{});
    Authenticate();
    StartApp();
    mPicker->folder = "/early";
    QCoro::Task<QString> choice = Utility::SetDownloadPath();
    // The request must have arrived and stalled before the release, or there would be nothing to
    // let go.
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    EXPECT_EQ(Await(std::move(choice)), "/early");
    EXPECT_EQ(Await(Hub().PersonalSetting().GetString("DownloadSeciton", "DownloadDirectory")), "/early");
}

} // namespace
} // namespace KelpaNuve
