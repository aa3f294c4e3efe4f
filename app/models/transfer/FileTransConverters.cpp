/*
 * Turns a task's state or rate into what a row shows: visibility, colours and a rate text. Every
 * converter hands its whole rule to the ValueConverter base as a function, so changing a rule
 * means changing that constructor argument or the helper behind it.
 */
#include "app/models/transfer/FileTransConverters.h"

#include "app/AppResources.h"
#include "app/models/ModelHelper.h"
#include "business/transfer/commands/EFileTransTaskType.h"
#include "platform/window/Visibility.h"

#include <QColor>
#include <QList>

namespace KelpaNuve {
namespace {

using BusinessLogic::FileTransfer::EFileTransTaskType;
using Platform::VisibleIf;
using enum EFileTransTaskType;

constexpr QColor FAILURE_COLOR(237, 90, 74);
constexpr QColor STATUS_COLOR(141, 145, 153);

// Yields a rule that shows something in the listed states only. The list is captured by value,
// because the braces at the call sites make a temporary that is gone by the time the rule is
// applied.
auto VisibleIn(const QList<EFileTransTaskType>& states)
{
    return [states](EFileTransTaskType state) { return VisibleIf(states.contains(state)); };
}

QColor ProgressColor(EFileTransTaskType state)
{
    switch (state) {
    case eFileTransTaskCompleted:
        return Qt::white;
    case eFileTransTaskFail:
        return FAILURE_COLOR;
    // Running, waiting and paused tasks all end up here.
    default:
        return AppResources::CommonBlueColor();
    }
}

} // namespace

// Names the one state that hides instead of those that show, so a failed task keeps its progress,
// in the failure colour.
TransTypeToProgressVisibilityConverter::TransTypeToProgressVisibilityConverter()
    : ValueConverter([](EFileTransTaskType state) { return VisibleIf(state != eFileTransTaskCompleted); })
{}

TransTypeToRateVisibilityConverter::TransTypeToRateVisibilityConverter()
    : ValueConverter(VisibleIn({eFileTransTaskRunning}))
{}

// A waiting task can be paused before it has begun to run.
TransTypeToPauseVisibilityConverter::TransTypeToPauseVisibilityConverter()
    : ValueConverter(VisibleIn({eFileTransTaskRunning, eFileTransTaskWaiting}))
{}

TransTypeToEnqueueVisibilityConverter::TransTypeToEnqueueVisibilityConverter()
    : ValueConverter(VisibleIn({eFileTransTaskPaused}))
{}

TransTypeToRetryVisibilityConverter::TransTypeToRetryVisibilityConverter()
    : ValueConverter(VisibleIn({eFileTransTaskFail}))
{}

TransTypeToOpenDirVisibilityConverter::TransTypeToOpenDirVisibilityConverter()
    : ValueConverter(VisibleIn({eFileTransTaskCompleted}))
{}

TransTypeToProgressBrushConverter::TransTypeToProgressBrushConverter() : ValueConverter(&ProgressColor) {}

// A completed task gets the neutral colour here, although ProgressColor gives it white.
TransTypeToStatusBrushConverter::TransTypeToStatusBrushConverter()
    : ValueConverter(
          [](EFileTransTaskType state) { return state == eFileTransTaskFail ? FAILURE_COLOR : STATUS_COLOR; })
{}

TransRateFormatConverter::TransRateFormatConverter()
    : ValueConverter([](quint32 rate) { return ModelHelper::GetDisplayRate(rate); })
{}

} // namespace KelpaNuve
