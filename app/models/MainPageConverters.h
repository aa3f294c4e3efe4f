/*
 * A shared base turns a page type into a visibility and back, and each derived singleton names the
 * page it shows and the one it hides. The two pass the same pair in opposite order, so one content
 * is visible whenever the other is not.
 */
#pragma once
// Which of the main page's two contents shows.

#include "app/models/MainPageEnums.h"
#include "platform/window/ValueConverter.h"
#include "platform/window/Visibility.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Visible for one content and collapsed for the other, in both directions.
class MainPageTypeConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // The lambdas outlive this constructor, so they capture both page types by value.
    MainPageTypeConverter(EMainPageType shown, EMainPageType other)
        : ValueConverter(
              [=](EMainPageType type) { return Platform::VisibleIf(type == shown); },
              [=](Platform::Visibility state) { return state == Platform::Visibility::Visible ? shown : other; })
    {}
};

class MainPageTypeToBrowseVisiblityConverter : public KelpaNuve::MainPageTypeConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // EMAINPAGE_FILEBROWSE becomes Visible. On the way back Visible gives EMAINPAGE_FILEBROWSE,
    // and anything else gives EMAINPAGE_FILETRANSFER.
    MainPageTypeToBrowseVisiblityConverter()
        : MainPageTypeConverter(EMainPageType::EMAINPAGE_FILEBROWSE, EMainPageType::EMAINPAGE_FILETRANSFER)
    {}
};

class MainPageTypeToTransferVisiblityConverter : public KelpaNuve::MainPageTypeConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    MainPageTypeToTransferVisiblityConverter()
        : MainPageTypeConverter(EMainPageType::EMAINPAGE_FILETRANSFER, EMainPageType::EMAINPAGE_FILEBROWSE)
    {}
};

} // namespace KelpaNuve
