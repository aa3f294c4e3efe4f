#pragma once

#include "devservice/Fault.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace DevService {

/// The faults waiting to strike, and the requests held in a stall.
class Script
{
public:
    void Add(RequestKind kind, Fault::Any fault, When when);
    void Clear();
    /// Counts the request and tells what it is to suffer.
    std::optional<Fault::Any> FaultFor(const Request& request);

    /// Calls `waitBriefly` until the stalls are released (true) or it gives up by returning false.
    bool Stall(const std::function<bool()>& waitBriefly);
    int StalledCount() const;
    void ReleaseStalls();

private:
    struct Rule
    {
        RequestKind kind;
        Fault::Any fault;
        When when;
    };

    mutable std::mutex mMutex;
    std::vector<Rule> mRules;
    int mStalledCount = 0;
    int mReleaseCount = 0;
};

} // namespace DevService
