#pragma once

#include <QImage>
#include <QString>

#include <chrono>

namespace Platform {

/// A short notice: one picture and one line of plain text.
struct ToastNotification
{
    static constexpr std::chrono::milliseconds SHORT_DURATION{7000};

    QString text;
    QImage image;
    /// What the program is launched with when the toast is activated. A toast without one offers no action.
    QString launchArgument;
    QString actionLabel;
};

/// Names a toast from the moment it is handed to the ToastNotifier.
using ToastId = int;

} // namespace Platform
