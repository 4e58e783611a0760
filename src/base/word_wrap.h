#pragma once
// Breaking a text into lines between its words, as printed texts wrap.

#include <functional>
#include <string_view>
#include <vector>

namespace kettrel {

// The lines of `text`, each as long as `fits` allows, broken at blanks (the
// blanks at a break are dropped). A word that does not fit a line of its own
// makes a line alone; the caller cuts it as it must. An empty text is one
// empty line.
std::vector<std::string_view> WrapAtBlanks(std::string_view text,
                                           const std::function<bool(std::string_view)>& fits);

}  // namespace kettrel
