/*
 * Maps an exception to an error code by its innermost nested cause, or to the caller's default
 * when that is no known file error.
 */
#include "business/LocalErrorConverter.h"

#include "business/NuveErrorCodeConstant.h"
#include "platform/FileError.h"

namespace BusinessLogic::LocalErrorConverter {

int CovertHResultCode(const std::exception& failure, int defaultCode)
{
    try {
        // Does nothing when no cause is nested, which ends the recursion.
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return CovertHResultCode(cause, defaultCode);
    }

    const auto* fileError = dynamic_cast<const Platform::FileError*>(&failure);
    if (fileError && fileError->IsDiskFull())
        return NuveErrorCodeConstant::LOCAL_DISK_NO_SPACE;
    if (fileError && fileError->IsBadPath())
        return NuveErrorCodeConstant::LOCAL_PATH_INVALID;
    return defaultCode;
}

} // namespace BusinessLogic::LocalErrorConverter
