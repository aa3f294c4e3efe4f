#pragma once

#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/IFileTransfer.h"
#include "tests/support/ServiceFixture.h"

#include <QObject>

#include <memory>
#include <source_location>

namespace Testing {

/// Runs the statements on a connection of its own. Each row is its columns joined by "|", with NULL as "NULL".
QStringList QuerySqlite(const QString& path, const QString& sql);

/// A signed-in user with an empty cloud, whose uploads do not pause between pieces, and the means to add tasks, wait
/// for their runs and look into the task database.
class TransferFixture : public ServiceFixture
{
protected:
    using IFileTransfer = BusinessLogic::FileTransfer::IFileTransfer;
    using DownloadFileItem = BusinessLogic::FileTransfer::DownloadFileItem;
    using EFileTransTaskType = BusinessLogic::FileTransfer::EFileTransTaskType;
    using TaskCount = BusinessLogic::FileTransfer::TaskCount;
    using Task = std::shared_ptr<BusinessLogic::FileTransfer::ITaskCmd>;

    static constexpr bool DOWNLOADS = true;
    static constexpr bool UPLOADS = false;

    /// How a run ended. The task itself goes on changing.
    struct RunEnd
    {
        bool isDownload = false;
        int code = 0;
        Task task;
    };

    TransferFixture();

    static IFileTransfer& Transfer();
    static void SetUploadPiecePause(std::chrono::milliseconds pause);

    /// Puts the file into the demo account's cloud and returns the request for it, by default into the test's folder
    /// "downloads".
    DownloadFileItem PutCloudFile(const QString& serverPath, const QByteArray& content, const QString& localPath = {});
    QByteArray ReadCloudFile(const QString& serverPath);
    /// Writes the file into the test's folder "sources" and returns its path.
    QString PutLocalFile(const QString& name, const QByteArray& content);
    static QString TemporaryPathOf(const QString& localPath) { return localPath + ".kelpanuveapp.downloading"; }

    // Each returns the task once the engine has it, by when it may have ended.
    Task AddDownload(const DownloadFileItem& item);
    Task AddUpload(const QString& localPath, const QString& serverFolder = "/");

    /// The oldest end of a run that no earlier call has returned.
    RunEnd NextEnd(std::source_location caller = std::source_location::current());
    /// Resumes or retries the task, and returns the next end's code.
    int RunAgain(bool isDownload, qint64 id, std::source_location caller = std::source_location::current());
    /// Until nothing runs or waits in either direction, and no operation is under way.
    void WaitUntilIdle(std::source_location caller = std::source_location::current());
    /// Until the database has done everything asked of it so far, and the engine has taken the answers.
    static void WaitForDatabase();

    static QList<Task> Tasks(bool isDownload, EFileTransTaskType state);
    QString TaskDatabasePath() const;
    /// QuerySqlite, after WaitForDatabase.
    QStringList QueryTaskDatabase(const QString& sql) const;

    /// Every end so far, of both directions.
    QList<RunEnd> mEnds;

private:
    Task WaitForTask(bool isDownload, qsizetype endCount, const QString& serverPath);

    QObject mReceiver;
    qsizetype mReturnedEndCount = 0;
};

} // namespace Testing
