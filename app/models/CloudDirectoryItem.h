/*
 * An item takes its name and icon from the path when it is built, and hands a click on its name to
 * its owner. The click runs NameCommand, which calls OnNameClicked, which passes the path to
 * OnCloudDirectoryOpen. The owner is held by reference, so it must outlive the item.
 */
#pragma once

#include "app/models/ModelHelper.h"
#include "platform/window/RelayCommand.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The owner of a CloudDirectoryItem.
class ICloudDirectoryItemExt
{
public:
    virtual ~ICloudDirectoryItemExt() = default;

    virtual void OnCloudDirectoryOpen(const QString& path) = 0;
};

/// One folder of the move-target chooser. It is selected while the keyboard is on it, which does not make it the
/// target.
class CloudDirectoryItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString Path READ Path CONSTANT)
    Q_PROPERTY(QString DirectoryImage READ DirectoryImage CONSTANT)
    Q_PROPERTY(bool IsSelected MEMBER mIsChecked NOTIFY isSelectedChanged)
    Q_PROPERTY(Platform::RelayCommand* NameCommand MEMBER NameCommand CONSTANT)

public:
    // The name and icon are worked out once, as the CONSTANT properties promise, so a folder whose
    // path changes needs a new item.
    CloudDirectoryItem(const QString& path, ICloudDirectoryItemExt& owner, QObject* parent)
        : QObject(parent),
          mDisplayName(ModelHelper::GetDisplayName(path)),
          mPath(path),
          mDirImage(ModelHelper::GetFileTypeListIcon(true, path)),
          mCloudDirectoryItemExt(owner)
    {}

    QString Name() const { return mDisplayName; }
    QString Path() const { return mPath; }
    QString DirectoryImage() const { return mDirImage; }

    // Declared before the private fields and so initialised before them: the handler must not run
    // until construction is over.
    Platform::RelayCommand* const NameCommand = new Platform::RelayCommand(this, &CloudDirectoryItem::OnNameClicked);

Q_SIGNALS:
    void isSelectedChanged();

private:
    void OnNameClicked() { mCloudDirectoryItemExt.OnCloudDirectoryOpen(mPath); }

    QString mDisplayName;
    QString mPath;
    QString mDirImage;
    // Written through the IsSelected property, which emits isSelectedChanged when the value
    // differs. An assignment made directly in C++ would emit nothing.
    bool mIsChecked = false;
    ICloudDirectoryItemExt& mCloudDirectoryItemExt;
};

} // namespace KelpaNuve
