#pragma once

#include "devservice/support/File.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace DevService {

/// A sorted map that outlives the process. Each change appends one JSON line to a file, so it costs the same however
/// much is stored; opening replays the lines and drops those that are out of date. Its owner does the locking.
template <typename Value>
class Journal
{
public:
    using Map = std::map<std::string, Value>;

    explicit Journal(const std::filesystem::path& path)
        : mItems(Replay(path)), mFile(Rewrite(path, mItems)), mEnd(mFile.Size())
    {}

    const Map& Items() const { return mItems; }

    const Value* Find(const std::string& key) const
    {
        const auto found = mItems.find(key);
        return found == mItems.end() ? nullptr : &found->second;
    }

    void Put(const std::string& key, const Value& value)
    {
        Append(Line(key, value));
        mItems.insert_or_assign(key, value);
    }

    void Erase(const std::string& key)
    {
        Append(Line(key, nullptr));
        mItems.erase(key);
    }

private:
    static std::string Line(const std::string& key, const nlohmann::json& value)
    {
        return '[' + nlohmann::json(key).dump() + ',' + value.dump() + "]\n";
    }

    static Map Replay(const std::filesystem::path& path)
    {
        Map items;
        std::ifstream lines(path);
        for (std::string line; std::getline(lines, line);) {
            const auto change = nlohmann::json::parse(line, nullptr, false);
            if (change.is_discarded()) // The process was killed while it wrote this line.
                continue;
            const std::string key = change.at(0);
            if (change.at(1).is_null())
                items.erase(key);
            else
                items.insert_or_assign(key, change.at(1).get<Value>());
        }
        return items;
    }

    static File Rewrite(const std::filesystem::path& path, const Map& items)
    {
        std::string lines;
        for (const auto& [key, value] : items)
            lines += Line(key, value);
        std::filesystem::create_directories(path.parent_path());
        File::Replace(path, lines);
        return File(path, File::Mode::Write);
    }

    void Append(const std::string& line)
    {
        mFile.WriteAt(mEnd, line);
        mEnd += std::ssize(line);
    }

    Map mItems;
    File mFile;
    std::int64_t mEnd;
};

} // namespace DevService
