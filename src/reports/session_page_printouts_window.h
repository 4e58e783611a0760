#pragma once
// The printouts of the Print buttons of the session's pages and of the simple
// mash page, over the program state, for the windows' context.

#include "platform/window_context.h"

namespace kettrel {

PagePrintouts SessionPagePrintouts();

}  // namespace kettrel
