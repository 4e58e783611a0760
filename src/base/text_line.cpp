/*
 * Reads bytes one at a time until a line feed, the end of the stream or kTextLineMax characters,
 * whichever comes first.
 */
#include "base/text_line.h"

namespace kettrel {

std::string ReadTextLine(std::istream& in)
{
    in.clear();
    std::string line;
    while (line.size() < kTextLineMax) {
        const int c = in.get();
        if (c == std::istream::traits_type::eof() || c == '\n')
            return line;
        line.push_back(static_cast<char>(c));
    }
    if (in.peek() == '\n')
        in.get();
    return line;
}

}  // namespace kettrel
