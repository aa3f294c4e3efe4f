#pragma once

#include <QCoro/QCoroTask>

namespace BusinessLogic::AppLogicCenter {

/// The two reports to the service. Once made, each repeats by itself about twice a day.
class IDailyReport
{
public:
    virtual ~IDailyReport() = default;

    /// Also fetches the key that signs requests. Does nothing outside a session.
    virtual QCoro::Task<void> ReportUser() = 0;
    virtual QCoro::Task<void> ReportDevice() = 0;
};

} // namespace BusinessLogic::AppLogicCenter
