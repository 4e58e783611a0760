#include "shell/main_lifecycle.h"

#include "model/system_files.h"

namespace kettrel {

void MainWindowSizeChanged(MainWindowPlacement& placement, MainWindowShowState show)
{
    placement.maximised = show == MainWindowShowState::Maximised ? 1 : 0;
    placement.minimised = show == MainWindowShowState::Minimised ? 1 : 0;
}

}  // namespace kettrel
