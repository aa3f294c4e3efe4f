#pragma once

#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

namespace Platform {

/// Turns a view-model's value into what an element shows. A subclass hands over one function, or two if it also
/// converts back, and the types that it accepts follow from their signatures.
class ValueConverter : public QObject
{
    Q_OBJECT

public:
    /// std::invalid_argument for a value or a target of another type.
    QVariant Convert(const QVariant& value, QMetaType targetType) const;
    /// The same the other way; InvalidOperation for a one-way converter.
    QVariant ConvertBack(const QVariant& value, QMetaType targetType) const;

    /// Convert for a binding. A Visibility comes back as the flag that `visible` takes.
    Q_INVOKABLE QVariant Of(QVariant value) const;

protected:
    template <typename Forward>
    explicit ValueConverter(Forward forward) : mForward(std::function(forward))
    {}

    template <typename Forward, typename Backward>
    ValueConverter(Forward forward, Backward backward)
        : mForward(std::function(forward)), mBackward(Direction(std::function(backward)))
    {}

private:
    struct Direction
    {
        template <typename From, typename To>
        explicit Direction(std::function<To(From)> function)
            : from(QMetaType::fromType<From>()),
              to(QMetaType::fromType<To>()),
              map([function](const QVariant& value) { return QVariant::fromValue(function(value.value<From>())); })
        {}

        QVariant Apply(const QVariant& value, QMetaType targetType) const;

        QMetaType from;
        QMetaType to;
        std::function<QVariant(const QVariant&)> map;
    };

    Direction mForward;
    std::optional<Direction> mBackward;
};

} // namespace Platform
