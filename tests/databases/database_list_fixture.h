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
#include "databases/pick_fixture.h"
#include "shell/program_state.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

class DatabaseListTest : public ::testing::Test {
protected:
    DatabaseListTest() { state.programFolder = folder.Path() + "/"; }

    std::string Path(const char* name) const { return folder.File(name); }
    std::optional<std::vector<uint8_t>> FileBytes(const char* name) const { return ReadWholeFile(Path(name)); }

    TempFolder folder;
    ProgramState state;
};

}  // namespace kettrel::testing
