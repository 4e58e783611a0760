/*
 * Tests how button art is named and loaded: ButtonArtFileName turns a base name and set into a
 * path under art/, the theme functions pick a set and a background, and the Load functions fill
 * the rb, cb and db slots of a ButtonArt from a program folder, reporting each unreadable file
 * through the prompts. The ButtonArtFolder fixture writes every button of sets 1 to 3 as a 65 x 65
 * picture whose colour gives its file number, set and group, so a slot's loaded colour shows which
 * file went into it. The Free functions empty the slots again.
 */
#include "shell/button_art.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "support/bmp_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

TEST(ButtonArt, FileNamesBySet)
{
    // Set 1 uses the bare name, sets 2 and 3 add _2 or _3, and any other set gives an empty name.
    EXPECT_EQ(ButtonArtFileName("cb01", 1), "art/cb01.bmp");
    EXPECT_EQ(ButtonArtFileName("cb01", 2), "art/cb01_2.bmp");
    EXPECT_EQ(ButtonArtFileName("db06", 3), "art/db06_3.bmp");
    EXPECT_EQ(ButtonArtFileName("rb01", 0), "");
    EXPECT_EQ(ButtonArtFileName("rb01", 4), "");
}

TEST(ButtonArt, ThemeChoosesButtonSetAndBackground)
{
    struct Case {
        int theme;
        int set;
        std::optional<std::string> background;
    };
    const Case cases[] = {
        {0, 1, "art/KTBack.bmp"},   // Kettrel Default
        {1, 2, "art/KTBack2.bmp"},  // Stainless on Copper
        {2, 3, "art/KTBack2.bmp"},  // Copper on Copper
        {3, 3, "art/KTBack3.bmp"},  // Copper on Stainless
        {4, 2, "art/KTBack3.bmp"},  // Stainless on Stainless
        {5, 0, std::nullopt},
        {255, 0, std::nullopt},
        {-1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(ButtonArtSetOfTheme(c.theme), c.set);
        EXPECT_EQ(BackgroundFileOfTheme(c.theme), c.background);
    }
}

// An art folder in which every button of every set is a picture of its own
// colour: red = the file's number, green = 10 x the set, blue = the group.
class ButtonArtFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The art subfolder must exist before the files are written into it.
        std::filesystem::create_directory(tmp.File("art"));
        Write(kRbSlotFiles, 1);
        Write(kCbSlotFiles, 2);
        Write(kDbSlotFiles, 3);
    }

    template <std::size_t N>
    void Write(const std::array<const char*, N>& bases, uint8_t group)
    {
        for (int set = 1; set <= 3; ++set) {
            for (const char* base : bases) {
                // Null entries in the slot lists are skipped, so no file is written for them.
                if (base == nullptr)
                    continue;
                // The digits after the two-letter prefix: cb13 gives 13, which becomes the red
                // channel.
                const uint8_t number = static_cast<uint8_t>(std::stoi(base + 2));
                // Green is 10 per set, so set 2 gives 20; blue is 1, 2 or 3 for rb, cb and db.
                const auto bytes = testing::SolidBmp8(65, 65, {number, static_cast<uint8_t>(10 * set), group});
                ASSERT_TRUE(testing::WriteTestFile(JoinPath(tmp.Path(), ButtonArtFileName(base, set)), bytes));
            }
        }
    }

    // The colour of a loaded slot's picture.
    static std::array<uint8_t, 3> ColourOf(const std::unique_ptr<BmpHolder>& slot)
    {
        // The first three bytes of the decoded pixels, read as red, green and blue in that order.
        const RgbImage image = DecodeBmpPixels(*slot);
        return {image.pixels[0], image.pixels[1], image.pixels[2]};
    }

    // The Load functions take the folder ending in a slash.
    std::string Folder() const { return tmp.Path() + "/"; }

    TempFolder tmp;
    ScriptedPrompts prompts;
};

