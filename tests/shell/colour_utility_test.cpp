/*
 * Tests the colour spectrum utility's state and free functions, apart from any window.
 * StartColourUtility copies the live table into both `working` and `reference`, along with the
 * live adjustments and the settings block's colour unit. Edits, combines, loads and the reset
 * change only `working`. SaveColourUtilityDefault makes `working` the reference and the live
 * table. Accept and Cancel compare `working` with `reference` to decide whether to ask, then leave
 * the working table or the reference in the live table. Each test queues its answers in
 * ScriptedPrompts and uses a temporary folder as the program folder, so files land there.
 */
#include "shell/colour_utility.h"

#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "model/numeric_fields.h"
#include "model/swatch_colour.h"
#include "shell/program_state.h"
#include "support/colour_strip.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::WriteGreyColourStrip;
using testing::TempFolder;

// Asked before a text import. Yes leads to the file dialog, No returns false.
constexpr const char* kTextQuestion =
    "This function requires a text file formated according\nto the Kettrel specifications (see Help "
    "file).\n\nDo you want to proceed with this function?";

ColorEntries BuiltinEntries()
{
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    return entries;
}

// Colours that differ from the built-in ones in every entry.
ColorEntries OtherEntries()
{
    ColorEntries entries = BuiltinEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].red = static_cast<int32_t>(i % 200);
        entries[i].green = 7;
        entries[i].blue = static_cast<int32_t>(255 - i % 100);
        entries[i].alpha = 100;
    }
    return entries;
}

// Unlike ColorTablesDiffer, this also compares the colour value `srm`. It walks a.size() entries
// of both tables.
bool SameColours(const ColorEntries& a, const ColorEntries& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].srm != b[i].srm || a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue ||
            a[i].alpha != b[i].alpha)
            return false;
    }
    return true;
}

// The fixture sets a spare text to show that the utility does not take it, and sets nonzero
// adjustments plus an alpha offset of -20 that become the utility's four adjustments. The utility
// is started in the constructor, so each test begins on a copy of the built-in table.
class ColourUtilityTest : public ::testing::Test {
protected:
    ColourUtilityTest()
    {
        state.programFolder = folder.Path() + "/";
        state.colorTable.entries = BuiltinEntries();
        SetText(state.colorTable.texts.author, "Kettrel");
        SetText(state.colorTable.texts.version, "1.0");
        SetText(state.colorTable.texts.spare, "kept out of the utility");
        state.liveSettings.colorAdjustment.red = 12;
        state.liveSettings.colorAdjustment.green = -3;
        state.liveSettings.colorAdjustment.blue = 40;
        state.liveSettings.swatchAlphaOffset = -20;
        StartColourUtility(utility, state.colorTable, state.liveSettings, state.settingsBlock.colourUnit);
    }

