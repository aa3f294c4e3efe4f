/*
 * Makes repeatable content, reads and writes whole files, and runs shell commands with their
 * streams redirected into a temporary folder. Files that cannot be opened and commands that fail
 * throw, so a test stops there instead of going on with empty data. The PrintTo overloads stand
 * outside the namespace because GoogleTest finds them through the global namespace of Qt's types.
 */
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Testing {

QByteArray RandomBytes(qsizetype size, quint32 seed)
{
    // Rounded up to whole words: 10 bytes need 10 / 4 + 1 = 3 words, of which the first 10 bytes
    // are used.
    std::vector<quint32> words(size / sizeof(quint32) + 1);
    QRandomGenerator(seed).fillRange(words.data(), std::ssize(words));
    return {reinterpret_cast<const char*>(words.data()), size};
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QByteArray RunTool(const QString& command, const QByteArray& input)
{
    // Not QProcess, whose way of forking ThreadSanitizer does not survive.
    const QTemporaryDir folder;
    WriteFile(folder.filePath("in"), input);
    // The brackets make the redirections cover a whole list of commands, and the line break keeps
    // a trailing shell comment from swallowing the closing one. Only the redirections go through
    // arg, so a "%1" in the command stays as it is.
    const QString redirected = "(" + command + "\n) " + QString("<'%1/in' >'%1/out' 2>'%1/err'").arg(folder.path());
    if (std::system(redirected.toUtf8().constData()) != 0)
        throw std::runtime_error(command.toStdString() + " failed: " + ReadFile(folder.filePath("err")).toStdString());
    return ReadFile(folder.filePath("out"));
}

} // namespace Testing

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    // Longer content is cut here and ends in dots, while the size printed before it is the full
    // one. A line feed shows as %0A.
    constexpr qsizetype SHOWN = 600;
    *out << bytes.size() << " bytes \"" << bytes.left(SHOWN).toPercentEncoding(" !\"#$%&'()*+,/:;<=>?@[\\]^{|}").data()
         << (bytes.size() > SHOWN ? "...\"" : "\"");
}
