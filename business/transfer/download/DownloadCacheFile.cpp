/*
 * Finds a local name for a download, opens the temporary file that belongs to it, and at the end
 * renames that file to its final name. Both searches use NextFreePath, which passes over names
 * that exist on disk or are claimed by other tasks, and keeps its position in mSuffixNum. Blocking
 * file calls run on a worker, and after such waits mStopped is checked before a new name is tried.
 * Between runs the open file can be passed on through HandOver.
 */
#include "business/transfer/download/DownloadCacheFile.h"

#include "business/Utility.h"
#include "business/transfer/TaskPaths.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <QUuid>

#include <cerrno>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace Common::Utility;
using namespace Platform;
namespace Logger = CommonLib::Logger;

// Limits the suffix number while opening, but the number of attempts while moving into place.
constexpr int MAX_ROUNDS = 1000;
constexpr std::chrono::milliseconds DENIAL_PAUSE(1000);

// The local name comes from the cloud, so it must not be able to lead out of the download folder.
void RequireUsablePaths(const DownloadCmd& cmd)
{
    const QString localPath = cmd.LocalPath();
    if (!FileSystem::IsPlainName(NameOf(cmd.ServerPath())) || !FileSystem::IsPlainName(NameOf(localPath)) ||
        !localPath.startsWith('/'))
        throw FileError(EINVAL, localPath);
}

void FetchPapaFolder(const QString& folder)
{
    if (!FileSystem::Stat(folder)) {
        Logger::D(PROCESSOR_TAG, FileError(ENOENT, folder));
        Logger::D(PROCESSOR_TAG, Format("{0} not found", folder));
    }
    FileSystem::CreateDirectories(folder);
}

// Takes the bytes of earlier runs along to a new name. When that fails, the download merely starts again.
QCoro::Task<void> CarryOver(QString fromPath, QString toPath)
{
    // HandOver may have left an open stream under the old path, which must not be found there once
    // the file has moved.
    DropDownloadFileRandomAccessStream(fromPath);
    try {
        co_await InBackground([fromPath, toPath] { FileSystem::Rename(fromPath, toPath); });
    } catch (const FileError& failure) {
        // Not found merely means that there are no earlier bytes to take along.
        if (!failure.IsNotFound())
            Logger::D(PROCESSOR_TAG, failure);
    }
}

} // namespace

DownloadCacheFile::DownloadCacheFile(std::shared_ptr<DownloadCmd> cmd, PathClaims claims)
    : mDownloadCmd(std::move(cmd)), mClaims(std::move(claims))
{}

QCoro::Task<void> DownloadCacheFile::OpenLocalTempCacheFile()
{
    if (mRandomAccessStream)
        throw InvalidOperation("The temporary file is already open.");
    RequireUsablePaths(*mDownloadCmd);

    const QString wantedPath = mDownloadCmd->LocalPath();
    const QString folder = FolderOf(wantedPath);
    co_await InBackground([folder] { FetchPapaFolder(folder); });

    mSuffixNum = 0;
    // Bytes are worth carrying over only if the checkpoint covers some. If another task has
    // claimed the wanted name, the temporary file under it belongs to that task and must stay.
    bool hasBytes = mDownloadCmd->State().LastCrc32Size > 0 && !mClaims.isClaimed(wantedPath);
    while (!mStopped) {
        const QString localPath = co_await NextFreePath(wantedPath);
        // The exchange offers the earlier bytes to the first attempt only.
        if (co_await TryOpen(localPath, std::exchange(hasBytes, false)) || mStopped)
            co_return;
        co_await WaitAfterDenial(folder);
        if (mSuffixNum >= MAX_ROUNDS)
            throw FileError(EACCES, CachePathOf(wantedPath));
    }
}

// Failures such as a name taken at the last moment lead to another search. A missing file or
// denied access ends the attempts, since another name would not help. The result is false then,
// and also after Stop or when the rounds run out.
QCoro::Task<bool> DownloadCacheFile::MoveIntoPlace()
{
    mSuffixNum = 0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        try {
            const QString localPath = co_await NextFreePath(mDownloadCmd->LocalPath());
            if (mStopped)
                break;
            co_await RenameTo(localPath);
            co_return true;
        } catch (const FileError& failure) {
            Logger::E(PROCESSOR_TAG, failure);
            if (failure.IsNotFound() || failure.IsAccessDenied())
                break;
        }
    }
    co_return false;
}

