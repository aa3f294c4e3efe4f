/*
 * Takes one request from its body to its reply and plays out the fault that the script has chosen
 * for it. Answer reads the body, records the request, has Dispatch produce a response and hands
 * that to httplib, or cuts the connection instead. Block uploads are streamed to their handler;
 * other bodies are read whole beforehand. The faults act at fixed points: while the body comes in,
 * around the handler, and while the reply goes out.
 */
#include "devservice/http/Exchange.h"

#include "devservice/State.h"
#include "devservice/api/Routes.h"
#include "devservice/http/SocketStream.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace DevService {
namespace {

constexpr std::int64_t MAX_WHOLE_BODY_SIZE = 32 << 20;
constexpr std::int64_t PIECE_SIZE = 256 << 10;
constexpr std::chrono::milliseconds STALL_STEP{5};
constexpr std::chrono::milliseconds PACING_STEP{25};

} // namespace

Exchange::Exchange(State& state, SocketStream& stream, Request request)
    : mState(state), mStream(stream), mRequest(std::move(request))
{}

void Exchange::Answer(const BodyReader& readBody, httplib::Response& out)
{
    // Routing may depend on form fields, so the body is read first, except for a block post, which
    // is recognised by its path and query and streamed later.
    if (KindOf(mRequest) != RequestKind::UploadBlock && !ReadWholeBody(readBody))
        return mStream.Cut();

    // Determined again because the form is known now: "/api/create" counts as a commit until
    // isdir=1 has been read.
    mRequest.kind = KindOf(mRequest);
    mFault = mState.script.FaultFor(mRequest);
    const std::size_t ticket = mState.received.Add(mRequest);
    const bool replying = CarryOut(readBody);
    // A block post was recorded before its body arrived, so its entry is brought up to date.
    if (mRequest.kind == RequestKind::UploadBlock)
        mState.received.Update(ticket, mRequest);

    if (replying)
        PrepareReply(out);
    else
        mStream.Cut();
}

bool Exchange::ReadWholeBody(const BodyReader& readBody)
{
    mBodyComplete = readBody([this](std::string_view bytes) {
        mRequest.body += bytes;
        mRequest.bodySize += std::ssize(bytes);
        // Returning false asks the reader to stop once the body exceeds 32 MiB.
        return mRequest.bodySize <= MAX_WHOLE_BODY_SIZE;
    });
    if (!mRequest.Header("Content-Type").starts_with("multipart/"))
        mRequest.form = ParseFields(mRequest.body);
    return *mBodyComplete;
}

bool Exchange::StreamBody(const BodyReader& readBody, const ByteSink& take)
{
    // Tests whether a result exists, not whether it is true. A body that was read before is never
    // read twice, and a second call just repeats the outcome.
    if (mBodyComplete)
        return *mBodyComplete;

    const auto* cut = Suffers<Fault::CutRequest>();
    const auto* stall = Suffers<Fault::StallRequest>();
    std::int64_t mark = cut ? cut->afterBytes : stall ? stall->afterBytes : INT64_MAX;
    mBodyComplete = readBody([&](std::string_view bytes) {
        // With the mark at 100 and 80 bytes already counted, a piece of 50 is split: 20 bytes are
        // passed on, then the request is cut or stalls, and after a stall the other 30 follow.
        if (const std::int64_t beforeMark = mark - mRequest.bodySize; beforeMark < std::ssize(bytes)) {
            if (!PassOn(bytes.substr(0, beforeMark), take) || cut || !Stall())
                return false;
            bytes.remove_prefix(beforeMark);
            // Moves the mark out of reach so that the stall happens once.
            mark = INT64_MAX;
        }
        return PassOn(bytes, take);
    });
    // Holds even when the body ended before the mark was reached.
    if (cut)
        mBodyComplete = false;
    return *mBodyComplete;
}

bool Exchange::PassOn(std::string_view bytes, const ByteSink& take)
{
    mRequest.bodySize += std::ssize(bytes);
    // Small block posts are kept for the record. Once the limit is passed the kept part is
    // dropped, while the size counts on.
    if (mRequest.bodySize <= Request::KEPT_BLOCK_POST_SIZE)
        mRequest.body += bytes;
    else
        mRequest.body.clear();
    return take(bytes);
}

