/*
 * Holds the state of a folder picker: the open folder, its sub-folders and which one of four views
 * is showing. QML reads it through properties, and the refresh command, a clicked item or a
 * navigation each start a fresh load. The items and the view share one signal, viewChanged, so QML
 * reads the items again when the view switches, not after each page.
 */
#pragma once

#include "app/models/CloudDirectoryItem.h"
#include "app/viewmodels/INavigateCtrlExt.h"
#include "business/files/FileListItem.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace KelpaNuve {

/// Browses the cloud's folders, without their files, for the target of a move.
class CloudDirectorySelectViewModel : public Platform::ViewModelBase,
                                      public ICloudDirectoryItemExt,
                                      public INavigateCtrlExt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString NavigatePath READ NavigatePath NOTIFY navigatePathChanged)
    Q_PROPERTY(QList<QObject*> DirectoryItems READ DirectoryItems NOTIFY viewChanged)
    Q_PROPERTY(Platform::Visibility ListViewVisibility READ ListViewVisibility NOTIFY viewChanged)
    Q_PROPERTY(Platform::Visibility LoadingViewVisibility READ LoadingViewVisibility NOTIFY viewChanged)
    Q_PROPERTY(Platform::Visibility ErrorViewVisibility READ ErrorViewVisibility NOTIFY viewChanged)
    Q_PROPERTY(Platform::Visibility EmptyViewVisibility READ EmptyViewVisibility NOTIFY viewChanged)
    Q_PROPERTY(bool MoveEnabled READ MoveEnabled NOTIFY viewChanged)
    Q_PROPERTY(Platform::RelayCommand* RefreshCommand MEMBER RefreshCommand CONSTANT)

public:
    enum class ECloudDirViewType { CLOUDDIR_LISTVIEW, CLOUDDIR_LOADINGVIEW, CLOUDDIR_ERRORVIEW, CLOUDDIR_EMPTYVIEW };

    // Serves both as the page size and as the step between page starts; a shorter page is taken
    // for the last.
    static constexpr quint32 MAX_LOAD_FILE_COUNT_PER_TIME = 1000;

    using ViewModelBase::ViewModelBase;

    QString NavigatePath() const { return mNavigatePath; }
    /// Each is a CloudDirectoryItem.
    QObjectList DirectoryItems() const { return mDirectoryItems; }
    Platform::Visibility ListViewVisibility() const { return VisibilityOf(CLOUDDIR_LISTVIEW); }
    Platform::Visibility LoadingViewVisibility() const { return VisibilityOf(CLOUDDIR_LOADINGVIEW); }
    Platform::Visibility ErrorViewVisibility() const { return VisibilityOf(CLOUDDIR_ERRORVIEW); }
    Platform::Visibility EmptyViewVisibility() const { return VisibilityOf(CLOUDDIR_EMPTYVIEW); }
    // Stays true for an empty or failed listing; only a load that is running turns it off.
    bool MoveEnabled() const { return mView != CLOUDDIR_LOADINGVIEW; }
    // The folder that is open is the choice; no item of the list is selected separately.
    QString GetSelectPath() const { return mNavigatePath; }

    /// Replaces the load that is running, if there is one.
    QCoro::Task<void> OpenDirectory(QString path);
    void OnCloudDirectoryOpen(const QString& path) override;
    void OnNavigateTo(const QString& path) override;

    Platform::RelayCommand* const RefreshCommand =
        new Platform::RelayCommand(this, &CloudDirectorySelectViewModel::OnRefreshClick);

Q_SIGNALS:
    void navigatePathChanged();
    void viewChanged();

private:
    using enum ECloudDirViewType;

    // The outcome of one page. The defaults mean that the listing has ended without an error, as
    // it does at the first file.
    struct FetchResult
    {
        int ErrorCode = 0;
        bool HasMore = false;
    };

    /// Reads one page; yields nothing if another load has begun meanwhile.
    QCoro::Task<std::optional<FetchResult>> FetchDirectory(QString path, quint32 start);
    /// False for a file. The service lists folders first, so that ends them.
    bool AddDirctoryItem(const BusinessLogic::FileManager::FileListItem& entry);
    void OnRefreshClick();
    void ShowCloudDirView(ECloudDirViewType view);
    // All four visibilities compare with the same mView, so exactly one view is visible at a time.
    Platform::Visibility VisibilityOf(ECloudDirViewType view) const { return Platform::VisibleIf(mView == view); }

    QString mNavigatePath;
    QObjectList mDirectoryItems;
    // The paths of mDirectoryItems, for finding repeats; both are emptied together when a load
    // begins.
    QSet<QString> mDirectoryPaths;
    ECloudDirViewType mView = CLOUDDIR_LOADINGVIEW;
    // Raised by each OpenDirectory; a fetch compares it before and after its wait to learn whether
    // it is still current.
    quint64 mLoadSerial = 0;
};

} // namespace KelpaNuve
