#include "app/ContentDlg/AutoupdateTipDialog.h"

#include "platform/window/Launcher.h"

#include <QStringList>
#include <QUrl>

namespace KelpaNuve {

void AutoupdateTipDialog::Init(const QString& version, const QString& detail, const QString& url)
{
    mVersion = version;
    mDetail = detail;
    mNewVersionUrl = url;
}

void AutoupdateTipDialog::Confirm()
{
    // The address comes from the service, and another scheme could start a local program.
    const QStringList schemes = {"http", "https", "ms-windows-store"};
    if (schemes.contains(QUrl(mNewVersionUrl).scheme()))
        Platform::Launcher::LaunchUri(mNewVersionUrl);
}

} // namespace KelpaNuve