bool Exchange::CarryOut(const BodyReader& readBody)
{
    if (const auto* stall = Suffers<Fault::Stall>(); stall && !stall->afterBytes && !Stall())
        return false;
    // The body of these requests has been read already, so the cut is made before the handler can
    // change anything.
    if (Suffers<Fault::CutRequest>() && mRequest.kind != RequestKind::UploadBlock)
        return false;

    const BodyReader streamBody = [&](const ByteSink& take) { return StreamBody(readBody, take); };
    mResponse = Respond(streamBody);
    // A refused block post is read to its end all the same, or the peer might never see the reply.
    const bool bodyComplete = streamBody([](std::string_view) { return true; });
    const auto* cut = Suffers<Fault::CutReply>();
    // A CutReply without a byte count means that the work is done but no reply is sent. With a
    // count, the reply starts and SendBody breaks it off.
    return bodyComplete && (!cut || cut->afterBytes);
}

Response Exchange::Respond(const BodyReader& streamBody)
{
    if (const auto* reply = Suffers<Fault::Reply>())
        return {.status = reply->status, .headers = reply->headers, .body = reply->body};

    // A copy, so that dropping the range leaves the recorded request as the client sent it.
    Request request = mRequest;
    if (Suffers<Fault::IgnoreRange>())
        request.headers.erase("range");
    Response response = Dispatch(mState, request, streamBody);

    if (const auto* alter = Suffers<Fault::AlterJson>()) {
        auto members = nlohmann::json::parse(response.body);
        alter->change(members);
        response.body = members.dump();
    } else if (const auto* range = Suffers<Fault::WrongContentRange>()) {
        response.status = 206;
        response.headers["Content-Range"] = range->value;
    }
    return response;
}

void Exchange::PrepareReply(httplib::Response& out)
{
    const auto* wrongLength = Suffers<Fault::WrongLength>();
    // A negative surplus shortens the reply, but never below zero.
    const std::int64_t size = std::max<std::int64_t>(0, mResponse.Size() + (wrongLength ? wrongLength->extraBytes : 0));
    // Chunked sending names no length in advance, so the client cannot learn the size from the
    // headers.
    if (wrongLength && !wrongLength->announced) {
        out.set_chunked_content_provider(mResponse.contentType, [this, size](std::size_t, httplib::DataSink& sink) {
            const bool sent = SendBody(size, sink);
            if (sent)
                sink.done();
            return sent;
        });
    } else if (size > 0) {
        // httplib calls this after the method has returned, so this object and its response must
        // live until the reply is out.
        out.set_content_provider(size, mResponse.contentType,
                                 [this, size](auto, auto, httplib::DataSink& sink) { return SendBody(size, sink); });
    }

    out.status = mResponse.status;
    for (const auto& [name, value] : mResponse.headers) {
        // set_header adds to headers of the same name, so the old value has to go first.
        out.headers.erase(name);
        out.set_header(name, value);
    }
}

bool Exchange::SendBody(std::int64_t size, httplib::DataSink& sink)
{
    if (const auto* cut = Suffers<Fault::CutReply>()) {
        // The byte count is present here, because CarryOut lets no reply through without one.
        SendStretch(0, std::min(*cut->afterBytes, size), sink);
        mStream.Cut();
        return false;
    }
    if (const auto* stall = Suffers<Fault::Stall>(); stall && stall->afterBytes) {
        const std::int64_t mark = std::min(*stall->afterBytes, size);
        return SendStretch(0, mark, sink) && Stall() && SendStretch(mark, size, sink);
    }
    return SendStretch(0, size, sink);
}

bool Exchange::SendStretch(std::int64_t offset, std::int64_t end, httplib::DataSink& sink)
{
    std::string piece;
    for (; offset < end; offset += std::ssize(piece)) {
        // Read anew for each piece, so a changed rate takes effect during a download. Zero means
        // unpaced.
        const std::int64_t rate = mRequest.kind == RequestKind::Download ? mState.downloadRateKiB * 1024 : 0;
        if (rate > 0 && !mStream.StaysOpenFor(PACING_STEP))
            return false;
        // A paced piece holds what the rate allows in 25 ms: 1024 KiB per second gives 26214
        // bytes.
        piece.resize(std::min(end - offset, rate > 0 ? rate * PACING_STEP.count() / 1000 : PIECE_SIZE));

        // What a wrong length adds beyond the real body is filler.
        const std::int64_t real = std::clamp<std::int64_t>(mResponse.Size() - offset, 0, std::ssize(piece));
        if (real > 0)
            mResponse.ReadAt(offset, std::span(piece).first(real));
        std::fill(piece.begin() + real, piece.end(), '#');
        if (!sink.write(piece.data(), piece.size()))
            return false;
    }
    return true;
}

// The callback lets the script notice that the peer has gone while it waits.
bool Exchange::Stall()
{
    return mState.script.Stall([this] { return mStream.StaysOpenFor(STALL_STEP); });
}

} // namespace DevService
