#pragma once
// Turns a local file failure into an error number.

#include <exception>

namespace BusinessLogic::LocalErrorConverter {

/// Judges by the innermost cause: a full disk and an unusable path have numbers of their own, all else the default.
int CovertHResultCode(const std::exception& failure, int defaultCode);

} // namespace BusinessLogic::LocalErrorConverter
