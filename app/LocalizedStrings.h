#pragma once

#include <QString>
#include <QVariantList>

/// Looks up the interface's texts (app/Assets/Texts) in the user's language. Needs no window.
namespace KelpaNuve::LocalizedStrings {

/// The text of a key, with "{0}", "{1}", ... replaced by the values as far as they are given.
QString GetString(const QString& key, const QVariantList& values = {});

} // namespace KelpaNuve::LocalizedStrings
