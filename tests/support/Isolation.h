#pragma once

namespace Testing {

/// Cuts a test program off from the user's desktop, keyring and proxy. Called first in main.
///
/// The test script starts a D-Bus with a throw-away keyring and names it in KELPANUVE_TEST_BUS. Only a program that
/// asks for it gets that bus.
void IsolateProcess(bool useTestBus = false);

/// Removes the saved accounts that an earlier test has left in the keyring of the test bus.
void ClearTestKeyring();

} // namespace Testing
