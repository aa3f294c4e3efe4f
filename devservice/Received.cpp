#include "devservice/Received.h"

#include <algorithm>

namespace DevService {

std::size_t Received::Add(const Request& request)
{
    const std::scoped_lock lock(mMutex);
    if (mKeep)
        mRequests[++mLastTicket] = request;
    return mLastTicket;
}

void Received::Update(std::size_t ticket, const Request& request)
{
    const std::scoped_lock lock(mMutex);
    if (const auto kept = mRequests.find(ticket); kept != mRequests.end())
        kept->second = request;
}

void Received::AddStatistics(const std::vector<std::string>& lines)
{
    const std::scoped_lock lock(mMutex);
    if (mKeep)
        mStatisticsLines.insert(mStatisticsLines.end(), lines.begin(), lines.end());
}

void Received::AddCrashDump(const std::string& text)
{
    const std::scoped_lock lock(mMutex);
    if (mKeep)
        mCrashDumps.push_back(text);
}

void Received::Clear()
{
    const std::scoped_lock lock(mMutex);
    mRequests.clear();
    mStatisticsLines.clear();
    mCrashDumps.clear();
}

std::vector<Request> Received::Requests() const
{
    const std::scoped_lock lock(mMutex);
    std::vector<Request> requests;
    for (const auto& [ticket, request] : mRequests)
        requests.push_back(request);
    return requests;
}

std::vector<Request> Received::Requests(RequestKind kind) const
{
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.kind != kind; });
    return requests;
}

int Received::Count(RequestKind kind) const
{
    const std::scoped_lock lock(mMutex);
    return static_cast<int>(
        std::ranges::count_if(mRequests, [&](const auto& kept) { return kept.second.kind == kind; }));
}

std::vector<std::string> Received::StatisticsLines() const
{
    const std::scoped_lock lock(mMutex);
    return mStatisticsLines;
}

std::vector<std::string> Received::CrashDumps() const
{
    const std::scoped_lock lock(mMutex);
    return mCrashDumps;
}

} // namespace DevService
