#pragma once

#include "platform/window/ViewModelBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Splits a cloud path into the levels of a breadcrumb. A click goes to the owner, and changes nothing here.
class NavigateControlViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filePath READ FilePath WRITE SetFilePath NOTIFY itemsChanged)
    Q_PROPERTY(QObject* navigateExt READ NavigateExt WRITE SetNavigateExt NOTIFY itemsChanged)
    Q_PROPERTY(QList<QObject*> Items READ Items NOTIFY itemsChanged)

public:
    static constexpr char ROOT_PATH[] = "/";

    explicit NavigateControlViewModel(QObject* parent = nullptr);

    QString FilePath() const { return mPath; }
    QObject* NavigateExt() const { return mNavigateCtrlExt; }
    /// A NavigateItemViewModel for each level, from the root down to the folder itself.
    QObjectList Items() const { return mItems; }

    void SetFilePath(const QString& path);
    /// The owner implements INavigateCtrlExt.
    void SetNavigateExt(QObject* owner);

Q_SIGNALS:
    void itemsChanged();

private:
    void ReSetNavItems();

    QString mPath = ROOT_PATH;
    QObject* mNavigateCtrlExt = nullptr;
    QObjectList mItems;
};

} // namespace KelpaNuve
