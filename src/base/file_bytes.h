#pragma once
// Whole-file reads into bytes the read alone fills, for the large files read
// whole again and again (the ingredient databases, at every load and every
// finalize): a std::vector zeroes its bytes first, which costs about what
// the read itself does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/file_io.h"

namespace kettrel {

// An allocator that leaves an element made without a value unset (default-
// initialised), for bytes a read fills at once. Bytes a vector with it grows
// by hold nothing defined until they are written.
template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
    DefaultInitAllocator() noexcept = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
};

using FileBytes = std::vector<uint8_t, DefaultInitAllocator<uint8_t>>;

// ReadWholeFile (with the version of what it read) into FileBytes: the same
// bytes, the same limit and the same version.
std::optional<FileBytes> ReadWholeFileBytes(const std::string& path, std::size_t maxBytes, FileVersion& version);

}  // namespace kettrel
