#include "base/word_wrap.h"

namespace kettrel {

std::vector<std::string_view> WrapAtBlanks(std::string_view text,
                                           const std::function<bool(std::string_view)>& fits)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::string_view rest = text.substr(start);
        if (fits(rest)) {
            lines.push_back(rest);
            return lines;
        }
        // The longest run of whole words that fits; without one, the first
        // word alone. Blanks the text begins with stay with its first word.
        std::size_t end = std::string_view::npos;
        std::size_t blank = rest.find(' ', rest.find_first_not_of(' '));
        while (blank != std::string_view::npos) {
            if (!fits(rest.substr(0, blank)))
                break;
            end = blank;
            blank = rest.find(' ', rest.find_first_not_of(' ', blank));
        }
        if (end == std::string_view::npos)
            end = blank != std::string_view::npos ? blank : rest.size();
        lines.push_back(rest.substr(0, end));
        const std::size_t next = rest.find_first_not_of(' ', end);
        if (next == std::string_view::npos)
            return lines;
        start += next;
    }
}

}  // namespace kettrel
