#include "base/file_io.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#ifdef __linux__
#include <linux/fs.h>
#endif
#include <memory>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <utility>
#include <unistd.h>
#include <xxhash.h>

#include "base/file_bytes.h"
#include "base/file_io_detail.h"

namespace kettrel {

namespace {

using file_detail::Descriptor;
using file_detail::ReadUpTo;
using file_detail::TempPrefix;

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

// Whether the name is one CreateLockedTemp makes: the prefix of TempPrefix
// (".kt", eight lowercase hex digits, ".") and six characters mkostemp
// chose. Nothing else in a folder is ever taken for a temporary file.
bool IsTempName(std::string_view name)
{
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto random = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    if (name.size() != 18 || name.substr(0, 3) != ".kt" || name[11] != '.')
        return false;
    return std::all_of(name.begin() + 3, name.begin() + 11, hex) &&
           std::all_of(name.begin() + 12, name.end(), random);
}

void SyncFolder(const std::string& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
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

// Versions hash at most the first part of a file, so that a huge file in a
// database's place costs no more than reading a database would.
constexpr std::size_t kVersionHashLimit = 64u << 20;

// The hash of a version: XXH3, made to hash at about the speed memory is
// read, so a version costs little more than the read that takes it.
struct VersionHasher {
    VersionHasher() : state(XXH3_createState())
    {
        if (!state || XXH3_64bits_reset(state.get()) != XXH_OK)
            std::abort();
    }
    void Add(std::span<const uint8_t> bytes) { XXH3_64bits_update(state.get(), bytes.data(), bytes.size()); }
    uint64_t Hash() const { return XXH3_64bits_digest(state.get()); }

    struct Free {
        void operator()(XXH3_state_t* s) const { XXH3_freeState(s); }
    };
    std::unique_ptr<XXH3_state_t, Free> state;
};

// The version of a file with status `st` whose hashed bytes, as far as they
// go, are `hash`.
FileVersion VersionOfHashed(const struct stat& st, uint64_t hash)
{
    FileVersion version;
    version.exists = true;
    version.size = static_cast<uint64_t>(st.st_size);
    // What the bytes hold is the version: the same bytes written again are
    // no change. Only past what is hashed does the time tell.
    if (version.size > kVersionHashLimit)
        version.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    version.hash = hash;
    return version;
}

// The version of an open file with status `st`, whose first bytes
// (`start`) were read already; with `whole`, they are all it holds.
FileVersion VersionOfOpenFile(int fd, const struct stat& st, std::span<const uint8_t> start, bool whole = false)
{
    const std::size_t hashed = std::min(start.size(), kVersionHashLimit);
    if (whole && hashed == start.size())
        return VersionOfHashed(st, XXH3_64bits(start.data(), hashed));
    VersionHasher hasher;
    hasher.Add(start.first(hashed));
    std::size_t at = hashed;
    // On the stack: a buffer from the heap, taken and given back at each
    // check, makes the heap grow and shrink under the saves around it.
    std::array<uint8_t, 65536> buffer;
    while (S_ISREG(st.st_mode) && at < kVersionHashLimit) {
        const ssize_t n =
            ::pread(fd, buffer.data(), std::min(buffer.size(), kVersionHashLimit - at), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        hasher.Add(std::span(buffer).first(static_cast<std::size_t>(n)));
        at += static_cast<std::size_t>(n);
    }
    return VersionOfHashed(st, hasher.Hash());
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

// Whether the file is marked immutable or append-only, as a rename check
// tells it; Allowed where that cannot be asked (the file cannot be opened,
// its file system keeps no such marks).
FileSteps::RenameCheck MarkOf(const std::string& path)
{
#ifdef FS_IOC_GETFLAGS
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    int flags = 0;
    if (!fd.Valid() || ::ioctl(fd.Get(), FS_IOC_GETFLAGS, &flags) != 0)
        return FileSteps::RenameCheck::Allowed;
    // Immutable first: it alone also keeps the file from being written.
    if ((flags & FS_IMMUTABLE_FL) != 0)
        return FileSteps::RenameCheck::Immutable;
    if ((flags & FS_APPEND_FL) != 0)
        return FileSteps::RenameCheck::AppendOnly;
#else
    (void)path;
#endif
    return FileSteps::RenameCheck::Allowed;
}

}  // namespace

FileVersion FileVersionOf(const std::string& path)
{
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (fd.Valid() && ::fstat(fd.Get(), &st) == 0)
        return VersionOfOpenFile(fd.Get(), st, {});
    // Something that cannot be read is told apart only by its status.
    if (::stat(path.c_str(), &st) != 0)
        return FileVersion{};
    st.st_mode &= ~S_IFMT;
    return VersionOfOpenFile(-1, st, {});
}

bool IsFileVersion(const std::string& path, const FileVersion& version)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT && !version.exists;
    // The size tells most changes without reading the file.
    if (!version.exists || static_cast<uint64_t>(st.st_size) != version.size)
        return false;
    return FileVersionOf(path) == version;
}

bool LosesNothingOver(const std::string& path, const FileVersion& version)
{
    return !FileExists(path) || IsFileVersion(path, version);
}

namespace {

template <typename Bytes>
std::optional<Bytes> ReadFile(const std::string& path, std::size_t maxBytes, FileVersion* version)
{
    // Opened without waiting: a named pipe in a file's place would otherwise
    // hold the program until something writes to it. Only a regular file is
    // read, and reads from one never wait anyway.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (version)
            *version = FileVersionOf(path);
        return std::nullopt;
    }
    // One read of the size the file says it has (never more than one byte past
    // the cap), then a look for anything the size did not tell of: a file
    // that grew since, or one whose size the system does not know. The look
    // goes into a buffer of its own, so that what was read is moved only
    // when there is more.
    const std::size_t cap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), cap);
    Bytes bytes(expected);
    bool failed = false;
    const std::size_t got = ReadUpTo(fd.Get(), bytes.data(), expected, failed);
    if (got < expected)
        bytes.resize(got);
    std::array<uint8_t, 65536> more;
    while (!failed && got == expected && bytes.size() < cap) {
        const std::size_t wanted = std::min(more.size(), cap - bytes.size());
        const std::size_t n = ReadUpTo(fd.Get(), more.data(), wanted, failed);
        bytes.insert(bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(n));
        if (n < wanted)
            break;
    }
    if (failed) {
        if (version)
            *version = FileVersionOf(path);
        return std::nullopt;
    }
    if (version)
        *version = VersionOfOpenFile(fd.Get(), st, bytes, bytes.size() < cap);
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    return ReadFile<std::vector<uint8_t>>(path, maxBytes, nullptr);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                  FileVersion& version)
{
    return ReadFile<std::vector<uint8_t>>(path, maxBytes, &version);
}

std::optional<FileBytes> ReadWholeFileBytes(const std::string& path, std::size_t maxBytes, FileVersion& version)
{
    return ReadFile<FileBytes>(path, maxBytes, &version);
}

bool WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes)
{
    FileReplacement file(path);
    return file.Write(bytes) && file.Commit();
}

