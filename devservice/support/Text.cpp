#include "devservice/support/Text.h"

#include "devservice/support/Crypto.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace DevService {
namespace {

std::string UrlDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string LowerCase(std::string text)
{
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return text;
}

std::optional<std::int64_t> ParseCount(std::string_view text)
{
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count < 0)
        return std::nullopt;
    return count;
}

Fields ParseFields(std::string_view text)
{
    Fields fields;
    for (const std::string& pair : Split(text, "&")) {
        const std::size_t equals = pair.find('=');
        fields[UrlDecode(pair.substr(0, equals))] = equals == pair.npos ? "" : UrlDecode(pair.substr(equals + 1));
    }
    return fields;
}

std::string UrlEncode(std::string_view text)
{
    std::string encoded;
    for (const char& character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x80 && (std::isalnum(byte) || byte == '.' || byte == '-'))
            encoded += character;
        else
            encoded += '%' + Hex({&character, 1});
    }
    return encoded;
}

} // namespace DevService
