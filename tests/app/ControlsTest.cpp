/*
 * Tests the shared QML controls by loading short snippets into an off-screen window, then reading
 * and changing their state with script expressions, key presses and pointer moves. Each test first
 * calls Show, which creates the window that the other helpers need. Several snippets push their
 * signals to the window's log array, so a test can compare which ones fired and in what order. The
 * program has its own main, which picks the platform and the renderer before the application
 * object exists.
 */
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Shows a few controls in an off-screen window. Any warning of the QML engine fails the test.
class Controls : public testing::Test
{
protected:
    // Wraps the body in a window with the id "window". A fatal assertion leaves just this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Show(const QByteArray& body)
    {
        // Connected before the component is created, so that warnings raised during loading count
        // too.
        QObject::connect(&mEngine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            ADD_FAILURE() << qPrintable(warnings.first().toString());
        });
        QQmlComponent component(&mEngine);
        component.setData("import QtQuick; import KelpaNuve; Window { id: window; width: 400; height: 300\n"
                          "visible: true; property var log: []\n" +
                              body + "}",
                          {});
        // The cast yields null both for a component that failed to load and for a root that is no
        // window; the next line then reports the component's errors.
        mWindow.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(mWindow) << qPrintable(component.errorString());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mWindow.get(), DEADLINE_MS));
    }

    // Runs in the root object's context, where ids from the snippet such as "tip" can be resolved.
    // The result comes back as text, hence the comparison with "true" in Holds.
    QString Evaluate(const QString& script)
    {
        QQmlExpression expression(qmlContext(mWindow.get()), mWindow.get(), script);
        const QString value = expression.evaluate().toString();
        EXPECT_FALSE(expression.hasError()) << qPrintable(expression.error().toString());
        return value;
    }

    bool Holds(const QString& condition) { return Evaluate(condition) == "true"; }

    // Evaluates the condition again on each poll, so it should have no side effects.
    bool Becomes(const QString& condition)
    {
        return QTest::qWaitFor([&] { return Holds(condition); }, DEADLINE_MS);
    }

    void Press(Qt::Key key) { QTest::keyClick(mWindow.get(), key); }

    /// The text of the one open tooltip; empty when none is open.
    QString OpenToolTip() const
    {
        QStringList texts;
        // Searches objects and not items, because a tooltip is a popup and no QQuickItem.
        for (const QObject* object : mWindow->findChildren<QObject*>()) {
            if (object->inherits("QQuickToolTip") && object->property("opened").toBool())
                texts.append(object->property("text").toString());
        }
        EXPECT_LE(texts.size(), 1);
        // value(0) gives an empty string for an empty list.
        return texts.value(0);
    }

    /// The names of the controls whose focus ring shows.
    QStringList Rings() const
    {
        QStringList names;
        for (const QQuickItem* item : mWindow->findChildren<QQuickItem*>()) {
            // The engine appends a suffix to the class name of a QML type, so only the beginning
            // is compared. The three parent steps rely on how deep the ring sits inside its
            // control; nesting it differently breaks this lookup.
            if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
                names.append(item->parentItem()->parentItem()->parentItem()->property("text").toString());
        }
        return names;
    }

    // An upper limit for slow machines; a wait ends as soon as its condition holds.
    static constexpr int DEADLINE_MS = 20'000;

    // Declared before the window, so it is destroyed after it.
    QQmlEngine mEngine;
    std::unique_ptr<QQuickWindow> mWindow;
};

