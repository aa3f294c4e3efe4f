#pragma once

namespace BusinessLogic {

/// Published when a request has failed for good, after its retries.
struct ApplicationNetworkRequestErrorMessage
{
    int ErrorCode = 0;
};

} // namespace BusinessLogic
