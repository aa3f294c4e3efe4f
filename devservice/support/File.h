#pragma once

#include "devservice/support/Descriptor.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace DevService {

/// An open local file, read and written by offset. Failures throw.
class File
{
public:
    enum class Mode { Read, Write };

    /// For writing, the file is created when missing and otherwise kept as it is.
    explicit File(const std::filesystem::path& path, Mode mode = Mode::Read);

    /// Gives the path the new content in one step.
    static void Replace(const std::filesystem::path& path, std::string_view bytes);

    std::int64_t Size() const;
    /// Fills the whole buffer.
    void ReadAt(std::int64_t offset, std::span<char> buffer) const;
    /// The first bytes; all of them by default.
    std::string Read(std::int64_t limit = INT64_MAX) const;
    void ForEachPiece(const std::function<void(std::string_view)>& take) const;
    std::string Md5() const;
    void WriteAt(std::int64_t offset, std::string_view bytes);
    /// Takes a lock that ends with this object; false when someone else holds it.
    bool TryLock();

private:
    std::string mName;
    Descriptor mDescriptor;
};

} // namespace DevService
