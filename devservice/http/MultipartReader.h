#pragma once

#include "devservice/Request.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace DevService {

/// Takes the content out of a multipart body of one part, as it streams by. The line break after the closing boundary
/// may be missing, which httplib's parser does not allow.
class MultipartReader
{
public:
    using ContentSink = std::function<void(std::string_view)>;

    MultipartReader(const Request& request, ContentSink takeContent);

    /// The content of a body that has been read whole; nothing when it is malformed.
    static std::optional<std::string> ContentOf(const Request& request);

    void Add(std::string_view bytes);
    /// Hands on the rest of the content. False when the body was malformed.
    bool Finish();

private:
    enum class Stage { Head, Content, Malformed };

    void SkipHead();

    std::string mDelimiter;
    ContentSink mTakeContent;
    Stage mStage = Stage::Head;
    std::string mPending;
};

} // namespace DevService
