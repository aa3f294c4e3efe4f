#pragma once

#include "business/transfer/manager/TaskManager.h"
#include "business/transfer/upload/ILocateUploadServerCache.h"
#include "business/transfer/upload/QueryUrlListProcessor.h"
#include "platform/Clock.h"

#include <chrono>

namespace BusinessLogic::FileTransfer {

/// The task manager of the uploads. It also remembers which servers take their blocks.
class UploadTaskManager final : public TaskManager, public TaskProcessor::Upload::ILocateUploadServerCache
{
public:
    using TaskManager::TaskManager;
    ~UploadTaskManager() override;

    void EnableDispatchTasks(bool enable) override;
    void ClearState() override;

    void CheckValid() override;
    std::optional<TaskProcessor::Upload::UrlInfo> GetUploadUrlInfo() override;

private:
    struct UploadServerInfo
    {
        Platform::Clock::SteadyTime UpdateTick;
        std::chrono::seconds ExpireSeconds{};
        TaskProcessor::Upload::UrlInfo Addresses;
    };

    QString GetTag() const override { return QStringLiteral("UploadTaskManager"); }
    std::shared_ptr<Processor> CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                   std::shared_ptr<TaskCmd> cmd) override;

    bool IsUploadAddressInvalid(std::chrono::seconds advance) const;
    QCoro::Task<void> RefreshQovUploadServerInfo();
    void AbandonRefresh();

    std::shared_ptr<TaskProcessor::Upload::QueryUrlListProcessor> mQueryUrlListProcessor;
    UploadServerInfo mUploadServerInfo;
};

} // namespace BusinessLogic::FileTransfer
