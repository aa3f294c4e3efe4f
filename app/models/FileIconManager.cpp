/*
 * Finds a file's icon by looking up its extension in two hash tables, one for small and one for
 * big pictures. Both are filled from an XML file on the first lookup and stay unchanged
 * afterwards. Folder icons are fixed paths and do not touch the tables.
 */
#include "app/models/FileIconManager.h"

#include "app/AppResources.h"
#include "app/Utility.h"
#include "common/log/Logger.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace KelpaNuve::FileIconManager {
namespace {

constexpr char TAG[] = "FileIconManager";
constexpr char UNKNOWN_TYPE_SMALL[] = "/Assets/Images/MainPage/BrowsePage/ListView/OtherType.png";
constexpr char COMMON_FOLDER_TYPE_SMALL[] = "/Assets/Images/MainPage/BrowsePage/ListView/FolderType.png";
constexpr char APP_FOLDER_TYPE_SMALL[] = "/Assets/Images/MainPage/BrowsePage/ListView/Apps.png";
constexpr char UNKNOWN_TYPE_BIG[] = "/Assets/Images/MainPage/BrowsePage/GridView/OtherType.png";
constexpr char COMMON_FOLDER_TYPE_BIG[] = "/Assets/Images/MainPage/BrowsePage/GridView/FolderType.png";
constexpr char APP_FOLDER_TYPE_BIG[] = "/Assets/Images/MainPage/BrowsePage/GridView/Apps.png";
constexpr char TYPE_ICON_MAP_FILE[] = "Assets/Xml/FileTypeMap.xml";

struct IconMaps
{
    void InsertTypeImgMap(const QString& types, const QString& smallIcon, const QString& bigIcon)
    {
        // A group may list several extensions: "a|b" makes two entries with the same pictures. An
        // extension that appears again in a later group takes that group's pictures.
        for (const QString& extension : types.split('|', Qt::SkipEmptyParts)) {
            mSmallIconMap.insert(extension, smallIcon);
            mBigIconMap.insert(extension, bigIcon);
        }
    }

    QHash<QString, QString> mSmallIconMap;
    QHash<QString, QString> mBigIconMap;
};

IconMaps LoadFileTypeIconMap()
{
    QFile file(AppResources::FilePath(QString('/') + TYPE_ICON_MAP_FILE));
    // A file that cannot be opened is parsed as empty data, which the reader reports as an error,
    // so both failures end in the check below.
    QXmlStreamReader xml(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());

    IconMaps maps;
    // Enters the root element, so that the loop steps through its children.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes group = xml.attributes();
        maps.InsertTypeImgMap(group.value("type").toString(), group.value("list_img").toString(),
                              group.value("grid_img").toString());
        // Moves past the group's end tag. Without this the next readNextStartElement would meet
        // that tag, return false and end the loop after one group.
        xml.skipCurrentElement();
    }
    // An error anywhere drops the groups already read too, and every file then gets the
    // unknown-type icon.
    if (xml.hasError()) {
        CommonLib::Logger::E(TAG, "New XmlDocument Error");
        return {};
    }
    return maps;
}

const IconMaps& Maps()
{
    // Initialised once even when several threads arrive together. A failed load is kept as well
    // and not tried again.
    static const IconMaps maps = LoadFileTypeIconMap();
    return maps;
}

} // namespace

QString GetFileSmallIcon(const QString& path)
{
    // GetExtension returns lower case, so the map's keys must be in lower case to match. A name
    // without a dot gives an empty extension, which is never a key, and so the unknown-type icon.
    return Maps().mSmallIconMap.value(Utility::GetExtension(path), UNKNOWN_TYPE_SMALL);
}

QString GetFileBigIcon(const QString& path)
{
    return Maps().mBigIconMap.value(Utility::GetExtension(path), UNKNOWN_TYPE_BIG);
}

QString GetCommonFolderSmallIcon()
{
    return COMMON_FOLDER_TYPE_SMALL;
}

QString GetCommonFolderBigIcon()
{
    return COMMON_FOLDER_TYPE_BIG;
}

QString GetAppFolderSmallIcon()
{
    return APP_FOLDER_TYPE_SMALL;
}

QString GetAppFolderBigIcon()
{
    return APP_FOLDER_TYPE_BIG;
}

} // namespace KelpaNuve::FileIconManager
