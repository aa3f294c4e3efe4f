/*
 * Declares the QML side of the row converters, one for each aspect of a row that depends on its
 * task. As QML singletons they are shared by all rows of an engine, so they must not hold anything
 * that belongs to a single row. The public constructor without arguments is what lets the engine
 * create them.
 */
#pragma once
// What a row of a transfer list makes of its task's state and rate.

#include "platform/window/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

class TransTypeToProgressVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToProgressVisibilityConverter();
};

// Shows for a running task only; a waiting one can be paused but has no rate on show.
class TransTypeToRateVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToRateVisibilityConverter();
};

class TransTypeToPauseVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToPauseVisibilityConverter();
};

/// For the resume button.
class TransTypeToEnqueueVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToEnqueueVisibilityConverter();
};

// Shows for a failed task only, so it is never visible together with the resume button, which
// needs a paused one.
class TransTypeToRetryVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToRetryVisibilityConverter();
};

class TransTypeToOpenDirVisibilityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToOpenDirVisibilityConverter();
};

// White for a completed task, the failure colour for a failed one, and blue for the rest.
class TransTypeToProgressBrushConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToProgressBrushConverter();
};

class TransTypeToStatusBrushConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransTypeToStatusBrushConverter();
};

// Takes the rate as a quint32, where the other converters take the state.
class TransRateFormatConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    TransRateFormatConverter();
};

} // namespace KelpaNuve
