#pragma once

#include <string>

/// Cloud paths. They are only ever keys of a map, never part of a local path.
namespace DevService::CloudPath {

/// Drops doubled and trailing slashes. Refuses a path that is relative, is not UTF-8, or holds a NUL, "." or "..".
std::string Normal(const std::string& path);

std::string Parent(const std::string& path);
/// What the paths of everything in the folder begin with.
std::string Prefix(const std::string& folder);
/// Of the last name, with its dot; empty when there is none.
std::string Extension(const std::string& path);

} // namespace DevService::CloudPath
