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

bool FileExists(const std::string& path);

// path joined to name with one '/' between them ("" path gives name).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace kettrel
