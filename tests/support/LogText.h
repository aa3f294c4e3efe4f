#pragma once
// The program's own log, read back for tests that check what it wrote.

#include <QByteArray>

namespace Testing {

/// Everything logged so far, unscrambled, lines of earlier tests included.
QByteArray LogText();

} // namespace Testing
