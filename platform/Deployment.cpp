#include "platform/Deployment.h"

#include "platform/FileSystem.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <string>

namespace Platform {
namespace {

struct Form
{
    const char* pattern;
    const char* description;
};

constexpr Form BASE_ADDRESS{R"(https?://[^\s/?#]+/([^\s?#]*/)?)", "an http or https address that ends in \"/\""};
constexpr Form PAGE_ADDRESS{R"(https?://[^\s/?#]+\S*)", "an http or https address"};
constexpr Form SERVER{R"(([\w.-]+|\[[0-9A-Fa-f:]+\])(:\d{1,5})?)", "a host name, with or without a port number"};
constexpr Form DOMAIN_NAME{R"([\w.:-]+)", "a domain name or an IP address"};
constexpr Form DIGITS{R"(\d+)", "a text of decimal digits"};
constexpr Form HEX_BYTES{"([0-9A-Fa-f]{2})+", "a text of hexadecimal digits"};
constexpr Form WORD{R"(\S+)", "a text without blanks"};
constexpr Form LOG_KEY{"[ -~]{15}", "a text of 15 ASCII characters"};
constexpr Form SALT{".{14}", "a text of 14 characters"};

struct TextSetting
{
    const char* key;
    QString Deployment::* value;
    Form form;
};

constexpr TextSetting TEXT_SETTINGS[] = {
    {"tamberServerRoot", &Deployment::tamberServerRoot, BASE_ADDRESS},
    {"tamberApiRoot", &Deployment::tamberApiRoot, BASE_ADDRESS},
    {"tamberStatisticRoot", &Deployment::tamberStatisticRoot, BASE_ADDRESS},
    {"qovServerRoot", &Deployment::qovServerRoot, BASE_ADDRESS},
    {"passportServerRoot", &Deployment::passportServerRoot, BASE_ADDRESS},
    {"qovAppId", &Deployment::qovAppId, DIGITS},
    {"qovUploadServer", &Deployment::qovUploadServer, SERVER},
    {"cookieDomain", &Deployment::cookieDomain, DOMAIN_NAME},
    {"passportKey", &Deployment::passportKey, WORD},
    {"passportRsaPublicKey", &Deployment::passportRsaPublicKey, HEX_BYTES},
    {"deviceReportKey", &Deployment::deviceReportKey, WORD},
    {"statKey", &Deployment::statKey, WORD},
    {"logFileKey", &Deployment::logFileKey, LOG_KEY},
    {"userDirSalt", &Deployment::userDirSalt, SALT},
    {"winStoreProductId", &Deployment::winStoreProductId, WORD},
    {"agreementUrl", &Deployment::agreementUrl, PAGE_ADDRESS},
    {"feedbackUrl", &Deployment::feedbackUrl, PAGE_ADDRESS},
};

constexpr const char* PAUSE_KEY = "uploadPiecePauseMs";
// Well below the 30 seconds after which an upload counts as stalled.
constexpr quint64 MAX_PAUSE_MS = 10'000;

Deployment sCurrent;

[[noreturn]] void Refuse(const QString& path, const QString& problem)
{
    throw DeploymentError(Format("{0}: {1}", path, problem).toStdString());
}

nlohmann::json ReadObject(const QString& path)
{
    QByteArray text;
    try {
        text = FileSystem::ReadAll(path);
    } catch (const FileError& failure) {
        Refuse(path, Format("the deployment settings cannot be read ({0})", failure.code().message().c_str()));
    }
    // Parsed without exceptions: their messages quote the file, which holds keys.
    nlohmann::json object = nlohmann::json::parse(text.cbegin(), text.cend(), nullptr, false);
    if (!object.is_object())
        Refuse(path, "the deployment settings are not a JSON object");
    return object;
}

QString ReadText(const QString& path, const nlohmann::json& object, const TextSetting& setting)
{
    const auto member = object.find(setting.key);
    if (member == object.end())
        Refuse(path, Format("\"{0}\" is missing", setting.key));
    QString text = member->is_string() ? QString::fromStdString(member->get<std::string>()) : QString();
    if (!QRegularExpression(QRegularExpression::anchoredPattern(setting.form.pattern)).match(text).hasMatch())
        Refuse(path, Format("\"{0}\" must be {1}", setting.key, setting.form.description));
    return text;
}

} // namespace

QString Deployment::LocateFile()
{
    if (QString named = qEnvironmentVariable("KELPANUVE_DEPLOYMENT"); !named.isEmpty())
        return named;
    const QString name = "KelpaNuve/deployment.json";
    const QString found = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
    return found.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name
                           : found;
}

Deployment Deployment::Load(const QString& path)
{
    const nlohmann::json object = ReadObject(path);
    Deployment deployment;
    for (const TextSetting& setting : TEXT_SETTINGS)
        deployment.*setting.value = ReadText(path, object, setting);

    if (const auto pause = object.find(PAUSE_KEY); pause != object.end()) {
        if (!pause->is_number_unsigned() || pause->get<quint64>() > MAX_PAUSE_MS)
            Refuse(path, Format("\"{0}\" must be a whole number from 0 to {1}", PAUSE_KEY, MAX_PAUSE_MS));
        deployment.uploadPiecePause = std::chrono::milliseconds(pause->get<qint64>());
    }
    return deployment;
}

void Deployment::Install(Deployment deployment)
{
    sCurrent = std::move(deployment);
}

const Deployment& Deployment::Current()
{
    return sCurrent;
}

} // namespace Platform
