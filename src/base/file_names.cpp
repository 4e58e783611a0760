/*
 * Tells whether a text holds any character unfit for a file name.
 */
#include "base/file_names.h"

namespace kettrel {

bool HasBadFileNameChars(std::string_view text)
{
    // Any one of the five characters is enough; an empty text has none.
    return text.find_first_of(":\\/|*") != std::string_view::npos;
}

}  // namespace kettrel
