/*
 * Runs the interface tests with the test bus turned on.
 */
#include "tests/app/support/RunAppTests.h"

int main(int argc, char** argv)
{
    return Testing::RunAppTests(argc, argv, /*useTestBus=*/true);
}
