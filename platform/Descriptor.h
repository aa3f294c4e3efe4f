#pragma once

#include <QtGlobal>

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {

/// Owns a file descriptor.
class Descriptor
{
public:
    /// Takes the result of the call that made it; std::system_error when that failed.
    explicit Descriptor(int number) : mNumber(number)
    {
        if (number < 0)
            throw std::system_error(errno, std::generic_category());
    }

    ~Descriptor() { ::close(mNumber); }
    Q_DISABLE_COPY_MOVE(Descriptor)

    int Get() const { return mNumber; }

private:
    int mNumber;
};

} // namespace Platform
