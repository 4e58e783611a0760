#include "shell/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/file_io.h"
#include "model/settings.h"
#include "support/temp_folder.h"

namespace kettrel {
namespace {

TEST(ProgramFolder, MakesDefaultFoldersAndDefaultMainSettings)
{
    testing::TempFolder tmp;
    const std::string folder = tmp.File("Kettrel");
    const PrepareResult result = PrepareProgramFolder(folder);
    ASSERT_TRUE(result.ok) << result.error;

    for (const char* name : {"Recipes", "Sessions", "MashSchedules", "WaterProfiles", "Text_Exports",
                             "HTML_Exports", "JPG_Exports", "HTML_Themes"})
        EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + name)) << name;

    const auto bytes = ReadWholeFile(folder + "/KetMSys.DAT");
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 1580u);
    SettingsBlock zeros{};
    DefaultSystemSettings(zeros);
    EXPECT_EQ(*bytes, EncodeSettingsBlock(zeros));
}

TEST(ProgramFolder, NeverOverwritesWhatIsThere)
{
    testing::TempFolder tmp;
    const std::vector<uint8_t> mine{1, 2, 3};
    ASSERT_TRUE(WriteFileSafely(tmp.File("KetMSys.DAT"), mine));

    const PrepareResult first = PrepareProgramFolder(tmp.Path());
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.created.size(), 8u);  // only the eight folders were missing
    EXPECT_EQ(ReadWholeFile(tmp.File("KetMSys.DAT")), mine);

    const PrepareResult again = PrepareProgramFolder(tmp.Path());
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.created.empty());
}

TEST(ProgramFolder, ReportsAFolderThatCannotBeMade)
{
    testing::TempFolder tmp;
    ASSERT_TRUE(WriteFileSafely(tmp.File("plain-file"), std::vector<uint8_t>{0}));
    const PrepareResult result = PrepareProgramFolder(tmp.File("plain-file/Kettrel"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace kettrel
