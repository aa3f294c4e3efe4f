#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>

namespace KelpaNuve {

/// The interface's texts in one language: the first of the preferred ones that the program has, English otherwise.
class TextCatalog
{
public:
    explicit TextCatalog(const QStringList& preferredLanguages);

    /// An unknown key gives a warning and the empty text, so that no key reaches the screen.
    QString Text(const QString& key, const QVariantList& values = {}) const;

private:
    QTranslator mTranslator;
};

} // namespace KelpaNuve
