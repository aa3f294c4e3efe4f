#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

namespace Platform {

/// Lets the user choose local files or a folder, starting in the documents folder. A cancelled choice is empty. Found
/// through the ServiceLocator.
class IFilePicker
{
public:
    virtual ~IFilePicker() = default;

    virtual QCoro::Task<QStringList> PickMultipleFiles(QString title) = 0;
    virtual QCoro::Task<QString> PickSingleFolder(QString title, QString commitButtonText) = 0;
};

/// The desktop's own dialogs where it offers them, and Qt's elsewhere.
std::shared_ptr<IFilePicker> CreateDesktopFilePicker();

} // namespace Platform
