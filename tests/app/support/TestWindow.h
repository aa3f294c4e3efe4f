#pragma once

#include "app/AppWindow.h"

#include <QQuickItem>
#include <QString>

#include <optional>
#include <source_location>

namespace Testing {

/// The program's real window, off screen, worked with pointer and keyboard. Any warning of Qt or QML while it lives
/// fails the test.
///
/// Elements go by their objectName; "a/b" is an element b somewhere inside an element a.
class TestWindow
{
public:
    TestWindow();
    ~TestWindow();
    Q_DISABLE_COPY_MOVE(TestWindow)

    QQuickWindow& Window() const { return mWindow->Window(); }
    void Resize(int width, int height);
    /// Lets the warnings that hold this text pass, such as those of an image that the test makes fail.
    static void ExpectWarning(const QString& text);

    /// The visible elements of that name.
    QList<QQuickItem*> FindAll(const QString& name) const;
    bool Shows(const QString& name) const { return !FindAll(name).isEmpty(); }
    /// Waits until such an element is visible.
    QQuickItem& Find(const QString& name, std::source_location caller = std::source_location::current()) const;
    QString TextOf(const QString& name, std::source_location caller = std::source_location::current()) const;

    void Click(const QString& name, std::source_location caller = std::source_location::current());
    void Click(QQuickItem& item);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types ASCII text, key by key.
    void Type(const QString& text);

private:
    QtMessageHandler mEarlierHandler;
    std::optional<KelpaNuve::AppWindow> mWindow;
};

} // namespace Testing
