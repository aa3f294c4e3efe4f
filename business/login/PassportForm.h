#pragma once
// The signed form that the login service takes for signing in and out.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace BusinessLogic::Login::PassportForm {

/// The body: these fields and the ones that name the application, sorted by key, then "sig".
QByteArray Sign(QMap<QString, QString> fields);

} // namespace BusinessLogic::Login::PassportForm
