#pragma once
// Checks on texts that become part of a file name.

#include <string_view>

namespace kettrel {

// True when the text holds a colon, backslash, slash, vertical bar or
// asterisk: characters that cannot stand in a file name built from it (a
// slash would even put the file into another folder).
bool HasBadFileNameChars(std::string_view text);

}  // namespace kettrel
