#pragma once

#include "devservice/Account.h"
#include "devservice/support/Journal.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevService {

class Keys;

/// The users, their sessions and the verification codes they have been asked for.
class Accounts
{
public:
    struct Record
    {
        Account account;
        std::string passwordSeal;
    };

    Accounts(const std::filesystem::path& dataDir, const Keys& keys);

    Account Add(Account account);
    void Change(const std::string& name, const std::function<void(Account&)>& change);
    std::optional<Account> Find(const std::string& name) const;
    std::optional<Account> FindByUk(std::int64_t uk) const;
    /// Throws for an unknown name.
    Account Get(const std::string& name) const;
    bool HasPassword(const std::string& name, const std::string& passwordMd5) const;

    /// Returns the cookie's value.
    std::string OpenSession(const std::string& name);
    std::optional<Account> FindBySession(const std::string& cookie) const;
    void CloseSession(const std::string& cookie);
    void CloseAllSessions();

    /// Returns the "vcodestr" of a new code, good for one try.
    std::string AskForCode();
    /// Nothing for a code that was never asked for or has been tried.
    std::optional<std::string> Code(const std::string& vcodestr) const;
    bool TryCode(const std::string& vcodestr, const std::string& typed);

private:
    const Record& RecordOf(const std::string& name) const;

    const Keys& mKeys;
    mutable std::mutex mMutex;
    Journal<Record> mRecords;
    Journal<std::string> mNamesBySession;
    std::map<std::string, std::string> mCodes;
};

} // namespace DevService
