#pragma once
// Helpers that the pages share. Cloud paths and local paths both use "/" as their separator.

#include "business/transfer/commands/EFileTransTaskType.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace BusinessLogic::AppLogicCenter {
class IAppLogicCenter;
}

namespace KelpaNuve::Utility {

/// The registered one. Not to be kept across an await, which the end of the program may come into.
BusinessLogic::AppLogicCenter::IAppLogicCenter& Center();

/// What follows the last "/"; empty when there is none.
QString GetServerFileName(const QString& path);
/// Empty for a path that has no "/", or ends with one and is not the root.
QString GetServerPapaDir(const QString& path);
QString GetLocalFileName(const QString& path);
/// The path itself when it has no "/".
QString GetLocalPapaDir(const QString& path);
/// What follows the last dot of a cloud file's name, in lower case.
QString GetExtension(const QString& path);

/// Whether the name is nothing but dots.
bool IsDotFileName(const QString& name);
/// False for a Qt::Key that types a character forbidden in file names.
bool IsValidFileNameCharacter(int key);
/// Removes the characters forbidden in file names, and blanks.
QString RemoveInvalidCharacter(QString text);

/// Empty for success.
QString GetCreateDirectoryErrorTip(int errorCode);
/// The version's first three numbers.
QString GetDisplayVersion();
qint64 GetTimeStamp();

/// -1 for a state that no unfinished task has.
int GetTransTaskCount(bool isDownload, BusinessLogic::FileTransfer::EFileTransTaskType state);
int GetIncompleteTaskCount(bool isDownload);

// These two wait for the user's databases, and fail as IAppLogicCenter::WhenReady does.
QCoro::Task<int> GetCompleteTaskCount(bool isDownload);
/// Lets the user pick the download folder, and stores it. Empty when the choice was cancelled.
QCoro::Task<QString> SetDownloadPath();

} // namespace KelpaNuve::Utility
