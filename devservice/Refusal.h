#pragma once

#include <stdexcept>
#include <string>

namespace DevService {

/// The main service's error numbers.
enum class ErrNo {
    ParentMissing = -11,
    NoSpace = -10,
    NotFound = -9,
    AlreadyExists = -8,
    NotAllowed = -7,
    BadCookie = -6,
    BadSignature = -2,
    BadParameter = 2,
    BadName = 4,
    NotAllDone = 12,
    UnknownContent = 404,
    UnknownUpload = 406,
    BadBlocks = 412,
    NothingNewer = 626,
};

/// Thrown where a request cannot be granted; the reply then carries the number.
class Refusal : public std::runtime_error
{
public:
    Refusal(ErrNo errNo, const std::string& subject)
        : std::runtime_error("refused with " + std::to_string(static_cast<int>(errNo)) + ": " + subject), mErrNo(errNo)
    {}

    int Number() const { return static_cast<int>(mErrNo); }

private:
    ErrNo mErrNo;
};

} // namespace DevService
