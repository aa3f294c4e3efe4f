#pragma once

#include "devservice/Service.h"
#include "tests/support/PlatformFixture.h"

namespace Testing {

/// A local service of the test's own, with empty accounts, and its deployment installed. None of the client's services
/// is registered: that is left to ServiceFixture, or to the shell under test.
class LocalServiceFixture : public PlatformFixture
{
protected:
    LocalServiceFixture();

    void TearDown() override;

    DevService::Service mService;
};

} // namespace Testing
