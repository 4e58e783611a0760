#pragma once
// A text file being written by an export. Text exports end their lines with
// CR LF on every platform, so each line feed written becomes CR LF here, as
// a text-mode file does on the platform the files are shared with.

#include <cstdio>
#include <string>
#include <string_view>

namespace kettrel {

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Creates the file, or empties an existing one; false when it cannot be
    // opened for writing.
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Writes the bytes, each line feed as CR LF. Nothing when not open.
    void Write(std::string_view text);
    // Closes the file; false when a write or the close failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool lastWasCr_ = false;
};

}  // namespace kettrel
