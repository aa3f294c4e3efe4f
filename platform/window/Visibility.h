#pragma once

#include <QObject>

namespace Platform {
Q_NAMESPACE

/// Whether an element shows. A collapsed one takes no room.
enum class Visibility { Visible, Collapsed };
Q_ENUM_NS(Visibility)

constexpr Visibility VisibleIf(bool condition)
{
    return condition ? Visibility::Visible : Visibility::Collapsed;
}

} // namespace Platform
