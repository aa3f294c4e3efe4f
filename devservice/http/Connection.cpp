#include "devservice/http/Connection.h"

#include "devservice/http/Exchange.h"
#include "devservice/http/SocketStream.h"
#include "devservice/support/Text.h"

#include <httplib.h>

namespace DevService {
namespace {

/// Lends httplib's reading and writing of HTTP messages to one socket.
class Connection : private httplib::Server
{
public:
    Connection(State& state, int socket) : mState(state), mStream(socket)
    {
        svr_sock_ = socket; // Without one, httplib takes itself to be shutting down and streams no body.
        Get("/", [this](const httplib::Request&, httplib::Response& out) {
            mExchange->Answer([](const ByteSink&) { return true; }, out);
        });
        Post("/", [this](const httplib::Request&, httplib::Response& out, const httplib::ContentReader& reader) {
            mExchange->Answer(
                [&](const ByteSink& take) {
                    return reader([&](const char* data, std::size_t size) { return take({data, size}); });
                },
                out);
        });
    }

    void Run()
    {
        for (bool closed = false; !closed;) {
            const std::optional<std::string> target = mStream.TakeTarget();
            if (!target || !process_request(mStream, false, closed, [&](httplib::Request& in) { Begin(*target, in); }))
                return;
        }
    }

private:
    void Begin(const std::string& target, httplib::Request& in)
    {
        Request request{.method = in.method, .target = target};
        if (const std::size_t pathEnd = target.find_first_of("?&"); pathEnd != target.npos)
            request.query = ParseFields(std::string_view(target).substr(pathEnd + 1));
        for (const auto& [name, value] : in.headers) {
            if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) // httplib's additions
                request.headers[LowerCase(name)] = value;
        }
        mExchange.emplace(mState, mStream, std::move(request));
        SwitchOffAutomatisms(in);
    }

    /// Keeps httplib from parsing bodies, cutting ranges out of replies, compressing them, and waiting for a body that
    /// was not announced.
    static void SwitchOffAutomatisms(httplib::Request& in)
    {
        in.headers.erase("Content-Type");
        in.headers.erase("Accept-Encoding");
        in.ranges.clear();
        if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding"))
            in.set_header("Content-Length", "0");
    }

    State& mState;
    SocketStream mStream;
    std::optional<Exchange> mExchange;
};

} // namespace

void ServeConnection(State& state, int socket)
{
    Connection(state, socket).Run();
}

} // namespace DevService
