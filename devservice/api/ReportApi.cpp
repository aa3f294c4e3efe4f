/*
 * Takes in device reports, statistics and crash dumps, and tells the time for the latter.
 * Statistics and dumps arrive as multipart uploads, are unpacked by the shared gzip reader and end
 * up in the state's record of received data. Broken uploads and wrong signatures leave the
 * handlers as a thrown Refusal.
 */
#include "devservice/api/ReportApi.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/http/MultipartReader.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <array>
#include <ctime>

namespace DevService::Api {
namespace {

std::string UploadedPart(const Request& request)
{
    if (auto content = MultipartReader::ContentOf(request))
        return std::move(*content);
    throw Refusal(ErrNo::BadParameter, "multipart body");
}

std::string Gunzip(std::string compressed)
{
    // Added to the window bits, 16 makes zlib expect a gzip header and trailer instead of its own
    // format.
    constexpr int GZIP_CONTAINER = 16;
    constexpr std::size_t MAX_SIZE = 64 << 20;
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(compressed.data()),
                    .avail_in = static_cast<uInt>(compressed.size())};
    int status = inflateInit2(&stream, MAX_WBITS + GZIP_CONTAINER);
    // Frees zlib's buffers on each way out, the throw below included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);

    std::string text;
    // The limit is tested before each piece, so the text may pass 64 MiB by less than one piece of
    // 16 KiB. Truncated input ends the loop too, as inflate then reports that it cannot go on.
    while (status == Z_OK && text.size() < MAX_SIZE) {
        std::array<Bytef, 16 << 10> piece;
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(piece.data(), stream.next_out);
    }
    // Only a stream read to its proper end counts, so data stopped by the limit is refused like
    // damaged data.
    if (status != Z_STREAM_END)
        throw Refusal(ErrNo::BadParameter, "gzip data");
    return text;
}

} // namespace

Response ReportDevice(const Call& call)
{
    const Request& request = call.request;
    const std::string message =
        request.Query("clienttype") + request.Query("channel") + request.Query("devuid") + request.Form("timestamp");
    if (request.Form("sign") != HmacSha1(call.state.keys.Get().deviceReportKey, message))
        throw Refusal(ErrNo::BadSignature, "sign");
    return Response::ErrNo(0);
}

Response Statistics(const Call& call)
{
    // The order is fixed: the upload is deciphered first, then unpacked, then split into lines.
    const std::string text = Gunzip(Rc4(call.state.keys.Get().statKey, UploadedPart(call.request)));
    call.state.received.AddStatistics(Split(text, "\r\n"));
    return Response::ErrNo(0);
}

Response DumpTimestamp(const Call&)
{
    return Response::Json({{"dumptimestamp", std::time(nullptr)}});
}

Response Dump(const Call& call)
{
    // Only the first 512 compressed bytes enter the signature; a shorter dump is covered whole.
    constexpr std::size_t SIGNED_SIZE = 512;
    const Request& request = call.request;
    const std::string compressed = UploadedPart(request);
    if (request.Query("sign") != Md5(Md5(compressed.substr(0, SIGNED_SIZE)) + '^' + request.Query("device_id") + '^' +
                                     request.Query("device_type") + '^' + request.Query("time")))
        throw Refusal(ErrNo::BadSignature, "sign");
    call.state.received.AddCrashDump(Gunzip(compressed));
    return Response::Json(nlohmann::json::object());
}

} // namespace DevService::Api
