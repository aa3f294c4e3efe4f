/*
 * Builds what screen readers see of Qt Quick controls. A factory given to Qt picks an interface by
 * class name: a plain one for controls in general, one with actions for buttons and one with text
 * for text fields. The interfaces cache nothing and read the item's live properties and the
 * layout's declarations when asked. Children and parents are found by the same test, so ignored
 * items vanish in both directions.
 */
#include "platform/window/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace Platform {
namespace {

/// A property that the layout has set through `Accessible`, whose class is private to Qt.
QVariant Declared(const QObject* item, const char* property)
{
    // The attached object is a child of the item, found by class name. Without one the result is
    // an invalid QVariant, which reads as false, 0 or an empty string.
    const QObjectList& children = item->children();
    const auto attached = std::ranges::find_if(
        children, [](const QObject* child) { return child->inherits("QQuickAccessibleAttached"); });
    return attached == children.end() ? QVariant() : (*attached)->property(property);
}

/// Null for an item that screen readers look through.
QAccessibleInterface* InterfaceOf(QQuickItem* item)
{
    return Declared(item, "ignored").toBool() ? nullptr : QAccessible::queryAccessibleInterface(item);
}

// A child without an interface is replaced, in place, by its own accessible descendants. If the
// first child is ignored and holds two buttons, and the second is a text field, the list is
// button, button, text field.
QList<QAccessibleInterface*> AccessibleChildren(const QQuickItem* item)
{
    QList<QAccessibleInterface*> found;
    for (QQuickItem* child : item->childItems()) {
        if (QAccessibleInterface* accessible = InterfaceOf(child))
            found.append(accessible);
        else
            found.append(AccessibleChildren(child));
    }
    return found;
}

// Answers for a control from its item alone. The list behind child, childCount and indexOfChild is
// rebuilt on each call, so an index holds only until the items change.
class AccessibleControl : public QAccessibleObject
{
public:
    explicit AccessibleControl(QQuickItem* item) : QAccessibleObject(item) {}

    QWindow* window() const override { return Item()->window(); }
    QAccessible::Role role() const override { return static_cast<QAccessible::Role>(Declared(Item(), "role").toInt()); }
    QAccessibleInterface* child(int index) const override { return AccessibleChildren(Item()).value(index); }
    int childCount() const override { return static_cast<int>(AccessibleChildren(Item()).size()); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(AccessibleChildren(Item()).indexOf(child));
    }

    // Mirrors AccessibleChildren by skipping the ancestors that it looks through; when none is
    // left, the window is the parent.
    QAccessibleInterface* parent() const override
    {
        for (QQuickItem* above = Item()->parentItem(); above; above = above->parentItem()) {
            if (QAccessibleInterface* accessible = InterfaceOf(above))
                return accessible;
        }
        return QAccessible::queryAccessibleInterface(window());
    }

    QRect rect() const override
    {
        return window() ? QRectF(Item()->mapToGlobal(QPointF()), Item()->size()).toRect() : QRect();
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Declared(Item(), "name").toString();
        return kind == QAccessible::Description ? Declared(Item(), "description").toString() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !window() || !window()->isVisible() || !Item()->isVisible();
        // Both rectangles are in screen coordinates. With a window spanning x 100 to 899, an item
        // from 850 to 949 still counts as on screen, and one starting at 900 does not.
        state.offscreen = !window() || !rect().intersects(window()->geometry());
        state.disabled = !Item()->isEnabled();
        state.focusable = Item()->isEnabled();
        state.focused = Item()->hasActiveFocus();
        return state;
    }

protected:
    // The cast relies on CreateInterface, which makes these objects only for classes derived from
    // QQuickItem.
    QQuickItem* Item() const { return static_cast<QQuickItem*>(object()); }
};

class AccessibleButton final : public AccessibleControl, public QAccessibleActionInterface
{
public:
    using AccessibleControl::AccessibleControl;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, so the cast must first select the action base, whose
        // address can differ from that of the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleControl::state();
        state.checkable = Item()->property("checkable").toBool();
        state.checked = Item()->property("checked").toBool();
        state.selectable = Declared(Item(), "selectable").toBool();
        state.selected = Declared(Item(), "selected").toBool();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override
    {
        // Invoking clicked by name would reach its handlers even on a disabled button.
        if (!Item()->isEnabled())
            return;
        if (name == setFocusAction())
            Item()->forceActiveFocus();
        else if (name == pressAction())
            Press();
    }

private:
    // toggle changes checked but does not send toggled, which Qt keeps for user input, so that
    // signal is invoked by name. clicked comes last, when handlers can already read the new state.
    void Press()
    {
        if (state().checkable) {
            QMetaObject::invokeMethod(Item(), "toggle");
            QMetaObject::invokeMethod(Item(), "toggled");
        }
        QMetaObject::invokeMethod(Item(), "clicked");
    }
};

/// Its text is what the box shows: for a password, a row of dots.
class AccessibleTextBox final : public AccessibleControl, public QAccessibleTextInterface
{
public:
    using AccessibleControl::AccessibleControl;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleControl::state();
        state.editable = true;
        state.passwordEdit = Declared(Item(), "passwordEdit").toBool();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // Qt withholds the declared name of a password box.
        if (kind == QAccessible::Name && state().passwordEdit)
            return Item()->property("placeholderText").toString();
        return kind == QAccessible::Value ? Shown() : AccessibleControl::text(kind);
    }

    // The end is exclusive: start 2 and end 5 give the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int cursorPosition() const override { return Item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { Item()->setProperty("cursorPosition", position); }

    // Like Qt's own interface, it tells nothing of its selection or of where its characters are.
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // Value, excerpts and character count all go through here, so they agree in length and none of
    // them reads the typed text.
    QString Shown() const { return Item()->property("displayText").toString(); }
};

/// Qt asks for each base class of the object in turn.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    // A CheckBox, for example, matches here before Qt gets to its base QQuickControl, so the more
    // specific interface wins.
    if (className == "QQuickAbstractButton")
        return new AccessibleButton(static_cast<QQuickItem*>(object));
    if (className == "QQuickTextField")
        return new AccessibleTextBox(static_cast<QQuickItem*>(object));
    // Qt's own interface tells a progress bar's value.
    if (className == "QQuickControl" && !object->inherits("QQuickProgressBar"))
        return new AccessibleControl(static_cast<QQuickItem*>(object));
    // Null leaves the class to Qt, which goes on to its other factories and the next base class.
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // Qt caches the interface of each object, so one made before this call stays in use.
    QAccessible::installFactory(CreateInterface);
}

} // namespace Platform
