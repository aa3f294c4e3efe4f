#include "platform/Json.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace Platform::Json {
namespace {

using Detail::Node;

constexpr int MAX_DEPTH = 64;

[[noreturn]] void RefuseType(const Node& node, const char* expected)
{
    throw Error(std::string("Expected ") + expected + " but found a JSON " + node.type_name() + '.');
}

// No reply is deep, and a deep one would cost far more memory than its text.
void RequireShallow(QByteArrayView text)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            throw Error("The JSON is nested too deeply.");
    }
}

template <typename Number>
Number ReadNumber(const Node& node)
{
    if (!node.is_number_integer())
        RefuseType(node, "a whole number");
    const bool fits = node.is_number_unsigned() ? std::in_range<Number>(node.get<quint64>())
                                                : std::in_range<Number>(node.get<qint64>());
    if (!fits)
        throw Error("A JSON number is out of range.");
    return node.get<Number>();
}

} // namespace

QString Escape(const QString& text)
{
    const std::string quoted = Node(text.toStdString()).dump(-1, ' ', false, Node::error_handler_t::replace);
    return QString::fromStdString(quoted.substr(1, quoted.size() - 2));
}

namespace Detail {

void WithDocument(QByteArrayView text, const std::function<void(const Node&)>& visit)
{
    RequireShallow(text);
    const Node root = Node::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        throw Error("The text is not JSON.");
    visit(root);
}

void ForEachElement(const Node& node, const std::function<void(const Node&)>& visit)
{
    if (!node.is_array())
        RefuseType(node, "an array");
    for (const Node& element : node)
        visit(element);
}

void RequireObject(const Node& node)
{
    if (!node.is_object())
        RefuseType(node, "an object");
}

const Node* FindMember(const Node& object, const char* name)
{
    const auto member = object.find(name);
    return member == object.end() ? nullptr : &*member;
}

bool IsNull(const Node& node)
{
    return node.is_null();
}

void Read(const Node& node, int& value)
{
    value = ReadNumber<int>(node);
}

void Read(const Node& node, qint64& value)
{
    value = ReadNumber<qint64>(node);
}

void Read(const Node& node, QString& value)
{
    if (!node.is_string() && !node.is_null())
        RefuseType(node, "a text");
    value = node.is_null() ? QString() : QString::fromStdString(node.get_ref<const std::string&>());
}

QByteArray Write(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray Write(const QString& value)
{
    return value.isNull() ? QByteArray("null") : '"' + Escape(value).toUtf8() + '"';
}

} // namespace Detail
} // namespace Platform::Json
