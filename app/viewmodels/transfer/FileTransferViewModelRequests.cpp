// What the user asks of a transfer list: to pause, resume, delete and select its tasks.

#include "app/ContentDlg/MessageDialog.h"
#include "app/LocalizedStrings.h"
#include "app/viewmodels/transfer/FileTransferViewModel.h"
#include "platform/Messenger.h"

namespace KelpaNuve {
namespace {

using BusinessLogic::FileTransfer::IFileTransfer;
using LocalizedStrings::GetString;
using enum EFileTransTaskType;

// Keeps the order of the items and any duplicates. Each pointer is dereferenced, so none may be
// null.
QList<qint64> IdsOf(const FileTransItemList& items)
{
    QList<qint64> ids;
    for (const auto& item : items)
        ids.append(item->Id());
    return ids;
}

} // namespace

// Sets no state on the items itself, unlike OnFileTransPauseAll; the engine gets only their ids.
// Without an engine just the groups are updated.
void FileTransferViewModel::OnFileTransPauseBatch(const FileTransPauseBatchMessage& message)
{
    UpdateItemGroups();
    if (IFileTransfer* engine = FindFileTransfer())
        engine->PauseTasks(GetIsDownload(), IdsOf(message.Items));
}

void FileTransferViewModel::OnFileTransEnqueueBatch(const FileTransEnqueueBatchMessage& message)
{
    mItems->Place(message.Items);
    UpdateItemGroups();
    if (IFileTransfer* engine = FindFileTransfer())
        engine->EnqueueTasks(GetIsDownload(), IdsOf(message.Items));
}

void FileTransferViewModel::OnFileTransPauseAll()
{
    // The items are marked here, before the groups are updated, so the list does not wait for the
    // engine's answer.
    for (const auto& item : mItems->Running().FileTransItems())
        item->SetTransType(eFileTransTaskPaused);
    UpdateItemGroups();
    if (IFileTransfer* engine = FindFileTransfer())
        engine->PauseAllTask(GetIsDownload());
}

void FileTransferViewModel::OnFileTransEnqueueAll()
{
    // The sum is a list of its own, so Place can move items between the groups without disturbing
    // what is being walked.
    const FileTransItemList unfinished = mItems->Running().FileTransItems() + mItems->Failed().FileTransItems();
    for (const auto& item : unfinished) {
        // A running task keeps its state; paused and failed ones queue up. Running, paused, failed
        // thus becomes running, waiting, waiting.
        if (item->TransType() != eFileTransTaskRunning)
            item->SetTransType(eFileTransTaskWaiting);
    }
    mItems->Place(unfinished);
    UpdateItemGroups();
    if (IFileTransfer* engine = FindFileTransfer())
        engine->EnqueueAllTask(GetIsDownload());
}

void FileTransferViewModel::OnFileTransDeleteBatch(const FileTransDeleteBatchMessage& message)
{
    DeleteItems(message.Items);
}

void FileTransferViewModel::OnFileTransDeleteSelect()
{
    DeleteItems({mSelectedItems.begin(), mSelectedItems.end()});
}

// Sorts the items by state first, because the engine deletes completed and incomplete tasks
// through different calls.
void FileTransferViewModel::DeleteItems(const FileTransItemList& items)
{
    FileTransItemList complete;
    FileTransItemList incomplete;
    for (const auto& item : items) {
        // Compares the object, not just the id: an item that has left the list, or whose id now
        // belongs to another object, is skipped.
        if (mItems->Find(item->Id()) == item)
            (item->TransType() == eFileTransTaskCompleted ? complete : incomplete).append(item);
    }
    mItems->Remove(complete + incomplete);
    UpdateItemGroups();

    IFileTransfer* engine = FindFileTransfer();
    if (engine && !complete.isEmpty()) {
        engine->DeleteCompleteTasks(GetIsDownload(), IdsOf(complete));
        // Only the deletion of completed tasks concerns the loader, so it is not told when just
        // incomplete ones go.
        mLoader.OnCompleteTasksDeleted();
    }
    if (engine && !incomplete.isEmpty())
        engine->DeleteIncompleteTasks(GetIsDownload(), IdsOf(incomplete));
}

QCoro::Task<void> FileTransferViewModel::OnFileTransDeleteAll()
{
    // The result is true when the user cancelled, despite the method's name.
    if (co_await ConfirmDeleteAll())
        co_return;

    mItems->Retain({});
    UpdateItemGroups();
    // Looked up after the dialog has closed, so that no engine pointer is held while the coroutine
    // is suspended.
    if (IFileTransfer* engine = FindFileTransfer()) {
        engine->DeleteAllCompleteTask(GetIsDownload());
        mLoader.OnCompleteTasksDeleted();
        engine->DeleteAllIncompleteTask(GetIsDownload());
    }
}

QCoro::Task<bool> FileTransferViewModel::ConfirmDeleteAll()
{
    // With nothing in the running group the dialog asks about records instead of tasks and has no
    // message text.
    const bool hasTasks = mItems->Running().Count() > 0;
    MessageDialog dialog(GetString(hasTasks ? mSide.taskTitleKey : mSide.recordTitleKey),
                         hasTasks ? GetString(mSide.taskMessageKey) : QString(),
                         GetString("MESSAGEDIALOG_DELETEALL_OK"), GetString("MESSAGEDIALOG_DELETEALL_CANCEL"),
                         EMessageDialogMode::OKCANCEL);
    co_await dialog.ShowAsync(this);
    co_return dialog.IsCanceled();
}

void FileTransferViewModel::OnEnterEditMode()
{
    SetSelectMode(SelectionMode::Multiple);
}

void FileTransferViewModel::OnLeaveEditMode()
{
    SetSelectMode(SelectionMode::None);
    // OnSelectionChanged erases from mSelectedItems while it walks its argument, so it must be
    // given a copy. Listeners then hear of a count of 0.
    if (!mSelectedItems.empty())
        OnSelectionChanged({}, {mSelectedItems.begin(), mSelectedItems.end()});
}

void FileTransferViewModel::SetSelectMode(SelectionMode mode)
{
    Set(mSelectMode, mode, &FileTransferViewModel::selectModeChanged);
    // Only items of the running group get their margins changed here.
    for (const auto& item : mItems->Running().FileTransItems())
        item->SetMargins(mode != SelectionMode::None);
}

void FileTransferViewModel::OnSelectionChanged(const FileTransItemList& added, const FileTransItemList& removed)
{
    // Additions come before removals, so an item in both lists ends up unselected. With 3
    // selected, adding 2 others and removing 1 publishes a count of 4.
    for (const auto& item : added) {
        mSelectedItems.insert(item);
        item->SetIsSelected(true);
    }
    for (const auto& item : removed) {
        mSelectedItems.erase(item);
        item->SetIsSelected(false);
    }
    Platform::Publish(
        SelectItemChangeMessage{.IsDownload = GetIsDownload(), .SelectCount = static_cast<int>(mSelectedItems.size())});
}

} // namespace KelpaNuve
