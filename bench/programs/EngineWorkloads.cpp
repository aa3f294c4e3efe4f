// The workloads that need no window.

#include "bench/programs/RequestTimer.h"
#include "bench/programs/Workloads.h"
#include "business/transfer/FileTransferMessages.h"
#include "common/utility/CRC32.h"
#include "platform/Crypto.h"
#include "platform/File.h"
#include "platform/Messenger.h"
#include "tests/support/Waiting.h"

#include <QDir>

#include <optional>
#include <stdexcept>

namespace Bench {
namespace {

using namespace BusinessLogic::FileTransfer;
using CommonLib::Http::IHttpEngine;
using Platform::File;

// Takes the end of any transfer as the awaited one, so only one may be under way. A code other
// than 0 becomes an exception.
void AwaitCompletion()
{
    QObject receiver;
    std::optional<int> endCode;
    Platform::Subscribe<FileTransferTaskCmdEndMessage>(&receiver,
                                                       [&](const auto& end) { endCode = end.TaskCmd->LastError(); });
    Testing::WaitUntil([&] { return endCode.has_value(); });
    if (endCode != 0)
        throw std::runtime_error("The transfer ended with " + std::to_string(*endCode));
}

// Holds the whole file in memory at once.
QByteArray ReadFile(const QString& path)
{
    const File file(path, File::Mode::Read);
    return file.ReadAt(0, file.Info().size);
}

} // namespace

QList<DownloadFileItem> DownloadsOf(const QString& originals, const QString& target)
{
    QList<DownloadFileItem> items;
    // Subfolders are not entered. With originals "/o" and target "/t", the file "a.txt" gives the
    // cloud path "/a.txt" and the local path "/t/a.txt".
    for (const QString& name : QDir(originals).entryList(QDir::Files, QDir::Name)) {
        const QByteArray bytes = ReadFile(originals + '/' + name);
        items.append({'/' + name, target + '/' + name, bytes.size(), Platform::Md5Hex(bytes)});
    }
    return items;
}

void AddDownloads(const QList<DownloadFileItem>& items)
{
    Engine().Download(items);
    Testing::WaitUntil([&] {
        const TaskCount count = Engine().GetTaskCount(true);
        // Counts every queued download, so the queues must be empty beforehand. For 3 items, 1
        // running and 2 waiting will do.
        return count.waittingCount + count.runningCount == items.size();
    });
    // The database answers in order, so this comes after the last row is written.
    Testing::Await(Engine().GetCompleteTaskCount(true));
}

Figures Checksums(const QStringList& arguments)
{
    constexpr qsizetype PIECE_SIZE = 256 * 1024;
    const File file(arguments.at(0), File::Mode::Read);
    CommonLib::Utility::CRC32 crc;
    Platform::Md5 md5;
    Clock::duration crcTime{};
    Clock::duration md5Time{};
    // Reading in pieces keeps memory use level. A file of 600 KiB is read as 256, 256 and 88 KiB;
    // an empty one skips the loop.
    for (qint64 offset = 0; offset < file.Info().size; offset += PIECE_SIZE) {
        const QByteArray piece = file.ReadAt(offset, PIECE_SIZE);
        // The clock starts after the read, which keeps disk time out of both figures.
        const Clock::time_point start = Clock::now();
        crc.SlurpBlock(piece, 0, piece.size());
        const Clock::time_point between = Clock::now();
        md5.Add(piece);
        md5Time += Clock::now() - between;
        crcTime += between - start;
    }
    // The CRC passes through quint32 so that a set top bit does not make it negative: all bits set
    // gives 4294967295, not -1.
    return {{"crcSeconds", Seconds(crcTime)},
            {"md5Seconds", Seconds(md5Time)},
            {"crc", qint64{static_cast<quint32>(crc.Crc32Result())}},
            {"md5", md5.Finish()}};
}

Figures Download(const QStringList& arguments)
{
    const Clock::time_point start = Clock::now();
    // A size that is not a number becomes 0 without an error.
    Engine().Download({{arguments.at(0), arguments.at(1), arguments.at(2).toLongLong(), arguments.at(3)}});
    AwaitCompletion();
    return {{"seconds", Seconds(Clock::now() - start)}};
}

Figures Upload(const QStringList& arguments)
{
    // The timer wraps the registered engine and takes its place before the upload starts, so that
    // the upload's posts can be noted.
    const auto timer = std::make_shared<RequestTimer>(Platform::ServiceLocator::Get<IHttpEngine>());
    Platform::ServiceLocator::Register<IHttpEngine>(timer);

    const Clock::time_point start = Clock::now();
    Engine().Upload({arguments.at(0)}, "/");
    AwaitCompletion();
    // With posts to rapidupload at 1.2 s, precreate at 1.3 s and create at 3.3 s after the start,
    // the figures are 1.2 and 2.0. A path never posted makes PostedAt throw.
    return {{"checksumSeconds", Seconds(timer->PostedAt("/api/rapidupload") - start)},
            {"blockSeconds", Seconds(timer->PostedAt("/api/create") - timer->PostedAt("/api/precreate"))}};
}

Figures Queue(const QStringList& arguments)
{
    // All files are read and hashed before the clock starts, even those beyond the count, as mid
    // comes last.
    const QList<DownloadFileItem> items = DownloadsOf(arguments.at(0), arguments.at(1)).mid(0, arguments.at(2).toInt());
    const Clock::time_point start = Clock::now();
    AddDownloads(items);
    return {{"seconds", Seconds(Clock::now() - start)}};
}

} // namespace Bench
