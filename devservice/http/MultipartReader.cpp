/*
 * Strips the head and the closing boundary from a body that arrives in pieces of any size, and
 * passes what lies between to a sink. Bytes gather in mPending: Add drops the head once its empty
 * line has come and then hands on large batches, and Finish checks the ending and hands on the
 * rest. Finish can still return false after content has gone to the sink.
 */
#include "devservice/http/MultipartReader.h"

namespace DevService {
namespace {

constexpr std::size_t BATCH_SIZE = 256 << 10;
/// The end of the body is held back until it is known to be more than the closing boundary.
constexpr std::size_t HELD_BACK_SIZE = 256;

} // namespace

MultipartReader::MultipartReader(const Request& request, ContentSink takeContent) : mTakeContent(std::move(takeContent))
{
    constexpr std::string_view TYPE = "multipart/form-data; boundary=";
    const std::string contentType = request.Header("Content-Type");
    if (contentType.starts_with(TYPE))
        mDelimiter = "--" + contentType.substr(TYPE.size());
    else
        mStage = Stage::Malformed;
}

std::optional<std::string> MultipartReader::ContentOf(const Request& request)
{
    std::string content;
    MultipartReader reader(request, [&](std::string_view bytes) { content += bytes; });
    reader.Add(request.body);
    return reader.Finish() ? std::optional(content) : std::nullopt;
}

void MultipartReader::Add(std::string_view bytes)
{
    if (mStage == Stage::Malformed)
        return;
    mPending += bytes;
    if (mStage == Stage::Head)
        SkipHead();
    if (mStage == Stage::Content && mPending.size() >= BATCH_SIZE) {
        // With exactly 262144 bytes pending, 261888 go out and 256 stay. The ending must still be
        // whole in mPending for Finish to recognise it; a boundary of 70 characters makes it 78
        // bytes with both line breaks.
        const std::size_t content = mPending.size() - HELD_BACK_SIZE;
        mTakeContent({mPending.data(), content});
        mPending.erase(0, content);
    }
}

bool MultipartReader::Finish()
{
    std::string_view rest = mPending;
    if (rest.ends_with("\r\n"))
        rest.remove_suffix(2);
    const std::string closing = "\r\n" + mDelimiter + "--";
    if (mStage != Stage::Content || !rest.ends_with(closing))
        return false;
    rest.remove_suffix(closing.size());
    mTakeContent(rest);
    return true;
}

void MultipartReader::SkipHead()
{
    constexpr std::string_view EMPTY_LINE = "\r\n\r\n";
    if (const std::size_t end = mPending.find(EMPTY_LINE); end != mPending.npos) {
        // The body must open with the delimiter, so text before the first boundary makes it
        // malformed.
        mStage = mPending.starts_with(mDelimiter + "\r\n") ? Stage::Content : Stage::Malformed;
        mPending.erase(0, end + EMPTY_LINE.size());
    } else if (mPending.size() > BATCH_SIZE) {
        mStage = Stage::Malformed;
    }
}

} // namespace DevService
