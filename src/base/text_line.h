#pragma once
// Reading a small text file line by line, as the colour text files are read.

#include <cstddef>
#include <istream>
#include <string>

namespace kettrel {

inline constexpr std::size_t kTextLineMax = 130;

// One line: the characters up to a line feed (which is consumed, not kept) or
// the end of the stream, at most kTextLineMax of them; the rest of a longer
// line is left for the next call. A line of exactly kTextLineMax characters
// takes its line feed with it, so it does not leave an empty line behind. The
// stream's end-of-file and error state is cleared first, so reading past the
// end gives empty texts.
std::string ReadTextLine(std::istream& in);

}  // namespace kettrel
