/*
 * Keeps the saved accounts in a list in memory and mirrors it to one keyring credential.
 * Construction starts the reading; until it ends, Apply edits the list and also queues the edit,
 * and LoadRecords replays the queue on the stored accounts before they replace the list. Later
 * edits that change something are written by SaveRecords. Exceptions from the keyring are logged
 * and go no further, so loading and saving still complete.
 */
#include "business/login/LoginDb.h"

#include "business/Utility.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/CredentialVault.h"
#include "platform/Json.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace BusinessLogic::Login {

using namespace Platform;

namespace {

constexpr const char* TAG = "LoginDb";
constexpr qsizetype PERSIST_MAX_COUNT = 5;
// Together with PVUSER this names the credential; under another name the accounts already saved
// would not be found.
constexpr const char* PVRESOURCE = "KelpaNuve";
constexpr const char* PVUSER = "KelpaNuveUser";

bool RemoveRecord(QList<LoginRecord>& records, qint64 uid)
{
    return records.removeIf([uid](const LoginRecord& record) { return record.Uid == uid; }) > 0;
}

QCoro::Task<QList<LoginRecord>> ReadVault()
{
    try {
        const QString text = co_await CredentialVault::Retrieve(PVRESOURCE, PVUSER);
        const auto json = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!json)
            throw std::runtime_error("The saved accounts are not Base64.");
        if (!text.isEmpty())
            co_return Common::Utility::JsonParse<QList<LoginRecord>>(*json);
    } catch (const std::exception& failure) {
        CommonLib::Logger::D(TAG, failure);
    }
    co_return QList<LoginRecord>();
}

QCoro::Task<void> WriteVault(QList<LoginRecord> records)
{
    try {
        if (records.isEmpty())
            co_await CredentialVault::Remove(PVRESOURCE, PVUSER);
        else
            co_await CredentialVault::Add(PVRESOURCE, PVUSER, QString::fromLatin1(Json::Serialize(records).toBase64()));
    } catch (const std::exception& failure) {
        CommonLib::Logger::D(TAG, failure);
    }
}

} // namespace

LoginDb::LoginDb()
{
    mSaved.Succeed();
    Spawn(LoadRecords());
}

std::optional<LoginRecord> LoginDb::LastLogin() const
{
    return mLoginRecords.isEmpty() ? std::nullopt : std::optional(mLoginRecords.first());
}

void LoginDb::InsertOrReplaceRecord(const LoginRecord& record)
{
    Apply([record](QList<LoginRecord>& records) {
        RemoveRecord(records, record.Uid);
        records.prepend(record);
        // Never grows the list: a sixth account pushes out the last, the oldest, while replacing
        // one of five keeps five.
        records.resize(std::min(records.size(), PERSIST_MAX_COUNT));
        return true;
    });
}

void LoginDb::DeleteRecord(qint64 uid)
{
    Apply([uid](QList<LoginRecord>& records) { return RemoveRecord(records, uid); });
}

void LoginDb::Apply(Change change)
{
    const bool changed = change(mLoginRecords);
    if (mLoaded.IsPending()) {
        // Queued even when nothing changed here: deleting an account that only the keyring holds
        // takes effect in the replay.
        mChangesBeforeLoad.push_back(std::move(change));
        mSaved.Restart();
    } else if (changed) {
        Spawn(SaveRecords());
    }
}

QCoro::Task<void> LoginDb::LoadRecords()
{
    QList<LoginRecord> stored = co_await WhileAlive(this, ReadVault());
    bool changed = false;
    // Stored accounts A and B, with C inserted and then A deleted meanwhile, become C, B. Each
    // change has to run, hence |= and not a short-circuiting ||.
    for (const Change& change : std::exchange(mChangesBeforeLoad, {}))
        changed |= change(stored);
    mLoginRecords = std::move(stored);
    mLoaded.Succeed();

    if (changed)
        co_await SaveRecords();
    else
        mSaved.Succeed();
}

QCoro::Task<void> LoginDb::SaveRecords()
{
    ++mSavesUnderWay;
    mSaved.Restart();
    co_await WhileAlive(this, WriteVault(mLoginRecords));
    // With two writes overlapping, the first to end leaves the count at 1, and WhenSaved goes on
    // waiting for the other.
    if (--mSavesUnderWay == 0)
        mSaved.Succeed();
}

} // namespace BusinessLogic::Login
