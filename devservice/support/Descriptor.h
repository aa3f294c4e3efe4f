#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace DevService {

/// Passes on the result of a system call, or throws when it reports a failure.
template <typename Result>
Result Checked(Result result, const std::string& what)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

/// Owns a file descriptor.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1) : mDescriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}

    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(mDescriptor, other.mDescriptor);
        return *this;
    }

    ~Descriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }

    int Get() const { return mDescriptor; }

private:
    int mDescriptor;
};

} // namespace DevService
