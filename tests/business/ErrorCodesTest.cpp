#include "business/LocalErrorConverter.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/PassportErrorCodeConstant.h"
#include "platform/FileError.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace BusinessLogic {
namespace {

using namespace NuveErrorCodeConstant;

TEST(ErrorCodesTest, OnlyAnswersThatMayChangeAreRetried)
{
    for (const int code : {99999, 99998, -9, -11, -29, 4, 404, 406, 626, 31045, 31326})
        EXPECT_TRUE(IsServerNeedRetry(code)) << code;
    for (const int code :
         {0, 12, 20, 100, 121, 412, 31244, 31390, 31844, -1, -2, -3, -4, -5, -6, -7, -8, -10, 100000, 1000000})
        EXPECT_FALSE(IsServerNeedRetry(code)) << code;
}

TEST(ErrorCodesTest, ClassifiesSessionsAndTaskEnds)
{
    for (int code = -8; code <= 0; ++code)
        EXPECT_EQ(IsServerNeedAuthentication(code), code >= -6 && code <= -3) << code;
    for (const int code : {0, 1000000, 1000001, 1000002})
        EXPECT_FALSE(IsTaskFail(code)) << code;
    for (const int code : {99999, 1000301, -9})
        EXPECT_TRUE(IsTaskFail(code)) << code;
}

TEST(ErrorCodesTest, PassportNumbersBecomeSignInNumbers)
{
    const std::pair<int, int> cases[] = {
        {0, 0},        {4, 1550002},     {17, 1550015}, {257, 1550007}, {400401, 1550016},
        {-3, 1550010}, {-9999, 1550014}, {3, 3},        {99999, 99999}};
    for (const auto& [passport, expected] : cases)
        EXPECT_EQ(PassportErrorCodeConstant::ConvertPassportErrNo(passport), expected);
}

TEST(ErrorCodesTest, FileFailureIsJudgedByItsInnermostCause)
{
    using LocalErrorConverter::CovertHResultCode;
    EXPECT_EQ(CovertHResultCode(Platform::FileError(ENAMETOOLONG, "x"), 5), 1000027);
    EXPECT_EQ(CovertHResultCode(Platform::FileError(EACCES, "x"), 5), 5);
    try {
        try {
            throw Platform::FileError(ENOSPC, "x");
        } catch (const std::exception&) {
            std::throw_with_nested(Platform::FileError(ENAMETOOLONG, "x"));
        }
    } catch (const std::exception& wrapped) {
        EXPECT_EQ(CovertHResultCode(wrapped, 5), 1000010);
    }
}

} // namespace
} // namespace BusinessLogic
