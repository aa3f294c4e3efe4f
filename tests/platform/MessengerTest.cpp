#include "platform/Messenger.h"

#include "platform/WorkerPool.h"
#include "tests/support/PlatformFixture.h"

using namespace Platform;
using namespace Testing;

namespace {

using MessengerTest = PlatformFixture;

struct Ping
{};

TEST_F(MessengerTest, ReceiverThatLeavesDuringDeliveryGetsNothingMore)
{
    QObject first;
    QObject unsubscribed;
    auto destroyed = std::make_unique<QObject>();
    QObject last;
    QStringList calls;
    Subscribe<Ping>(&first, [&] {
        calls << "first";
        Unsubscribe(&unsubscribed);
        destroyed.reset();
    });
    Subscribe<Ping>(&unsubscribed, [&] { calls << "unsubscribed"; });
    Subscribe<Ping>(destroyed.get(), [&] { calls << "destroyed"; });
    Subscribe<Ping>(&last, [&] { calls << "last"; });

    Publish(Ping{});
    EXPECT_THAT(calls, testing::ElementsAre("first", "last"));
}

TEST_F(MessengerTest, MessageFromAnotherThreadArrivesOnTheInterfaceThread)
{
    QObject receiver;
    std::thread::id deliveredOn;
    Subscribe<Ping>(&receiver, [&] { deliveredOn = std::this_thread::get_id(); });

    Await(InBackground([] { Publish(Ping{}); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

} // namespace
