#pragma once

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

// The parts of a run log under the processor's name, and those of a request under the channel's.
inline constexpr char PROCESSOR_TAG[] = "DownloadProcessor";
inline constexpr char DATA_CHANNEL_TAG[] = "DownloadDataChannel";

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
