#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

#include <memory>

namespace BusinessLogic::FileTransfer {

/// The keys of ITaskCmd::Addtional.
namespace AddtionalKey {
/// The FileManager::FileListItem of the file that an upload created; an invalid variant when the service sent none.
inline constexpr char FILE_META[] = "fileMeta";
/// When a task read back from the database was completed, as a qint64 of local ticks.
inline constexpr char COMPLETE_TIME[] = "completeTime";
} // namespace AddtionalKey

/// The read-only view of one transfer task. It is the engine's own object, so it always shows the current values.
class ITaskCmd
{
public:
    virtual ~ITaskCmd() = default;

    /// Unique among the user's tasks of both directions.
    virtual qint64 Id() const = 0;
    /// -1 when it could not be read.
    virtual qint64 FileSize() const = 0;
    virtual qint64 TransSize() const = 0;
    /// Bytes a second; 0 unless the task runs.
    virtual quint32 Rate() const = 0;
    virtual QString ServerPath() const = 0;
    virtual QString LocalPath() const = 0;
    /// The end code of the last run.
    virtual int LastError() const = 0;
    /// What the last run handed over at its end.
    virtual QVariantHash Addtional() const = 0;
};

using TaskItems = QList<std::shared_ptr<ITaskCmd>>;

} // namespace BusinessLogic::FileTransfer
