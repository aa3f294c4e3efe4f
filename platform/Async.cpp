#include "platform/Async.h"

#include "platform/Errors.h"

namespace Platform {
namespace {

std::function<void(const std::exception&)> sFailureHandler;
int sSpawnedCount = 0;

QCoro::Task<void> Observe(QCoro::Task<void> operation)
{
    ++sSpawnedCount;
    try {
        co_await operation;
    } catch (const OwnerDestroyed&) { // NOLINT(bugprone-empty-catch): nobody is left to care
    } catch (const std::exception& failure) {
        if (sFailureHandler)
            sFailureHandler(failure);
        else
            qWarning("%s", qUtf8Printable(Describe(failure)));
    }
    --sSpawnedCount;
}

} // namespace

void Spawn(QCoro::Task<void> operation)
{
    Observe(std::move(operation));
}

void SetUnobservedFailureHandler(std::function<void(const std::exception&)> handler)
{
    sFailureHandler = std::move(handler);
}

int SpawnedOperationCount()
{
    return sSpawnedCount;
}

} // namespace Platform
