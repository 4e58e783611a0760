#pragma once
// Preparing a ready program folder: what the program needs to find in the
// folder it starts in. Used by the program-folder maker tool.

#include <string>
#include <vector>

namespace kettrel {

struct PrepareResult {
    bool ok = true;
    std::vector<std::string> created;  // paths made by this run, in order
    std::string error;                 // what failed, when !ok
};

// Creates whatever the folder lacks: the folder itself, the default folders,
// the main settings file (the default settings), the default colour file (the
// built-in colour table) and the seven database files,
// built from the default data sources in `dataFolder`. A file or folder that
// exists is never overwritten.
PrepareResult PrepareProgramFolder(const std::string& folder, const std::string& dataFolder);

}  // namespace kettrel
