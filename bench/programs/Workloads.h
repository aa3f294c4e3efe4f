#pragma once
// What bench-client can be asked to do. Each workload takes the arguments that follow its name and returns its
// figures; one that goes wrong throws.

#include "business/account/IAppLogicCenter.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/ServiceLocator.h"

#include <QJsonObject>
#include <QStringList>

#include <chrono>

namespace Bench {

using Figures = QJsonObject;
using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

inline BusinessLogic::FileTransfer::IFileTransfer& Engine()
{
    return Platform::ServiceLocator::Get<BusinessLogic::AppLogicCenter::IAppLogicCenter>()->FileTransfer();
}

/// Requests to download every file of `originals`, a local copy of the cloud's root, into `target`. In name order.
QList<BusinessLogic::FileTransfer::DownloadFileItem> DownloadsOf(const QString& originals, const QString& target);
/// Returns when all are in the queues and in the database.
void AddDownloads(const QList<BusinessLogic::FileTransfer::DownloadFileItem>& items);

/// FILE: "crcSeconds", "md5Seconds" and the two results, "crc" and "md5".
Figures Checksums(const QStringList& arguments);
/// CLOUD_PATH LOCAL_PATH SIZE MD5: "seconds".
Figures Download(const QStringList& arguments);
/// FILE: "checksumSeconds" and "blockSeconds".
Figures Upload(const QStringList& arguments);
/// ORIGINALS TARGET COUNT: "seconds" for adding the first COUNT downloads.
Figures Queue(const QStringList& arguments);

/// ENTRY_COUNT list|grid: "longestStall" while the root folder is scrolled to its end.
Figures ScrollFolder(const QStringList& arguments);
/// ORIGINALS TARGET COUNT COMPLETIONS: "seconds" until the transfer page shows the first COUNT downloads, and the
/// "longestStall" during that, scrolling, COMPLETIONS finished downloads, and pausing, resuming and deleting all.
Figures ShowTasks(const QStringList& arguments);

} // namespace Bench
