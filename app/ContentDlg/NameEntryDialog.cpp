#include "app/ContentDlg/NameEntryDialog.h"

#include "app/Utility.h"

#include <utility>

namespace KelpaNuve {

NameEntryDialog::NameEntryDialog(QString name) : mName(std::move(name)) {}

void NameEntryDialog::SetName(const QString& text)
{
    mName = Utility::RemoveInvalidCharacter(text);
    Q_EMIT nameChanged();
    Q_EMIT canConfirmChanged();
}

bool NameEntryDialog::AcceptsKey(int key)
{
    return Utility::IsValidFileNameCharacter(key);
}

} // namespace KelpaNuve