TEST_F(Controls, ToolTipOpensWithPlainTextAndGoesAway)
{
    ASSERT_NO_FATAL_FAILURE(Show(R"(
        Item { width: 40; height: 40; PlainToolTip { id: tip; text: "<b>a</b>" } }
        PlainLabel { id: bare; text: "a" })"));
    Evaluate("tip.shown = true");
    ASSERT_TRUE(Becomes("tip.item !== null && tip.item.opened"));
    // Shown literally, "<b>a</b>" has eight characters against one in the bare label. Read as
    // markup it would be about as wide as the label, and the factor of 3 would not be reached.
    EXPECT_TRUE(Holds("tip.item.contentItem.implicitWidth > 3 * bare.implicitWidth"));
    Evaluate("tip.shown = false");
    EXPECT_TRUE(Becomes("tip.item === null"));
}

TEST_F(Controls, RefusedImageFailsOnceAndCanBeReplaced)
{
    ASSERT_NO_FATAL_FAILURE(Show(R"(
        property string picture: "file:///etc/passwd"
        PackageImage {
            address: window.picture
            onOpened: window.log.push("opened")
            onFailed: { window.log.push("failed"); window.picture = "/Assets/Images/Logo.png" }
        })"));
    // The failure handler swaps the picture, so a second report of the same failure would appear
    // in the log as another "failed".
    EXPECT_TRUE(Becomes("log.join() === 'failed,opened'"));
}

TEST_F(Controls, SpinnerRunsOnlyWhileSeen)
{
    ASSERT_NO_FATAL_FAILURE(Show("Item { id: page; Spinner { id: spinner } }"));
    // A dot that has moved on proves that the animation advances, not merely that it is flagged as
    // running.
    EXPECT_TRUE(Becomes("spinner.leadingDot > 0"));
    EXPECT_TRUE(Holds("page.visible = false; !spinner.running"));
    EXPECT_TRUE(Holds("page.visible = true; spinner.running"));
    EXPECT_TRUE(Holds("window.hide(); !spinner.running"));
}

TEST_F(Controls, LoadingTextIsSetByPropertyOrDirectly)
{
    ASSERT_NO_FATAL_FAILURE(Show(R"(LoadingControl { id: loading; progressText: "first" })"));
    const QObject* label = mWindow->findChild<QObject*>("textBlockProgress");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString().toStdString(), "first");

    Evaluate("loading.setProgressText('direct'); loading.setProgressTextFontSize(16)");
    EXPECT_EQ(label->property("text").toString().toStdString(), "direct");
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 16);
    // Setting the text directly changes the label but leaves the property at its old value.
    EXPECT_TRUE(Holds("loading.progressText === 'first'"));
}

TEST_F(Controls, KeyboardReachesEnabledControlsOnly)
{
    ASSERT_NO_FATAL_FAILURE(Show(R"(
        Column {
            PushButton { text: "off"; enabled: false; onClicked: window.log.push(text) }
            PushButton { text: "on"; onClicked: window.log.push(text) }
            SegmentedSwitch { labels: ["a", "b"]; onActivated: index => { currentIndex = index; window.log.push(index) } }
            IconButton {
                iconName: "more"
                onClicked: menu.open()
                PopupMenu {
                    id: menu
                    PopupMenuItem { text: "hidden"; offered: false; onTriggered: window.log.push(text) }
                    PopupMenuItem { text: "offered"; onTriggered: window.log.push(text) }
                }
            }
        })"));
    // The first Tab skips the disabled button; Return and Space then log "on" twice. On the
    // switch, Left logs nothing and the two Rights log a single 1, as the second finds no further
    // segment. Return opens the menu, and Down and Return trigger the item that is offered.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        Press(key);
    EXPECT_EQ(Evaluate("log.join()").toStdString(), "on,on,1,offered");
}

TEST_F(Controls, RingAndToolTipFollowTheKeyboardAndThePointer)
{
    ASSERT_NO_FATAL_FAILURE(Show(R"(
        Column {
            IconButton { objectName: "first"; iconName: "close"; text: "First" }
            IconButton { objectName: "second"; iconName: "more"; text: "Second" }
            ElidedLabel { objectName: "label"; width: 40; text: "A name far too long for its place" }
            ElidedLabel { objectName: "short"; width: 200; text: "Short" }
        })"));
    // The pointer shows a tooltip, but no ring; a label shows one only when its text is cut short.
    const auto pointAt = [&](const char* name) {
        const auto* item = mWindow->findChild<QQuickItem*>(name);
        // Aims at the item's centre, converted to the window's coordinates.
        QTest::mouseMove(mWindow.get(), item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    };
    pointAt("first");
    EXPECT_TRUE(Rings().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenToolTip() == "First"; }, DEADLINE_MS));
    pointAt("label");
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenToolTip() == "A name far too long for its place"; }, DEADLINE_MS));
    pointAt("short");
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenToolTip().isEmpty(); }, DEADLINE_MS));
    // An empty result right after the move could just mean that a tooltip is still about to open,
    // so the check is repeated a second later.
    QTest::qWait(1000);
    EXPECT_TRUE(OpenToolTip().isEmpty());

    // The keyboard shows both.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Rings(), QStringList{"First"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenToolTip() == "First"; }, DEADLINE_MS));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Rings(), QStringList{"Second"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenToolTip() == "Second"; }, DEADLINE_MS));
}

} // namespace

// Google Test takes its own flags out of argv first. Both variables must be set before the
// application is constructed, since Qt reads the platform name at that point.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
