/*
 * Reads the wide texts out of a tile's XML, then writes the document to disk as a job for the
 * worker. Parsing comes first, so a malformed document changes neither the texts nor the file.
 * Update is no coroutine, so that exception reaches the caller at the call itself.
 */
#include "platform/window/TileUpdater.h"

#include "platform/FileSystem.h"
#include "platform/PrivateStorage.h"

#include <QXmlStreamReader>

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

QString PathOfTile(const QString& tileId)
{
    return PrivateStorage::PathOf(tileId + ".xml");
}

QStringList ReadWideTexts(const QString& document)
{
    QStringList texts;
    bool isInWideBinding = false;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The flag is set anew at each binding, so texts of other templates are passed over.
        if (reader.name() == u"binding")
            isInWideBinding = reader.attributes().value("template") == u"TileWide";
        else if (reader.name() == u"text" && isInWideBinding)
            texts << reader.readElementText();
    }
    // Malformed XML also ends the loop, so the error is looked at only here.
    if (reader.hasError())
        throw std::invalid_argument(reader.errorString().toStdString());
    return texts;
}

} // namespace

QCoro::Task<void> TileUpdater::Update(const QString& tileId, const QString& document)
{
    if (const QStringList texts = ReadWideTexts(document); tileId == APPLICATION_TILE_ID)
        SetTexts(texts);
    return mWriter.Run(
        [path = PathOfTile(tileId), content = document.toUtf8()] { FileSystem::WriteAll(path, content); });
}

QCoro::Task<void> TileUpdater::Clear(const QString& tileId)
{
    if (tileId == APPLICATION_TILE_ID)
        SetTexts({});
    return mWriter.Run([path = PathOfTile(tileId)] { FileSystem::Remove(path); });
}

void TileUpdater::SetTexts(const QStringList& texts)
{
    // exchange hands back the old list, so equal texts raise no signal.
    if (std::exchange(mTexts, texts) != texts)
        Q_EMIT textsChanged();
}

} // namespace Platform
