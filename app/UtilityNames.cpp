// The half of Utility that works on paths and names alone.

#include "app/Utility.h"

#include <QStringView>

namespace KelpaNuve::Utility {
namespace {

constexpr QStringView FORBIDDEN_CHARACTERS = u"\\/:*?\"<>|";

QString AfterLast(QChar separator, const QString& text)
{
    const qsizetype position = text.lastIndexOf(separator);
    return position < 0 ? QString() : text.sliced(position + 1);
}

} // namespace

QString GetServerFileName(const QString& path)
{
    return AfterLast('/', path);
}

QString GetServerPapaDir(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash == 0)
        return "/";
    return slash < 0 || path.endsWith('/') ? QString() : path.first(slash);
}

QString GetLocalFileName(const QString& path)
{
    return AfterLast('/', path);
}

QString GetLocalPapaDir(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash == 0)
        return "/";
    return slash < 0 ? path : path.first(slash);
}

QString GetExtension(const QString& path)
{
    return AfterLast('.', GetServerFileName(path)).toLower();
}

bool IsDotFileName(const QString& name)
{
    return !name.isEmpty() && name.count('.') == name.size();
}

bool IsValidFileNameCharacter(int key)
{
    // The code of a key that types an ASCII sign is that sign, whatever the keyboard's layout.
    return key > Qt::Key_AsciiTilde || !FORBIDDEN_CHARACTERS.contains(QChar(key));
}

QString RemoveInvalidCharacter(QString text)
{
    return text.removeIf([](QChar character) { return character == ' ' || FORBIDDEN_CHARACTERS.contains(character); });
}

} // namespace KelpaNuve::Utility
