#pragma once

#include "app/models/ModelHelper.h"
#include "app/viewmodels/INavigateCtrlExt.h"
#include "platform/window/RelayCommand.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// One level of a breadcrumb.
class NavigateItemViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* NameCommand MEMBER NameCommand CONSTANT)

public:
    /// Without an owner, clicks are ignored.
    NavigateItemViewModel(const QString& path, INavigateCtrlExt* owner, QObject* parent)
        : QObject(parent), mDisplayName(ModelHelper::GetDisplayName(path)), mFilePath(path), mNavigateCtrlExt(owner)
    {}

    QString Name() const { return mDisplayName; }

    Platform::RelayCommand* const NameCommand = new Platform::RelayCommand(this, &NavigateItemViewModel::OnNameClicked);

private:
    void OnNameClicked()
    {
        if (mNavigateCtrlExt)
            mNavigateCtrlExt->OnNavigateTo(mFilePath);
    }

    QString mDisplayName;
    QString mFilePath;
    INavigateCtrlExt* mNavigateCtrlExt;
};

} // namespace KelpaNuve
