#pragma once
// A parameterised test's name from a case's own words: GoogleTest takes
// only letters, digits and underscores, so every other character becomes
// an underscore ("count past the records" -> "count_past_the_records").

#include <cctype>
#include <string>
#include <string_view>

namespace kettrel::testing {

inline std::string TestNameOf(std::string_view words)
{
    std::string name(words);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

}  // namespace kettrel::testing
