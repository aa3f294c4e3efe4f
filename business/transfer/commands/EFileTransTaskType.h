#pragma once

namespace BusinessLogic::FileTransfer {

/// A task's state as the interface sees it. The task database stores other numbers.
enum class EFileTransTaskType {
    eFileTransTaskInvalid = 0,
    eFileTransTaskDeleted = 1,
    eFileTransTaskWaiting = 2,
    eFileTransTaskRunning = 3,
    eFileTransTaskPaused = 4,
    eFileTransTaskCompleted = 5,
    eFileTransTaskFail = 6,
};

} // namespace BusinessLogic::FileTransfer
