#include "devservice/State.h"

#include <stdexcept>

namespace DevService {
namespace {

File LockDataDir(const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    File lock(dir / "lock", File::Mode::Write);
    if (!lock.TryLock())
        throw std::runtime_error("another service is using " + dir.string());
    return lock;
}

} // namespace

State::State(const Options& options)
    : dataDir(std::filesystem::absolute(options.dataDir)),
      dataDirLock(LockDataDir(dataDir)),
      keys(dataDir),
      accounts(dataDir, keys),
      received(options.keepReceived),
      port(options.port),
      downloadRateKiB(options.downloadRateKiB)
{}

Storage& State::StorageOf(const Account& account)
{
    const std::scoped_lock lock(mMutex);
    return mStorages.try_emplace(account.uid, dataDir / "users" / std::to_string(account.uid)).first->second;
}

std::optional<Release> State::LatestRelease() const
{
    const std::scoped_lock lock(mMutex);
    return mLatestRelease;
}

void State::SetLatestRelease(Release release)
{
    const std::scoped_lock lock(mMutex);
    mLatestRelease = std::move(release);
}

std::string State::Host() const
{
    return "127.0.0.1:" + std::to_string(port);
}

std::string State::Address() const
{
    return "http://" + Host() + "/";
}

} // namespace DevService
