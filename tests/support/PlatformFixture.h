#pragma once

#include "platform/Connectivity.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestData.h"
#include "tests/support/Waiting.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Testing {

/// What every test starts with: fresh private storage, a manual clock, a network that the test switches, and a
/// deployment with keys but no service. A spawned operation that fails, or is left hanging at the end, fails the test.
class PlatformFixture : public testing::Test
{
protected:
    PlatformFixture();
    ~PlatformFixture() override;

    /// Ends the services and every operation. Whatever they wait for besides the clock must end by itself.
    void TearDown() override;

    /// A path in the test's own folder.
    QString PathOf(const QString& name) const { return mFolder.filePath(name); }
    /// Changes the network's state and announces it.
    void SetNetworkUsable(bool usable);

    ManualClock mClock;
    /// The failures of spawned operations. A test that expects one takes it out.
    QStringList mUnobservedFailures;

private:
    struct SwitchedConnectivity;

    QTemporaryDir mFolder;
    std::shared_ptr<SwitchedConnectivity> mConnectivity;
};

} // namespace Testing
