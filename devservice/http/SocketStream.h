#pragma once

#include <httplib.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DevService {

/// A connection as httplib reads and writes it. Unlike httplib's own stream it never times out, can be cut, and tells
/// when the peer has left.
class SocketStream final : public httplib::Stream
{
public:
    explicit SocketStream(int socket) : mSocket(socket) {}

    /// Waits for the next request and returns its target. httplib is shown "/" in its place, because it limits the
    /// length of a target and matches paths recursively. Nothing when the connection ends first.
    std::optional<std::string> TakeTarget();
    void Cut();
    /// Waits that long; false as soon as either side has closed the connection.
    bool StaysOpenFor(std::chrono::milliseconds time) const;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return mSocket; }

private:
    int mSocket;
    std::string mRequestLine;
    std::vector<char> mBuffer = std::vector<char>(128 << 10);
    std::string_view mUnread;
};

} // namespace DevService
