#include "model/window_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// A file not there is known by its name and its folder on disk, however the
// path spells that folder. Two folders that are neither there name no file:
// the answer is no, never a throw (a save dialog's answer may name any
// folder).
TEST(SameFile, AFileNotThereIsKnownByItsFolderOnDisk)
{
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.File("Sessions"));
    std::filesystem::create_directory(folder.File("Tidy"));
    std::filesystem::create_directory_symlink(folder.File("Sessions"), folder.File("Link"));
    const struct {
        const char* what;
        std::string a;
        std::string b;
        bool same;
    } cases[] = {
        {"through a link to its folder", folder.File("Sessions/pale.brw"), folder.File("Link/pale.brw"), true},
        {"the same name in another folder", folder.File("Sessions/pale.brw"), folder.File("Tidy/pale.brw"), false},
        // The session's folder renamed away, the answer a slip of the keyboard.
        {"both folders gone", folder.File("Sessions/2026/pale.brw"), folder.File("Sessions/2027/pale.brw"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [a, b] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
            bool same = !c.same;
            EXPECT_NO_THROW(same = SameFile(a, b)) << a << " and " << b;
            EXPECT_EQ(same, c.same) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
