#pragma once
// The program's texts are 8-bit Windows-1252, as its files store them. They
// are turned into Unicode only where they meet the window system, the
// clipboard or a UTF-8 interface, and back on the way in.
//
// The five byte values that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same value, so every
// byte survives a round trip. A character with no Windows-1252 byte becomes
// '?'.

#include <compare>
#include <string>
#include <string_view>

namespace kettrel {

// The Unicode code point of one Windows-1252 byte.
char32_t UnicodeOf1252(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when there is none.
char Cp1252Of(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Malformed UTF-8 (a stray continuation byte, a cut sequence, an overlong or
// surrogate form) gives one '?' per offending byte.
std::string Utf8ToCp1252(std::string_view utf8);

// One Windows-1252 character in lower case (letters with accents, S/Z with
// caron, OE and Y with diaeresis included); every other byte as it is.
unsigned char LowerCase1252(unsigned char byte);

// Two texts equal when compared letter by letter ignoring case, as the list
// boxes' exact-match search compares.
bool EqualIgnoringCase1252(std::string_view a, std::string_view b);

// The order of names in sorted lists: only A to Z fold to lower case, every
// other byte compares by its unsigned value, and a text that ends first
// comes first.
std::strong_ordering CompareAsciiFolded(std::string_view a, std::string_view b);

}  // namespace kettrel
