#pragma once
// A text file being written by an export. Text exports end their lines with
// CR LF on every platform, so each line feed written becomes CR LF here, as
// a text-mode file does on the platform the files are shared with.
//
// The text goes into a new version of the file that takes the old one's
// place only when it is closed whole: an export that fails or is killed
// part-way leaves the file as it was.

#include <memory>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace kettrel {

class TextFile {
public:
    TextFile() = default;
    // A file not closed is left as it was.
    ~TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Begins the new version of the file; false when the file cannot be
    // written (a read-only file, a folder that is not there or cannot be
    // written).
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Writes the bytes, each line feed as CR LF. Nothing when not open.
    void Write(std::string_view text);
    // Puts the new version in place of the file; false, with the file as it
    // was, when a write or the replacement failed.
    bool Close();

private:
    void Flush();

    std::unique_ptr<FileReplacement> file_;
    // What is not yet in the file: it goes there in large pieces.
    std::string pending_;
    bool failed_ = false;
    bool lastWasCr_ = false;
};

}  // namespace kettrel
