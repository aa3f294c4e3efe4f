#pragma once

#include "app/models/transfer/FileTransItem.h"

#include <memory>
#include <unordered_set>

namespace KelpaNuve {

/// Items stand for the same task when their ids are equal. Serves a hash container as both its hash and its equality.
struct FileTransItemComparer
{
    using Item = std::shared_ptr<FileTransItem>;

    bool operator()(const Item& one, const Item& other) const { return one->Id() == other->Id(); }
    size_t operator()(const Item& item) const { return static_cast<quint32>(item->Id() ^ (item->Id() >> 32)); }
};

using FileTransItemSet =
    std::unordered_set<std::shared_ptr<FileTransItem>, FileTransItemComparer, FileTransItemComparer>;

} // namespace KelpaNuve
