#pragma once

#include "devservice/Entry.h"
#include "devservice/support/File.h"
#include "devservice/support/Journal.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevService {

class Drive;

/// One account's unfinished uploads. The blocks of each go straight to their place in one file, which the commit hands
/// to the drive.
class Uploads
{
public:
    /// The file that the client says it is sending.
    struct Plan
    {
        std::string path;
        std::int64_t size = 0;
        std::vector<std::string> blockMd5s;

        bool operator==(const Plan&) const = default;
    };

    /// A block that has arrived whole.
    struct Block
    {
        std::int64_t offset = 0;
        std::int64_t size = 0;
        std::string md5;
    };

    struct Progress
    {
        std::string id;
        std::vector<std::int64_t> missingBlocks;
    };

    /// Where the bytes of a block go.
    struct Target
    {
        File file;
        std::int64_t fileSize;
    };

    Uploads(const std::filesystem::path& dir, Drive& drive);

    /// Goes on with the upload `id` when it has this very plan, and otherwise starts a new one.
    Progress Announce(const Plan& plan, std::string id);
    /// The block counts as missing until EndBlock. Nothing when there is no such upload or block.
    std::optional<Target> BeginBlock(const std::string& id, std::int64_t index);
    void EndBlock(const std::string& id, std::int64_t index, const Block& block);
    /// Refuses unless the blocks received are those of the plan and fill the file.
    Entry Commit(const Plan& plan, const std::string& id, std::int64_t quota);

private:
    void RequireBlocks(const Plan& plan, const std::string& id) const;

    std::filesystem::path mDir;
    Drive& mDrive;
    std::mutex mMutex;
    Journal<Plan> mPlans;
    Journal<Block> mBlocks;
    /// For a client that missed the reply and commits again.
    std::map<std::string, Entry> mCommitted;
};

} // namespace DevService
