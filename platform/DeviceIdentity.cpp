#include "platform/DeviceIdentity.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVersionNumber>

namespace Platform {
namespace {

constexpr qsizetype ID_SIZE = 16;

QByteArray ReadLine(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QByteArray MachineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (QByteArray id = QByteArray::fromHex(ReadLine(path)); id.size() == ID_SIZE)
            return id;
    }
    return {ID_SIZE, '\0'};
}

QString FirmwareText(const QString& name)
{
    // The text goes into the user agent, where these characters would break the header or its fields.
    const QString text =
        QString::fromLatin1(ReadLine("/sys/class/dmi/id/" + name)).remove(QRegularExpression("[^ -~]|[;()]")).trimmed();
    return text.isEmpty() ? "Unknown" : text;
}

QString Architecture()
{
    const QHash<QString, QString> names{{"x86_64", "X64"}, {"i386", "X86"}, {"arm", "Arm"}, {"arm64", "Arm64"}};
    return names.value(QSysInfo::buildCpuArchitecture(), "Unknown");
}

QString KernelVersion()
{
    QList<int> numbers = QVersionNumber::fromString(QSysInfo::kernelVersion()).segments();
    numbers.resize(4, 0);
    return QVersionNumber(numbers).toString();
}

} // namespace

const DeviceIdentity& DeviceIdentity::Current()
{
    static const DeviceIdentity identity{.id = MachineId(),
                                         .manufacturer = FirmwareText("sys_vendor"),
                                         .productName = FirmwareText("product_name"),
                                         .deviceFamily = "Linux.Desktop",
                                         .architecture = Architecture(),
                                         .systemVersion = KernelVersion(),
                                         .packageVersion = KELPANUVE_VERSION};
    return identity;
}

} // namespace Platform
