#pragma once

#include "devservice/Request.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevService {

/// What the service has been sent, kept for tests to read back.
class Received
{
public:
    /// Unless `keep` is set, everything is dropped at once.
    explicit Received(bool keep) : mKeep(keep) {}

    /// Returns the ticket with which to update the request when its body has been read.
    std::size_t Add(const Request& request);
    void Update(std::size_t ticket, const Request& request);
    void AddStatistics(const std::vector<std::string>& lines);
    void AddCrashDump(const std::string& text);
    void Clear();

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(RequestKind kind) const;
    int Count(RequestKind kind) const;
    std::vector<std::string> StatisticsLines() const;
    std::vector<std::string> CrashDumps() const;

private:
    const bool mKeep;
    mutable std::mutex mMutex;
    std::size_t mLastTicket = 0;
    std::map<std::size_t, Request> mRequests;
    std::vector<std::string> mStatisticsLines;
    std::vector<std::string> mCrashDumps;
};

} // namespace DevService
