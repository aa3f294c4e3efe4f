#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace KelpaNuve {

/// The program's one window. It shows the page of the registered RootFrame and the dialogs of the DialogQueue.
class AppWindow
{
public:
    /// Throws std::runtime_error when the layout cannot be loaded.
    AppWindow();

    QQuickWindow& Window() const { return *mWindow; }

private:
    QQmlEngine mEngine;
    std::unique_ptr<QQuickWindow> mWindow;
};

} // namespace KelpaNuve
