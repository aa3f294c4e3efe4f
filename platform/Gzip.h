#pragma once

#include <QByteArray>

namespace Platform {

/// The bytes deflated into a gzip container.
QByteArray Gzip(QByteArrayView bytes);

} // namespace Platform