    // Checks that the message at `index` is a Yes/No question with caption "Kettrel Message" and
    // the given text.
    void ExpectQuestion(std::size_t index, const std::string& text)
    {
        ASSERT_LT(index, prompts.messages.size());
        EXPECT_EQ(prompts.messages[index].text, text);
        EXPECT_EQ(prompts.messages[index].caption, "Kettrel Message");
        EXPECT_EQ(prompts.messages[index].buttons, MessageButtons::YesNo);
        EXPECT_EQ(prompts.messages[index].icon, MessageIcon::Question);
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
    ColourUtility utility;
};

TEST_F(ColourUtilityTest, OpensOnCopiesOfTheLiveTableWithTheLiveAdjustments)
{
    EXPECT_TRUE(SameColours(utility.working, BuiltinEntries()));
    EXPECT_TRUE(SameColours(utility.reference, BuiltinEntries()));
    EXPECT_EQ(TextOf(utility.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(utility.texts.version), "1.0");
    // The spare text of the live table is not copied into the utility.
    EXPECT_EQ(TextOf(utility.texts.spare), "");
    EXPECT_EQ(utility.adjustments.red, 12);
    EXPECT_EQ(utility.adjustments.green, -3);
    EXPECT_EQ(utility.adjustments.blue, 40);
    // The alpha adjustment comes from swatchAlphaOffset.
    EXPECT_EQ(utility.adjustments.alpha, -20);
    EXPECT_EQ(utility.selected, 0);

    // The block's colour unit, not the live one: the settings being edited.
    state.settingsBlock.colourUnit = 1;
    StartColourUtility(utility, state.colorTable, state.liveSettings, state.settingsBlock.colourUnit);
    EXPECT_EQ(utility.colourUnit, 1);
}

// Only red, green, blue and alpha count. A shifted colour value and a changed filler8 do not make
// tables differ, while +1 on any component of the last entry does, whichever table comes first.
TEST(ColorTablesDifferTest, ComparesTheComponentsButNotTheColour)
{
    const ColorEntries base = BuiltinEntries();
    ColorEntries other = base;
    EXPECT_FALSE(ColorTablesDiffer(base, other));
    for (auto& entry : other)
        entry.srm += 3.0f;
    other[7].filler8 = 99;
    EXPECT_FALSE(ColorTablesDiffer(base, other));

    for (int32_t ColorRecord::*member : {&ColorRecord::red, &ColorRecord::green, &ColorRecord::blue,
                                          &ColorRecord::alpha}) {
        ColorEntries changed = base;
        changed[399].*member += 1;
        EXPECT_TRUE(ColorTablesDiffer(base, changed));
        EXPECT_TRUE(ColorTablesDiffer(changed, base));
    }
}

// The colour is shown in the unit the code selects, padded to five characters with two decimals.
// 10 SRM is 19.70 in unit 1 and 25.30 in unit 2, and 0.1 shows as " 0.10".
TEST(ColorListLineTest, ShowsTheColourInTheUnitAndTheComponents)
{
    ColorRecord entry;
    entry.srm = 10.0f;
    entry.red = 191;
    entry.green = 129;
    entry.blue = 58;
    entry.alpha = 204;
    EXPECT_EQ(ColorListLine(entry, 0), "SRM = 10.00\tR = 191\tG = 129\tB = 58\tA = 204");
    EXPECT_EQ(ColorListLine(entry, 1), "EBC = 19.70\tR = 191\tG = 129\tB = 58\tA = 204");
    EXPECT_EQ(ColorListLine(entry, 2), "EBC = 25.30\tR = 191\tG = 129\tB = 58\tA = 204");
    entry.srm = 0.1f;
    EXPECT_EQ(ColorListLine(entry, 0), "SRM =  0.10\tR = 191\tG = 129\tB = 58\tA = 204");
    EXPECT_FLOAT_EQ(ColourInUnit(10.0f, 1), 19.7f);
}

// A component (0 to 255) or adjustment (-100 to 100) as typed: a value in
// bounds is taken, one below is set to the bound and shown, one above is
// refused and its text left as typed.
TEST(TypeColourUtilityValueTest, TakesBoundedValuesAndSetsOnesBelowToTheBound)
{
    // The text typed, the value before, its bounds, the value after, whether the call reports a
    // change, and the text the field then holds.
    struct Case {
        const char* typed;
        int32_t before;
        int32_t min;
        int32_t max;
        int32_t after;
        bool changed;
        const char* shown;
    };
    // "-5" on a value already 0 sets the text to "0" but reports no change, since the value stays
    // the same.
    const Case cases[] = {
        {"120", 248, 0, 255, 120, true, "120"},     {"300", 30, 0, 255, 30, false, "300"},
        {"-5", 247, 0, 255, 0, true, "0"},          {"-5", 0, 0, 255, 0, false, "0"},
        {"-150", 7, -100, 100, -100, true, "-100"}, {"150", 7, -100, 100, 7, false, "150"},
        {"-42", 7, -100, 100, -42, true, "-42"},
    };
    for (const Case& c : cases) {
        // The field is built from the typed text, with the text's length as its second member.
        EditField field{c.typed, static_cast<int>(std::string(c.typed).size()), false};
        int32_t value = c.before;
        // Adjustments (the negative lower bound) are formatted padded to width 3, components
        // unpadded.
        const char* format = c.min < 0 ? "%3d" : "%d";
        EXPECT_EQ(TypeColourUtilityValue(field, value, c.min, c.max, format), c.changed) << c.typed;
        EXPECT_EQ(value, c.after) << c.typed;
        EXPECT_EQ(field.text, c.shown) << c.typed;
    }
}

TEST_F(ColourUtilityTest, SwatchesAddTheAdjustmentsAndTheAlphaTheyAskFor)
{
    // Entry 19 is 2.0 SRM: (248, 247, 83) with alpha 90.
    const int32_t entry = 19;
    // Red +10, green -250, blue 0, alpha -20. Entry 19 adjusted gives red 258 capped at 255 and
    // green -3 floored at 0.
    utility.adjustments = {10, -250, 0, -20};
    // Reproduces the alpha swatch: each channel is blended toward white by the alpha and only then
    // kept within 0 to 255.
    const auto blended = [](int32_t red, int32_t green, int32_t blue, int32_t alpha) {
        const auto channel = [alpha](int32_t c) {
            return static_cast<uint32_t>(std::clamp(ColourBlendWhite(c, alpha), 0, 255));
        };
        return RgbWord(channel(red), channel(green), channel(blue));
    };
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, false, false, false), RgbWord(248, 247, 83));
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, true, false, false), RgbWord(255, 0, 83));
    // The second flag blends toward white by the entry's alpha of 90.
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, false, true, false), blended(248, 247, 83, 90));
    // The adjusted channels are blended before they are kept within 0 to 255.
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, true, true, true), blended(258, -3, 83, 70));
    EXPECT_NE(blended(258, -3, 83, 70), blended(255, 0, 83, 70));

    // Alpha 0 shows white, 255 the colour itself; the adjusted alpha is kept within 0 to 255.
    utility.working[19].alpha = 0;
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, false, true, false), RgbWord(255, 255, 255));
    utility.working[19].alpha = 255;
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, false, true, false), RgbWord(248, 247, 83));
    // 255 + 100 is kept at 255, so the colour shows unchanged.
    utility.adjustments = {0, 0, 0, 100};
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, false, true, true), RgbWord(248, 247, 83));
    utility.working[19].alpha = 90;
    // 90 - 100 is kept at 0, so everything shows white.
    utility.adjustments = {0, 0, 0, -100};
    EXPECT_EQ(ColourUtilitySwatch(utility, entry, true, true, true), RgbWord(255, 255, 255));
}

