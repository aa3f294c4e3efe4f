/*
 * Builds a tile document in XML from the user's name, used space and total space, and passes it to
 * the TileUpdater service. The document is complete before the update starts, so the asynchronous
 * part holds no reference to the user's data. Each update or clear goes through LogFailure, which
 * turns a FileError into a log entry. Updating writes the application's own tile, while clearing
 * covers the secondary tile too.
 */
#include "app/LiveTileManager.h"

#include "app/LocalizedStrings.h"
#include "app/models/ModelHelper.h"
#include "app/models/UserSummary.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/FileError.h"
#include "platform/ServiceLocator.h"
#include "platform/window/TileUpdater.h"

#include <QXmlStreamWriter>

#include <initializer_list>

namespace KelpaNuve::LiveTileManager {

using namespace Platform;
using LocalizedStrings::GetString;

namespace {

/// The secondary tile.
constexpr char KELPANUVE_TILE_ID[] = "KelpaNuveUWP_{963F432F-D177-4890-A9C4-8E7D0FD4B68F}";
constexpr char TAG[] = "LiveTileManager";

// One line of text in a tile; the style names and the wrap flag go into the XML as hints for
// whoever draws it.
struct TileText
{
    bool wraps;
    const char* style;
    QString value;
};

void WriteBinding(QXmlStreamWriter& xml, const char* templateName, std::initializer_list<TileText> texts)
{
    xml.writeStartElement("binding");
    xml.writeAttribute("template", templateName);
    for (const auto& [wraps, style, value] : texts) {
        xml.writeStartElement("text");
        xml.writeAttribute("hint-wrap", wraps ? "true" : "false");
        xml.writeAttribute("hint-style", style);
        // Escapes markup, so a user name such as "A<B" cannot break the document.
        xml.writeCharacters(value);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QString MakeTileDocument(const UserSummary& user)
{
    const QString used = ModelHelper::GetDisplaySize(user.Space.Used);
    const QString total = ModelHelper::GetDisplaySize(user.Space.Total);
    const QString wideTip = GetString("TILE_KELPANUVE_WIDETILE_TIP", {used, total});

    QString document;
    QXmlStreamWriter xml(&document);
    xml.writeStartElement("tile");
    xml.writeStartElement("visual");
    xml.writeAttribute("branding", "nameAndLogo");
    WriteBinding(xml, "TileMedium",
                 {{false, "caption", user.Name},
                  {false, "captionSubtle", GetString("TILE_KELPANUVE_MEDIUMTILE_TIP1", {used})},
                  {false, "captionSubtle", GetString("TILE_KELPANUVE_MEDIUMTILE_TIP2", {total})}});
    WriteBinding(xml, "TileWide", {{false, "body", user.Name}, {true, "captionSubtle", wideTip}});
    WriteBinding(xml, "TileLarge", {{false, "title", user.Name}, {true, "bodysubtle", wideTip}});
    // Also closes the "visual" and "tile" elements, which are still open here.
    xml.writeEndDocument();
    return document;
}

// Takes the task by value, so that the coroutine owns it for as long as it waits. Other exception
// types pass through.
QCoro::Task<void> LogFailure(QCoro::Task<void> change)
{
    try {
        co_await change;
    } catch (const FileError& failure) {
        CommonLib::Logger::E(TAG, failure);
    }
}

QCoro::Task<void> UpdateTiles(bool isDefaultTile, const UserSummary& user)
{
    const char* tileId = isDefaultTile ? TileUpdater::APPLICATION_TILE_ID : KELPANUVE_TILE_ID;
    return LogFailure(ServiceLocator::Get<TileUpdater>()->Update(tileId, MakeTileDocument(user)));
}

} // namespace

QCoro::Task<void> UpdateAppTiles()
{
    return UpdateTiles(/*isDefaultTile=*/true, GetUserNameAndSpaceSize());
}

void ClearAppTiles()
{
    // The caller does not wait. Each tile has its own task, so a failure on one leaves the other's
    // clearing alone.
    for (const char* tileId : {TileUpdater::APPLICATION_TILE_ID, KELPANUVE_TILE_ID})
        Spawn(LogFailure(ServiceLocator::Get<TileUpdater>()->Clear(tileId)));
}

} // namespace KelpaNuve::LiveTileManager