void DownloadCacheFile::HandOver()
{
    // Filed under the cache path, because TryOpen fetches by the same key. Without an open file
    // this does nothing.
    if (mRandomAccessStream)
        PutDownloadFileRandomAccessStream(CachePathOf(mDownloadCmd->LocalPath()), std::move(mRandomAccessStream));
}

void DownloadCacheFile::Stop()
{
    // Set before the wakeup, so that the wait it ends finds the flag already up.
    mStopped = true;
    mWakeup.Notify();
}

QCoro::Task<QString> DownloadCacheFile::NextFreePath(QString wantedPath)
{
    const QString folder = FolderOf(wantedPath);
    for (;;) {
        const FileNewNameResult free = co_await GetNoncollisionPath(folder, mSuffixNum, NameOf(wantedPath));
        mSuffixNum = free.SuffixNum;
        // After Stop the name may be one that is claimed, so callers must check mStopped before
        // they use it.
        if (mStopped || !mClaims.isClaimed(folder + free.FileNewName))
            co_return folder + free.FileNewName;
    }
}

QCoro::Task<bool> DownloadCacheFile::TryOpen(QString localPath, bool carryOver)
{
    // Taken before the claim, so that it is still the earlier name should claiming change the
    // command's path.
    const QString oldPath = mDownloadCmd->LocalPath();
    // Another task may have taken the name since NextFreePath looked, in which case the caller
    // searches on.
    if (mStopped || !co_await mClaims.claim(localPath))
        co_return false;
    if (localPath != oldPath) {
        Logger::D(PROCESSOR_TAG, Format("Download Cmd id= {0} path被重新设置为 {1}", mDownloadCmd->Id(), localPath));
        if (carryOver)
            co_await CarryOver(CachePathOf(oldPath), CachePathOf(localPath));
    }

    try {
        mRandomAccessStream = co_await FetchDownloadFileRandomAccessStream(CachePathOf(localPath));
    } catch (const FileError& failure) {
        Logger::E(PROCESSOR_TAG, failure);
        // Denied access may concern just this one file, so it yields false and another name is
        // tried. Other errors end the search.
        if (!failure.IsAccessDenied())
            throw;
        Logger::E(PROCESSOR_TAG,
                  Format("DownlaodProcessor CreateFileAsync name = {0}", NameOf(CachePathOf(localPath))));
    }
    co_return mRandomAccessStream != nullptr;
}

// The probe fails, and with it the search, when the whole folder is closed to us and not just one file.
QCoro::Task<void> DownloadCacheFile::WaitAfterDenial(QString folder)
{
    // A new UUID as the name keeps the probe from opening, and then removing, a file that was
    // already there.
    co_await InBackground([probePath = folder + QUuid::createUuid().toString(QUuid::WithoutBraces)] {
        const File probe(probePath, File::Mode::ReadWrite);
        FileSystem::Remove(probePath);
    });
    // Stop may have come during the probe. Its wakeup would then be over, and the wait could last
    // the full second.
    if (!mStopped)
        co_await mWakeup.WaitFor(Clock::Current().Delay(DENIAL_PAUSE));
}

QCoro::Task<void> DownloadCacheFile::RenameTo(QString localPath)
{
    co_await InBackground([file = mRandomAccessStream, cachePath = CachePathOf(mDownloadCmd->LocalPath()), localPath] {
        // Makes sure that the file being renamed is the one this download wrote, and not another
        // that has taken its path.
        if (!file->IsStillAtPath())
            throw FileError(ENOENT, cachePath);
        FileSystem::Rename(cachePath, localPath);
    });
    // Reached only after a successful rename. A failed one leaves the stream open and the
    // command's path unchanged for the next round.
    Close();
    if (localPath != mDownloadCmd->LocalPath()) {
        Logger::D(PROCESSOR_TAG,
                  Format("Download Cmd id= {0} path被OnMoveFile重新设置为 {1}", mDownloadCmd->Id(), localPath));
        mDownloadCmd->SetLocalPath(localPath);
    }
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
