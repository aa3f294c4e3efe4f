#include "app/viewmodels/NavigateControlViewModel.h"

#include "app/viewmodels/NavigateItemViewModel.h"

#include <utility>

namespace KelpaNuve {

NavigateControlViewModel::NavigateControlViewModel(QObject* parent) : ViewModelBase(parent)
{
    ReSetNavItems();
}

void NavigateControlViewModel::SetFilePath(const QString& path)
{
    mPath = path;
    ReSetNavItems();
}

void NavigateControlViewModel::SetNavigateExt(QObject* owner)
{
    mNavigateCtrlExt = owner;
    ReSetNavItems();
}

void NavigateControlViewModel::ReSetNavItems()
{
    // One of them may be in the middle of the click that led here.
    for (QObject* item : std::exchange(mItems, {}))
        item->deleteLater();

    const auto add = [this](const QString& path) {
        mItems.append(new NavigateItemViewModel(path, dynamic_cast<INavigateCtrlExt*>(mNavigateCtrlExt), this));
    };
    add(ROOT_PATH);
    for (qsizetype slash = mPath.indexOf('/', 1); slash > 0; slash = mPath.indexOf('/', slash + 1))
        add(mPath.left(slash));
    if (mPath != ROOT_PATH)
        add(mPath);
    Q_EMIT itemsChanged();
}

} // namespace KelpaNuve
