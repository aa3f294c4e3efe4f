#pragma once

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// The tag of the log lines of an upload's run, whichever of its stages writes them.
inline constexpr char PROCESSOR_TAG[] = "UploadProcessor";

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
