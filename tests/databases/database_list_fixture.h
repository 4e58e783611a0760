#pragma once
// A test of a database list (pick or maintenance) over a program folder of
// its own: the folder, the program state pointing at it, and its files by
// name. The records to fill its database files with are in pick_fixture.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "databases/maintenance_logic.h"
#include "databases/pick_fixture.h"
#include "databases/pick_logic.h"
#include "shell/program_state.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

// The parts a pick and a maintenance list take, as the windows select them.
inline PickParts PicksOf(ProgramState& s)
{
    return PickParts{s.programFolder, s.liveSettings, s.pickDialogs, s.currentStyleSetIsBjcp, s.waterProfiles,
                     s.databaseProblemsReported};
}

inline MaintenanceParts MaintenanceOf(ProgramState& s)
{
    return MaintenanceParts{s, s.liveSettings, s.waterProfiles, s.databaseProblemsReported, s.printState};
}

class DatabaseListTest : public ::testing::Test {
protected:
    DatabaseListTest() { state.programFolder = folder.Path() + "/"; }

    std::string Path(const char* name) const { return folder.File(name); }
    std::optional<std::vector<uint8_t>> FileBytes(const char* name) const { return ReadWholeFile(Path(name)); }

    TempFolder folder;
    ProgramState state;
};

}  // namespace kettrel::testing
