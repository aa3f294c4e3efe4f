#include "platform/Async.h"

#include "platform/Promise.h"
#include "platform/WorkerPool.h"
#include "tests/support/PlatformFixture.h"

#include <thread>

using namespace Platform;
using namespace Testing;

namespace {

using AsyncTest = PlatformFixture;

QCoro::Task<void> RecordOutcome(QObject* owner, QCoro::Task<int> operation, QStringList* steps)
{
    try {
        steps->append(QString::number(co_await WhileAlive(owner, std::move(operation))));
    } catch (const std::exception& failure) {
        steps->append(failure.what());
    }
}

TEST_F(AsyncTest, PromiseKeepsItsFirstResultAndResumesLater)
{
    const Promise<int> promise;
    QCoro::Task<int> waiter = promise.Wait();
    promise.Resolve(1);
    promise.Resolve(2);
    EXPECT_FALSE(waiter.isReady());
    EXPECT_EQ(Await(std::move(waiter)), 1);
}

TEST_F(AsyncTest, DroppedPromiseCancelsItsWaiter)
{
    QCoro::Task<void> waiter = Promise<>().Wait();
    EXPECT_THROW(Await(std::move(waiter)), OperationCancelled);
}

TEST_F(AsyncTest, CoroutineOfADeadOwnerRunsNeitherItsNextStepNorItsHandlers)
{
    QObject living;
    auto dying = std::make_unique<QObject>();
    QStringList steps;
    for (QObject* owner : {&living, dying.get()}) {
        Spawn(RecordOutcome(owner, InBackground([] { return 7; }), &steps));
        Spawn(RecordOutcome(owner, InBackground([]() -> int { throw std::runtime_error("broken"); }), &steps));
    }
    dying.reset();

    WaitUntil([] { return SpawnedOperationCount() == 0; });
    EXPECT_THAT(steps, testing::UnorderedElementsAre("7", "broken"));
}

TEST_F(AsyncTest, FailureOfASpawnedOperationIsReported)
{
    Spawn(InBackground([] { throw std::runtime_error("broken"); }));
    WaitUntil([] { return SpawnedOperationCount() == 0; });
    EXPECT_THAT(std::exchange(mUnobservedFailures, {}), testing::ElementsAre("std::runtime_error: broken"));
}

TEST_F(AsyncTest, BackgroundWorkLeavesTheInterfaceThread)
{
    EXPECT_NE(Await(InBackground([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
}

} // namespace