// The swatch must take the entry at the given index, not look the entry up by its colour. Red set
// to i % 256 in every entry proves which entry was used.
TEST_F(ColourUtilityTest, SwatchesShowTheirOwnEntry)
{
    // 11.9 SRM looked up by its colour would find 11.8.
    ASSERT_EQ(ColorTableIndex(ColorEntrySrm(118)), 117);
    for (int32_t i = 0; i < kColorEntryCount; ++i)
        utility.working[static_cast<std::size_t>(i)] = {ColorEntrySrm(i), i % 256, 0, 0, 0, 0, 0.0f, 255, 0};
    for (int32_t i = 0; i < kColorEntryCount; ++i)
        ASSERT_EQ(RedOf(ColourUtilitySwatch(utility, i, false, false, false)), static_cast<uint32_t>(i % 256)) << i;
}

TEST_F(ColourUtilityTest, CombiningAddsTheAdjustmentsAgainOnEveryPressWithinBounds)
{
    const ColorEntries builtin = BuiltinEntries();
    // Red +100 and blue -60. Red of 155 or more reaches the 255 cap, blue below 60 stops at 0, and
    // the colour value stays.
    utility.adjustments = {100, 0, -60, 0};
    utility.selected = 200;
    CombineAllEntries(utility);
    // Combining all selects entry 0, whatever was selected before.
    EXPECT_EQ(utility.selected, 0);
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(utility.working[i].red, builtin[i].red >= 155 ? 255 : builtin[i].red + 100);
        EXPECT_EQ(utility.working[i].green, builtin[i].green);
        EXPECT_EQ(utility.working[i].blue, std::max(builtin[i].blue - 60, 0));
        EXPECT_EQ(utility.working[i].alpha, builtin[i].alpha);
        EXPECT_EQ(utility.working[i].srm, builtin[i].srm);
    }
    // The reference keeps the table found at opening.
    EXPECT_TRUE(SameColours(utility.reference, builtin));

    const ColorEntries once = utility.working;
    CombineAllEntries(utility);
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(utility.working[i].red, std::min(once[i].red + 100, 255));
        if (builtin[i].red >= 155) {
            EXPECT_EQ(utility.working[i].red, 255);
        }
    }

    // The single press changes the selected entry only, again on every press.
    utility.working = builtin;
    // Entry 399 (3, 4, 3, alpha 255) pressed twice: red 3 - 200 is floored at 0, green 4 + 10 =
    // 14, blue 3 + 10 = 13, and alpha 255 + 200 is capped at 255.
    utility.adjustments = {-100, 5, 5, 100};
    utility.selected = 399;  // (3, 4, 3), alpha 255
    CombineSelectedEntry(utility);
    CombineSelectedEntry(utility);
    EXPECT_EQ(utility.working[399].red, 0);
    EXPECT_EQ(utility.working[399].green, 14);
    EXPECT_EQ(utility.working[399].blue, 13);
    EXPECT_EQ(utility.working[399].alpha, 255);
    // Putting entry 399 back leaves no difference, so no other entry changed.
    utility.working[399] = builtin[399];
    EXPECT_FALSE(ColorTablesDiffer(utility.working, builtin));
}

