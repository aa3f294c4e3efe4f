/*
 * Checks the settings database of a user: defaults, stored values, refusals and the order of
 * overlapping calls. Two user folders are made first, a test selects one with SetUserDirName, and
 * reads and writes then go to that user's file until the next switch. The sqlite3 tool looks at
 * the same file from outside, or prepares it.
 */
#include "business/settings/PersonalSetting.h"

#include "platform/PrivateStorage.h"
#include "tests/support/PlatformFixture.h"

#include <QDir>

namespace BusinessLogic {
namespace {

using namespace Testing;

class PersonalSettingTest : public PlatformFixture
{
protected:
    PersonalSettingTest()
    {
        // The folders have to exist beforehand: selecting a user without one fails with
        // DatabaseError.
        for (const char* user : {"ann", "bob"})
            QDir(Platform::PrivateStorage::Root()).mkdir(user);
    }

    static QByteArray Sql(const QString& user, const QByteArray& statements)
    {
        return RunTool("sqlite3 '" + Platform::PrivateStorage::PathOf(user + "/PersonalSettingV1.db") + "'",
                       statements);
    }

    /// SetUserDirName, for Spawn.
    QCoro::Task<void> SwitchTo(QString user) { co_await mSettings.SetUserDirName(user); }

    QString Prompt() { return Await(mSettings.GetString("RecycleSeciton", "ShowPrompt")); }
    QCoro::Task<void> SetPrompt(const QString& value)
    {
        return mSettings.SetString("RecycleSeciton", "ShowPrompt", value);
    }

    PersonalSetting mSettings;
};

TEST_F(PersonalSettingTest, DefaultsAnswerUntilAValueIsStored)
{
    Await(mSettings.SetUserDirName("ann"));
    EXPECT_EQ(Prompt(), "1");
    EXPECT_EQ(Await(mSettings.GetString("DownloadSeciton", "DownloadDirectory")), "");
    EXPECT_EQ(Await(mSettings.GetString("TransferSeciton", "ShowKeepAppForeground")), "1");

    // A stored empty value counts as a value, so it is answered instead of the default "1".
    Await(SetPrompt({}));
    EXPECT_EQ(Prompt(), "");
    Await(SetPrompt("it's 云"));
    EXPECT_EQ(Sql("ann", "select * from personal_setting; select * from version;"),
              "RecycleSeciton|ShowPrompt|it's 云||\npersonal_setting|1\n");
    EXPECT_EQ(Sql("ann", "select name from pragma_index_info('i_personal_setting_secttion_key');"), "section\nkey\n");
}

TEST_F(PersonalSettingTest, OpensAnExistingDatabase)
{
    // This database has neither the version table nor the index, yet its stored "0" must win over
    // the default "1".
    Sql("ann",
        "create table personal_setting (section varchar, key varchar, val varchar, reserved1 varchar,"
        " reserved2 varchar); insert into personal_setting values ('RecycleSeciton', 'ShowPrompt', '0', null, null);");
    Await(mSettings.SetUserDirName("ann"));
    EXPECT_EQ(Prompt(), "0");
}

TEST_F(PersonalSettingTest, RefusesWhatItCannotAnswer)
{
    EXPECT_THROW(Prompt(), Platform::InvalidOperation);
    Await(mSettings.Clear());
    EXPECT_THROW(Await(mSettings.SetUserDirName("")), std::invalid_argument);
    EXPECT_THROW(Await(mSettings.SetUserDirName("no such folder")), Platform::DatabaseError);

    Await(mSettings.SetUserDirName("ann"));
    EXPECT_THROW(Await(mSettings.GetString("RecycleSeciton", "")), std::invalid_argument);
    EXPECT_THROW(Await(mSettings.GetString("RecycleSeciton", "Other")), std::out_of_range);

    Await(mSettings.Clear());
    // After Clear the selected user's settings give DatabaseError, unlike the InvalidOperation
    // before a user was selected.
    EXPECT_THROW(Prompt(), Platform::DatabaseError);
}

TEST_F(PersonalSettingTest, CallsThatNobodyAwaitsHitTheDatabaseOfTheirMoment)
{
    Platform::Spawn(SwitchTo("bob"));
    Platform::Spawn(SetPrompt("bob's"));
    Platform::Spawn(SwitchTo("ann"));
    Platform::Spawn(SetPrompt("ann's"));
    // Clears ann, who is current at this point of the sequence, though none of the calls before
    // has been awaited. So "bob's" survives, and ann is back at the default.
    Platform::Spawn(mSettings.Clear());
    Platform::Spawn(SwitchTo("bob"));
    EXPECT_EQ(Prompt(), "bob's");

    Await(mSettings.SetUserDirName("ann"));
    EXPECT_EQ(Prompt(), "1");
}

} // namespace
} // namespace BusinessLogic
