#pragma once

#include "app/viewmodels/FileBrowseEnums.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/FileViewViewModel.h"
#include "app/viewmodels/IFileItemLoader.h"
#include "app/viewmodels/INavigateCtrlExt.h"
#include "business/config/AppConfig.h"
#include "business/files/EFileListSortType.h"
#include "business/files/FileListResult.h"
#include "business/files/FileOp.h"
#include "business/login/LoginMessages.h"
#include "business/transfer/FileTransferMessages.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace KelpaNuve {

/// Shows one cloud folder at a time in two file views that hold the same entries, and runs the file operations on it
/// (FileBrowsePageOperations.cpp). It is driven by the messages of FileBrowseMessages.h.
class FileBrowsePageViewModel : public Platform::ViewModelBase, public IFileItemLoader, public INavigateCtrlExt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Visibility FileViewVisibility READ FileViewVisibility NOTIFY browseViewChanged)
    Q_PROPERTY(Platform::Visibility LoadingViewVisibility READ LoadingViewVisibility NOTIFY browseViewChanged)
    Q_PROPERTY(Platform::Visibility ErrorViewVisibility READ ErrorViewVisibility NOTIFY browseViewChanged)
    Q_PROPERTY(Platform::Visibility EmptyViewVisibility READ EmptyViewVisibility NOTIFY browseViewChanged)
    Q_PROPERTY(KelpaNuve::FileViewViewModel* ListViewModel READ ListViewModel CONSTANT)
    Q_PROPERTY(KelpaNuve::FileViewViewModel* GridViewModel READ GridViewModel CONSTANT)

public:
    enum class EBrowseViewType { EBROWSEVIEW_FILE, EBROWSEVIEW_EMPTY, EBROWSEVIEW_ERROR, EBROWSEVIEW_LOADING };

    static constexpr int MAX_DELETE_COUNT_PER_TIME = 100;
    static constexpr int MAX_MOVE_COUNT_PER_TIME = 100;
    static constexpr quint32 MAX_LOAD_FILE_COUNT_PER_TIME = 1000;

    explicit FileBrowsePageViewModel(QObject* parent = nullptr);

    void Init() override;
    /// Opens the root folder.
    Q_INVOKABLE static void Page_Loaded();

    Platform::Visibility FileViewVisibility() const { return VisibilityOf(EBROWSEVIEW_FILE); }
    Platform::Visibility LoadingViewVisibility() const { return VisibilityOf(EBROWSEVIEW_LOADING); }
    Platform::Visibility ErrorViewVisibility() const { return VisibilityOf(EBROWSEVIEW_ERROR); }
    Platform::Visibility EmptyViewVisibility() const { return VisibilityOf(EBROWSEVIEW_EMPTY); }
    FileViewViewModel* ListViewModel() const { return mFileViewModels[EFileViewType::EFILEVIEW_LIST]; }
    FileViewViewModel* GridViewModel() const { return mFileViewModels[EFileViewType::EFILEVIEW_GRID]; }

    QCoro::Task<FileListItems> LoadMoreItem(quint32 start) override;
    void InsertLoadItem(const FileListItems& items) override;
    void OnNavigateTo(const QString& path) override;

Q_SIGNALS:
    void browseViewChanged();

