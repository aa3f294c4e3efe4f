#include "devservice/store/Accounts.h"

#include "devservice/store/Keys.h"

#include <stdexcept>

namespace DevService {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, name, displayName, challenge, membership, quota, uid, uk)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Accounts::Record, account, passwordSeal)

namespace {

// Both lie beyond 32 bits, as a client must expect.
constexpr std::int64_t FIRST_UID = 5'000'000'001;
constexpr std::int64_t FIRST_UK = 7'000'000'001;

} // namespace

Accounts::Accounts(const std::filesystem::path& dataDir, const Keys& keys)
    : mKeys(keys), mRecords(dataDir / "accounts.jsonl"), mNamesBySession(dataDir / "sessions.jsonl")
{}

Account Accounts::Add(Account account)
{
    const std::scoped_lock lock(mMutex);
    if (account.name.empty() || mRecords.Find(account.name))
        throw std::runtime_error("the account name \"" + account.name + "\" is not available");
    account.uid = FIRST_UID + std::ssize(mRecords.Items());
    account.uk = FIRST_UK + std::ssize(mRecords.Items());
    mRecords.Put(account.name, {account, mKeys.Seal(Md5(account.password))});
    return account;
}

void Accounts::Change(const std::string& name, const std::function<void(Account&)>& change)
{
    const std::scoped_lock lock(mMutex);
    const Account& before = RecordOf(name).account;
    Record changed = RecordOf(name);
    change(changed.account);
    changed.account.name = before.name;
    changed.account.uid = before.uid;
    changed.account.uk = before.uk;
    if (changed.account.password != before.password)
        changed.passwordSeal = mKeys.Seal(Md5(changed.account.password));
    mRecords.Put(name, changed);
}

std::optional<Account> Accounts::Find(const std::string& name) const
{
    const std::scoped_lock lock(mMutex);
    const Record* record = mRecords.Find(name);
    return record ? std::optional(record->account) : std::nullopt;
}

std::optional<Account> Accounts::FindByUk(std::int64_t uk) const
{
    const std::scoped_lock lock(mMutex);
    for (const auto& [name, record] : mRecords.Items()) {
        if (record.account.uk == uk)
            return record.account;
    }
    return std::nullopt;
}

Account Accounts::Get(const std::string& name) const
{
    const std::scoped_lock lock(mMutex);
    return RecordOf(name).account;
}

bool Accounts::HasPassword(const std::string& name, const std::string& passwordMd5) const
{
    const std::scoped_lock lock(mMutex);
    const Record* record = mRecords.Find(name);
    return record && record->passwordSeal == mKeys.Seal(passwordMd5);
}

std::string Accounts::OpenSession(const std::string& name)
{
    const std::scoped_lock lock(mMutex);
    std::string cookie = RandomHex(48);
    mNamesBySession.Put(Sha1(cookie), RecordOf(name).account.name);
    return cookie;
}

std::optional<Account> Accounts::FindBySession(const std::string& cookie) const
{
    const std::scoped_lock lock(mMutex);
    const std::string* name = mNamesBySession.Find(Sha1(cookie));
    return name ? std::optional(RecordOf(*name).account) : std::nullopt;
}

void Accounts::CloseSession(const std::string& cookie)
{
    const std::scoped_lock lock(mMutex);
    mNamesBySession.Erase(Sha1(cookie));
}

void Accounts::CloseAllSessions()
{
    const std::scoped_lock lock(mMutex);
    for (const auto sessions = mNamesBySession.Items(); const auto& [session, name] : sessions)
        mNamesBySession.Erase(session);
}

std::string Accounts::AskForCode()
{
    const std::scoped_lock lock(mMutex);
    std::string vcodestr = RandomHex(32);
    mCodes[vcodestr] = std::to_string(1000 + std::stoi(RandomHex(6), nullptr, 16) % 9000);
    return vcodestr;
}

std::optional<std::string> Accounts::Code(const std::string& vcodestr) const
{
    const std::scoped_lock lock(mMutex);
    const auto found = mCodes.find(vcodestr);
    return found == mCodes.end() ? std::nullopt : std::optional(found->second);
}

bool Accounts::TryCode(const std::string& vcodestr, const std::string& typed)
{
    const std::scoped_lock lock(mMutex);
    const auto code = mCodes.extract(vcodestr);
    return code && code.mapped() == typed;
}

const Accounts::Record& Accounts::RecordOf(const std::string& name) const
{
    if (const Record* record = mRecords.Find(name))
        return *record;
    throw std::runtime_error("there is no account \"" + name + "\"");
}

} // namespace DevService
