/*
 * Stores settings as texts in a table of one user's database, with built-in defaults for some that
 * were never written. SetUserDirName opens the database and passes CreateTables along to prepare
 * it; GetString, SetString and Clear then run their SQL through mAsyncConnection. Empty names are
 * refused inside the coroutine, so the exception reaches the caller when the task is awaited.
 */
#include "business/settings/PersonalSetting.h"

#include "business/VersionTable.h"
#include "business/settings/SettingIndice.h"
#include "common/log/Logger.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace BusinessLogic {

using Platform::SqlConnection;

namespace {

constexpr const char* TAG = "PersonalSetting";
constexpr const char* DATABASE_FILE_V0 = "PersonalSettingV1.db";
constexpr const char* TABLE_NAME = "personal_setting";
constexpr int TABLE_VERSION = 1;

const QList<Platform::SqlColumn> PersonalSettingInternalTableDefination{
    {"section", "varchar"}, {"key", "varchar"}, {"val", "varchar"}, {"reserved1", "varchar"}, {"reserved2", "varchar"},
};

void RequireName(const QString& section, const QString& key)
{
    if (section.isEmpty() || key.isEmpty())
        throw std::invalid_argument("The section or the key is empty.");
}

// Throws std::out_of_range for an unlisted pair. A listed default may itself be empty, as the
// download directory's is.
QString GetDefaultValueOfString(const QString& section, const QString& key)
{
    using namespace SettingIndice;
    static const std::map<std::pair<QString, QString>, QString> mDefaultSetting{
        {{DOWNLOAD_SECTION, DOWNLOAD_DIRECTORY_KEY}, ""},
        {{RECYCLE_SECTION, RECYCLE_SHOW_PROMPT_KEY}, "1"},
        {{TRANSFER_SECTION, TRANSFER_SHOW_KEEP_APP_FOREGROUND_KEY}, "1"},
    };
    return mDefaultSetting.at({section, key});
}

void CreateTables(SqlConnection& connection)
{
    // One transaction, so that the table, its index and the recorded version come into being
    // together or not at all.
    connection.InTransaction([&] {
        connection.EnsureTable(TABLE_NAME, PersonalSettingInternalTableDefination);
        // SetString depends on this index: without it, "insert or replace" would find no conflict
        // and add a second row for the same setting.
        connection.Execute(
            "create unique index if not exists i_personal_setting_secttion_key on personal_setting (section, key)");
        VersionTable::Record(connection, TABLE_NAME, TABLE_VERSION);
    });
}

} // namespace

QCoro::Task<bool> PersonalSetting::SetUserDirName(QString userDirName)
{
    if (userDirName.isEmpty())
        throw std::invalid_argument("The user's folder name is empty.");
    const std::optional<QString> damagedName = co_await mAsyncConnection.Open(
        Platform::PrivateStorage::PathOf(userDirName + '/' + DATABASE_FILE_V0), &CreateTables);
    if (damagedName)
        CommonLib::Logger::E(TAG, Platform::Format("SetUserDirName damaged database set aside as {0}", *damagedName));
    co_return damagedName.has_value();
}

QCoro::Task<QString> PersonalSetting::GetString(QString section, QString key)
{
    RequireName(section, key);
    // Stays without a value when no row matches. A stored empty text counts as a value and hides
    // the default: once the recycle prompt is set to an empty text, the answer is empty and not
    // "1".
    const std::optional<QString> stored = co_await mAsyncConnection.Run([=](SqlConnection& connection) {
        std::optional<QString> value;
        connection.Query("select val from personal_setting where section = ? and key = ? limit 1", {section, key},
                         [&](Platform::SqlRow row) { value = row.Text(0); });
        return value;
    });
    co_return stored ? *stored : GetDefaultValueOfString(section, key);
}

QCoro::Task<void> PersonalSetting::SetString(QString section, QString key, QString value)
{
    RequireName(section, key);
    co_await mAsyncConnection.Run([=](SqlConnection& connection) {
        // Where a null is bound, ifnull stores an empty text instead.
        connection.Execute("insert or replace into personal_setting (section, key, val) values (?, ?, ifnull(?, ''))",
                           {section, key, value});
    });
}

QCoro::Task<void> PersonalSetting::Clear()
{
    // Before the first opening there is nothing to forget, so this succeeds without running any
    // SQL.
    if (!mAsyncConnection.WasOpened())
        co_return;
    co_await mAsyncConnection.Run([](SqlConnection& connection) {
        connection.Execute("drop table if exists personal_setting");
        // The version entry goes with the table, as CreateTables writes the two together.
        VersionTable::Drop(connection);
    });
}

} // namespace BusinessLogic
