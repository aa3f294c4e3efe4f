#pragma once

#include <QStringView>

namespace CommonLib::Utility {

/// Empty, or nothing but white space.
inline bool IsBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

} // namespace CommonLib::Utility
