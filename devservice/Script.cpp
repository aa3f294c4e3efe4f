#include "devservice/Script.h"

namespace DevService {

void Script::Add(RequestKind kind, Fault::Any fault, When when)
{
    const std::scoped_lock lock(mMutex);
    mRules.push_back({kind, std::move(fault), std::move(when)});
}

void Script::Clear()
{
    const std::scoped_lock lock(mMutex);
    mRules.clear();
}

std::optional<Fault::Any> Script::FaultFor(const Request& request)
{
    const std::scoped_lock lock(mMutex);
    std::optional<Fault::Any> due;
    for (auto& [kind, fault, when] : mRules) {
        if (kind != request.kind || when.times <= 0 || (when.filter && !when.filter(request)))
            continue;
        if (when.skip > 0) {
            --when.skip;
        } else if (!due) {
            --when.times;
            due = fault;
        }
    }
    return due;
}

bool Script::Stall(const std::function<bool()>& waitBriefly)
{
    std::unique_lock lock(mMutex);
    const int releasesBefore = mReleaseCount;
    ++mStalledCount;
    bool waiting = true;
    while (waiting && mReleaseCount == releasesBefore) {
        lock.unlock();
        waiting = waitBriefly();
        lock.lock();
    }
    if (mReleaseCount == releasesBefore)
        --mStalledCount;
    return waiting;
}

int Script::StalledCount() const
{
    const std::scoped_lock lock(mMutex);
    return mStalledCount;
}

void Script::ReleaseStalls()
{
    const std::scoped_lock lock(mMutex);
    ++mReleaseCount;
    mStalledCount = 0;
}

} // namespace DevService
