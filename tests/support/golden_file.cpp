/*
 * Compares whole outputs with hand-written golden fixtures and explains the first mismatch.
 * MatchesGolden reads the fixture, asks FirstDifference for a message and, on a difference, writes
 * the actual bytes into the test temp folder. FirstDifference finds the first unequal byte, counts
 * its line in the expected text, and shows that line from each text through LineAround and
 * Visible.
 */
#include "support/golden_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/file_io.h"

namespace kettrel::testing {

namespace {

// The text with CR, LF, tabs and other control bytes made visible.
std::string Visible(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            // Other bytes below 0x20 become \xNN escapes, so ESC shows as \x1b; 0x7f and bytes
            // above it pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The line (with its line feed) that holds the byte at `at`.
std::string_view LineAround(std::string_view text, std::size_t at)
{
    if (at > text.size())
        at = text.size();
    // Offset 0 starts the text. Otherwise rfind looks back from at-1, and a missing feed's npos
    // plus one wraps to 0. For "a\nb" at 2 the start is 2, no feed follows, and the line is "b".
    const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    const std::size_t feed = text.find('\n', at);
    const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
    return text.substr(start, end - start);
}

}  // namespace

std::string ReadFileText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

std::string ReadFixture(const std::string& name)
{
    const auto bytes = ReadWholeFile(std::string(KETTREL_FIXTURES) + "/" + name);
    EXPECT_TRUE(bytes.has_value()) << "no fixture file " << name;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string FirstDifference(std::string_view expected, std::string_view actual)
{
    // The four-iterator mismatch stops at the shorter end, so at is either the first unequal byte
    // or the shorter length.
    const auto mismatch = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<std::size_t>(mismatch.first - expected.begin());
    if (at == expected.size() && at == actual.size())
        return {};
    const auto line = 1 + std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    std::ostringstream out;
    out << "first difference in line " << line << " (byte " << at << ")\n  expected: \""
        << Visible(LineAround(expected, at)) << "\"\n  actual:   \"" << Visible(LineAround(actual, at)) << "\"";
    if (at == expected.size())
        out << "\n  (the actual text goes on after the expected end)";
    else if (at == actual.size())
        out << "\n  (the actual text ends early)";
    return out.str();
}

::testing::AssertionResult MatchesGolden(const std::string& name, std::string_view actual)
{
    const std::string expected = ReadFixture(name);
    const std::string difference = FirstDifference(expected, actual);
    if (difference.empty())
        return ::testing::AssertionSuccess();
    // Slashes are flattened so the copy lands directly in the temp folder: "reports/r1.txt"
    // becomes actual_reports_r1.txt.
    std::string leftName = name;
    std::replace(leftName.begin(), leftName.end(), '/', '_');
    const std::string path = ::testing::TempDir() + "actual_" + leftName;
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionFailure() << "golden file " << name << ": " << difference
                                         << "\n  whole actual output: " << path;
}

std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= gives text that ends in CR LF a final empty line: "a\r\nb\r\n" yields "a", "b", "". A
    // lone LF stays inside its line.
    while (start <= text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace kettrel::testing
