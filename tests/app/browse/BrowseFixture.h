#pragma once

#include "app/viewmodels/FileBrowsePageViewModel.h"
#include "app/viewmodels/FileBrowseToolBarViewModel.h"
#include "tests/app/support/AppFixture.h"

#include <QStringList>

#include <optional>

namespace Testing {

/// Cloud files to browse, and the browse page's view-models without a window.
class BrowseFixture : public AppFixture
{
protected:
    void TearDown() override;

    /// Puts entries that the time order lists as given, folders first. A path that ends in "/" is a folder.
    void Put(const QStringList& paths);
    /// "<prefix>0000<suffix>" and so on, which it also puts.
    QStringList PutNumbered(const QString& prefix, int count, const QString& suffix = {});
    bool Exists(const QString& path) { return mService.Files().Find(path.toStdString()).has_value(); }

    /// Signs in, unless that has been done, and opens the folder.
    void Open(const QString& folder);
    /// Waits until no request, dialog or other operation is left.
    static void Settle();
    void WaitForStall() const;
    void ReleaseAndSettle();

    KelpaNuve::FileViewViewModel& List() { return *mPage->ListViewModel(); }
    KelpaNuve::FileViewViewModel& Grid() { return *mPage->GridViewModel(); }
    /// The paths shown, which must be the same in both views.
    QStringList Shown();
    /// Which of "file", "empty", "error" and "loading" shows.
    QString View() const;
    /// Enters edit mode and selects just these.
    void Select(const QStringList& paths);
    /// These select the entries and confirm the operation's dialog, but do not wait for the service.
    void Rename(const QString& path, const QString& name);
    void Delete(const QStringList& paths);
    /// Scrolls the list down until no more entries come.
    void ScrollToEnd();
    /// Each listing request so far as "dir start limit order".
    QStringList Listings() const;

    std::optional<KelpaNuve::FileBrowsePageViewModel> mPage;
    std::optional<KelpaNuve::FileBrowseToolBarViewModel> mToolBar;

private:
    qint64 mNextTime = 1'700'000'000;
};

} // namespace Testing
