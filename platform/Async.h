#pragma once
// The two rules of every coroutine: no failure goes unseen, and no dead object is touched after an await.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>

namespace Platform {

/// Unwinds a coroutine whose object has died. It is no std::exception, so ordinary handlers let it pass.
struct OwnerDestroyed
{};

/// Lets an operation run on with nobody awaiting it. Its failure goes to the unobserved-failure handler.
void Spawn(QCoro::Task<void> operation);

/// Replaces the handler of spawned operations' failures, which at first writes to standard error.
void SetUnobservedFailureHandler(std::function<void(const std::exception&)> handler);

/// How many spawned operations have not ended yet.
int SpawnedOperationCount();

/// An operation that has already ended, for a function that has nothing to wait for this time.
inline QCoro::Task<void> Completed()
{
    co_return;
}

template <typename T>
QCoro::Task<T> Completed(T result)
{
    co_return std::move(result);
}

/// Awaits the operation for a coroutine of `owner`, and ends that coroutine quietly if the owner has died meanwhile.
template <typename T>
QCoro::Task<T> WhileAlive(QPointer<QObject> owner, QCoro::Task<T> operation)
{
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await operation;
            if (owner)
                co_return;
        } else {
            T result = co_await operation;
            if (owner)
                co_return std::move(result);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!owner)
        throw OwnerDestroyed();
    std::rethrow_exception(failure);
}

} // namespace Platform
