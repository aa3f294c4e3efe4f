/*
 * Gives each test its own storage folder, a fixed deployment and a network switch, and collects
 * the failures of spawned operations as text. Teardown checks that list first, then resets the
 * services and waits until no spawned operation is left.
 */
#include "tests/support/PlatformFixture.h"

#include "platform/Deployment.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"

namespace Testing {

using namespace Platform;

struct PlatformFixture::SwitchedConnectivity : IConnectivity
{
    bool IsNetworkUsable() const override { return usable; }
    bool usable = true;
};

PlatformFixture::PlatformFixture() : mConnectivity(std::make_shared<SwitchedConnectivity>())
{
    qputenv("XDG_DATA_HOME", PathOf("data").toUtf8());
    PrivateStorage::Open();
    Deployment::Install({.statKey = "0123456789ABCDEF0123456789ABCDEF", .logFileKey = "k3y-for-the-log"});
    ServiceLocator::Register<IConnectivity>(mConnectivity);
    SetUnobservedFailureHandler([this](const std::exception& failure) { mUnobservedFailures << Describe(failure); });
}

PlatformFixture::~PlatformFixture()
{
    // The handler holds a pointer to this fixture, so it must not outlive it.
    SetUnobservedFailureHandler(nullptr);
}

void PlatformFixture::TearDown()
{
    EXPECT_THAT(mUnobservedFailures, testing::IsEmpty());
    mClock.HoldDelays();
    ServiceLocator::Reset();
    // The timers are dropped on every pass, not just once, because an operation that is winding up
    // may schedule more, and the clock no longer advances here.
    WaitUntil([this] {
        mClock.DropSchedule();
        return SpawnedOperationCount() == 0;
    });
    ProcessEvents();
}

void PlatformFixture::SetNetworkUsable(bool usable)
{
    mConnectivity->usable = usable;
    Publish(NetworkAddressChangedMessage{});
}

} // namespace Testing
