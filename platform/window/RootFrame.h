#pragma once

#include <QObject>
#include <QString>

namespace Platform {

/// Which page fills the window, by the name of its layout. It runs without a window, and is found through the
/// ServiceLocator.
class RootFrame : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CurrentPage READ CurrentPage NOTIFY currentPageChanged)

public:
    /// Empty until the first navigation.
    QString CurrentPage() const { return mCurrentPage; }

    /// Replaces the page. Navigating to the one that is shown leaves it as the user has it.
    void Navigate(const QString& page);

    /// Brings the window to the front.
    void Activate();

Q_SIGNALS:
    void currentPageChanged();
    void activationRequested();
    /// Raised by the window when a page's layout cannot be loaded.
    void navigationFailed(const QString& page, const QString& reason);

private:
    QString mCurrentPage;
};

} // namespace Platform
