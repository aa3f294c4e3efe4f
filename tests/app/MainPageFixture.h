#pragma once

#include "app/ContentDlg/SettingDialog.h"
#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/PrivateStorage.h"
#include "tests/app/support/AppFixture.h"

#include <algorithm>

namespace Testing {

/// The real App in the real window, with the means to keep transfers running.
class MainPageFixture : public AppFixture
{
protected:
    /// Signs in on the login page, and waits until the session's first requests are over.
    TestWindow& OpenMainPage()
    {
        Window();
        StartApp();
        SignInThroughApp();
        WaitUntilIdle();
        return Window();
    }

    /// Asks for a download of a new cloud file, into the test's folder.
    void Download(const QString& name, const QByteArray& content = RandomBytes(200'000))
    {
        const DevService::Entry entry = mService.Files().PutFile('/' + name.toStdString(), content.toStdString());
        Hub().FileTransfer().Download({{.ServerPath = '/' + name,
                                        .LocalPath = PathOf(name),
                                        .FileSize = content.size(),
                                        .FileMd5 = QString::fromStdString(entry.md5)}});
    }

    /// The download stands half-way until the service's stalls are released.
    void StartStalledDownload(const QString& name)
    {
        mService.Script(DevService::RequestKind::Download, DevService::Fault::Stall{.afterBytes = 100'000});
        Download(name);
        WaitUntil([this] { return mService.StalledCount() == 1; });
    }

    KelpaNuve::SettingDialog& OpenSettings()
    {
        Window().Click("buttonSetting");
        return WaitForDialog<KelpaNuve::SettingDialog>();
    }

    /// Whether any visible element holds the text.
    bool ShowsText(const QString& text) { return ShowsText(*Window().Window().contentItem(), text); }

    static QString TilePath() { return Platform::PrivateStorage::PathOf("Tile.xml"); }

private:
    static bool ShowsText(const QQuickItem& item, const QString& text)
    {
        return item.isVisible() &&
               (item.property("text").toString().contains(text) ||
                std::ranges::any_of(item.childItems(), [&](QQuickItem* child) { return ShowsText(*child, text); }));
    }
};

} // namespace Testing
