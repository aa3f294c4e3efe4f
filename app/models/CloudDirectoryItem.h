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

/// One folder of the move-target chooser.
class CloudDirectoryItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString Path READ Path CONSTANT)
    Q_PROPERTY(QString DirectoryImage READ DirectoryImage CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* NameCommand MEMBER NameCommand CONSTANT)

public:
    CloudDirectoryItem(QString path, ICloudDirectoryItemExt& owner, QObject* parent)
        : QObject(parent), mPath(std::move(path)), mCloudDirectoryItemExt(owner)
    {}

    QString Name() const { return ModelHelper::GetDisplayName(mPath); }
    QString Path() const { return mPath; }
    QString DirectoryImage() const { return ModelHelper::GetFileTypeListIcon(true, mPath); }

    Platform::RelayCommand* const NameCommand = new Platform::RelayCommand(this, &CloudDirectoryItem::OnNameClicked);

private:
    void OnNameClicked() { mCloudDirectoryItemExt.OnCloudDirectoryOpen(mPath); }

    QString mPath;
    ICloudDirectoryItemExt& mCloudDirectoryItemExt;
};

} // namespace KelpaNuve
