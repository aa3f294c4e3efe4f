#pragma once
// Sends one batch of statistics to the service: compressed, enciphered and wrapped as a multipart post.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace CommonLib::Statistics::StatUpload {

/// Whether the service accepted the batch. Failures are logged.
QCoro::Task<bool> UploadStatistics(QString url, QString userAgent, QString content);

/// Empty when the content could not be enciphered.
QByteArray GetUploadBody(const QString& content);

} // namespace CommonLib::Statistics::StatUpload
