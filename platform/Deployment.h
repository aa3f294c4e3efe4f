#pragma once

#include <QString>

#include <chrono>
#include <stdexcept>

namespace Platform {

/// A deployment file that is missing or unusable. The message names the file and the key.
class DeploymentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The addresses and keys of the service that this installation talks to. None is built in.
struct Deployment
{
    QString tamberServerRoot;
    QString tamberApiRoot;
    QString tamberStatisticRoot;
    QString qovServerRoot;
    QString passportServerRoot;
    QString qovAppId;
    QString qovUploadServer;
    QString cookieDomain;
    QString passportKey;
    QString passportRsaPublicKey;
    QString deviceReportKey;
    QString statKey;
    QString logFileKey;
    QString userDirSalt;
    QString winStoreProductId;
    QString agreementUrl;
    QString feedbackUrl;
    std::chrono::milliseconds uploadPiecePause{100};

    /// The file named by KELPANUVE_DEPLOYMENT, else KelpaNuve/deployment.json in the XDG configuration folders.
    static QString LocateFile();
    static Deployment Load(const QString& path);

    /// Sets the process's deployment. It is done once, before any other thread reads it.
    static void Install(Deployment deployment);
    static const Deployment& Current();
};

} // namespace Platform
