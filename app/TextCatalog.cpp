/*
 * Loads one compiled translation on construction, then looks texts up by key and fills in their
 * numbered placeholders.
 */
#include "app/TextCatalog.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

namespace KelpaNuve {
namespace {

// Languages that the program lacks are skipped, but English ends the search: "fr, zh-CN" gives
// "zh_CN", whereas "en, zh-CN" gives "en". Traditional Chinese is skipped as well.
QString CatalogName(const QStringList& preferredLanguages)
{
    for (const QString& language : preferredLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            break;
        if (locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedHanScript)
            return "zh_CN";
    }
    return "en";
}

// One pass, so that a value which itself holds "{1}" stays as it is.
QString FillPlaceholders(const QString& text, const QVariantList& values)
{
    // Matches a single digit, so "{0}" to "{9}" are placeholders and "{10}" is plain text.
    static const QRegularExpression placeholder(R"(\{(\d)\})");
    QString filled;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += text.sliced(position, match.capturedStart() - position);
        // A placeholder without a value falls back to itself: with one value, "{0} of {1}" keeps
        // its "{1}".
        filled += values.value(match.captured(1).toInt(), match.captured()).toString();
        position = match.capturedEnd();
    }
    return filled + text.sliced(position);
}

} // namespace

TextCatalog::TextCatalog(const QStringList& preferredLanguages)
{
    if (!mTranslator.load(":/Assets/Texts/" + CatalogName(preferredLanguages) + ".qm"))
        qWarning("The interface's texts are missing from the program");
}

QString TextCatalog::Text(const QString& key, const QVariantList& values) const
{
    // The key serves as the source text, with no context.
    const QString text = mTranslator.translate(nullptr, qUtf8Printable(key));
    if (text.isEmpty())
        qWarning() << "No text for the key" << key;
    return values.isEmpty() ? text : FillPlaceholders(text, values);
}

} // namespace KelpaNuve