TEST_F(ButtonArtFolder, LoadsEachGroupOfTheSetIntoItsSlots)
{
    ButtonArt art;
    LoadButtonArtCb(prompts, Folder(), 2, art);
    LoadButtonArtRb(prompts, Folder(), 2, art);
    LoadButtonArtDb(prompts, Folder(), 2, art);
    EXPECT_TRUE(prompts.messages.empty());

    // Slot i of rb and db holds file i + 1 of set 2.
    for (std::size_t i = 0; i < art.rb.size(); ++i) {
        ASSERT_TRUE(art.rb[i]);
        EXPECT_EQ(ColourOf(art.rb[i]), (std::array<uint8_t, 3>{uint8_t(i + 1), 20, 1}));
    }
    // The calculator slots hold cb01, cb02, nothing, cb04, cb05, cb07, cb08,
    // cb06, cb11, cb09, cb10, cb12, cb13.
    const int cbNumbers[] = {1, 2, 0, 4, 5, 7, 8, 6, 11, 9, 10, 12, 13};
    for (std::size_t i = 0; i < art.cb.size(); ++i) {
        SCOPED_TRACE(i);
        // Slot 2 has no file, so it stays empty.
        if (cbNumbers[i] == 0) {
            EXPECT_FALSE(art.cb[i]);
            continue;
        }
        ASSERT_TRUE(art.cb[i]);
        EXPECT_EQ(ColourOf(art.cb[i]), (std::array<uint8_t, 3>{uint8_t(cbNumbers[i]), 20, 2}));
    }
    for (std::size_t i = 0; i < art.db.size(); ++i) {
        ASSERT_TRUE(art.db[i]);
        EXPECT_EQ(ColourOf(art.db[i]), (std::array<uint8_t, 3>{uint8_t(i + 1), 20, 3}));
    }
}

TEST_F(ButtonArtFolder, ThemeFourLoadsTheSecondSet)
{
    ButtonArt art;
    // Theme 4 loads set 2, so cb01 shows green 20.
    const int set = ButtonArtSetOfTheme(4);
    LoadButtonArtCb(prompts, Folder(), set, art);
    ASSERT_TRUE(art.cb[0]);
    EXPECT_EQ(ColourOf(art.cb[0])[1], 20);
    // The stored path names the file in upper case, though the file was written in lower case.
    EXPECT_NE(art.cb[0]->path.find("CB01_2.BMP"), std::string::npos);
}

TEST_F(ButtonArtFolder, FreeingTheCalculatorsReleasesTwelvePictures)
{
    ButtonArt art;
    LoadButtonArtCb(prompts, Folder(), 3, art);
    int loaded = 0;
    for (const auto& slot : art.cb)
        loaded += slot ? 1 : 0;
    // Thirteen slots minus the empty one leave twelve pictures for set 3.
    EXPECT_EQ(loaded, 12);
    EXPECT_FALSE(art.cb[2]);

    FreeButtonArtCb(art);
    for (const auto& slot : art.cb)
        EXPECT_FALSE(slot);
    FreeButtonArtCb(art);  // freeing empty slots is harmless
    // Freeing groups that were never loaded is also allowed.
    FreeButtonArtRb(art);
    FreeButtonArtDb(art);
}

TEST_F(ButtonArtFolder, AnotherSetLoadsNothingAndSaysNothing)
{
    ButtonArt art;
    // Sets 0, 4 and -1 have no file name, so nothing is loaded and no message shown.
    for (int set : {0, 4, -1}) {
        LoadButtonArtRb(prompts, Folder(), set, art);
        LoadButtonArtCb(prompts, Folder(), set, art);
        LoadButtonArtDb(prompts, Folder(), set, art);
    }
    EXPECT_TRUE(prompts.messages.empty());
    for (const auto& slot : art.cb)
        EXPECT_FALSE(slot);
}

TEST_F(ButtonArtFolder, EachMissingFileIsReportedTwiceAndLeavesItsSlotEmpty)
{
    ASSERT_TRUE(std::filesystem::remove(tmp.File("art/db03.bmp")));
    ButtonArt art;
    // A missing db03 gives two messages, Fail1 then Could not read info, leaves slot 2 empty, and
    // loading goes on with the other files.
    LoadButtonArtDb(prompts, Folder(), 1, art);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Fail1");
    EXPECT_EQ(prompts.messages[1].text, "Could not read info");
    EXPECT_FALSE(art.db[2]);
    EXPECT_TRUE(art.db[1] && art.db[3]);
}

TEST(ButtonArt, WithoutAnArtFolderEveryPictureIsReported)
{
    TempFolder tmp;
    ScriptedPrompts prompts;
    ButtonArt art;
    LoadButtonArtCb(prompts, tmp.Path() + "/", 1, art);
    LoadButtonArtRb(prompts, tmp.Path() + "/", 1, art);
    LoadButtonArtDb(prompts, tmp.Path() + "/", 1, art);
    // Two messages for each of the 22 pictures of set 1 across the three groups.
    EXPECT_EQ(prompts.messages.size(), 2u * 22u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
