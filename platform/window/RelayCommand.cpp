/*
 * Runs a command's handler behind its predicate; with no predicate set, the command can always
 * execute.
 */
#include "platform/window/RelayCommand.h"

namespace Platform {

bool RelayCommand::CanExecute() const
{
    return !mCanExecute || mCanExecute();
}

void RelayCommand::RaiseCanExecuteChanged()
{
    Q_EMIT canExecuteChanged();
}

void RelayCommand::Execute()
{
    if (CanExecute())
        mExecute();
}

} // namespace Platform
