#pragma once
// Content for test files, and ways to look at files and ask outside tools that share nothing with the code under test.

#include <QByteArray>
#include <QString>

#include <ostream>

namespace Testing {

/// The same bytes for the same seed. Unlike a repeated byte, they show a misplaced block.
QByteArray RandomBytes(qsizetype size, quint32 seed = 1);

QByteArray ReadFile(const QString& path);
/// Creates the folders on the way.
void WriteFile(const QString& path, const QByteArray& content);

/// What a shell command prints for the input. Throws when it fails.
QByteArray RunTool(const QString& command, const QByteArray& input = {});

} // namespace Testing

// How GoogleTest shows Qt's texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
