#include "platform/Deployment.h"

#include "tests/support/PlatformFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class DeploymentTest : public PlatformFixture
{
protected:
    Deployment Load(const QJsonObject& settings)
    {
        WriteFile(mPath, QJsonDocument(settings).toJson());
        return Deployment::Load(mPath);
    }

    const QString mPath = PathOf("deployment.json");
    QJsonObject mSettings{{"tamberServerRoot", "http://disk.test/"},
                          {"tamberApiRoot", "http://disk.test/api/"},
                          {"tamberStatisticRoot", "http://stat.test:81/"},
                          {"qovServerRoot", "http://store.test/"},
                          {"passportServerRoot", "https://login.test/"},
                          {"qovAppId", "7"},
                          {"qovUploadServer", "up.test:81"},
                          {"cookieDomain", ".disk.test"},
                          {"passportKey", "a"},
                          {"passportRsaPublicKey", "30ff"},
                          {"deviceReportKey", "b"},
                          {"statKey", "c"},
                          {"logFileKey", "123456789012345"},
                          {"userDirSalt", "12345678901234"},
                          {"winStoreProductId", "d"},
                          {"agreementUrl", "https://disk.test/terms"},
                          {"feedbackUrl", "https://disk.test/feedback?a=1"}};
};

TEST_F(DeploymentTest, UploadPauseIsOptional)
{
    EXPECT_EQ(Load(mSettings).uploadPiecePause, 100ms);
    mSettings["uploadPiecePauseMs"] = 0;
    EXPECT_EQ(Load(mSettings).uploadPiecePause, 0ms);
}

TEST_F(DeploymentTest, BadValueIsNamedWithItsFile)
{
    QList<std::pair<QString, QJsonValue>> faults{{"tamberServerRoot", "http://disk.test"},
                                                 {"qovServerRoot", "ftp://store.test/"},
                                                 {"qovAppId", 7},
                                                 {"qovUploadServer", "http://up.test/"},
                                                 {"passportRsaPublicKey", "not hex"},
                                                 {"statKey", ""},
                                                 {"logFileKey", "short"},
                                                 {"userDirSalt", "123456789012345"},
                                                 {"agreementUrl", "file:///etc/passwd"},
                                                 {"uploadPiecePauseMs", -1},
                                                 {"uploadPiecePauseMs", "100"}};
    for (const QString& key : mSettings.keys())
        faults.append({key, QJsonValue::Undefined});

    for (const auto& [key, value] : faults) {
        QJsonObject settings = mSettings;
        settings.insert(key, value);
        EXPECT_THAT([&] { Load(settings); }, ThrowsMessage<DeploymentError>(
                                                 AllOf(HasSubstr(mPath.toStdString()), HasSubstr(key.toStdString()))));
    }
}

TEST_F(DeploymentTest, MissingOrUnreadableFileIsNamed)
{
    const auto load = [this] { Deployment::Load(mPath); };
    EXPECT_THAT(load, ThrowsMessage<DeploymentError>(HasSubstr(mPath.toStdString())));
    WriteFile(mPath, "{");
    EXPECT_THAT(load, ThrowsMessage<DeploymentError>(HasSubstr(mPath.toStdString())));
}

} // namespace
