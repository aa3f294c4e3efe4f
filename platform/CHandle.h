#pragma once

#include <memory>

namespace Platform {

template <auto Free>
struct FreeWith
{
    void operator()(auto* handle) const { Free(handle); }
};

/// Owns a C library's object and hands it to that library's function to free it.
template <typename T, auto Free>
using CHandle = std::unique_ptr<T, FreeWith<Free>>;

} // namespace Platform
