#pragma once

#include "platform/Promise.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace Platform {

/// A modal dialog for one use: made, shown, awaited and then read. This object holds its state and runs without a
/// window, which shows it with the layout that bears its class's name.
class ContentDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString LayoutName READ LayoutName CONSTANT)
    Q_PROPERTY(bool CanConfirm READ CanConfirm NOTIFY canConfirmChanged)

public:
    ~ContentDialog() override;

    /// Shows the dialog once those before it have closed, and ends when it closes. If the owner dies first, the dialog
    /// is dismissed and the awaiting coroutine ends as with WhileAlive.
    QCoro::Task<void> ShowAsync(QObject* owner);

    /// The confirming button, and Enter.
    Q_INVOKABLE virtual void Confirm();
    /// Every other way of closing, which leaves the dialog cancelled.
    Q_INVOKABLE void Hide();

    virtual bool CanConfirm() const { return true; }
    QString LayoutName() const;

Q_SIGNALS:
    void opened();
    /// Comes only after opened.
    void closing();
    void canConfirmChanged();

protected:
    bool IsConfirmed() const { return mIsConfirmed; }

private:
    void LeaveQueue();

    std::optional<Promise<>> mClosed;
    bool mIsConfirmed = false;
};

} // namespace Platform
