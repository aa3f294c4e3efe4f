/*
 * Holds the visible toasts as rows of a list model. Show appends a row and schedules its removal;
 * the timer, an activation and the need for room all end in Hide, which alone takes rows out and
 * reports dismissed. Hide ignores an id that has already gone, so a late timer changes nothing.
 */
#include "platform/window/InWindowToasts.h"

#include "platform/Clock.h"

#include <QPointer>

#include <algorithm>

namespace Platform {
namespace {

constexpr int MAX_SHOWN = 3;

} // namespace

void InWindowToasts::Show(ToastId id, const ToastNotification& toast)
{
    // With 1, 2 and 3 shown, adding 4 removes 1 first and leaves 2, 3 and 4.
    if (rowCount() == MAX_SHOWN)
        Hide(mEntries.first().id);

    beginInsertRows({}, rowCount(), rowCount());
    mEntries.append({id, toast});
    endInsertRows();

    Clock::Current().Schedule(ToastNotification::SHORT_DURATION, [self = QPointer(this), id] {
        if (self)
            self->Hide(id);
    });
}

void InWindowToasts::Activate(int id)
{
    // Sent while the row still exists; Hide then reports dismissed as well.
    Q_EMIT activated(id);
    Hide(id);
}

void InWindowToasts::Hide(int id)
{
    const auto row = static_cast<int>(std::ranges::find(mEntries, id, &Entry::id) - mEntries.begin());
    if (row == rowCount())
        return;

    beginRemoveRows({}, row, row);
    mEntries.removeAt(row);
    endRemoveRows();
    Q_EMIT dismissed(id);
}

int InWindowToasts::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mEntries.size());
}

QVariant InWindowToasts::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const auto& [id, toast] = mEntries[index.row()];
    switch (role) {
    case IdRole:
        return id;
    case TextRole:
        return toast.text;
    case ActionLabelRole:
        return toast.launchArgument.isEmpty() ? QString() : toast.actionLabel;
    default:
        return {};
    }
}

QHash<int, QByteArray> InWindowToasts::roleNames() const
{
    return {{IdRole, "toastId"}, {TextRole, "text"}, {ActionLabelRole, "actionLabel"}};
}

} // namespace Platform
