#pragma once

#include "devservice/support/Crypto.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace DevService {

/// The random keys of one data folder, made on first use, and the settings file that hands them to the client.
class Keys
{
public:
    static constexpr char STORAGE_APP_ID[] = "100200";

    struct Values
    {
        std::string passportKey;
        std::string deviceReportKey;
        std::string statKey;
        std::string logFileKey;
        std::string userDirSalt;
        std::string sealKey;
    };

    explicit Keys(const std::filesystem::path& dataDir);

    const Values& Get() const { return mValues; }
    const RsaKey& Rsa() const { return mRsa; }
    /// A token for the text that only this service can make.
    std::string Seal(std::string_view text) const;

    std::filesystem::path PrivateKeyPath() const;
    std::filesystem::path DeploymentPath() const;
    /// `host` includes the port.
    void WriteDeployment(const std::string& host) const;

private:
    std::filesystem::path mDataDir;
    Values mValues;
    RsaKey mRsa;
};

} // namespace DevService
