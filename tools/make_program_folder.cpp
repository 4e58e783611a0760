// Prepares a ready program folder for Kettrel: scripts/run calls it before
// starting the program in that folder. The default database sources are
// read from the source tree's resources/data/ unless a data folder is given;
// the artwork comes from the build tree's art/ and the help pages from
// resources/help/.
#include <cstdio>

#include "shell/art_catalog.h"
#include "shell/help_topics.h"
#include "shell/program_folder.h"

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [DATA_FOLDER]\n", argv[0]);
        return 2;
    }
    const char* dataFolder = argc == 3 ? argv[2] : KETTREL_DATA_DIR;
    kettrel::PrepareResult result = kettrel::PrepareProgramFolder(argv[1], dataFolder);
#ifdef KETTREL_ART_DIR
    // The artwork rendered by this build (a logic-only build has none).
    if (result.ok) {
        kettrel::PrepareResult art = kettrel::InstallArtFiles(argv[1], KETTREL_ART_DIR);
        result.created.insert(result.created.end(), art.created.begin(), art.created.end());
        result.ok = art.ok;
        result.error = art.error;
    }
#endif
    if (result.ok) {
        kettrel::PrepareResult help = kettrel::InstallHelpPages(argv[1], KETTREL_HELP_DIR);
        result.created.insert(result.created.end(), help.created.begin(), help.created.end());
        result.ok = help.ok;
        result.error = help.error;
    }
    for (const std::string& path : result.created)
        std::printf("created %s\n", path.c_str());
    if (!result.ok) {
        std::fprintf(stderr, "kettrel_make_folder: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