FileSave WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes, const FileVersion* expected,
                         FileVersion* written)
{
    FileReplacement file(path, SystemFileSteps(), expected);
    if (file.Write(bytes) && file.Commit()) {
        if (written)
            *written = file.Written();
        return FileSave::Saved;
    }
    return file.ChangedSinceRead() ? FileSave::ChangedSinceRead : FileSave::NotWritten;
}

FileReplacement::FileReplacement(const std::string& path, FileSteps& steps, const FileVersion* expected)
    : steps_(steps), target_(FollowLinks(path))
{
    struct stat old;
    bool exists = false;
    if (!Replaceable(target_, old, exists))
        return;
    // The version is checked once, just before the new file takes the
    // place: a check here would only read the file once more.
    if (expected)
        expected_ = *expected;
    const std::string folder = FolderOf(target_);
    RemoveAbandonedTemporaries(folder);
    fd_ = CreateLockedTemp(folder, TempPrefix(NameOf(target_)), temp_).Release();
}

FileReplacement::~FileReplacement()
{
    Discard();
}

bool FileReplacement::Write(std::span<const uint8_t> bytes)
{
    if (!Ready() || failed_)
        return false;
    failed_ = !steps_.Write(fd_, bytes, temp_);
    return !failed_;
}

bool FileReplacement::Prepare()
{
    if (!Ready())
        return false;
    if (prepared_)
        return true;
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
    // On the disk before any name points at it: after a power cut a file
    // renamed before its bytes were written could be empty.
    ok = ok && steps_.Sync(fd_, temp_);
    struct stat st;
    ok = ok && ::fstat(fd_, &st) == 0;
    // Read back, still in memory: what was written may have come by the
    // file's name too (a printer's PDF file).
    if (ok)
        written_ = VersionOfOpenFile(fd_, st, {});
    if (!ok)
        Discard();
    prepared_ = ok;
    return ok;
}

