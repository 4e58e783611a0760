// Prepares a ready program folder for Kettrel: scripts/run calls it before
// starting the program in that folder.
#include <cstdio>

#include "shell/program_folder.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const kettrel::PrepareResult result = kettrel::PrepareProgramFolder(argv[1]);
    for (const std::string& path : result.created)
        std::printf("created %s\n", path.c_str());
    if (!result.ok) {
        std::fprintf(stderr, "kettrel_make_folder: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
