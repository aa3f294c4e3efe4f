#pragma once

#include "devservice/Options.h"
#include "devservice/Received.h"
#include "devservice/Script.h"
#include "devservice/store/Accounts.h"
#include "devservice/store/Drive.h"
#include "devservice/store/Keys.h"
#include "devservice/store/Uploads.h"
#include "devservice/support/File.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevService {

/// All that one account has stored.
struct Storage
{
    explicit Storage(const std::filesystem::path& dir) : drive(dir), uploads(dir / "uploads", drive) {}

    Drive drive;
    Uploads uploads;
};

/// Everything that the requests and the owner of a service share. Each member is safe to use from any thread.
struct State
{
    explicit State(const Options& options);

    Storage& StorageOf(const Account& account);
    std::optional<Release> LatestRelease() const;
    void SetLatestRelease(Release release);
    /// "127.0.0.1:<port>"
    std::string Host() const;
    std::string Address() const;

    const std::filesystem::path dataDir;
    const File dataDirLock;
    const Keys keys;
    Accounts accounts;
    Script script;
    Received received;

    std::atomic<int> port;
    std::atomic<std::int64_t> downloadRateKiB;
    std::atomic<std::int64_t> speedLimitKiB = 0;
    /// Download links are good while they carry this number.
    std::atomic<int> linkRound = 0;

private:
    mutable std::mutex mMutex;
    std::map<std::int64_t, Storage> mStorages;
    std::optional<Release> mLatestRelease;
};

} // namespace DevService
