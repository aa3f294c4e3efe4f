#pragma once
// Reads and writes records as JSON. A record lists its members once, in the order in which they are written:
//
//     static void JsonMembers(auto& self, auto member)
//     {
//         ResultBase::JsonMembers(self, member);
//         member("request_id", self.requestId);
//     }
//
// A member is an int, a qint64, a QString, a record, or a QList or std::optional of one of these. Reading is strict
// about types and ranges, skips unknown members and leaves missing ones alone. JSON null is a null QString, an empty
// QList or an empty optional, and an error for anything else.

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <stdexcept>

namespace Platform::Json {

/// The text is not JSON or does not fit the record. The message never quotes the text, which may hold secrets.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The text as it stands between the quotes of a JSON string.
QString Escape(const QString& text);

namespace Detail {

// The library's own header is slow to compile, so only Json.cpp sees it.
using Node = nlohmann::json;

void WithDocument(QByteArrayView text, const std::function<void(const Node&)>& visit);
void ForEachElement(const Node& node, const std::function<void(const Node&)>& visit);
void RequireObject(const Node& node);
const Node* FindMember(const Node& object, const char* name);
bool IsNull(const Node& node);

template <typename T>
concept Record = requires(T& record) { T::JsonMembers(record, [](const char*, auto&) {}); };

void Read(const Node& node, int& value);
void Read(const Node& node, qint64& value);
void Read(const Node& node, QString& value);
template <typename T>
void Read(const Node& node, std::optional<T>& value);
template <typename T>
void Read(const Node& node, QList<T>& list);

template <Record T>
void Read(const Node& node, T& record)
{
    RequireObject(node);
    T::JsonMembers(record, [&](const char* name, auto& field) {
        if (const Node* member = FindMember(node, name))
            Read(*member, field);
    });
}

template <typename T>
void Read(const Node& node, std::optional<T>& value)
{
    if (!IsNull(node))
        Read(node, value.emplace(T())); // Clang takes a nested record for one that plain emplace() cannot make.
}

template <typename T>
void Read(const Node& node, QList<T>& list)
{
    if (!IsNull(node))
        ForEachElement(node, [&](const Node& element) { Read(element, list.emplace_back()); });
}

QByteArray Write(qint64 value);
QByteArray Write(const QString& value);
template <typename T>
QByteArray Write(const std::optional<T>& value);
template <typename T>
QByteArray Write(const QList<T>& list);

template <Record T>
QByteArray Write(const T& record)
{
    QByteArrayList members;
    T::JsonMembers(record, [&](const char* name, const auto& field) {
        members.append(Write(QString::fromLatin1(name)) + ':' + Write(field));
    });
    return '{' + members.join(',') + '}';
}

template <typename T>
QByteArray Write(const std::optional<T>& value)
{
    return value ? Write(*value) : QByteArray("null");
}

template <typename T>
QByteArray Write(const QList<T>& list)
{
    QByteArrayList elements;
    for (const T& element : list)
        elements.append(Write(element));
    return '[' + elements.join(',') + ']';
}

} // namespace Detail

/// Throws Json::Error.
template <typename T>
T Parse(QByteArrayView text)
{
    T value{};
    Detail::WithDocument(text, [&](const Detail::Node& root) { Detail::Read(root, value); });
    return value;
}

template <typename T>
QByteArray Serialize(const T& value)
{
    return Detail::Write(value);
}

} // namespace Platform::Json
