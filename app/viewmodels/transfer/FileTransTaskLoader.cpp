#include "app/viewmodels/transfer/FileTransTaskLoader.h"

#include "business/account/IAppLogicCenter.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/ServiceLocator.h"

#include <chrono>
#include <utility>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic::FileTransfer;
using namespace Platform;
using BusinessLogic::AppLogicCenter::IAppLogicCenter;
using enum EFileTransTaskType;

constexpr char TAG[] = "FileTransTaskLoader";
constexpr int GET_ITEM_COUNT_PER_TIME = 1000;
// A load walks every task, and the engine asks for one after each 50 that it adds. Without a rest between loads, adding
// tasks would take quadratic time.
constexpr std::chrono::milliseconds REST_AFTER_LOAD(100);

QCoro::Task<void> WhenDatabasesAreOpen()
{
    const auto center = ServiceLocator::Find<IAppLogicCenter>();
    return center ? center->WhenReady() : Completed();
}

} // namespace

IFileTransfer* FindFileTransfer()
{
    const auto center = ServiceLocator::Find<IAppLogicCenter>();
    return center ? &center->FileTransfer() : nullptr;
}

FileTransTaskLoader::FileTransTaskLoader(bool isDownload, std::function<void(const Snapshot&)> loaded)
    : mIsDownload(isDownload), mLoaded(std::move(loaded))
{}

void FileTransTaskLoader::LoadTaskItem()
{
    mIsRequested = true;
    if (!mIsServing)
        Spawn(ServeRequests());
}

void FileTransTaskLoader::Cancel()
{
    mIsRequested = false;
    mIsLoading = false;
}

void FileTransTaskLoader::OnTaskCompleted(std::shared_ptr<ITaskCmd> cmd)
{
    if (mIsLoading)
        mCompletedMeanwhile.append(std::move(cmd));
}

void FileTransTaskLoader::OnCompleteTasksDeleted()
{
    // The pages read so far may hold the deleted tasks, and those still to come have shifted.
    if (std::exchange(mIsLoading, false))
        LoadTaskItem();
}

QCoro::Task<void> FileTransTaskLoader::ServeRequests()
{
    mIsServing = true;
    while (std::exchange(mIsRequested, false)) {
        try {
            co_await WhileAlive(this, Load());
            co_await WhileAlive(this, Clock::Current().Delay(REST_AFTER_LOAD));
        } catch (const OperationCancelled&) {
            // The session or the program has ended.
            mIsLoading = false;
        } catch (const std::exception& failure) {
            CommonLib::Logger::E(TAG, failure);
            mIsLoading = false;
        }
    }
    mIsServing = false;
}

QCoro::Task<void> FileTransTaskLoader::Load()
{
    mIsLoading = true;
    mCompletedMeanwhile.clear();
    co_await WhileAlive(this, WhenDatabasesAreOpen());

    // Only the complete tasks take time to read. The engine has the others at hand, so with these read last no message
    // can come between their reading and the hand-over.
    Snapshot snapshot;
    snapshot.complete = co_await GetTransItem(eFileTransTaskCompleted);
    snapshot.failed = co_await GetTransItem(eFileTransTaskFail);
    snapshot.running = co_await GetTransItem(eFileTransTaskRunning);
    snapshot.waiting = co_await GetTransItem(eFileTransTaskWaiting);
    snapshot.paused = co_await GetTransItem(eFileTransTaskPaused);
    snapshot.completedMeanwhile = std::exchange(mCompletedMeanwhile, {});
    if (std::exchange(mIsLoading, false))
        mLoaded(snapshot);
}

QCoro::Task<TaskItems> FileTransTaskLoader::GetTransItem(EFileTransTaskType state)
{
    TaskItems cmds;
    while (IFileTransfer* engine = mIsLoading ? FindFileTransfer() : nullptr) {
        const auto start = static_cast<int>(cmds.size());
        const TaskItems page =
            co_await WhileAlive(this, engine->GetTaskItems(mIsDownload, state, start, GET_ITEM_COUNT_PER_TIME));
        cmds += page;
        if (page.size() < GET_ITEM_COUNT_PER_TIME)
            break;
    }
    co_return cmds;
}

} // namespace KelpaNuve
