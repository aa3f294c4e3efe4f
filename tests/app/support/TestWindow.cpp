/*
 * Drives the real window with synthetic input and turns unexpected Qt messages into test failures.
 * Names are looked up afresh in the visible item tree; Find waits for a match, and the named forms
 * of Click and TextOf rely on it. The list of expected warnings is shared by the whole process and
 * reset by each new window.
 */
#include "tests/app/support/TestWindow.h"

#include "tests/support/Waiting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

QStringList sExpectedWarnings;

// Debug and info messages pass. Anything graver fails the running test, unless it contains one of
// the expected texts.
void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    const auto matches = [&](const QString& text) { return message.contains(text); };
    if (type != QtDebugMsg && type != QtInfoMsg && std::ranges::none_of(sExpectedWarnings, matches))
        ADD_FAILURE() << qPrintable(message);
}

void CollectVisible(const QQuickItem& parent, const QStringList& path, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible())
            continue;
        // An item of another name leaves the path as it is, so "a/b" also finds a b that lies
        // several levels below a. The search stops at a full match, so an item of the same name
        // inside it is not found.
        if (child->objectName() != path.first())
            CollectVisible(*child, path, found);
        else if (path.size() > 1)
            CollectVisible(*child, path.sliced(1), found);
        else
            found << child;
    }
}

} // namespace

// The handler is installed before the window is built, so warnings from loading the layouts count
// as well.
TestWindow::TestWindow() : mEarlierHandler(qInstallMessageHandler(FailOnWarning))
{
    // The off-screen platform complains of every window operation that it lacks.
    sExpectedWarnings = {"This plugin does not support"};
    mWindow.emplace();
    WaitUntil([this] { return Window().isActive(); });
}

TestWindow::~TestWindow()
{
    // The window goes while the handler is still in place, so warnings during its destruction are
    // caught too.
    mWindow.reset();
    qInstallMessageHandler(mEarlierHandler);
}

void TestWindow::Resize(int width, int height)
{
    Window().resize(width, height);
    WaitUntil([&] { return Window().contentItem()->size() == QSizeF(width, height); });
    // Making a frame here lays the items out for the new size before the caller looks at them.
    Window().grabWindow();
}

void TestWindow::ExpectWarning(const QString& text)
{
    sExpectedWarnings << text;
}

QList<QQuickItem*> TestWindow::FindAll(const QString& name) const
{
    QList<QQuickItem*> found;
    CollectVisible(*Window().contentItem(), name.split('/'), found);
    return found;
}

QQuickItem& TestWindow::Find(const QString& name, std::source_location caller) const
{
    WaitUntil([&] { return Shows(name); }, caller);
    // If several items match, the first in depth-first order is taken.
    return *FindAll(name).first();
}

QString TestWindow::TextOf(const QString& name, std::source_location caller) const
{
    return Find(name, caller).property("text").toString();
}

void TestWindow::Click(const QString& name, std::source_location caller)
{
    Click(Find(name, caller));
}

void TestWindow::Click(QQuickItem& item)
{
    // Layouts place their items only when a frame is made.
    Window().grabWindow();
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, item.mapToScene(item.boundingRect().center()).toPoint());
}

void TestWindow::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Window(), key, modifiers);
}

void TestWindow::Type(const QString& text)
{
    for (const char character : text.toLatin1())
        QTest::keyClick(&Window(), character);
}

} // namespace Testing
