/*
 * Answers every lookup from one catalog, built on the first call from the languages preferred at
 * that moment.
 */
#include "app/LocalizedStrings.h"

#include "app/TextCatalog.h"

#include <QLocale>

namespace KelpaNuve::LocalizedStrings {

QString GetString(const QString& key, const QVariantList& values)
{
    static const TextCatalog catalog(QLocale().uiLanguages());
    return catalog.Text(key, values);
}

} // namespace KelpaNuve::LocalizedStrings
