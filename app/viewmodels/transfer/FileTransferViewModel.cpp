// How a transfer list follows the engine. What the user asks of it is in FileTransferViewModelRequests.cpp.

#include "app/viewmodels/transfer/FileTransferViewModel.h"

#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/account/AccountMessages.h"
#include "platform/Messenger.h"

#include <type_traits>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic::FileTransfer;
using namespace BusinessLogic::NuveErrorCodeConstant;
using namespace Platform;
using enum EFileTransTaskType;

FileTransferViewModel::FileTransferViewModel(const Side& side, QObject* parent)
    : ViewModelBase(parent),
      mSide(side),
      mItems(new FileTransItemsCollection(this)),
      mLoader(side.isDownload, [this](const auto& snapshot) { MergeTransItem(snapshot); })
{}

template <typename Message>
bool FileTransferViewModel::IsMessageForCurrentView(const Message& message) const
{
    if constexpr (requires { message.IsDownloadTask; })
        return message.IsDownloadTask == GetIsDownload();
    else
        return message.IsDownload == GetIsDownload();
}

template <typename Message, typename Handler>
void FileTransferViewModel::SubscribeForSide(Handler handler)
{
    Subscribe<Message>(this, [this, handler](const Message& message) {
        if (!IsMessageForCurrentView(message))
            return;
        if constexpr (std::is_invocable_v<Handler, FileTransferViewModel*>)
            Detail::RunHandler(handler, this);
        else
            Detail::RunHandler(handler, this, message);
    });
}

void FileTransferViewModel::Init()
{
    using Self = FileTransferViewModel;
    SubscribeForSide<LoadTaskMessage>(&Self::OnLoadTaskMessage);
    SubscribeForSide<FileTransferTaskCmdBatchChangedMessage>(&Self::OnFileTransferTaskCmdBatchChanged);
    SubscribeForSide<StartMessage>(&Self::OnFileTransferTaskCmdStart);
    SubscribeForSide<ProgressMessage>(&Self::OnFileTransferTaskCmdProgress);
    SubscribeForSide<EndMessage>(&Self::OnFileTransferTaskCmdEnd);
    SubscribeForSide<FileTransPauseBatchMessage>(&Self::OnFileTransPauseBatch);
    SubscribeForSide<FileTransEnqueueBatchMessage>(&Self::OnFileTransEnqueueBatch);
    SubscribeForSide<FileTransDeleteBatchMessage>(&Self::OnFileTransDeleteBatch);
    SubscribeForSide<FileTransPauseAllMessage>(&Self::OnFileTransPauseAll);
    SubscribeForSide<FileTransEnqueueAllMessage>(&Self::OnFileTransEnqueueAll);
    SubscribeForSide<FileTransDeleteAllMessage>(&Self::OnFileTransDeleteAll);
    SubscribeForSide<FileTransDeleteSelectMessage>(&Self::OnFileTransDeleteSelect);
    SubscribeForSide<EnterEditModeMessage>(&Self::OnEnterEditMode);
    SubscribeForSide<LeaveEditModeMessage>(&Self::OnLeaveEditMode);
    Subscribe<BusinessLogic::AppLogicCenter::ApplicationPreLogoutMessage>(this, &Self::OnPreLogout);
}

void FileTransferViewModel::Uninit()
{
    mLoader.Cancel();
    ViewModelBase::Uninit();
}

QString FileTransferViewModel::EmptyTip() const
{
    return LocalizedStrings::GetString(mSide.emptyTipKey);
}

void FileTransferViewModel::OnLoadTaskMessage()
{
    // The load may have to wait for the databases, and until then the tool bar should match what is shown.
    OnTaskCountChange();
    mLoader.LoadTaskItem();
}

void FileTransferViewModel::OnFileTransferTaskCmdBatchChanged()
{
    mLoader.LoadTaskItem();
}

void FileTransferViewModel::MergeTransItem(const FileTransTaskLoader::Snapshot& snapshot)
{
    FileTransItemList items;
    const auto add = [&](EFileTransTaskType state, const TaskItems& cmds) {
        for (const auto& cmd : cmds)
            items.append(ItemFor(state, *cmd));
    };
    add(eFileTransTaskFail, snapshot.failed);
    for (const auto& cmd : snapshot.running) {
        if (auto item = ItemForRunning(*cmd))
            items.append(std::move(item));
    }
    add(eFileTransTaskWaiting, snapshot.waiting);
    add(eFileTransTaskPaused, snapshot.paused);
    add(eFileTransTaskCompleted, snapshot.complete);
    add(eFileTransTaskCompleted, snapshot.completedMeanwhile);

    mItems->Retain(items);
    mItems->Place(items, static_cast<int>(snapshot.completedMeanwhile.size()));
    UpdateItemGroups();
}