// Components from a file may hold any int32. Adding 100 to the maximum or -100 to the minimum must
// still give 255 and 0, for the swatch and for combining alike.
TEST_F(ColourUtilityTest, CombiningComponentsReadFromAFileCannotOverflow)
{
    utility.working[3].red = std::numeric_limits<int32_t>::max();
    utility.working[3].green = std::numeric_limits<int32_t>::min();
    utility.working[3].alpha = std::numeric_limits<int32_t>::max();
    utility.adjustments = {100, -100, 0, 100};
    utility.selected = 3;
    EXPECT_EQ(ColourUtilitySwatch(utility, 3, true, true, true), RgbWord(255, 0, utility.working[3].blue));
    CombineSelectedEntry(utility);
    EXPECT_EQ(utility.working[3].red, 255);
    EXPECT_EQ(utility.working[3].green, 0);
    EXPECT_EQ(utility.working[3].alpha, 255);
}

// --- loads and the reset --------------------------------------------------------

TEST_F(ColourUtilityTest, LoadingAColourFileTakesItsTextsAndTable)
{
    ColorEntries other = OtherEntries();
    const std::string path = folder.File("other.ldt");
    ASSERT_TRUE(WriteColorFile(path, "Brewer", "2.5", "spare", other));
    // A load selects entry 0 again, as the check below shows.
    utility.selected = 50;

    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(LoadColourUtilityFile(utility, state, prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(SameColours(utility.working, other));
    EXPECT_EQ(TextOf(utility.texts.author), "Brewer");
    EXPECT_EQ(TextOf(utility.texts.version), "2.5");
    EXPECT_EQ(TextOf(utility.texts.spare), "spare");
    EXPECT_EQ(utility.selected, 0);
    // The loaded path is remembered; a cancelled dialog below empties it.
    EXPECT_EQ(utility.filePath, path);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "ldt");
    // Nothing reaches the live table yet.
    EXPECT_TRUE(SameColours(state.colorTable.entries, BuiltinEntries()));

    // A colour file that is not there changes nothing and says nothing.
    prompts.pathAnswers.push_back(folder.File("missing.ldt"));
    ASSERT_TRUE(LoadColourUtilityFile(utility, state, prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(SameColours(utility.working, other));
    EXPECT_EQ(TextOf(utility.texts.author), "Brewer");

    // Cancelling the dialog forgets the path.
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(LoadColourUtilityFile(utility, state, prompts));
    EXPECT_EQ(utility.filePath, "");
}

TEST_F(ColourUtilityTest, ImportsAskFirstAndNameTheFileAsAuthorEvenWhenItCannotBeRead)
{
    // No: no dialog, nothing changes.
    prompts.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(LoadColourUtilityText(utility, state, prompts));
    EXPECT_TRUE(prompts.fileRequests.empty());
    ExpectQuestion(0, kTextQuestion);
    EXPECT_EQ(TextOf(utility.texts.author), "Kettrel");

    // A text file of 400 lines.
    std::string lines;
    // Each line is "i.25 1 2 3 4", so entry 399 gets colour 399.25 and alpha 4, the fifth number.
    for (int i = 0; i < 400; ++i)
        lines += std::to_string(i) + ".25 1 2 3 4\r\n";
    const std::string textPath = folder.File("colours.txt");
    ASSERT_TRUE(WriteFileSafely(textPath, std::vector<uint8_t>(lines.begin(), lines.end())));
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(textPath);
    utility.selected = 9;
    ASSERT_TRUE(LoadColourUtilityText(utility, state, prompts));
    // Two messages so far: the refused question and the accepted one.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(utility.working[399].srm, 399.25f);
    EXPECT_EQ(utility.working[399].alpha, 4);
    EXPECT_EQ(TextOf(utility.texts.author), textPath);
    EXPECT_EQ(TextOf(utility.texts.version), "");
    EXPECT_EQ(utility.selected, 0);
    EXPECT_EQ(prompts.fileRequests.back().extension, "txt");

    // A strip that cannot be read: the reader says so, the table stays, the texts change.
    SetText(utility.texts.version, "3");
    const ColorEntries before = utility.working;
    const std::string jpgPath = folder.File("strip.jpg");
    // Three bytes that do not form a JPG. The load still returns true after the reader's error,
    // and the author becomes the path while the version empties.
    ASSERT_TRUE(WriteFileSafely(jpgPath, std::vector<uint8_t>{1, 2, 3}));
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(jpgPath);
    ASSERT_TRUE(LoadColourUtilityJpg(utility, state, prompts));
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(prompts.messages[2].text,
              "This function requires a JPG file formated according\nto the Kettrel specifications (see Help "
              "file).\n\nDo you want to proceed with this function?");
    EXPECT_EQ(prompts.messages[3].text, "Could not read JPG file!");
    EXPECT_TRUE(SameColours(utility.working, before));
    EXPECT_EQ(TextOf(utility.texts.author), jpgPath);
    EXPECT_EQ(TextOf(utility.texts.version), "");
    EXPECT_EQ(prompts.fileRequests.back().extension, "jpg");
}

// The path is UTF-8, but the author holds it in the program's single-byte set, where "ä" is the
// byte 0xE4. Saving writes those bytes as the author text.
TEST_F(ColourUtilityTest, AStripPathIsTheAuthorInTheProgramsCharacterSet)
{
    const std::string path = folder.File("Stärke.jpg");
    ASSERT_EQ(WriteGreyColourStrip(path, 128), JpegWriteResult::Ok);
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(LoadColourUtilityJpg(utility, state, prompts));
    // Only the question appears; a readable strip gives no error.
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(utility.working[0].alpha, 255);
    EXPECT_EQ(TextOf(utility.texts.author), folder.Path() + "/St\xE4rke.jpg");

    // Saving writes the path as the author text.
    prompts.pathAnswers.push_back(folder.File("strip.ldt"));
    ASSERT_TRUE(SaveColourUtilityFile(utility, TextOf(utility.texts.author), "", state, prompts));
    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(folder.File("strip.ldt"), texts, read));
    EXPECT_EQ(TextOf(texts.author), folder.Path() + "/St\xE4rke.jpg");
    EXPECT_TRUE(SameColours(read, utility.working));
}

TEST_F(ColourUtilityTest, ResetAsksAndThenTakesTheBuiltInValues)
{
    utility.working = OtherEntries();
    prompts.messageAnswers.push_back(MessageAnswer::No);
    // No returns false and leaves the working table as it was.
    EXPECT_FALSE(ResetColourUtility(utility, prompts));
    EXPECT_TRUE(SameColours(utility.working, OtherEntries()));
    ExpectQuestion(0, "Really reset the current values with the default values imbedded in Kettrel?");

    SetText(utility.texts.author, "someone");
    utility.selected = 77;
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // Yes brings back the built-in table, the texts "Kettrel" and "1.0", and selection 0.
    EXPECT_TRUE(ResetColourUtility(utility, prompts));
    EXPECT_TRUE(SameColours(utility.working, BuiltinEntries()));
    EXPECT_EQ(TextOf(utility.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(utility.texts.version), "1.0");
    EXPECT_EQ(utility.selected, 0);
}

// --- saves -----------------------------------------------------------------------

TEST_F(ColourUtilityTest, SavingWritesTheFieldsAndTheWorkingTable)
{
    utility.working = OtherEntries();
    const std::string longAuthor(300, 'a');
    // The path is given without an extension, and the save appends ".ldt".
    prompts.pathAnswers.push_back(folder.File("mine"));
    ASSERT_TRUE(SaveColourUtilityFile(utility, longAuthor, "v2", state, prompts));
    EXPECT_EQ(utility.filePath, folder.File("mine.ldt"));

    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(folder.File("mine.ldt"), texts, read));
    // The 300-character author is cut to 252 characters in the file; the spare text is written
    // empty.
    EXPECT_EQ(TextOf(texts.author), std::string(252, 'a'));
    EXPECT_EQ(TextOf(texts.version), "v2");
    EXPECT_EQ(TextOf(texts.spare), "");
    EXPECT_TRUE(SameColours(read, OtherEntries()));
    // Saving a file is not a change of the live table.
    EXPECT_TRUE(SameColours(state.colorTable.entries, BuiltinEntries()));
    // A save to a file leaves both the reference and the live table alone.
    EXPECT_TRUE(SameColours(utility.reference, BuiltinEntries()));

    // The next save proposes the file, in its folder.
    prompts.pathAnswers.push_back(std::nullopt);
    // The next dialog suggests the saved file's name in its folder. Cancelling it returns false
    // and empties filePath.
    EXPECT_FALSE(SaveColourUtilityFile(utility, "", "", state, prompts));
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, "mine.ldt");
    EXPECT_EQ(prompts.fileRequests.back().folder, folder.Path() + "/");
    EXPECT_EQ(utility.filePath, "");
}

// The save into a folder that does not exist returns false and shows one warning with caption
// "Kettrel Error".
TEST_F(ColourUtilityTest, AFailedSaveIsReported)
{
    prompts.pathAnswers.push_back(folder.File("no-such-folder/mine.ldt"));
    EXPECT_FALSE(SaveColourUtilityFile(utility, "a", "b", state, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Error Writing Color File!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel Error");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
}

TEST_F(ColourUtilityTest, SaveAsDefaultMakesTheTableTheReferenceAndTheLiveOne)
{
    utility.working = OtherEntries();
    prompts.messageAnswers.push_back(MessageAnswer::No);
    // No returns false and writes no file.
    EXPECT_FALSE(SaveColourUtilityDefault(utility, "x", "y", state.colorTable, state.programFolder, prompts));
    ExpectQuestion(0, "Do you really want to copy this color set to the default Kettrel color data file?");
    EXPECT_FALSE(FileExists(folder.File("kt_lovrgb.ldt")));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // Yes writes the default file into the program folder and copies the working table into both
    // the reference and the live table.
    ASSERT_TRUE(SaveColourUtilityDefault(utility, "me", "2", state.colorTable, state.programFolder, prompts));
    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(folder.File("kt_lovrgb.ldt"), texts, read));
    EXPECT_EQ(TextOf(texts.author), "me");
    EXPECT_TRUE(SameColours(read, OtherEntries()));
    EXPECT_TRUE(SameColours(utility.reference, OtherEntries()));
    EXPECT_TRUE(SameColours(state.colorTable.entries, OtherEntries()));
    // The texts of the live table are those of the file it was loaded from.
    EXPECT_EQ(TextOf(state.colorTable.texts.author), "Kettrel");

    // A later Cancel keeps the saved table.
    EXPECT_TRUE(CancelColourUtility(utility, state.colorTable, prompts));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(SameColours(state.colorTable.entries, OtherEntries()));
}

TEST_F(ColourUtilityTest, AFailedSaveAsDefaultIsReportedAndKeepsThePreviousTable)
{
    // The program folder points into a folder that does not exist, so the write fails.
    state.programFolder = folder.File("gone") + "/";
    utility.working = OtherEntries();
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(SaveColourUtilityDefault(utility, "me", "2", state.colorTable, state.programFolder, prompts));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Error Writing Color File!");
    EXPECT_EQ(prompts.messages[1].caption, "Kettrel Error");
    // A failed default save changes neither the reference nor the live table, but keeps the edited
    // working table.
    EXPECT_TRUE(SameColours(utility.reference, BuiltinEntries()));
    EXPECT_TRUE(SameColours(state.colorTable.entries, BuiltinEntries()));
    EXPECT_TRUE(SameColours(utility.working, OtherEntries()));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // The working table still differs from the reference, so Cancel asks, and Yes restores the
    // built-in table.
    EXPECT_TRUE(CancelColourUtility(utility, state.colorTable, prompts));
    EXPECT_TRUE(SameColours(state.colorTable.entries, BuiltinEntries()));
}

// --- closing ---------------------------------------------------------------------

TEST_F(ColourUtilityTest, ClosingWithoutChangesAsksNothing)
{
    // Colours alone (as a text file may give them) are no change.
    for (auto& entry : utility.working)
        entry.srm = 1.0f;
    EXPECT_TRUE(AcceptColourUtility(utility, state.colorTable, prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(state.colorTable.entries[5].srm, 1.0f);

    // Restarting copies the live table with colour values of 1.0. The built-in working table then
    // differs only in colour, so Cancel asks nothing and the live colour values stay 1.0.
    StartColourUtility(utility, state.colorTable, state.liveSettings, state.settingsBlock.colourUnit);
    utility.working = BuiltinEntries();
    EXPECT_TRUE(CancelColourUtility(utility, state.colorTable, prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(state.colorTable.entries[5].srm, 1.0f);
}

TEST_F(ColourUtilityTest, ClosingAfterChangesAsksAndNoKeepsTheUtilityOpen)
{
    // The reset's question is message 0, so the Accept question is message 1 and the Cancel
    // question message 2.
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(ResetColourUtility(utility, prompts));
    utility.working[0].red = 1;

    prompts.messageAnswers.push_back(MessageAnswer::No);
    // No keeps the utility open: Accept and Cancel both return false, and the live table stays
    // built-in.
    EXPECT_FALSE(AcceptColourUtility(utility, state.colorTable, prompts));
    ExpectQuestion(1,
                   "You have made modifications to the color values!\n\nWhile these values will be used in Kettrel "
                   "memory, they will not be saved permanently.\n\nTo save the values permanently you must use the "
                   "File functions from the Color Spectrum Utility Dialog.\n\nDo you want to exit without saving "
                   "these values?");
    prompts.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(CancelColourUtility(utility, state.colorTable, prompts));
    ExpectQuestion(2,
                   "You have made modifications to the color values!\n\nAre you sure you want to exit without "
                   "saving these values?");
    EXPECT_TRUE(SameColours(state.colorTable.entries, BuiltinEntries()));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // Yes copies the working table live, with red 1.
    EXPECT_TRUE(AcceptColourUtility(utility, state.colorTable, prompts));
    EXPECT_EQ(state.colorTable.entries[0].red, 1);
    // The colour file on disk is not touched by OK.
    EXPECT_FALSE(FileExists(folder.File("kt_lovrgb.ldt")));
}

TEST_F(ColourUtilityTest, CancelPutsBackTheTableAsItWas)
{
    state.colorTable.entries = OtherEntries();
    StartColourUtility(utility, state.colorTable, state.liveSettings, state.settingsBlock.colourUnit);
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(ResetColourUtility(utility, prompts));
    // Something else may have changed the live table meanwhile.
    state.colorTable.entries[4].green = 0;

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(CancelColourUtility(utility, state.colorTable, prompts));
    EXPECT_TRUE(SameColours(state.colorTable.entries, OtherEntries()));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
