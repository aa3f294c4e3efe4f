#pragma once
// How usage statistics and crash dumps travel: as the one file of a multipart post, apart from the HTTP engine.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace CommonLib::ReportPost {

QByteArray Body(const QByteArray& fieldName, const QByteArray& fileName, const QByteArray& content);

/// Posts a Body and yields the reply's. A NetworkError also for an error status and for a server that stays silent.
QCoro::Task<QByteArray> Send(QString url, QString userAgent, QByteArray body);

} // namespace CommonLib::ReportPost
