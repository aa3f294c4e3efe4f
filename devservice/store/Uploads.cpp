#include "devservice/store/Uploads.h"

#include "devservice/Refusal.h"
#include "devservice/store/Drive.h"
#include "devservice/support/Crypto.h"

namespace DevService {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Uploads::Plan, path, size, blockMd5s)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Uploads::Block, offset, size, md5)

namespace {

std::string BlockKey(const std::string& id, std::int64_t index)
{
    return id + '/' + std::to_string(index);
}

} // namespace

Uploads::Uploads(const std::filesystem::path& dir, Drive& drive)
    : mDir(dir), mDrive(drive), mPlans(dir / "plans.jsonl"), mBlocks(dir / "blocks.jsonl")
{}

Uploads::Progress Uploads::Announce(const Plan& plan, std::string id)
{
    const std::scoped_lock lock(mMutex);
    if (const Plan* known = mPlans.Find(id); !known || *known != plan) {
        id = RandomHex(32);
        mPlans.Put(id, plan);
    }

    Progress progress{.id = id};
    for (std::int64_t index = 0; index < std::ssize(plan.blockMd5s); ++index) {
        const Block* block = mBlocks.Find(BlockKey(id, index));
        if (!block || block->md5 != plan.blockMd5s[index])
            progress.missingBlocks.push_back(index);
    }
    return progress;
}

std::optional<Uploads::Target> Uploads::BeginBlock(const std::string& id, std::int64_t index)
{
    const std::scoped_lock lock(mMutex);
    const Plan* plan = mPlans.Find(id);
    if (!plan || index >= std::ssize(plan->blockMd5s))
        return std::nullopt;
    mBlocks.Erase(BlockKey(id, index));
    return Target{File(mDir / id, File::Mode::Write), plan->size};
}

void Uploads::EndBlock(const std::string& id, std::int64_t index, const Block& block)
{
    const std::scoped_lock lock(mMutex);
    if (mPlans.Find(id))
        mBlocks.Put(BlockKey(id, index), block);
}

Entry Uploads::Commit(const Plan& plan, const std::string& id, std::int64_t quota)
{
    const std::scoped_lock lock(mMutex);
    if (const auto committed = mCommitted.find(id); committed != mCommitted.end())
        return committed->second;
    const Plan* announced = mPlans.Find(id);
    if (!announced)
        throw Refusal(ErrNo::UnknownUpload, id);
    if (*announced != plan)
        throw Refusal(ErrNo::BadBlocks, id);
    RequireBlocks(plan, id);

    const Entry entry = mDrive.AddUpload(plan.path, mDir / id, quota);
    mPlans.Erase(id);
    for (std::int64_t index = 0; index < std::ssize(plan.blockMd5s); ++index)
        mBlocks.Erase(BlockKey(id, index));
    return mCommitted[id] = entry;
}

void Uploads::RequireBlocks(const Plan& plan, const std::string& id) const
{
    std::int64_t end = 0;
    for (std::int64_t index = 0; index < std::ssize(plan.blockMd5s); ++index) {
        const Block* block = mBlocks.Find(BlockKey(id, index));
        if (!block || block->md5 != plan.blockMd5s[index] || block->offset != end)
            throw Refusal(ErrNo::BadBlocks, BlockKey(id, index));
        end += block->size;
    }
    if (end != plan.size)
        throw Refusal(ErrNo::BadBlocks, id);
}

} // namespace DevService
