/*
 * Converts between the program's Windows-1252 bytes and Unicode. Bytes below 0x80 and from 0xA0 up
 * map to the same code point, and 0x80..0x9F go through one 32-entry table used in both
 * directions. The UTF-8 converters build on these single-character mappings, and the case helpers
 * work on the bytes without converting them.
 */
#include "base/text_encoding.h"

#include <array>
#include <cstdint>

namespace kettrel {

namespace {

// 0x80..0x9F; the unassigned bytes keep their own value as a C1 control.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Only code points from UnicodeOf1252 arrive here, and the table holds char16_t, so three bytes
// always suffice; for example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

char32_t UnicodeOf1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

// Code points 0x80..0x9F fall through to the table search, so only the five C1 values listed in
// the table keep a byte, and the other C1 codes become '?'.
char Cp1252Of(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(cp));
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // A quarter more is reserved because bytes from 0x80 up grow to two or three UTF-8 bytes.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text)
        AppendUtf8(out, UnicodeOf1252(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        // Lead bytes 0xC0, 0xC1 and those above 0xF4 get no length, because they could only start
        // overlong or out-of-range forms, so they fail below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        }
        bool ok = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        // Example: C3 A9 gives cp (0x03 << 6) | 0x29 = 0xE9, which meets least 0x80 and maps to
        // byte 0xE9.
        if (ok && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back('?');
            // Skipping only the lead byte lets the next byte be tried on its own, which gives one
            // '?' per offending byte.
            ++i;
            continue;
        }
        // A valid sequence with no Windows-1252 byte, such as any four-byte one, gives a single
        // '?' for the whole sequence.
        out.push_back(Cp1252Of(cp));
        i += length;
    }
    return out;
}

unsigned char LowerCase1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // accented capitals, not the multiplication sign
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

bool EqualIgnoringCase1252(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerCase1252(static_cast<unsigned char>(a[i])) != LowerCase1252(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::strong_ordering CompareAsciiFolded(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return static_cast<unsigned char>(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    };
    // The common prefix is compared first; when it is equal, the shorter text sorts first, so "ab"
    // comes before "abc".
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y)
            return x <=> y;
    }
    return a.size() <=> b.size();
}

}  // namespace kettrel
