#include "platform/DispatcherHelper.h"
#include "tests/support/Isolation.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    Testing::IsolateProcess(/*useTestBus=*/true);
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    Platform::DispatcherHelper::Initialize();
    return RUN_ALL_TESTS();
}