bool FileReplacement::Commit()
{
    if (!Prepare())
        return false;
    // As late as it can be: written, on the disk and hashed, the file is
    // looked at once, right before the rename.
    if (expected_ && !LosesNothingOver(target_, *expected_)) {
        changed_ = true;
        Discard();
        return false;
    }
    return RenameTo(target_);
}

bool FileReplacement::MoveTo(const std::string& path)
{
    return Prepare() && RenameTo(path);
}

bool FileReplacement::RenameTo(const std::string& path)
{
    if (!steps_.Rename(temp_, path)) {
        Discard();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    temp_.clear();
    steps_.SyncFolder(FolderOf(path));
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

bool FileSteps::Write(int fd, std::span<const uint8_t> bytes, const std::string& /*path*/)
{
    return WriteAll(fd, bytes);
}

bool FileSteps::Sync(int fd, const std::string& /*path*/)
{
    return ::fsync(fd) == 0;
}

bool FileSteps::Rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void FileSteps::SyncFolder(const std::string& folder)
{
    kettrel::SyncFolder(folder);
}

bool FileSteps::Remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

FileSteps& SystemFileSteps()
{
    // No state: the one instance only makes the system calls.
    static FileSteps steps;
    return steps;
}

void RemoveAbandonedTemporaries(const std::string& folder)
{
    // A save in progress holds a lock on its temporary file from the moment
    // it is made until it is renamed or removed, and the system drops the
    // lock when the process ends however it ends: a temporary file that can
    // be locked belongs to no running save, whatever its age.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        struct stat st;
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::string FolderOfPath(const std::string& path)
{
    return FolderOf(path);
}

std::string FileNameOfPath(const std::string& path)
{
    return NameOf(path);
}

std::string SaveTargetOf(const std::string& path)
{
    return FollowLinks(path);
}

FileSteps::RenameCheck FileSteps::MayRename(const std::string& from, const std::string& to)
{
    const uid_t me = ::geteuid();
    for (const std::string* path : {&from, &to}) {
        const std::string folder = FolderOf(*path);
        struct stat dir;
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 || ::stat(folder.c_str(), &dir) != 0)
            return RenameCheck::FolderNotWritable;
        // In a sticky folder (a shared one such as /tmp) only a file's owner,
        // the folder's owner or root may rename it or rename over it.
        struct stat st;
        const bool there = ::lstat(path->c_str(), &st) == 0;
        if ((dir.st_mode & S_ISVTX) != 0 && me != 0 && me != dir.st_uid && there && st.st_uid != me)
            return RenameCheck::OthersFileInSharedFolder;
        // Nobody, root included, renames over an append-only or immutable
        // file, though an append-only one may be written (appended to) all
        // the same.
        if (there && S_ISREG(st.st_mode)) {
            const RenameCheck mark = MarkOf(*path);
            if (mark != RenameCheck::Allowed)
                return mark;
        }
    }
    return RenameCheck::Allowed;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool IsUnreadableFile(const std::string& path)
{
    // Opened as a read would open it, without waiting on a named pipe.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (fd.Valid())
        return ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode);
    return ::stat(path.c_str(), &st) == 0;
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