private:
    using enum EBrowseViewType;
    using FileListItem = BusinessLogic::FileManager::FileListItem;
    using FileOpResults = QList<BusinessLogic::FileManager::FileOpResult>;
    using Edit = std::function<void()>;

    /// How far the folder shown has been read. Every load starts a new one.
    struct Listing
    {
        quint64 serial = 0;
        /// Up to this position of the service's order, every entry has been seen.
        quint32 readCount = 0;
        /// Counts the changes that may have moved unread entries forward.
        quint64 shiftCount = 0;
        bool awaitsFirstPage = false;
        /// What has changed while the first page was on its way, which that page may not know of.
        QList<Edit> lateEdits;
    };

    void OnFileBrowseMessage(const FileBrowseMessage& message);
    void OnFileBrowseStartMessage();
    void OnFileBrowseEndMessage(const FileBrowseEndMessage& message);
    void OnFileOpModeChangeMessage(const FileOpModeChangeMessage& message);
    void OnFileViewTypeChangeMessage(const FileViewTypeChangeMessage& message);
    QCoro::Task<void> OnFileSortTypeChangeMessage(FileSortTypeChangeMessage message);
    void OnFileViewRefreshMessage();
    void OnFileTransferTaskCmdEnd(const BusinessLogic::FileTransfer::FileTransferTaskCmdEndMessage& message);
    void OnLoginEndMessage(const BusinessLogic::Login::LoginEndMessage& message);

    QCoro::Task<void> OnCreateDirectoryMessage(CreateDirectoryMessage message);
    QCoro::Task<void> OnRenameFileMessage();
    QCoro::Task<void> OnDeleteFileMessage();
    QCoro::Task<void> OnMoveFileMessage();
    QCoro::Task<void> OnDownloadFileMessage(DownloadFileMessage message);
    QCoro::Task<void> OnUploadFileMessage();
    QCoro::Task<void> ShowKeepAppForegroundMessage();

    QCoro::Task<void> RefreshFileView(QString folder);
    /// Reads the first entries into the cleared views. Yields the error number, or nothing if another load has begun.
    QCoro::Task<std::optional<int>> TryFetchFileList(quint32 count);
    QCoro::Task<BusinessLogic::FileManager::FileListResult> FetchPage(quint32 start, quint32 count);
    void ClearFileView();
    void AddFileItem(const FileListItems& items);

    /// Applies the edit if that folder is the one shown, as soon as its first page is there.
    void EditFolder(const QString& folder, Edit edit);
    /// Also announces the count and turns to the file view.
    void InsertFileItemFront(const FileListItem& item);
    void RemoveFileItem(const QString& path);
    void RemoveSuccessItems(const QString& folder, const FileOpResults& results);
    void UpdateFileItemPath(const QString& oldPath, const QString& newPath);
    /// Awaits a request that takes so many of the folder's entries out of their places, and keeps the pages read
    /// meanwhile and afterwards from skipping the entries that move up.
    template <typename Result>
    QCoro::Task<Result> WhileEntriesLeave(QString folder, qsizetype count, QCoro::Task<Result> request);
    void RewindListing(qsizetype count);
    void ShowEmptyViewIfEmptied(const QString& folder);

    void AddFileViewModel(EFileViewType type, FileViewViewModel* viewModel) { mFileViewModels[type] = viewModel; }
    FileViewViewModel& CurrentView() const { return *mFileViewModels[mCurrenFileViewType]; }
    int GetCurrentFileItemCount() const { return CurrentView().GetFileItemCount(); }
    int GetCurrentSelectCount() const { return CurrentView().GetSelectItemCount(); }
    FileViewItemList GetCurrentSelectItems() const { return CurrentView().GetSelectItems(); }
    /// Null when nothing is selected.
    std::shared_ptr<FileViewItem> GetFirstSelectItem() const;

    void ShowBrowseView(EBrowseViewType type);
    Platform::Visibility VisibilityOf(EBrowseViewType type) const { return Platform::VisibleIf(mBrowseView == type); }

    QString mCurrentDir = BusinessLogic::AppConfig::RootPath();
    BusinessLogic::FileManager::EFileListSortType mCurrentSortType =
        BusinessLogic::FileManager::EFileListSortType::FILELIST_SORT_BY_MODIFYTIME;
    EFileViewType mCurrenFileViewType = EFileViewType::EFILEVIEW_LIST;
    EBrowseViewType mBrowseView = EBROWSEVIEW_LOADING;
    QMap<EFileViewType, FileViewViewModel*> mFileViewModels;
    Listing mListing;
    /// The entries of the requests that WhileEntriesLeave awaits.
    qsizetype mLeavingCount = 0;
    bool mHasCheckedForegroundPrompt = false;
};

} // namespace KelpaNuve
