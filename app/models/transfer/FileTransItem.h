/*
 * Gives QML a read-only view of one transfer task and lets subclasses decide its name, its running
 * text and its error text. Properties that derive from the same stored values share one signal, so
 * a new property must be tied to the signal of the values it reads. Changes enter through Update,
 * UpdateProgress and the setters, never from QML bindings.
 */
#pragma once

#include "app/models/transfer/Thickness.h"
#include "business/transfer/commands/EFileTransTaskType.h"
#include "business/transfer/commands/ITaskCmd.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace KelpaNuve {

using BusinessLogic::FileTransfer::EFileTransTaskType;
using BusinessLogic::FileTransfer::ITaskCmd;

/// What a transfer list shows of one task. Texts are made when they are asked for, so a row out of sight costs none.
class FileTransItem : public QObject, public std::enable_shared_from_this<FileTransItem>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(qint64 Id READ Id CONSTANT)
    Q_PROPERTY(BusinessLogic::FileTransfer::EFileTransTaskType TransType READ TransType NOTIFY stateChanged)
    Q_PROPERTY(int ErrorCode READ ErrorCode NOTIFY stateChanged)
    Q_PROPERTY(qint64 TransSize READ TransSize NOTIFY progressChanged)
    Q_PROPERTY(uint Rate READ Rate NOTIFY progressChanged)
    Q_PROPERTY(double Progress READ Progress NOTIFY progressChanged)
    Q_PROPERTY(QString Status READ Status NOTIFY statusChanged)
    Q_PROPERTY(QString ServerPath READ ServerPath NOTIFY nameChanged)
    Q_PROPERTY(QString LocalPath READ LocalPath NOTIFY nameChanged)
    Q_PROPERTY(QString Name READ Name NOTIFY nameChanged)
    Q_PROPERTY(QString FileTypeImage READ FileTypeImage NOTIFY nameChanged)
    Q_PROPERTY(bool IsSelected READ IsSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(KelpaNuve::Thickness ItemMargin READ ItemMargin NOTIFY marginsChanged)
    Q_PROPERTY(KelpaNuve::Thickness ContentMargin READ ContentMargin NOTIFY marginsChanged)

public:
    // In select mode an item reaches back under the column of ticks, while its content stays beside them.
    static constexpr Thickness MARGIN_ITEM_SELECTMODE{.Left = -32};
    // Equal and opposite to the item's margin, as -32 + 32 = 0, so the two have to be changed
    // together.
    static constexpr Thickness MARGIN_CONTENT_SELECTMODE{.Left = 32};
    static constexpr Thickness MARGIN_ITEM_BROWSEMODE{};
    static constexpr Thickness MARGIN_CONTENT_BROWSEMODE{};

    // Copies the command's values and keeps no reference to it, so later changes of the task show
    // only after an update call.
    FileTransItem(EFileTransTaskType state, const ITaskCmd& cmd);

    // Fixed for the item's whole life. FileTransItemComparer hashes by it and the collection looks
    // items up by it, so a changing id would make them lose the item.
    qint64 Id() const { return mId; }
    EFileTransTaskType TransType() const { return mTaskItemType; }
    int ErrorCode() const { return mErrorCode; }
    qint64 TransSize() const { return mTransSize; }
    quint32 Rate() const { return mRate; }
    /// In percent.
    double Progress() const;
    // Depends on the state, the error code and the sizes, which is why it has a signal of its own
    // that both kinds of change emit.
    QString Status() const { return GetStatusText(); }
    QString ServerPath() const { return mServerPath; }
    QString LocalPath() const { return mLocalPath; }
    // Comes from the server path here; a download replaces it with the local file's name once
    // completed.
    virtual QString Name() const;
    QString FileTypeImage() const;
    bool IsSelected() const { return mIsSelected; }
    Thickness ItemMargin() const { return mInSelectMode ? MARGIN_ITEM_SELECTMODE : MARGIN_ITEM_BROWSEMODE; }
    Thickness ContentMargin() const { return mInSelectMode ? MARGIN_CONTENT_SELECTMODE : MARGIN_CONTENT_BROWSEMODE; }

    /// Takes the state and all of the command's values. As with the setters, only a real change is announced.
    void Update(EFileTransTaskType state, const ITaskCmd& cmd);
    /// Takes the command's sizes and rate.
    void UpdateProgress(const ITaskCmd& cmd);
    // Passes the stored error code along, so a code from an earlier failure stays until an Update
    // brings another.
    void SetTransType(EFileTransTaskType state) { SetState(state, mErrorCode); }
    void SetIsSelected(bool isSelected);
    // Takes the mode rather than a margin, because both margins follow from it and share one
    // signal.
    void SetMargins(bool inSelectMode);

Q_SIGNALS:
    void stateChanged();
    void progressChanged();
    // Follows progressChanged as well as stateChanged, since the status text draws on the values
    // behind both.
    void statusChanged();
    void nameChanged();
    void isSelectedChanged();
    void marginsChanged();

protected:
    // May be -1 for a file that could not be examined, so test for a size above 0 rather than for
    // one other than 0.
    qint64 FileSize() const { return mFileSize; }
    QString GetProgressText() const;
    // The same text as for a paused task, unless a subclass has more to tell.
    virtual QString GetRunningStatusText() const { return GetProgressText(); }
    // Called for a failed task only. Uploads and downloads word their errors differently, so there
    // is no common default.
    virtual QString GetErrorText(int code) const = 0;

private:
    QString GetStatusText() const;
    // Both Update and SetTransType go through here, so a change of state is announced in the same
    // way whichever is used.
    void SetState(EFileTransTaskType state, int errorCode);
    void SetPaths(QString serverPath, QString localPath);

    qint64 mId;
    qint64 mFileSize;
    qint64 mTransSize;
    quint32 mRate;
    QString mServerPath;
    QString mLocalPath;
    EFileTransTaskType mTaskItemType;
    int mErrorCode;
    bool mIsSelected = false;
    // Chooses between the two pairs of margins; a new item starts in browse mode.
    bool mInSelectMode = false;
};

using FileTransItemList = QList<std::shared_ptr<FileTransItem>>;

} // namespace KelpaNuve
