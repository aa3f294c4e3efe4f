#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

/// What the service is told about this machine and this build. The texts are printable ASCII, and a value that cannot
/// be read has a fixed fallback.
struct DeviceIdentity
{
    /// 16 bytes that stay the same from one start to the next.
    QByteArray id;
    QString manufacturer;
    QString productName;
    QString deviceFamily;
    /// "X64", "X86", "Arm", "Arm64" or "Unknown".
    QString architecture;
    /// Four numbers joined by dots.
    QString systemVersion;
    /// Four numbers joined by dots.
    QString packageVersion;

    static const DeviceIdentity& Current();
};

} // namespace Platform
