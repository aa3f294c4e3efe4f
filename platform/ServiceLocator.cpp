#include "platform/ServiceLocator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform::ServiceLocator {
namespace {

struct Entry
{
    std::type_index type;
    std::shared_ptr<void> service;
};

// Never destroyed. Qt calls exit when the display server goes away, and services that ended then would find the
// threads and stores that they use already gone.
std::vector<Entry>& sEntries = *new std::vector<Entry>;

} // namespace

void Detail::Store(std::type_index type, std::shared_ptr<void> service)
{
    const auto entry = std::ranges::find(sEntries, type, &Entry::type);
    if (entry == sEntries.end())
        sEntries.push_back({type, std::move(service)});
    else
        entry->service.swap(service);
}

std::shared_ptr<void> Detail::Lookup(std::type_index type)
{
    const auto entry = std::ranges::find(sEntries, type, &Entry::type);
    return entry == sEntries.end() ? nullptr : entry->service;
}

void Reset()
{
    while (!sEntries.empty()) {
        // The service dies after its entry has gone, so its destructor finds the container whole.
        const std::shared_ptr<void> service = std::move(sEntries.back().service);
        sEntries.pop_back();
    }
}

} // namespace Platform::ServiceLocator
