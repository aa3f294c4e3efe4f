#pragma once

#include "business/Completion.h"
#include "business/transfer/IFileTransfer.h"

#include <QObject>

#include <memory>
#include <vector>

namespace BusinessLogic::FileTransfer {

class InnerTaskManagerExt;
class ITransferTaskDb;
class TaskManager;

/// The transfer engine: the task database and one task manager for each direction. It follows the session and the
/// network. Destroying it stops the runs and leaves their tasks to be resumed.
class FileTransfer final : public QObject, public IFileTransfer
{
public:
    FileTransfer();
    ~FileTransfer() override;

    QCoro::Task<bool> SetUserDirName(QString userDirName) override;
    QCoro::Task<void> WhenLoaded() override { return mLoaded.Wait(); }
    void Download(QList<DownloadFileItem> items) override;
    void Upload(QStringList localFiles, QString serverPapaPath) override;
    QCoro::Task<TaskItems> GetTaskItems(bool isDownload, EFileTransTaskType transTaskType, int startIndex,
                                        int count) override;
    TaskCount GetTaskCount(bool isDownload) const override;
    QCoro::Task<int> GetCompleteTaskCount(bool isDownload) override;
    void EnqueueTasks(bool isDownload, const QList<qint64>& ids) override;
    void EnqueueAllTask(bool isDownload) override;
    void PauseTasks(bool isDownload, const QList<qint64>& ids) override;
    void PauseAllTask(bool isDownload) override;
    void DeleteIncompleteTasks(bool isDownload, const QList<qint64>& ids) override;
    void DeleteAllIncompleteTask(bool isDownload) override;
    void DeleteCompleteTasks(bool isDownload, const QList<qint64>& ids) override;
    void DeleteAllCompleteTask(bool isDownload) override;
    QCoro::Task<void> Clear() override;

private:
    void OnPreLogin();
    void OnPreLogout();
    void NetworkAddressChangedEventHandler();

    QCoro::Task<void> LoadDbTasksAsync(bool isDownload);
    QCoro::Task<void> AwaitLoads(std::vector<QCoro::Task<void>> loads, int session);
    template <typename Item>
    QCoro::Task<void> AddInBatches(bool isDownload, QList<Item> items);

    TaskManager& Manager(bool isDownload) const { return isDownload ? *mDownloadTaskManager : *mUploadTaskManager; }
    InnerTaskManagerExt& Bridge(bool isDownload) const
    {
        return isDownload ? *mDownloadTaskManagerExt : *mUploadTaskManagerExt;
    }
    bool IsSessionCurrent(int session) const { return mSignedIn && session == mSession; }

    std::shared_ptr<ITransferTaskDb> mTransferTaskDb;
    std::shared_ptr<InnerTaskManagerExt> mDownloadTaskManagerExt;
    std::shared_ptr<TaskManager> mDownloadTaskManager;
    std::shared_ptr<InnerTaskManagerExt> mUploadTaskManagerExt;
    std::shared_ptr<TaskManager> mUploadTaskManager;
    bool mSignedIn = false;
    /// Changes at every sign-in and sign-out, so that work begun in one session can tell that it must not go on.
    int mSession = 0;
    Completion mLoaded;
};

} // namespace BusinessLogic::FileTransfer
