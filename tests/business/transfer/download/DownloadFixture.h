#pragma once

#include "business/Completion.h"
#include "business/transfer/download/DownloadProcessor.h"
#include "tests/support/ServiceFixture.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

inline constexpr qint64 KIB = 1024;
inline constexpr qint64 MIB = 1024 * KIB;
inline constexpr char CACHE_SUFFIX[] = ".kelpanuveapp.downloading";

/// Stands where the task manager does, and shows what a run tells it.
struct RecordingOwner final : ITaskProcessorExt
{
    RecordingOwner() { saveGate.Succeed(); }

    QCoro::Task<void> LoadProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<void> SaveProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    void OnProcessorStart(qint64) override {}
    void OnProcessorProgress(qint64, qint64 transSize, quint32) override { progress = transSize; }
    void OnProcessorComplete(qint64, int code, QVariantHash) override { endCodes.append(code); }
    bool IsLocalPathClaimed(const ITaskCmd&, const QString& localPath) const override;
    QCoro::Task<bool> ClaimLocalPath(std::shared_ptr<TaskCmd> cmd, QString localPath) override;

    DownloadState stored;
    /// While it is pending, storing a checkpoint does not end, and so nothing more is written.
    Completion saveGate;
    QStringList claimedPaths;
    qint64 progress = 0;
    QList<int> endCodes;
};

/// Runs the real processor for one cloud file against the local service.
class DownloadFixture : public Testing::ServiceFixture
{
protected:
    using Kind = DevService::RequestKind;

    DownloadFixture() { Authenticate(); }
    void TearDown() override;

    /// Puts random bytes into the cloud and makes a task for them, with an empty download folder and service log.
    void NewTask(qint64 size, const QString& name = "file.bin");
    void NewTask(const QString& localPath, const QString& serverPath, qint64 size, const QString& md5);

    void Start();
    /// The code with which the run ends.
    int End();
    int Run();
    /// Starts a run whose first reply stalls after so many bytes, and waits until they are in the temporary file.
    void StartAndStallAt(qint64 size);
    /// Leaves a paused task with so many bytes, and an empty service log.
    void PauseAt(qint64 size);
    /// Waits until the run's first two requests are in. One that is cut short on its way could arrive late, and take
    /// a fault that is meant for the next run.
    void WaitForFirstRequests();
    /// Makes the next run drop the default link, so that it depends on the located ones.
    void RefuseDefaultLink();

    QString Folder() const { return PathOf("downloads"); }
    /// The task's name and the suffix where that fits the folder, else the one file of the folder that ends in the
    /// suffix, if there is one.
    QString CachePath() const;
    QStringList FolderEntries() const;
    /// Whether the task's local path holds the content, and no temporary file is left.
    testing::AssertionResult IsInPlace() const;
    /// The Range header of each download request so far.
    std::vector<std::string> Ranges();
    static std::string From(qint64 offset) { return "bytes=" + std::to_string(offset) + '-'; }

    QByteArray mContent;
    std::shared_ptr<RecordingOwner> mOwner;
    std::shared_ptr<DownloadCmd> mCmd;
    std::shared_ptr<DownloadProcessor> mProcessor;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
