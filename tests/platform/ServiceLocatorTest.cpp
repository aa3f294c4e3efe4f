#include "platform/ServiceLocator.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Platform {
namespace {

struct ServiceThatMustNotEndLate
{
    ~ServiceThatMustNotEndLate() { std::abort(); }
};

TEST(ServiceLocatorDeathTest, SuddenExitEndsNoService)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithAService = [] {
        ServiceLocator::Register<ServiceThatMustNotEndLate>(std::make_shared<ServiceThatMustNotEndLate>());
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(exitWithAService(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace Platform
