#include "devservice/store/Keys.h"

#include "devservice/support/File.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace DevService {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keys::Values, passportKey, deviceReportKey, statKey, logFileKey, userDirSalt,
                                   sealKey)

namespace {

std::string NewValues()
{
    Keys::Values values{RandomHex(32), RandomHex(32), RandomHex(32), RandomHex(15), RandomHex(14), RandomHex(32)};
    std::ranges::transform(values.statKey, values.statKey.begin(), [](char digit) { return std::toupper(digit); });
    return nlohmann::json(values).dump(4);
}

std::string ReadOrCreate(const std::filesystem::path& path, std::string (*create)())
{
    if (!std::filesystem::exists(path))
        File::Replace(path, create());
    return File(path).Read();
}

} // namespace

Keys::Keys(const std::filesystem::path& dataDir)
    : mDataDir(dataDir),
      mValues(nlohmann::json::parse(ReadOrCreate(dataDir / "keys.json", NewValues))),
      mRsa(ReadOrCreate(PrivateKeyPath(), RsaKey::GeneratePem))
{}

std::string Keys::Seal(std::string_view text) const
{
    return HmacSha1(mValues.sealKey, text);
}

std::filesystem::path Keys::PrivateKeyPath() const
{
    return mDataDir / "passport.pem";
}

std::filesystem::path Keys::DeploymentPath() const
{
    return mDataDir / "deployment.json";
}

void Keys::WriteDeployment(const std::string& host) const
{
    const std::string root = "http://" + host + "/";
    const nlohmann::json settings{
        {"tamberServerRoot", root},
        {"tamberApiRoot", root},
        {"tamberStatisticRoot", root},
        {"qovServerRoot", root},
        {"passportServerRoot", root},
        {"qovAppId", STORAGE_APP_ID},
        {"qovUploadServer", host},
        {"cookieDomain", host.substr(0, host.find(':'))},
        {"passportKey", mValues.passportKey},
        {"passportRsaPublicKey", mRsa.PublicHex()},
        {"deviceReportKey", mValues.deviceReportKey},
        {"statKey", mValues.statKey},
        {"logFileKey", mValues.logFileKey},
        {"userDirSalt", mValues.userDirSalt},
        {"winStoreProductId", "KELPANUVEDEV"},
        {"agreementUrl", root + "agreement"},
        {"feedbackUrl", root + "feedback"},
        {"uploadPiecePauseMs", 0},
    };
    File::Replace(DeploymentPath(), settings.dump(4) + '\n');
}

} // namespace DevService
