#include "platform/Format.h"

namespace Platform::Detail {

QString Fill(const QString& pattern, std::initializer_list<QString> values)
{
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const int place = braced ? pattern[i + 1].digitValue() : -1;
        if (place >= 0 && place < std::ssize(values)) {
            text += values.begin()[place];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace Platform::Detail
