#pragma once
// Golden files for whole outputs (reports, pages, printout logs): the output
// must equal the file byte for byte. Goldens are written by hand from the
// lines the output is meant to have, never copied from the program's output.
// On a difference the failure names the first line that differs, both
// versions shown with their control characters visible, and the whole actual
// output is left beside the test run for comparing by eye.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kettrel::testing {

// The bytes of a file below the fixtures folder ("reports/r1.txt"); a
// missing file fails the test and gives an empty text.
std::string ReadFixture(const std::string& name);

// The bytes of any file, or "<missing>".
std::string ReadFileText(const std::string& path);

// Where two texts first differ: "line N: expected ... / actual ...", or an
// empty text when they are equal.
std::string FirstDifference(std::string_view expected, std::string_view actual);

// The lines of a text with CR LF line ends, without them.
std::vector<std::string> CrLfLines(const std::string& text);

// Compares `actual` with the golden fixture file `name`.
::testing::AssertionResult MatchesGolden(const std::string& name, std::string_view actual);

}  // namespace kettrel::testing
