#pragma once
// The failures that the platform layer raises. A bad argument is a std::invalid_argument.

#include <QString>

#include <stdexcept>

namespace Platform {

/// The call is not valid in the object's present state.
class InvalidOperation : public std::logic_error
{
public:
    explicit InvalidOperation(const char* message = "") : std::logic_error(message) {}
};

/// The operation was aborted, or whoever was to complete it is gone.
class OperationCancelled : public std::runtime_error
{
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled.") {}
};

/// No connection, a broken one, or a peer that does not speak HTTP.
class NetworkError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The peer was silent for too long.
class NetworkTimeout : public NetworkError
{
public:
    using NetworkError::NetworkError;
};

/// The failure's full text for a log: its kind and message, then those of its causes (std::throw_with_nested).
QString Describe(const std::exception& failure);

} // namespace Platform
