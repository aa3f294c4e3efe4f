/*
 * Buffers one socket's input and puts a shortened request line in front of it. TakeTarget has to
 * run before httplib parses a request: it takes the line through read, and read then yields the
 * rewritten line before any further bytes. What was received but not yet asked for stays in
 * mUnread, a view into mBuffer, and carries over to later reads.
 */
#include "devservice/http/SocketStream.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace DevService {

std::optional<std::string> SocketStream::TakeTarget()
{
    constexpr std::size_t MAX_LINE_SIZE = 1 << 20;
    std::string line;
    for (char character = 0; character != '\n'; line += character) {
        if (line.size() > MAX_LINE_SIZE || read(&character, 1) != 1)
            return std::nullopt;
    }

    const std::size_t afterMethod = line.find(' ');
    const std::size_t beforeVersion = line.rfind(' ');
    // Equal when the line has one space or none, so it lacks a method, a target or a version.
    if (afterMethod == beforeVersion)
        return std::nullopt;
    // "GET /a?b=1 HTTP/1.1" becomes "GET / HTTP/1.1" with its line break kept, and "/a?b=1" is
    // returned.
    mRequestLine = line.substr(0, afterMethod) + " /" + line.substr(beforeVersion);
    return line.substr(afterMethod + 1, beforeVersion - afterMethod - 1);
}

void SocketStream::Cut()
{
    ::shutdown(mSocket, SHUT_RDWR);
}

bool SocketStream::StaysOpenFor(std::chrono::milliseconds time) const
{
    pollfd closing{.fd = mSocket, .events = POLLRDHUP};
    // 0 means the time ran out. A failed poll gives -1 and also counts as open.
    return ::poll(&closing, 1, static_cast<int>(time.count())) <= 0;
}

ssize_t SocketStream::read(char* data, size_t size)
{
    if (!mRequestLine.empty()) {
        const std::size_t count = mRequestLine.copy(data, size);
        mRequestLine.erase(0, count);
        return static_cast<ssize_t>(count);
    }
    if (mUnread.empty()) {
        const ssize_t received = TEMP_FAILURE_RETRY(::recv(mSocket, mBuffer.data(), mBuffer.size(), 0));
        if (received <= 0)
            return received;
        mUnread = std::string_view(mBuffer.data(), received);
    }
    const std::size_t count = mUnread.copy(data, size);
    mUnread.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* data, size_t size)
{
    // Without the flag, writing to a connection the peer has closed would raise SIGPIPE and by
    // default end the process.
    return TEMP_FAILURE_RETRY(::send(mSocket, data, size, MSG_NOSIGNAL));
}

} // namespace DevService
