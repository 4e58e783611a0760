#include "base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace kettrel {

namespace {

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

std::size_t ReadUpTo(int fd, uint8_t* into, std::size_t count, bool& failed)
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

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names: a save through a symbolic link replaces the
// file it points to and leaves the link a link. A chain of links is followed;
// a loop ends the walk and the save then fails where it opens the file.
std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return current;
}

// The process's file creation mask, read without changing it (umask() can
// only be read by setting it, which would race with other threads).
mode_t CurrentUmask()
{
    std::FILE* f = std::fopen("/proc/self/status", "re");
    mode_t mask = 022;
    if (!f)
        return mask;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "Umask:", 6) == 0) {
            mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
            break;
        }
    }
    std::fclose(f);
    return mask;
}

// The temporary files of one target share a short prefix made from its name,
// so a name of any length still leaves room for the temporary name, and a
// later save of the same file can find what a killed save left behind.
std::string TempPrefix(const std::string& name)
{
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, ".kt%08x.", hash);
    return prefix;
}

// Removes the temporary files of earlier saves of this target that were
// killed before they could clean up. A save in progress holds a lock on its
// temporary file, so only the abandoned ones can be locked and removed.
void RemoveAbandonedTemps(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::size_t tempLength = prefix.size() + 6;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != tempLength || name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string path = folder + "/" + std::string(name);
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        struct stat st;
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// A new, locked temporary file in the folder, or an invalid descriptor.
Descriptor CreateLockedTemp(const std::string& folder, const std::string& prefix, std::string& tempPath)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string name = folder + "/" + prefix + "XXXXXX";
        Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd.Valid())
            return Descriptor();
        struct stat st;
        // Another save's clean-up may have taken the file between its creation
        // and the lock; then it is gone and a fresh one is made.
        if (::flock(fd.Get(), LOCK_EX) == 0 && ::fstat(fd.Get(), &st) == 0 && st.st_nlink > 0) {
            tempPath = name;
            return Descriptor(fd.Release());
        }
        ::unlink(name.c_str());
    }
    return Descriptor();
}

// Whether the file may be replaced: it is not there, or it is a regular file
// that this process may write and that is not read-only. A read-only file
// stays as it is, even for a user who could replace it anyway (root, or the
// owner of the folder). `old` and `exists` tell what is there.
bool Replaceable(const std::string& target, struct stat& old, bool& exists)
{
    exists = ::stat(target.c_str(), &old) == 0;
    if (exists)
        return S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) != 0 && ::access(target.c_str(), W_OK) == 0;
    return errno == ENOENT;
}

void SyncFolder(const std::string& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    // Opened without waiting: a named pipe in a file's place would otherwise
    // hold the program until something writes to it. Only a regular file is
    // read, and reads from one never wait anyway.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // One read of the size the file says it has (never more than one byte past
    // the cap), then a look for anything the size did not tell of.
    const std::size_t cap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), cap);
    std::vector<uint8_t> bytes(expected);
    bool failed = false;
    std::size_t got = ReadUpTo(fd.Get(), bytes.data(), expected, failed);
    while (!failed && got == bytes.size() && bytes.size() < cap) {
        bytes.resize(std::min<std::size_t>(cap, bytes.size() + 65536));
        const std::size_t more = ReadUpTo(fd.Get(), bytes.data() + got, bytes.size() - got, failed);
        got += more;
        if (more == 0)
            break;
    }
    if (failed)
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes)
{
    FileReplacement file(path);
    return file.Write(bytes) && file.Commit();
}

FileReplacement::FileReplacement(const std::string& path) : target_(FollowLinks(path))
{
    struct stat old;
    bool exists = false;
    if (!Replaceable(target_, old, exists))
        return;
    const std::string folder = FolderOf(target_);
    const std::string prefix = TempPrefix(NameOf(target_));
    RemoveAbandonedTemps(folder, prefix);
    fd_ = CreateLockedTemp(folder, prefix, temp_).Release();
}

FileReplacement::~FileReplacement()
{
    Discard();
}

bool FileReplacement::Write(std::span<const uint8_t> bytes)
{
    if (!Ready() || failed_)
        return false;
    failed_ = !WriteAll(fd_, bytes);
    return !failed_;
}

bool FileReplacement::Commit()
{
    if (!Ready())
        return false;
    // The file as it is now: it may have been made read-only, or been
    // created, while the new version was written.
    struct stat old;
    bool exists = false;
    bool ok = !failed_ && Replaceable(target_, old, exists);
    // The new file keeps the old one's permissions and, where allowed, its
    // owner; a new file gets what any program's new file gets.
    if (ok && exists) {
        ok = ::fchmod(fd_, old.st_mode & 07777) == 0;
        if (ok && ::geteuid() == 0)
            ok = ::fchown(fd_, old.st_uid, old.st_gid) == 0;
    } else if (ok) {
        ok = ::fchmod(fd_, 0666 & ~CurrentUmask()) == 0;
    }
    ok = ok && ::fsync(fd_) == 0;
    ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

void FileReplacement::Discard()
{
    if (!Ready())
        return;
    // Removed while still locked, so no other save takes it for abandoned
    // in between.
    ::unlink(temp_.c_str());
    ::close(fd_);
    fd_ = -1;
    temp_.clear();
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

}  // namespace kettrel
