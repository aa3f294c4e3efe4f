#pragma once

#include "platform/WorkerPool.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Platform {

/// Keeps each tile's document in the private storage, as "<tile id>.xml". Changes reach the disk in the order in which
/// they are asked for, and before the object is gone; they fail with FileError. Found through the ServiceLocator.
class TileUpdater : public QObject
{
    Q_OBJECT

public:
    static constexpr char APPLICATION_TILE_ID[] = "Tile";

    /// std::invalid_argument for a document that is no well-formed XML.
    QCoro::Task<void> Update(const QString& tileId, const QString& document);
    /// Does nothing for a tile that does not exist.
    QCoro::Task<void> Clear(const QString& tileId);

    /// The lines of the application's wide tile; none while it is clear.
    QStringList Texts() const { return mTexts; }

Q_SIGNALS:
    void textsChanged();

private:
    void SetTexts(const QStringList& texts);

    QStringList mTexts;
    WorkerPool mWriter{1};
};

} // namespace Platform
