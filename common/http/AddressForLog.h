#pragma once

#include <QString>

namespace CommonLib {

/// The address without its parameters, which may sign the request or grant access to a file.
inline QString AddressForLog(const QString& url)
{
    // Some addresses carry their parameters in the path, behind an "&".
    return url.section('?', 0, 0).section('&', 0, 0);
}

} // namespace CommonLib
