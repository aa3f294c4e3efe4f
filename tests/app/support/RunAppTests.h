#pragma once

namespace Testing {

/// The whole of main() for tests of the interface, which run off screen. See IsolateProcess for the bus.
int RunAppTests(int argc, char** argv, bool useTestBus = false);

} // namespace Testing
