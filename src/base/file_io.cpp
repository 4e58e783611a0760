#include "base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <utility>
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
// so a name of any length still leaves room for the temporary name, and the
// names have one fixed pattern by which a later save can tell what a killed
// save left behind.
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

FileReplacement::FileReplacement(const std::string& path, FileSteps& steps)
    : steps_(steps), target_(FollowLinks(path))
{
    struct stat old;
    bool exists = false;
    if (!Replaceable(target_, old, exists))
        return;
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
    if (!ok)
        Discard();
    prepared_ = ok;
    return ok;
}

bool FileReplacement::Commit()
{
    return MoveTo(target_);
}

bool FileReplacement::MoveTo(const std::string& path)
{
    if (!Prepare())
        return false;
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

// ---- files replaced together
//
// The record of a set is a small file, replaced whole like any other:
// "KTSET1", a NUL, the stage ('P' while the new files are being set out, 'C'
// once they are all set out and the set is certain), a NUL, then for each
// file the name its new version waits under and the file's own name, each
// followed by a NUL.

namespace {

constexpr std::string_view kFileSetMagic = "KTSET1";

struct FileSetRecord {
    char stage = 0;
    std::vector<std::pair<std::string, std::string>> files;  // waiting, target
};

std::vector<uint8_t> EncodeFileSetRecord(const FileSetRecord& record)
{
    std::string text(kFileSetMagic);
    text += '\0';
    text += record.stage;
    text += '\0';
    for (const auto& [waiting, target] : record.files) {
        text += waiting;
        text += '\0';
        text += target;
        text += '\0';
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<FileSetRecord> DecodeFileSetRecord(const std::vector<uint8_t>& bytes)
{
    std::vector<std::string> parts;
    std::string part;
    for (const uint8_t byte : bytes) {
        if (byte == 0) {
            parts.push_back(std::move(part));
            part.clear();
        } else {
            part += static_cast<char>(byte);
        }
    }
    if (!part.empty() || parts.size() < 2 || parts.size() % 2 != 0 || parts[0] != kFileSetMagic ||
        (parts[1] != "P" && parts[1] != "C"))
        return std::nullopt;
    FileSetRecord record;
    record.stage = parts[1][0];
    for (std::size_t i = 2; i < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty())
            return std::nullopt;
        record.files.emplace_back(parts[i], parts[i + 1]);
    }
    return record;
}

bool WriteFileSetRecord(const std::string& journalPath, const FileSetRecord& record, FileSteps& steps)
{
    FileReplacement file(journalPath, steps);
    return file.Write(EncodeFileSetRecord(record)) && file.Commit();
}

void SyncFoldersOf(const FileSetRecord& record, FileSteps& steps)
{
    std::vector<std::string> folders;
    for (const auto& file : record.files) {
        const std::string folder = FolderOf(file.first);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const std::string& folder : folders)
        steps.SyncFolder(folder);
}

bool RemoveFileSetRecord(const std::string& journalPath, FileSteps& steps)
{
    if (!steps.Remove(journalPath))
        return false;
    steps.SyncFolder(FolderOf(journalPath));
    return true;
}

// Undoes a set whose new files were still being set out: they go, the
// files they would replace were never touched.
bool UndoFileSet(const std::string& journalPath, const FileSetRecord& record, FileSteps& steps)
{
    for (const auto& file : record.files)
        steps.Remove(file.first);
    SyncFoldersOf(record, steps);
    return RemoveFileSetRecord(journalPath, steps);
}

// Puts every new file that still waits in place. A rename is whole, so a
// waiting name that is gone has been put in place already.
bool FinishFileSet(const std::string& journalPath, const FileSetRecord& record, FileSteps& steps)
{
    bool all = true;
    for (const auto& [waiting, target] : record.files) {
        struct stat st;
        if (::lstat(waiting.c_str(), &st) == 0 && !steps.Rename(waiting, target))
            all = false;
    }
    SyncFoldersOf(record, steps);
    return all && RemoveFileSetRecord(journalPath, steps);
}

// The name a new file waits under beside the file it replaces: made from
// that file's name like its temporary files, but not of their pattern, so
// no clean-up of abandoned temporary files takes it.
std::string WaitingPath(const std::string& target)
{
    return FolderOf(target) + "/" + TempPrefix(NameOf(target)) + "new";
}

}  // namespace

bool CompleteFileSet(const std::string& journalPath, FileSteps& steps)
{
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(journalPath, 1u << 20);
    if (!bytes)
        return !FileExists(journalPath);
    const std::optional<FileSetRecord> record = DecodeFileSetRecord(*bytes);
    // The record is replaced whole, so it is never torn; one that does not
    // read is not this program's and tells of nothing to finish.
    if (!record)
        return RemoveFileSetRecord(journalPath, steps);
    if (record->stage == 'P')
        return UndoFileSet(journalPath, *record, steps);
    return FinishFileSet(journalPath, *record, steps);
}

FileSetOutcome ReplaceFilesTogether(const std::string& journalPath, std::span<const FileChange> changes,
                                    FileSteps& steps)
{
    FileSetOutcome outcome;
    const auto refuseAll = [&] {
        outcome.refused.clear();
        for (std::size_t i = 0; i < changes.size(); ++i)
            outcome.refused.push_back(i);
        return outcome;
    };
    // An earlier set that a kill interrupted is finished first: its files
    // may be among these.
    if (!CompleteFileSet(journalPath, steps))
        return refuseAll();
    if (changes.empty()) {
        outcome.result = FileSetResult::Replaced;
        return outcome;
    }

    // Every new file written whole and on the disk before any is set out:
    // one that cannot be (a read-only file, a full disk) stops the set with
    // nothing changed.
    std::vector<std::unique_ptr<FileReplacement>> files;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        auto file = std::make_unique<FileReplacement>(changes[i].path, steps);
        if (!file->Write(changes[i].bytes) || !file->Prepare())
            outcome.refused.push_back(i);
        files.push_back(std::move(file));
    }
    if (!outcome.refused.empty())
        return outcome;

    FileSetRecord record;
    record.stage = 'P';
    for (const auto& file : files)
        record.files.emplace_back(WaitingPath(file->Target()), file->Target());
    if (!WriteFileSetRecord(journalPath, record, steps))
        return refuseAll();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->MoveTo(record.files[i].first)) {
            UndoFileSet(journalPath, record, steps);
            return refuseAll();
        }
    }
    record.stage = 'C';
    if (!WriteFileSetRecord(journalPath, record, steps)) {
        UndoFileSet(journalPath, record, steps);
        return refuseAll();
    }
    // From here the set is certain: whatever stops it now, CompleteFileSet
    // puts the rest in place.
    outcome.result =
        FinishFileSet(journalPath, record, steps) ? FileSetResult::Replaced : FileSetResult::Unfinished;
    return outcome;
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
