#pragma once

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/// The first group of each match of a pattern in the interface's source files with the given names.
inline QStringList FindInAppSources(const QString& pattern, const QStringList& names = {"*.cpp", "*.h", "*.qml"})
{
    const QRegularExpression expression(pattern);
    QStringList found;
    for (QDirIterator files(APP_SOURCE_DIR, names, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        for (const QRegularExpressionMatch& match : expression.globalMatch(QString::fromUtf8(file.readAll())))
            found << match.captured(1);
    }
    return found;
}
