#pragma once
// Whole-file reads and safe whole-file writes. Every file of the program is
// read or written whole; a write goes to a temporary file in the same folder
// that is renamed over the old one, so a failed or killed save never destroys
// a good file. Several files replaced together: file_set.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kettrel {

// The file's bytes, or nothing when it cannot be opened or read. A file longer
// than maxBytes is read only up to maxBytes + 1 bytes, enough for a caller to
// see that it is too long without reading a huge file whole.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// What a file was when a copy of it was read: whether it was there, its
// size and a hash of its bytes (of a file too large to hash whole, its first
// 64 MiB and its modification time). Two windows may hold copies of one
// file, so a save that replaces a file from such a copy first makes sure the
// file still holds what the copy was read from. A file that was not there is
// a version too.
struct FileVersion {
    bool exists = false;
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    uint64_t hash = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// The version of the file at `path` now (a link followed).
FileVersion FileVersionOf(const std::string& path);
// Whether the file at `path` is still `version`.
bool IsFileVersion(const std::string& path, const FileVersion& version);
// Whether a save over the file at `path`, from a copy read as `version`,
// loses nothing: the file is still that version, or it is not there at all
// (moved away or deleted: it holds nothing the copy does not). Every save and
// finalize asks this one question.
bool LosesNothingOver(const std::string& path, const FileVersion& version);

// ReadWholeFile, and the version of what it read, taken from the same open
// file (when nothing was read: the file's version as it is).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                  FileVersion& version);

// Replaces the file with the bytes; false when it could not be written, in
// which case the previous file is unchanged. A read-only file (no owner write
// permission) is refused, also for root; the file keeps its permissions; a
// symbolic link is written through to the file it names and stays a link.
// Saves of one file at the same time each leave a whole file, the last one
// to finish winning.
bool WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes);

enum class FileSave {
    Saved,
    NotWritten,        // it could not be written; the file is unchanged
    ChangedSinceRead,  // the file is no longer the version expected; nothing was written
    Unreadable,        // what is there cannot be read, so a copy of it is not saved over it
                       // (a database list's save); nothing was written
};
// WriteFileSafely over a file a copy was read from: with `expected`, only
// while the file is still that version (or is not there at all: nothing is
// then lost), checked once, as late as it can be: when the new file is
// written, on the disk and hashed, just before it takes the file's place.
// With `written`, the version the file holds after a save.
FileSave WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes, const FileVersion* expected,
                         FileVersion* written);

// The steps a careful save takes on the disk, one call each, so that a test
// can watch their order or stop the process at any of them. The program
// always uses SystemFileSteps(), which makes the system calls themselves.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    // The bytes added to the open file at `path`; false when not all went.
    virtual bool Write(int fd, std::span<const uint8_t> bytes, const std::string& path);
    // The open file's bytes on the disk.
    virtual bool Sync(int fd, const std::string& path);
    virtual bool Rename(const std::string& from, const std::string& to);
    enum class RenameCheck {
        Allowed,
        FolderNotWritable,         // a folder this process may not write in
        OthersFileInSharedFolder,  // another user's file in a folder with the sticky bit
        AppendOnly,                // a file marked append-only
        Immutable,                 // a file marked immutable
    };
    // Whether Rename(from, to) would be allowed, asked before a rename that
    // must not fail later: both folders writable by this process, in a
    // folder with the sticky bit set a file that is this process's own, and
    // neither file append-only or immutable.
    virtual RenameCheck MayRename(const std::string& from, const std::string& to);
    // The folder's entries (names made, renamed, removed) on the disk.
    virtual void SyncFolder(const std::string& folder);
    virtual bool Remove(const std::string& path);
};
FileSteps& SystemFileSteps();

// A new version of a file, written piece by piece (by Write, or by anything
// that writes a file by name, such as a printer making a PDF file, into
// TempPath) into a temporary file beside the file it replaces, and put in
// its place by Commit with everything WriteFileSafely promises. What was
// not committed is removed; the file it replaces is then untouched.
class FileReplacement {
public:
    // Ready() is false when the file is one WriteFileSafely would refuse,
    // or no temporary file can be made beside it. With `expected`, Commit
    // puts the new file in place only while the file is still that version
    // (or not there at all).
    explicit FileReplacement(const std::string& path, FileSteps& steps = SystemFileSteps(),
                             const FileVersion* expected = nullptr);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool Ready() const { return fd_ >= 0; }
    const std::string& TempPath() const { return temp_; }
    // Adds the bytes to the temporary file; false when they could not all be
    // written (the replacement then cannot be committed).
    bool Write(std::span<const uint8_t> bytes);
    // Puts the temporary file in place of the file; false, with the file as
    // it was, when it could not (a failed write, the file made read-only in
    // the meantime or no longer the version expected, a failed flush to the
    // disk or rename).
    bool Commit();

    // The file the replacement takes the place of (a link followed).
    const std::string& Target() const { return target_; }
    // Commit found the file no longer the version expected; nothing of this
    // replacement took its place.
    bool ChangedSinceRead() const { return changed_; }
    // After Prepare: the version the file holds once this takes its place.
    const FileVersion& Written() const { return written_; }
    // Everything Commit does but the rename: the temporary file checked,
    // given the file's permissions and on the disk. False, with the
    // temporary file removed, when it could not be.
    bool Prepare();
    // Moves the prepared temporary file to `path` (in the same folder) and
    // lets it go: what becomes of it, and the check of the version
    // expected before it takes the file's place, are the caller's. False,
    // with the temporary file removed, when it could not be moved.
    bool MoveTo(const std::string& path);

private:
    void Discard();
    bool RenameTo(const std::string& path);

    FileSteps& steps_;
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool prepared_ = false;
    std::optional<FileVersion> expected_;
    bool changed_ = false;
    FileVersion written_;
};

// The file a save of `path` replaces: a symbolic link is followed.
std::string SaveTargetOf(const std::string& path);

// Removes the temporary files of saves that were killed before they could
// clean up, in the folder: only names of the program's own temporary files,
// and only those no running save holds. Every save does this in its folder.
void RemoveAbandonedTemporaries(const std::string& folder);

bool FileExists(const std::string& path);

// Whether the path names a file without owner write permission: the
// program changes no such file, even where it could (as root).
bool IsReadOnlyFile(const std::string& path);

// Whether something is at the path (a link followed) that cannot be read as
// a file: a folder, a file this process may not read. What was taken from
// it holds nothing of it, so nothing taken from it is saved over it.
bool IsUnreadableFile(const std::string& path);

// The folder part of a path ("." for a bare name, "/" for one in the root)
// and its last part.
std::string FolderOfPath(const std::string& path);
std::string FileNameOfPath(const std::string& path);

// path joined to name with one '/' between them ("" path gives name).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace kettrel
