/*
 * Builds the local service on a folder inside the test's own directory, installs the deployment
 * loaded from the path it reports, and then initialises the configuration.
 */
#include "tests/support/LocalServiceFixture.h"

#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "platform/Deployment.h"

namespace Testing {

LocalServiceFixture::LocalServiceFixture()
    : mService({.dataDir = PathOf("service").toStdString(), .sampleFiles = false})
{
    // Replaces the key-only deployment that the PlatformFixture constructor installed.
    Platform::Deployment::Install(Platform::Deployment::Load(QString::fromStdString(mService.DeploymentPath())));
    BusinessLogic::AppConfig::Initialize();
}

void LocalServiceFixture::TearDown()
{
    // Stopped before the base class waits for the spawned operations to run out.
    mService.Stop();
    PlatformFixture::TearDown();
    BusinessLogic::Common::Utility::DropAllDownloadFileRandomAccessStreams();
}

} // namespace Testing
