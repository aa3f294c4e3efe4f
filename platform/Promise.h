#pragma once

#include "platform/DispatcherHelper.h"
#include "platform/Errors.h"

#include <QCoro/QCoroTask>

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Platform {

/// A result that arrives once, for one coroutine to wait for.
///
/// Copies share the result and may settle it from any thread; the first to do so wins. The waiter resumes from the
/// interface thread's event loop, never inside Resolve. When the last copy dies unsettled, the waiter gets
/// OperationCancelled, so it should not hold a copy itself.
template <typename T = void>
class Promise
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    void Resolve() const
        requires std::is_void_v<T>
    {
        mSettler->Settle(Value(), nullptr);
    }

    void Resolve(Value value) const
        requires(!std::is_void_v<T>)
    {
        mSettler->Settle(std::move(value), nullptr);
    }

    void Reject(std::exception_ptr failure) const { mSettler->Settle(std::nullopt, std::move(failure)); }

    [[nodiscard]] QCoro::Task<T> Wait() const { return Receive(mSettler->outcome); }

private:
    struct Outcome
    {
        std::optional<Value> value;
        std::exception_ptr failure;
        bool delivered = false;
        std::coroutine_handle<> waiter;
    };

    struct Delivery
    {
        Outcome& outcome;

        bool await_ready() const noexcept { return outcome.delivered; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { outcome.waiter = waiter; }
        void await_resume() const noexcept {}
    };

    struct Settler
    {
        std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
        std::atomic<bool> settled = false;

        ~Settler()
        {
            if (!settled)
                Settle(std::nullopt, std::make_exception_ptr(OperationCancelled()));
        }

        void Settle(std::optional<Value> value, std::exception_ptr failure)
        {
            if (settled.exchange(true))
                return;
            outcome->value = std::move(value);
            outcome->failure = std::move(failure);
            DispatcherHelper::Post([shared = outcome] {
                shared->delivered = true;
                if (shared->waiter)
                    shared->waiter.resume();
            });
        }
    };

    static QCoro::Task<T> Receive(std::shared_ptr<Outcome> outcome)
    {
        co_await Delivery{*outcome};
        if (outcome->failure)
            std::rethrow_exception(std::exchange(outcome->failure, nullptr));
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*outcome->value);
    }

    std::shared_ptr<Settler> mSettler = std::make_shared<Settler>();
};

} // namespace Platform
