#include "model/print_state.h"

namespace kettrel {

void PrintSetScale(PrintState& print, float scale)
{
    print.printScale = scale;
}

}  // namespace kettrel
