/*
 * Each wrapper here holds no data and exists for its macros, which register a Platform class with
 * QML under that class's own name. QML code can then name the types, but instances of the classes
 * marked QML_UNCREATABLE have to come from C++.
 */
#pragma once
// Makes the window-bound classes of the platform layer known to QML.

#include "platform/window/ContentDialog.h"
#include "platform/window/DialogQueue.h"
#include "platform/window/InWindowToasts.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/RootFrame.h"
#include "platform/window/Visibility.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

namespace VisibilityType {
// The whole Platform namespace is registered under the name Visibility, because an enum cannot be
// registered as a class is.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Platform)
QML_NAMED_ELEMENT(Visibility)
} // namespace VisibilityType

struct ContentDialogType
{
    // Gives the struct the meta-object that the QML macros below attach their registration data
    // to.
    Q_GADGET
    QML_FOREIGN(Platform::ContentDialog)
    QML_NAMED_ELEMENT(ContentDialog)
    QML_UNCREATABLE("")
};

struct DialogQueueType
{
    Q_GADGET
    QML_FOREIGN(Platform::DialogQueue)
    QML_NAMED_ELEMENT(DialogQueue)
    QML_UNCREATABLE("")
};

struct InWindowToastsType
{
    Q_GADGET
    QML_FOREIGN(Platform::InWindowToasts)
    QML_NAMED_ELEMENT(InWindowToasts)
    QML_UNCREATABLE("")
};

struct RelayCommandType
{
    Q_GADGET
    QML_FOREIGN(Platform::RelayCommand)
    QML_NAMED_ELEMENT(RelayCommand)
    QML_UNCREATABLE("")
};

struct RootFrameType
{
    Q_GADGET
    QML_FOREIGN(Platform::RootFrame)
    QML_NAMED_ELEMENT(RootFrame)
    QML_UNCREATABLE("")
};

} // namespace KelpaNuve
