#include "output/print_state.h"

#include <cmath>

namespace kettrel {

void PrintSetScale(PrintState& print, float scale)
{
    // A zero, negative or endless scale would give fonts and lines no page can hold.
    print.printScale = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

}  // namespace kettrel
