#pragma once
// What the safe saves (file_io.cpp) and the file sets (file_set.cpp) share
// and nothing else uses: an open file's descriptor, whole reads, and the
// names a save's temporary files are made from.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <unistd.h>

namespace kettrel::file_detail {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

inline std::size_t ReadUpTo(int fd, uint8_t* into, std::size_t count, bool& failed)
{
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// The temporary files of one target share a short prefix made from its name,
// so a name of any length still leaves room for the temporary name, and the
// names have one fixed pattern by which a later save can tell what a killed
// save left behind.
inline uint32_t Fnv1a(std::span<const uint8_t> bytes)
{
    uint32_t hash = 2166136261u;
    for (const uint8_t c : bytes) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

inline std::string TempPrefix(const std::string& name)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, ".kt%08x.", Fnv1a(std::span(bytes, name.size())));
    return prefix;
}

}  // namespace kettrel::file_detail
