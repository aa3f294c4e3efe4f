#pragma once

#include "devservice/Fault.h"
#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace httplib {
class DataSink;
struct Response;
} // namespace httplib

namespace DevService {

class SocketStream;
struct State;

/// One request and its reply: records it, has it carried out, and inflicts the fault scripted for it.
class Exchange
{
public:
    Exchange(State& state, SocketStream& stream, Request request);

    /// The reply's body is sent after this returns, so the exchange must live until `out` has been written.
    void Answer(const BodyReader& readBody, httplib::Response& out);

private:
    template <typename Kind>
    const Kind* Suffers() const
    {
        return mFault ? std::get_if<Kind>(&*mFault) : nullptr;
    }

    bool ReadWholeBody(const BodyReader& readBody);
    bool StreamBody(const BodyReader& readBody, const ByteSink& take);
    bool PassOn(std::string_view bytes, const ByteSink& take);
    /// False when no reply is to be sent.
    bool CarryOut(const BodyReader& readBody);
    Response Respond(const BodyReader& streamBody);
    void PrepareReply(httplib::Response& out);
    bool SendBody(std::int64_t size, httplib::DataSink& sink);
    bool SendStretch(std::int64_t offset, std::int64_t end, httplib::DataSink& sink);
    bool Stall();

    State& mState;
    SocketStream& mStream;
    Request mRequest;
    std::optional<Fault::Any> mFault;
    /// Nothing until the body has been read; then whether it came whole.
    std::optional<bool> mBodyComplete;
    Response mResponse;
};

} // namespace DevService
