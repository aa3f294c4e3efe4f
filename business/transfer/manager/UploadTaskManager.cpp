#include "business/transfer/manager/UploadTaskManager.h"

#include "business/config/AppConfig.h"
#include "business/transfer/upload/UploadProcessor.h"
#include "common/log/Logger.h"
#include "platform/Async.h"

#include <utility>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace CommonLib;
using namespace Platform;
using namespace TaskProcessor::Upload;

/// How long before their expiry the addresses are renewed, and no longer handed out.
constexpr std::chrono::seconds RENEWAL_MARGIN(10);
constexpr std::chrono::seconds USE_MARGIN(5);

} // namespace

UploadTaskManager::~UploadTaskManager()
{
    AbandonRefresh();
}

void UploadTaskManager::EnableDispatchTasks(bool enable)
{
    if (enable)
        CheckValid();
    TaskManager::EnableDispatchTasks(enable);
}

void UploadTaskManager::ClearState()
{
    AbandonRefresh();
    TaskManager::ClearState();
}

std::shared_ptr<TaskManager::Processor> UploadTaskManager::CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                                               std::shared_ptr<TaskCmd> cmd)
{
    return std::make_shared<UploadProcessor>(std::move(owner),
                                             std::static_pointer_cast<UploadTaskManager>(shared_from_this()),
                                             std::static_pointer_cast<UploadCmd>(cmd));
}

void UploadTaskManager::CheckValid()
{
    if (IsUploadAddressInvalid(RENEWAL_MARGIN))
        Spawn(RefreshQovUploadServerInfo());
}

std::optional<UrlInfo> UploadTaskManager::GetUploadUrlInfo()
{
    if (!IsUploadAddressInvalid(USE_MARGIN))
        return mUploadServerInfo.Addresses;
    Spawn(RefreshQovUploadServerInfo());
    return std::nullopt;
}

bool UploadTaskManager::IsUploadAddressInvalid(std::chrono::seconds advance) const
{
    return mUploadServerInfo.Addresses.ClientIp.isEmpty() ||
           Clock::Current().SecondsSince(mUploadServerInfo.UpdateTick) > mUploadServerInfo.ExpireSeconds - advance;
}

QCoro::Task<void> UploadTaskManager::RefreshQovUploadServerInfo()
{
    if (mQueryUrlListProcessor) {
        Logger::E(GetTag(), "RefreshQovUploadServerInfo QueryUrlList is working");
        co_return;
    }

    const auto request = std::make_shared<QueryUrlListProcessor>();
    mQueryUrlListProcessor = request;
    QueryUrlListProcessor::QueryUrlListResult result;
    try {
        request->Init(AppConfig::LocateUploadUrl());
        result = co_await request->QueryUrlList();
    } catch (const std::exception& failure) {
        if (!request->IsAbandoned())
            Logger::E(GetTag(), failure);
    }
    // This manager may be gone by then.
    if (request->IsAbandoned())
        co_return;

    mQueryUrlListProcessor.reset();
    if (result.errorCode == 0 && !result.servers.isEmpty()) {
        mUploadServerInfo = {
            .UpdateTick = Clock::Current().SteadyNow(),
            .ExpireSeconds = std::chrono::seconds(result.expire),
            .Addresses = {.ClientIp = result.clientIp, .Host = result.host, .ServerList = result.servers},
        };
    }
}

void UploadTaskManager::AbandonRefresh()
{
    if (const auto request = std::exchange(mQueryUrlListProcessor, nullptr))
        request->Abandon();
}

} // namespace BusinessLogic::FileTransfer
