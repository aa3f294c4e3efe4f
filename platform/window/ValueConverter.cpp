/*
 * Checks a value and its target against the exact types of a stored function before calling it.
 * Convert and ConvertBack throw on a mismatch, while Of adapts numbers first and turns a refusal
 * into a script error.
 */
#include "platform/window/ValueConverter.h"

#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/window/Visibility.h"

#include <QJSEngine>

#include <stdexcept>

namespace Platform {
namespace {

[[noreturn]] void Refuse(const QString& pattern, QMetaType type)
{
    // The last section leaves out the namespaces: Platform::Visibility is named Visibility.
    throw std::invalid_argument(Format(pattern, QString(type.name()).section("::", -1)).toStdString());
}

} // namespace

QVariant ValueConverter::Direction::Apply(const QVariant& value, QMetaType targetType) const
{
    // Nothing is converted here, so an int is refused where the function takes a qint64.
    if (value.metaType() != from)
        Refuse("Only {0} is supported", from);
    if (targetType != to)
        Refuse("Unsuported type {0}", targetType);
    return map(value);
}

QVariant ValueConverter::Convert(const QVariant& value, QMetaType targetType) const
{
    return mForward.Apply(value, targetType);
}

QVariant ValueConverter::ConvertBack(const QVariant& value, QMetaType targetType) const
{
    if (!mBackward)
        throw InvalidOperation("The reverse conversion is not supported.");
    return mBackward->Apply(value, targetType);
}

QVariant ValueConverter::Of(QVariant value) const
{
    // A script has only one kind of number, for enumerations and integers of every width alike.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double) {
        // A double such as 1.0 becomes the integer 1 first, then the type that the function takes.
        value.convert(QMetaType::fromType<qint64>());
        value.convert(mForward.from);
    }

    try {
        const QVariant result = Convert(value, mForward.to);
        if (result.metaType() == QMetaType::fromType<Visibility>())
            return result.value<Visibility>() == Visibility::Visible;
        return result;
    } catch (const std::invalid_argument& failure) {
        qjsEngine(this)->throwError(QJSValue::TypeError, failure.what());
        return {};
    }
}

} // namespace Platform
