// Against a real keyring, with secret-tool as the second pair of eyes. The tests share its one entry.

#include "business/login/LoginFactory.h"
#include "platform/CredentialVault.h"
#include "tests/support/Isolation.h"
#include "tests/support/PlatformFixture.h"

namespace BusinessLogic::Login {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class LoginDbTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KELPANUVE_TEST_BUS"))
            GTEST_SKIP() << "No test keyring: run this through scripts/with-test-bus.";
        ClearTestKeyring();
        Restart();
    }

    void Restart()
    {
        if (mDb)
            Await(mDb->WhenSaved());
        mDb = LoginFactory::CreateLoginDb();
        Await(mDb->WhenLoaded());
    }

    QByteArray StoredJson() const
    {
        Await(mDb->WhenSaved());
        return RunTool("secret-tool lookup server KelpaNuve user KelpaNuveUser | base64 -d");
    }

    static void Store(const QByteArray& text)
    {
        Await(Platform::CredentialVault::Add("KelpaNuve", "KelpaNuveUser", text));
    }

    QList<qint64> Uids() const
    {
        QList<qint64> uids;
        for (const LoginRecord& record : mDb->Records())
            uids.append(record.Uid);
        return uids;
    }

    std::shared_ptr<ILoginDb> mDb;
};

TEST_F(LoginDbTest, AccountIsStoredAsJsonComesBackAndGoes)
{
    EXPECT_FALSE(mDb->LastLogin());
    const LoginRecord record{.SubType = 2, .Name = "云", .Password = "p\"w", .Uid = 9007199254740993, .Vtrax = "v"};

    mDb->InsertOrReplaceRecord(record);
    EXPECT_EQ(StoredJson(), R"([{"DisplayName":null,"Name":"云","Password":"p\"w","QovStoken":null,"SubType":2,)"
                            R"("TamberStoken":null,"Uid":9007199254740993,"Vtrax":"v"}])");
    Restart();
    EXPECT_EQ(mDb->LastLogin(), record);

    mDb->DeleteRecord(record.Uid);
    EXPECT_EQ(StoredJson(), "");
}

TEST_F(LoginDbTest, KeepsTheFiveNewestOnceEach)
{
    for (const qint64 uid : {1, 2, 3, 4, 5, 6})
        mDb->InsertOrReplaceRecord({.Uid = uid});
    mDb->InsertOrReplaceRecord({.Name = "again", .Uid = 4});
    Restart();

    EXPECT_THAT(Uids(), ElementsAre(4, 6, 5, 3, 2));
    EXPECT_EQ(mDb->LastLogin()->Name, "again");
}

TEST_F(LoginDbTest, ChangesBeforeTheLoadAreMergedWithTheStoredAccounts)
{
    Store(QByteArray(R"([{"Uid":1},{"Uid":2}])").toBase64());
    mDb = LoginFactory::CreateLoginDb();
    mDb->InsertOrReplaceRecord({.Uid = 3});
    mDb->DeleteRecord(1);
    Restart();

    EXPECT_THAT(Uids(), ElementsAre(3, 2));
}

TEST_F(LoginDbTest, UnreadableEntryIsLeftAloneUntilTheNextInsert)
{
    const QByteArray notAList = R"({"Uid":1})";
    for (const QByteArray& text : {QByteArray("not Base64!"), notAList.toBase64()}) {
        Store(text);
        Restart();
        EXPECT_THAT(Uids(), IsEmpty());
    }
    mDb->DeleteRecord(1);
    EXPECT_EQ(StoredJson(), notAList);

    mDb->InsertOrReplaceRecord({.Uid = 2});
    Restart();
    EXPECT_THAT(Uids(), ElementsAre(2));
}

} // namespace
} // namespace BusinessLogic::Login
