#include "platform/Format.h"

namespace Platform::Detail {

QString Fill(const QString& pattern, std::initializer_list<QString> values)
{
    qsizetype size = pattern.size();
    for (const QString& value : values)
        size += value.size();
    QString text;
    text.reserve(size);

    qsizetype copied = 0;
    for (qsizetype i = pattern.indexOf(u'{'); i >= 0; i = pattern.indexOf(u'{', i + 1)) {
        const int place = i + 2 < pattern.size() && pattern[i + 2] == u'}' ? pattern[i + 1].digitValue() : -1;
        if (place < 0 || place >= std::ssize(values))
            continue;
        text += QStringView(pattern).sliced(copied, i - copied);
        text += values.begin()[place];
        copied = i + 3;
    }
    text += QStringView(pattern).sliced(copied);
    return text;
}

} // namespace Platform::Detail
