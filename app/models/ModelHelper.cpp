/*
 * Turns raw paths, byte counts and times into the texts and icons that are shown. Sizes and rates
 * share one formatter and differ in their decimals and suffix. Names and icons treat special
 * folders first and then fall back on the path's last part or its extension.
 */
#include "app/models/ModelHelper.h"

#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "app/models/FileIconManager.h"
#include "business/config/AppConfig.h"

#include <QDateTime>
#include <QLocale>

namespace KelpaNuve::ModelHelper {

using namespace BusinessLogic;

namespace {

struct Unit
{
    qint64 bytes;
    const char* name;
};

// Ordered from the biggest down, because FormatBytes takes the first unit that fits.
constexpr Unit UNITS[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};

QString FormatBytes(qint64 bytes, int decimals)
{
    QLocale locale;
    // Keeps 1024000 bytes as "1000.00KB" where the locale would otherwise write "1,000.00KB".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // For 1572864 bytes GB is too big and MB fits: 1572864 / 1048576 with two decimals gives
    // "1.50MB".
    for (const Unit& unit : UNITS) {
        if (bytes >= unit.bytes)
            return locale.toString(static_cast<double>(bytes) / static_cast<double>(unit.bytes), 'f', decimals) +
                   unit.name;
    }
    // Reached below 1024 bytes, zero included, where the count is exact and needs no decimals.
    return QString::number(bytes) + 'B';
}

} // namespace

QString GetDisplayName(const QString& path)
{
    // The special folders are compared as whole paths and must come before the general case, which
    // would show the bare last part of the path.
    if (path == AppConfig::RootPath())
        return LocalizedStrings::GetString("ROOT_FOLDER_NAME");
    if (path == AppConfig::AppPath())
        return LocalizedStrings::GetString("APP_FOLDER_NAME");
    return Utility::GetServerFileName(path);
}

QString GetDisplaySize(qint64 size)
{
    return FormatBytes(size, 2);
}

QString GetDisplayRate(quint32 rate)
{
    return FormatBytes(rate, 1) + "/s";
}

QString GetDisplayTime(qint64 time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(u"yyyy-MM-dd HH:mm:ss");
}

QString GetFileTypeListIcon(bool isFolder, const QString& path)
{
    using namespace FileIconManager;
    // An empty path takes the file branch even for a folder. It has no extension, so the result is
    // the unknown-type icon.
    if (!isFolder || path.isEmpty())
        return GetFileSmallIcon(path);
    return path == AppConfig::AppPath() ? GetAppFolderSmallIcon() : GetCommonFolderSmallIcon();
}

QString GetFileTypeGridIcon(bool isFolder, const QString& path)
{
    using namespace FileIconManager;
    if (!isFolder || path.isEmpty())
        return GetFileBigIcon(path);
    return path == AppConfig::AppPath() ? GetAppFolderBigIcon() : GetCommonFolderBigIcon();
}

} // namespace KelpaNuve::ModelHelper
