#pragma once
// Helpers that the business classes share: time stamps, encodings, and local files. Interface thread only; the file
// operations run in the background and throw Platform::FileError.

#include "platform/File.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

namespace BusinessLogic::Common::Utility {

/// Whole seconds since 1970-01-01 UTC.
qint64 GetTimeStamp();

/// The service's form encoding of the UTF-8 bytes: letters, digits and -_.!*() stay, a blank becomes "+".
QByteArray UrlEncode(const QString& value);
/// The escaping of RFC 3986: letters, digits and -_.~ stay.
QString EscapeDataString(const QString& value);

/// Reads a reply or a stored text as a record, or a list of records. Throws Platform::Json::Error.
template <typename T>
T JsonParse(QByteArrayView text)
{
    return Platform::Json::Parse<T>(text);
}

/// Whether the folder has a direct child of exactly this name that is a file, or a folder.
QCoro::Task<bool> FileExist(QString folder, QString name);
QCoro::Task<bool> DirectoryExist(QString folder, QString name);

/// What follows the last dot of the file's name.
QString GetFileType(const QString& fileName);

struct FileNewNameResult
{
    QString FileNewName;
    /// The number from which to go on searching.
    int SuffixNum = 0;
};

/// The first of a.txt, a(1).txt, a(2).txt and so on, from `suffixNum` on, that nothing in the folder bears. Where a
/// number would make the name too long for the folder, the part before it is shortened.
QCoro::Task<FileNewNameResult> GetNoncollisionPath(QString folder, int suffixNum, QString fileName);

/// `count` bytes from `offset` on; fewer only where the file ends.
QCoro::Task<QByteArray> ReadBytesFromStream(std::shared_ptr<Platform::File> stream, qint64 offset, qint64 count);

/// Keeps a download's open temporary file for its next run.
void PutDownloadFileRandomAccessStream(const QString& path, std::shared_ptr<Platform::File> stream);
/// The kept file if the path still leads to it, else the file opened or created for reading and writing.
QCoro::Task<std::shared_ptr<Platform::File>> FetchDownloadFileRandomAccessStream(QString path);
/// Closes the kept file, if there is one: a deleted file takes up room for as long as it is open.
void DropDownloadFileRandomAccessStream(const QString& path);
void DropAllDownloadFileRandomAccessStreams();
/// The paths of the kept files, which are few.
QStringList KeptDownloadFileRandomAccessStreamPaths();

/// Opens an upload's source for reading. Any path can be opened again here, so no permission is granted or remembered
/// beforehand.
QCoro::Task<std::shared_ptr<Platform::File>> OpenFutureAccessFile(QString path);

/// Whether a download that ended with this number loses its temporary file.
bool IsNeedDeleteCacheFile(int errorCode);

} // namespace BusinessLogic::Common::Utility
