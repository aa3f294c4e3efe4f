#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace DevService {

/// How a service is started.
struct Options
{
    std::filesystem::path dataDir;    ///< Created when missing.
    int port = 0;                     ///< 0 takes a free one.
    bool sampleFiles = true;          ///< Whether a new demo account gets folders and files, or is empty.
    std::int64_t downloadRateKiB = 0; ///< Per download and second; 0 is as fast as possible.
    bool keepReceived = true;         ///< Whether requests, statistics and dumps are kept to be read back.
};

/// What the version query announces.
struct Release
{
    std::string version;
    std::string detail;
    std::string url;
};

} // namespace DevService
