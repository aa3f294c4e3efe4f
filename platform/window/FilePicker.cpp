#include "platform/window/FilePicker.h"

#include "platform/Promise.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QWindow>

namespace Platform {
namespace {

class DesktopFilePicker final : public IFilePicker
{
public:
    DesktopFilePicker()
    {
        if (mQtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&mQtTexts);
    }

    QCoro::Task<QStringList> PickMultipleFiles(QString title) override
    {
        return Show(CreateDialog(title, QFileDialog::ExistingFiles));
    }

    QCoro::Task<QString> PickSingleFolder(QString title, QString commitButtonText) override
    {
        QFileDialog* dialog = CreateDialog(title, QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        dialog->setLabelText(QFileDialog::Accept, commitButtonText);
        const QStringList chosen = co_await Show(dialog);
        co_return chosen.value(0);
    }

private:
    QFileDialog* CreateDialog(const QString& title, QFileDialog::FileMode mode)
    {
        // A start folder that does not exist would be offered as the file's name.
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        auto* dialog = new QFileDialog(nullptr, title, documents.exists() ? documents.path() : QDir::homePath());
        dialog->setFileMode(mode);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        QObject::connect(&mLifetime, &QObject::destroyed, dialog, &QDialog::reject);

        // A widget takes no QWindow as its parent, so the link is made between their native windows.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
        return dialog;
    }

    static QCoro::Task<QStringList> Show(QFileDialog* dialog)
    {
        const Promise<QStringList> chosen;
        QObject::connect(dialog, &QDialog::finished, [dialog, chosen](int result) {
            chosen.Resolve(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        });
        dialog->show();
        return chosen.Wait();
    }

    /// The labels of Qt's own dialogs, in the user's language.
    QTranslator mQtTexts;
    /// Its end cancels a choice that is still open.
    QObject mLifetime;
};

} // namespace

std::shared_ptr<IFilePicker> CreateDesktopFilePicker()
{
    return std::make_shared<DesktopFilePicker>();
}

} // namespace Platform
