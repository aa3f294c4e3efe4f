#pragma once

#include "app/models/transfer/FileTransItemComparer.h"
#include "app/models/transfer/FileTransItemsCollection.h"
#include "app/viewmodels/transfer/FileTransTaskLoader.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "business/transfer/FileTransferMessages.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace KelpaNuve {

/// One list of the transfer page. It follows the engine's tasks of its side, carries out what the user asks for them,
/// and tells the tool bar the counts.
///
/// A request changes the list first and calls the engine last, because the engine's messages arrive inside that call.
class FileTransferViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(KelpaNuve::FileTransItemsCollection* Items READ Items CONSTANT)
    Q_PROPERTY(QVariantList FileTransItemGroups READ FileTransItemGroups NOTIFY groupsChanged)
    Q_PROPERTY(SelectionMode SelectMode READ SelectMode NOTIFY selectModeChanged)
    Q_PROPERTY(QString EmptyImage READ EmptyImage CONSTANT)
    Q_PROPERTY(QString EmptyTip READ EmptyTip CONSTANT)
    Q_PROPERTY(Platform::Visibility EmptyVisibility READ EmptyVisibility NOTIFY groupsChanged)
    Q_PROPERTY(Platform::Visibility ListViewVisibility READ ListViewVisibility NOTIFY groupsChanged)

public:
    enum class SelectionMode { None, Multiple };
    Q_ENUM(SelectionMode)

    /// What tells the two lists apart.
    struct Side
    {
        bool isDownload;
        const char* emptyImage;
        const char* emptyTipKey;
        const char* failedHeaderKey;
        const char* runningHeaderKey;
        const char* completeHeaderKey;
        /// The confirmation of "delete all", while tasks are under way and while there are only records.
        const char* taskTitleKey;
        const char* taskMessageKey;
        const char* recordTitleKey;
    };

    void Init() override;
    void Uninit() override;

    bool GetIsDownload() const { return mSide.isDownload; }
    FileTransItemsCollection* Items() const { return mItems; }
    /// The FileTransItemGroups that have items, in the order in which they are shown.
    QVariantList FileTransItemGroups() const { return mFileTransItemGroups; }
    SelectionMode SelectMode() const { return mSelectMode; }
    QString EmptyImage() const { return mSide.emptyImage; }
    QString EmptyTip() const;
    Platform::Visibility EmptyVisibility() const { return Platform::VisibleIf(mFileTransItemGroups.isEmpty()); }
    Platform::Visibility ListViewVisibility() const { return Platform::VisibleIf(!mFileTransItemGroups.isEmpty()); }

    void OnSelectionChanged(const FileTransItemList& added, const FileTransItemList& removed);

Q_SIGNALS:
    void groupsChanged();
    void selectModeChanged();

protected:
    FileTransferViewModel(const Side& side, QObject* parent);

    virtual std::shared_ptr<FileTransItem> CreateFileTransItem(EFileTransTaskType state, const ITaskCmd& cmd) const = 0;

private:
    using StartMessage = BusinessLogic::FileTransfer::FileTransferTaskCmdStartMessage;
    using ProgressMessage = BusinessLogic::FileTransfer::FileTransferTaskCmdProgressMessage;
    using EndMessage = BusinessLogic::FileTransfer::FileTransferTaskCmdEndMessage;

    template <typename Message>
    bool IsMessageForCurrentView(const Message& message) const;
    template <typename Message, typename Handler>
    void SubscribeForSide(Handler handler);

    void OnLoadTaskMessage();
    void OnFileTransferTaskCmdBatchChanged();
    void OnFileTransferTaskCmdStart(const StartMessage& message);
    void OnFileTransferTaskCmdProgress(const ProgressMessage& message);
    void OnFileTransferTaskCmdEnd(const EndMessage& message);
    void OnPreLogout();
    void MergeTransItem(const FileTransTaskLoader::Snapshot& snapshot);
    /// The task's item with the given state and the command's values; a new one if the task is not listed.
    std::shared_ptr<FileTransItem> ItemFor(EFileTransTaskType state, const ITaskCmd& cmd);
    std::shared_ptr<FileTransItem> ItemForRunning(const ITaskCmd& cmd);
    void ReportIfAllComplete();

    void OnFileTransPauseBatch(const FileTransPauseBatchMessage& message);
    void OnFileTransEnqueueBatch(const FileTransEnqueueBatchMessage& message);
    void OnFileTransDeleteBatch(const FileTransDeleteBatchMessage& message);
    void OnFileTransPauseAll();
    void OnFileTransEnqueueAll();
    QCoro::Task<void> OnFileTransDeleteAll();
    void OnFileTransDeleteSelect();
    void DeleteItems(const FileTransItemList& items);
    /// Yields whether the user cancelled.
    QCoro::Task<bool> ConfirmDeleteAll();

    void OnEnterEditMode();
    void OnLeaveEditMode();
    void SetSelectMode(SelectionMode mode);

    /// Brings the groups, the selection and the tool bar's counts in line with the items.
    void UpdateItemGroups();
    void UpdateGroupHeader();
    void OnTaskCountChange() const;

    const Side mSide;
    FileTransItemsCollection* const mItems;
    FileTransTaskLoader mLoader;
    QVariantList mFileTransItemGroups;
    FileTransItemSet mSelectedItems;
    SelectionMode mSelectMode = SelectionMode::None;
    int mSucceedItemCount = 0;
    /// The task whose run began last.
    std::optional<qint64> mStartedId;
};

} // namespace KelpaNuve
