#pragma once
// What the transfer page's tool bar and lists say to each other and to the rest of the interface. A list ignores a
// message whose IsDownload names the other side.

#include "app/models/transfer/FileTransItem.h"
#include "app/viewmodels/transfer/EFileTransTabIndex.h"
#include "app/viewmodels/transfer/EFileTransViewType.h"

namespace KelpaNuve {

/// Asks the tool bar to move its switch.
struct FileTransTabIndexChange
{
    EFileTransTabIndex FileTransTabIndex = EFileTransTabIndex::EFILETRANSTAB_DOWNLOAD;
};

struct FileTransViewChangeMessage
{
    EFileTransViewType FileTransViewType = EFileTransViewType::EFILETRANSVIEW_DOWNLOAD;
};

/// Asks a list to read its tasks anew.
struct LoadTaskMessage
{
    bool IsDownload = false;
};

struct TaskCountChangeMessage
{
    bool IsDownload = false;
    int FailedTaskCount = 0;
    int RunningTaskCount = 0;
    int PausedTaskCount = 0;
    int WaittingTaskCount = 0;
    int CompleteTaskCount = 0;

    bool operator==(const TaskCountChangeMessage&) const = default;
};

struct SelectItemChangeMessage
{
    bool IsDownload = false;
    int SelectCount = 0;
};

struct EnterEditModeMessage
{
    bool IsDownload = false;
};

struct LeaveEditModeMessage
{
    bool IsDownload = false;
};

struct FileTransPauseAllMessage
{
    bool IsDownload = false;
};

struct FileTransEnqueueAllMessage
{
    bool IsDownload = false;
};

struct FileTransDeleteAllMessage
{
    bool IsDownload = false;
};

struct FileTransDeleteSelectMessage
{
    bool IsDownload = false;
};

struct FileTransPauseBatchMessage
{
    bool IsDownload = false;
    FileTransItemList Items;
};

/// Resumes paused tasks and retries failed ones.
struct FileTransEnqueueBatchMessage
{
    bool IsDownload = false;
    FileTransItemList Items;
};

struct FileTransDeleteBatchMessage
{
    bool IsDownload = false;
    FileTransItemList Items;
};

/// A side has nothing left running or waiting.
struct FileTransAllCompleteMessage
{
    /// Tasks that succeeded since the last such message.
    int SucceedCount = 0;
    /// Tasks that stand as failed.
    int FailedCount = 0;
    bool IsDownload = false;
};

} // namespace KelpaNuve
