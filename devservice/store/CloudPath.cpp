#include "devservice/store/CloudPath.h"

#include "devservice/Refusal.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace DevService::CloudPath {
namespace {

bool IsUtf8(const std::string& text)
{
    try {
        nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

} // namespace

std::string Normal(const std::string& path)
{
    if (!path.starts_with('/') || path.find('\0') != path.npos || !IsUtf8(path))
        throw Refusal(ErrNo::BadName, path);

    std::string normal;
    for (const std::string& name : Split(path, "/")) {
        if (name == "." || name == "..")
            throw Refusal(ErrNo::BadName, path);
        normal += '/' + name;
    }
    return normal.empty() ? "/" : normal;
}

std::string Parent(const std::string& path)
{
    return path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
}

std::string Prefix(const std::string& folder)
{
    return folder == "/" ? folder : folder + '/';
}

std::string Extension(const std::string& path)
{
    return std::filesystem::path(path).extension();
}

} // namespace DevService::CloudPath
