/*
 * Carries four whole-number edge widths to QML as the value type thickness, each starting at zero,
 * and compares equal only when all four match.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The margins around an element.
struct Thickness
{
    Q_GADGET
    QML_VALUE_TYPE(thickness)
    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(int Top MEMBER Top)
    Q_PROPERTY(int Right MEMBER Right)
    Q_PROPERTY(int Bottom MEMBER Bottom)

public:
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const Thickness&) const = default;
};

} // namespace KelpaNuve