std::shared_ptr<FileTransItem> FileTransferViewModel::ItemFor(EFileTransTaskType state, const ITaskCmd& cmd)
{
    if (auto listed = mItems->Find(cmd.Id())) {
        listed->Update(state, cmd);
        return listed;
    }
    auto item = CreateFileTransItem(state, cmd);
    item->SetMargins(mSelectMode != SelectionMode::None);
    return item;
}

// A run that the user has paused or deleted takes a moment to end, during which the engine still lists it as running.
// Its item then stays as the user left it: paused, or gone.
std::shared_ptr<FileTransItem> FileTransferViewModel::ItemForRunning(const ITaskCmd& cmd)
{
    auto listed = mItems->Find(cmd.Id());
    const bool startIsKnown = std::exchange(mStartedId, cmd.Id()) == cmd.Id();
    if (startIsKnown && (!listed || listed->TransType() == eFileTransTaskPaused))
        return listed;
    return ItemFor(eFileTransTaskRunning, cmd);
}

void FileTransferViewModel::OnFileTransferTaskCmdStart(const StartMessage& message)
{
    mStartedId = message.TaskCmd->Id();
    mItems->Place({ItemFor(eFileTransTaskRunning, *message.TaskCmd)});
    UpdateItemGroups();
}

void FileTransferViewModel::OnFileTransferTaskCmdProgress(const ProgressMessage& message)
{
    if (const auto item = mItems->GetItemFromGroup(message.TaskCmd->Id(), mItems->Running()))
        item->UpdateProgress(*message.TaskCmd);
}

void FileTransferViewModel::OnFileTransferTaskCmdEnd(const EndMessage& message)
{
    const ITaskCmd& cmd = *message.TaskCmd;
    const int code = cmd.LastError();
    const auto listed = mItems->Find(cmd.Id());
    // Neither a sign-out nor a deletion from this list is news to the user.
    if (IsTaskSleep(code) || (IsTaskDeleted(code) && !listed))
        return;

    if (IsTaskDeleted(code)) {
        mItems->Remove({listed});
    } else if (IsTaskSuccess(code)) {
        ++mSucceedItemCount;
        mLoader.OnTaskCompleted(message.TaskCmd);
        mItems->Place({ItemFor(eFileTransTaskCompleted, cmd)});
    } else {
        mItems->Place({ItemFor(IsTaskPaused(code) ? eFileTransTaskPaused : eFileTransTaskFail, cmd)});
    }
    UpdateItemGroups();
    if (!IsTaskPaused(code))
        ReportIfAllComplete();
}

void FileTransferViewModel::ReportIfAllComplete()
{
    const auto count = [this](EFileTransTaskType state) { return Utility::GetTransTaskCount(GetIsDownload(), state); };
    if (count(eFileTransTaskRunning) > 0 || count(eFileTransTaskWaiting) > 0)
        return;
    // The failed tasks are counted by the engine, because the first load may not have listed them yet.
    FileTransferUtility::SendFileTransAllCompleteMessage(GetIsDownload(), std::exchange(mSucceedItemCount, 0),
                                                         count(eFileTransTaskFail));
}

void FileTransferViewModel::OnPreLogout()
{
    mLoader.Cancel();
    mSucceedItemCount = 0;
    mItems->Retain({});
    UpdateItemGroups();
}

void FileTransferViewModel::UpdateItemGroups()
{
    UpdateGroupHeader();
    Set(mFileTransItemGroups, mItems->NonEmptyGroups(), &FileTransferViewModel::groupsChanged);

    FileTransItemList gone;
    for (const auto& item : mSelectedItems) {
        if (mItems->Find(item->Id()) != item)
            gone.append(item);
    }
    if (!gone.isEmpty())
        OnSelectionChanged({}, gone);
    OnTaskCountChange();
}

void FileTransferViewModel::UpdateGroupHeader()
{
    const auto update = [](FileTransItemGroup& group, const char* key) {
        group.SetGroupHeader(LocalizedStrings::GetString(key, {group.Count()}));
    };
    update(mItems->Failed(), mSide.failedHeaderKey);
    update(mItems->Running(), mSide.runningHeaderKey);
    update(mItems->Complete(), mSide.completeHeaderKey);
}

void FileTransferViewModel::OnTaskCountChange() const
{
    TaskCountChangeMessage counts{.IsDownload = GetIsDownload(),
                                  .FailedTaskCount = mItems->Failed().Count(),
                                  .CompleteTaskCount = mItems->Complete().Count()};
    for (const auto& item : mItems->Running().FileTransItems()) {
        counts.RunningTaskCount += item->TransType() == eFileTransTaskRunning;
        counts.PausedTaskCount += item->TransType() == eFileTransTaskPaused;
        counts.WaittingTaskCount += item->TransType() == eFileTransTaskWaiting;
    }
    Publish(counts);
}

} // namespace KelpaNuve
