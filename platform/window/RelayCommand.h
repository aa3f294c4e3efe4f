#pragma once

#include "platform/Messenger.h"

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace Platform {

/// What a button does, as a child of the view-model that does it.
class RelayCommand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool CanExecute READ CanExecute NOTIFY canExecuteChanged)

public:
    /// The handler is a member function of the owner or any callable; one that returns a task is spawned.
    template <typename Owner, typename Handler>
    RelayCommand(Owner* owner, Handler handler, std::function<bool()> canExecute = {})
        : QObject(owner), mCanExecute(std::move(canExecute))
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            mExecute = [owner, handler] { Detail::RunHandler(handler, owner); };
        else
            mExecute = [handler] { Detail::RunHandler(handler); };
    }

    bool CanExecute() const;
    void RaiseCanExecuteChanged();

    /// Does nothing while the command cannot execute.
    Q_INVOKABLE void Execute();

Q_SIGNALS:
    void canExecuteChanged();

private:
    std::function<void()> mExecute;
    std::function<bool()> mCanExecute;
};

} // namespace Platform
