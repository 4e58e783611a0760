#pragma once
// Whole-file reads and safe whole-file writes. Every file of the program is
// read or written whole; a write goes to a temporary file in the same folder
// that is renamed over the old one, so a failed or killed save never destroys
// a good file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kettrel {

// The file's bytes, or nothing when it cannot be opened or read. A file longer
// than maxBytes is read only up to maxBytes + 1 bytes, enough for a caller to
// see that it is too long without reading a huge file whole.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Replaces the file with the bytes; false when it could not be written, in
// which case the previous file is unchanged. A read-only file (no owner write
// permission) is refused, also for root; the file keeps its permissions; a
// symbolic link is written through to the file it names and stays a link.
// Saves of one file at the same time each leave a whole file, the last one
// to finish winning.
bool WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes);

// A new version of a file, written piece by piece (by Write, or by anything
// that writes a file by name, such as a printer making a PDF file, into
// TempPath) into a temporary file beside the file it replaces, and put in
// its place by Commit with everything WriteFileSafely promises. What was
// not committed is removed; the file it replaces is then untouched.
class FileReplacement {
public:
    // Ready() is false when the file is one WriteFileSafely would refuse,
    // or no temporary file can be made beside it.
    explicit FileReplacement(const std::string& path);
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
    // the meantime, a failed flush to the disk or rename).
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
};

bool FileExists(const std::string& path);

// Whether the path names a file without owner write permission: the
// program changes no such file, even where it could (as root).
bool IsReadOnlyFile(const std::string& path);

// path joined to name with one '/' between them ("" path gives name).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace kettrel
