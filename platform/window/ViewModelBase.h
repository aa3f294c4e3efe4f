#pragma once

#include <QObject>
#include <QQmlParserStatus>

#include <type_traits>
#include <utility>

namespace Platform {

/// The state and decisions behind a page. It runs without a window.
///
/// One that a layout declares follows that layout: Init runs once it is loaded and Uninit when it is unloaded. All the
/// view-models of a page, those of its nested layouts included, have run Init before the first Component.onCompleted
/// handler does, so that is the place for a page's first message. Whoever creates one in C++ calls the two itself.
class ViewModelBase : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    /// Subscribes to messages.
    virtual void Init() {}

public Q_SLOTS:
    /// Ends the subscriptions.
    virtual void Uninit();

protected:
    /// Stores a property's value and announces it, unless it is the value already stored. Returns whether it changed.
    template <typename Value, typename Owner>
    bool Set(Value& field, std::type_identity_t<Value> value, void (Owner::*changed)())
    {
        if (field == value)
            return false;
        field = std::move(value);
        Q_EMIT(static_cast<Owner*>(this)->*changed)();
        return true;
    }

private:
    void classBegin() override;
    void componentComplete() override;
};

} // namespace Platform
