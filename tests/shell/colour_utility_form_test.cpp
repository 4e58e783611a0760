// The colour spectrum utility's form: what it shows at opening, how typed
// and stepped components and adjustments follow through to the list and the
// swatches, the combine buttons, the File menu, OK and Cancel.

#include "shell/colour_utility_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "shell/program_state.h"
#include "support/colour_strip.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = ColourUtilityForm::Ctrl;
using testing::FormDriver;
using testing::ScriptedPrompts;
using testing::TempFolder;

// The question Cancel asks when the working table differs from the table found at opening.
constexpr const char* kCancelQuestion =
    "You have made modifications to the color values!\n\nAre you sure you want to exit without saving these "
    "values?";

// A fresh built-in table to compare against, since a test may change the live one.
ColorEntries BuiltinEntries()
{
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    return entries;
}

class ColourUtilityFormTest : public ::testing::Test {
protected:
    ColourUtilityFormTest()
    {
        state.programFolder = folder.Path() + "/";
        state.colorTable.entries = BuiltinEntries();
        SetText(state.colorTable.texts.author, "Kettrel");
        SetText(state.colorTable.texts.version, "1.0");
    }

    // Builds a new form, and a driver over it, from the state's table, the state, the live
    // settings and the settings block's colour unit. Each call replaces the previous form, so a
    // loop can start every case afresh.
    FormDriver& Open()
    {
        form = std::make_unique<ColourUtilityForm>(
            ColourUtilityParts{state.colorTable, state, state.liveSettings, state.settingsBlock.colourUnit}, prompts);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // The form's ColourUtility, for checking the working table and the adjustments directly.
    const ColourUtility& Utility() const { return form->Utility(); }

    ProgramState state;
    ScriptedPrompts prompts;
    TempFolder folder;
    std::unique_ptr<ColourUtilityForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(ColourUtilityFormTest, OpensOnEntryZeroWithTheTableTextsAndAdjustments)
{
    // The live red adjustment shows as "  7" (adjustments are padded to three characters), and the
    // swatch alpha offset becomes the alpha adjustment "-12".
    state.liveSettings.colorAdjustment.red = 7;
    state.liveSettings.swatchAlphaOffset = -12;
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(C::Author), "Kettrel");
    EXPECT_EQ(d.Text(C::Version), "1.0");
    EXPECT_EQ(d.Text(C::ColourUnit), "SRM");
    const std::vector<std::string> lines = d.Lines(C::List);
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(lines[0], "SRM =  0.10\tR = 248\tG = 248\tB = 230\tA = 33");
    EXPECT_EQ(lines[399], "SRM = 40.00\tR = 3\tG = 4\tB = 3\tA = 255");
    EXPECT_EQ(d.SelectedRow(C::List), 0);
    EXPECT_EQ(d.Text(C::Index), "1");
    EXPECT_EQ(d.Text(C::Colour), "0.10");
    EXPECT_EQ(d.Text(C::Red), "248");
    EXPECT_EQ(d.Text(C::Alpha), "33");
    EXPECT_EQ(d.Text(C::RedAdjust), "  7");
    EXPECT_EQ(d.Text(C::GreenAdjust), "  0");
    EXPECT_EQ(d.Text(C::AlphaAdjust), "-12");
    EXPECT_EQ(d.SwatchColour(C::RawRgb), RgbWord(248, 248, 230));
    // 248 + 7 is kept at 255.
    EXPECT_EQ(d.SwatchColour(C::RgbAdjusted), RgbWord(255, 248, 230));

    // Nothing changed: no question, the table as it was.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
}

// Colour unit 1 shows EBC. Row 99 is 10.00 SRM, which unit 1 shows as 19.70, and Index shows it
// from 1 as "100".
TEST_F(ColourUtilityFormTest, ColoursShowInTheUnitOfTheSettingsBeingEdited)
{
    state.settingsBlock.colourUnit = 1;
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(C::ColourUnit), "EBC");
    EXPECT_EQ(d.Lines(C::List)[99], "EBC = 19.70\tR = 191\tG = 129\tB = 58\tA = 205");
    d.SelectRow(C::List, 99);
    EXPECT_EQ(d.Text(C::Colour), "19.70");
    EXPECT_EQ(d.Text(C::Index), "100");
}

// A component is typed within 0 to 255 and an adjustment within -100 to
// 100, each keystroke read: a value below is taken as the bound at once; one
// above is not taken, so the value typed before its last digit stands;
// letters or nothing read as 0. Once the field is left it shows the value
// the table holds.
TEST_F(ColourUtilityFormTest, TypedValuesAreTakenWithinBoundsAndBelowThemAsTheBound)
{
    // Which field is typed into, the text, the value expected while the text stands, the value
    // after leaving, and the text shown after leaving.
    struct Case {
        int ctrl;
        const char* typed;
        int32_t whileTyping;
        int32_t left;
        const char* shown;
    };
    // Traced example, Red "300": "3" gives 3 and "30" gives 30, but 300 is above 255 and is
    // refused, so 30 stays and leaving shows "30". For RedAdjust, "-150" is below -100 and is
    // taken as -100.
    const Case cases[] = {
        {C::Red, "120", 120, 120, "120"},         {C::Red, "300", 30, 30, "30"},
        {C::Red, "abc", 0, 0, "0"},               {C::Red, "", 0, 0, "0"},
        {C::Green, "-5", 0, 0, "0"},              {C::RedAdjust, "-150", -100, -100, "-100"},
        {C::RedAdjust, "150", 15, 15, " 15"},     {C::RedAdjust, "-42", -42, -42, "-42"},
        {C::RedAdjust, "x", 0, 0, "  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FormDriver& d = Open();
        // RedAdjust is the only adjustment among the cases; the others are components of entry 0.
        const bool adjustment = c.ctrl == C::RedAdjust;
        const auto value = [&] {
            return adjustment ? Utility().adjustments.red
                              : c.ctrl == C::Red ? Utility().working[0].red : Utility().working[0].green;
        };
        // The field keeps the typed text until it is left, even when the value taken differs, as
        // with "-5" read as 0.
        d.Replace(c.ctrl, c.typed);
        EXPECT_EQ(value(), c.whileTyping);
        EXPECT_EQ(d.Text(c.ctrl), c.typed);
        d.Leave(c.ctrl);
        EXPECT_EQ(value(), c.left);
        EXPECT_EQ(d.Text(c.ctrl), c.shown);
    }

    // The arrows step from the value the typing left: 30 up to 31.
    FormDriver& d = Open();
    d.Replace(C::Red, "300");
    d.SpinUp(C::Red);
    EXPECT_EQ(Utility().working[0].red, 31);
    EXPECT_EQ(d.Text(C::Red), " 31");
}

TEST_F(ColourUtilityFormTest, EntryFieldsFollowThroughToListAndSwatchesAndWaitForOk)
{
    FormDriver& d = Open();
    // Row 19 is 2.00 SRM, so the Index field shows "20".
    d.SelectRow(C::List, 19);  // 2.0 SRM: (248, 247, 83), alpha 90
    EXPECT_EQ(d.Text(C::Index), "20");
    EXPECT_EQ(d.Text(C::Red), "248");
    EXPECT_EQ(d.SwatchColour(C::RawRgb), RgbWord(248, 247, 83));

    // The typed value goes straight into working[19]. The list line is rebuilt while row 19 stays
    // selected, and the raw swatch follows.
    d.Replace(C::Red, "120");
    EXPECT_EQ(Utility().working[19].red, 120);
    EXPECT_EQ(d.Lines(C::List)[19], "SRM =  2.00\tR = 120\tG = 247\tB = 83\tA = 90");
    EXPECT_EQ(d.SelectedRow(C::List), 19);
    EXPECT_EQ(d.SwatchColour(C::RawRgb), RgbWord(120, 247, 83));
    d.SpinUp(C::Blue);
    EXPECT_EQ(Utility().working[19].blue, 84);
    EXPECT_EQ(d.Text(C::Blue), " 84");
    EXPECT_EQ(d.Lines(C::List)[19], "SRM =  2.00\tR = 120\tG = 247\tB = 84\tA = 90");

    // Alpha 0 shows the raw-alpha swatch white.
    d.Replace(C::Alpha, "0");
    EXPECT_EQ(d.SwatchColour(C::RawRgbAlpha), RgbWord(255, 255, 255));

    // Another entry shows its own values; the edited one keeps its.
    d.SelectRow(C::List, 20);
    EXPECT_EQ(d.Text(C::Red), std::to_string(BuiltinEntries()[20].red));
    EXPECT_EQ(Utility().working[19].red, 120);

    // The live table waits for OK.
    EXPECT_EQ(state.colorTable.entries[19].red, 248);
}

// Adjustments change only the adjusted swatch. The live settings and the table stay as they were,
// and Cancel asks nothing, so an adjustment alone is not a change.
TEST_F(ColourUtilityFormTest, AdjustmentsArePreviewOnly)
{
    FormDriver& d = Open();
    // "-150" is taken as the lower bound -100, and one step down from 0 gives -1, shown " -1".
    d.Replace(C::GreenAdjust, "-150");
    d.SpinDown(C::BlueAdjust);
    EXPECT_EQ(Utility().adjustments.green, -100);
    EXPECT_EQ(Utility().adjustments.blue, -1);
    EXPECT_EQ(d.Text(C::BlueAdjust), " -1");
    // (248 + 0, 248 - 100, 230 - 1)
    EXPECT_EQ(d.SwatchColour(C::RgbAdjusted), RgbWord(248, 148, 229));
    EXPECT_EQ(d.SwatchColour(C::RawRgb), RgbWord(248, 248, 230));
    EXPECT_EQ(state.liveSettings.colorAdjustment.green, 0);

    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

// Each press of Combine All adds the current adjustments to every entry again, kept within 0 to
// 255, and selects row 0.
TEST_F(ColourUtilityFormTest, CombineAllAddsTheAdjustmentsAgainOnEveryPressClamped)
{
    const ColorEntries builtin = BuiltinEntries();
    FormDriver& d = Open();
    // Red +100 and alpha -50. Entry 0 (248, 248, 230, alpha 33) becomes red 255 after the cap and
    // alpha 0 after the floor.
    d.Replace(C::RedAdjust, "100");
    d.Replace(C::AlphaAdjust, "-50");
    d.SelectRow(C::List, 150);

    d.Click(C::CombineAll);
    EXPECT_EQ(d.SelectedRow(C::List), 0);
    EXPECT_EQ(d.Text(C::Index), "1");
    EXPECT_EQ(d.Lines(C::List)[0], "SRM =  0.10\tR = 255\tG = 248\tB = 230\tA = 0");
    EXPECT_EQ(d.SwatchColour(C::RawRgb), RgbWord(255, 248, 230));
    // After two presses every entry has red +200 capped at 255 and alpha -100 floored at 0.
    d.Click(C::CombineAll);
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Utility().working[i].red, std::min(builtin[i].red + 200, 255));
        EXPECT_EQ(Utility().working[i].alpha, std::max(builtin[i].alpha - 100, 0));
    }
    // 3 + 200 and 255 - 100.
    EXPECT_EQ(d.Lines(C::List)[399], "SRM = 40.00\tR = 203\tG = 4\tB = 3\tA = 155");

    // The single press changes the selected entry and shows its new values.
    d.SelectRow(C::List, 399);
    // On row 399, red 203 + 100 is capped at 255 and alpha 155 - 50 gives 105. Row 398 keeps 203,
    // and the live table still equals the built-in one.
    d.Click(C::CombineSingle);
    EXPECT_EQ(d.Text(C::Red), "255");
    EXPECT_EQ(d.Text(C::Alpha), "105");
    EXPECT_EQ(d.Lines(C::List)[399], "SRM = 40.00\tR = 255\tG = 4\tB = 3\tA = 105");
    EXPECT_EQ(d.SelectedRow(C::List), 399);
    EXPECT_EQ(Utility().working[398].red, 203);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, builtin));
}

// Cancel compares the working table with the table found at opening. It asks, returns -1 on No and
// keeps the form open, and on Yes puts that table back into the live one.
TEST_F(ColourUtilityFormTest, CancelAsksAfterChangesAndPutsBackTheTableAsItWas)
{
    FormDriver& d = Open();
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // Reset asks first, which is message 0, so the Cancel question is message 1.
    d.Click(C::Reset);  // no change from the built-in table
    d.Replace(C::Red, "1");
    // Something else wrote the live table meanwhile; Cancel puts back what the utility found.
    state.colorTable.entries[0].red = 77;

    prompts.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(d.Cancel(), -1);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, kCancelQuestion);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    // Escape acts as Cancel. Its Yes overwrites the 77 written to the live table with the built-in
    // values found at opening.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
}

// OK asks after a change: No returns -1 and leaves the live table alone, Yes returns 1 and copies
// the working table in. Neither writes the default colour file.
TEST_F(ColourUtilityFormTest, OkAsksAndMakesTheWorkingTableLive)
{
    FormDriver& d = Open();
    d.Replace(C::Blue, "9");
    prompts.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(d.Ok(), -1);
    EXPECT_EQ(state.colorTable.entries[0].blue, 230);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(state.colorTable.entries[0].blue, 9);
    EXPECT_FALSE(FileExists(folder.File("kt_lovrgb.ldt")));
}

TEST_F(ColourUtilityFormTest, SavedFilesLoadBackWithTheirTexts)
{
    FormDriver& d = Open();
    d.SelectRow(C::List, 42);
    d.Replace(C::Red, "1");
    // The author text carries the single byte 0xFC, which must survive the save and the load
    // unchanged.
    d.Replace(C::Author, "Brauerei M\xFCller");
    d.Replace(C::Version, "7");
    const std::string path = folder.File("mine.ldt");
    prompts.pathAnswers.push_back(path);
    d.Click(C::SaveFile);
    ASSERT_TRUE(FileExists(path));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    d.Click(C::Reset);
    EXPECT_EQ(d.Text(C::Author), "Kettrel");
    EXPECT_EQ(d.Text(C::Version), "1.0");
    EXPECT_EQ(Utility().working[42].red, BuiltinEntries()[42].red);

    prompts.pathAnswers.push_back(path);
    d.Click(C::LoadFile);
    EXPECT_EQ(d.Text(C::Author), "Brauerei M\xFCller");
    EXPECT_EQ(d.Text(C::Version), "7");
    EXPECT_EQ(Utility().working[42].red, 1);
    // The first 18 characters of row 42 (4.30 SRM) up to the red column, which now reads 1.
    EXPECT_EQ(d.Lines(C::List)[42].substr(0, 18), "SRM =  4.30\tR = 1\t");
    // A load selects row 0 again.
    EXPECT_EQ(d.SelectedRow(C::List), 0);

    // A colour strip: its path becomes the author, the version empties.
    const std::string strip = folder.File("strip.jpg");
    // A grey strip of 200: every loaded entry becomes (200, 200, 200) with alpha 255.
    ASSERT_EQ(testing::WriteGreyColourStrip(strip, 200), JpegWriteResult::Ok);
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(strip);
    d.Click(C::LoadJpg);
    EXPECT_EQ(d.Text(C::Author), strip);
    EXPECT_EQ(d.Text(C::Version), "");
    EXPECT_EQ(d.Lines(C::List)[0], "SRM =  0.10\tR = 200\tG = 200\tB = 200\tA = 255");

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(state.colorTable.entries[0].alpha, 255);
}

// Save as Default asks once and at once makes the working table live, with red 5. The file holds
// the form's author text.
TEST_F(ColourUtilityFormTest, SaveAsDefaultKeepsTheSavedTableThroughCancel)
{
    FormDriver& d = Open();
    d.Replace(C::Red, "5");
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    d.Click(C::SaveDefault);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(state.colorTable.entries[0].red, 5);

    // Saved: Cancel has nothing to ask and keeps the saved table.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(state.colorTable.entries[0].red, 5);
    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(folder.File("kt_lovrgb.ldt"), texts, read));
    EXPECT_EQ(read[0].red, 5);
    EXPECT_EQ(TextOf(texts.author), "Kettrel");
}

// The program folder points into a folder that does not exist, so the default file cannot be
// written.
TEST_F(ColourUtilityFormTest, AFailedSaveAsDefaultIsReportedAndThePreviousTableKept)
{
    state.programFolder = folder.File("gone") + "/";
    FormDriver& d = Open();
    d.Replace(C::Red, "5");
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    d.Click(C::SaveDefault);
    // Message 0 is the question and message 1 the error. The live table keeps its 248.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Error Writing Color File!");
    EXPECT_EQ(state.colorTable.entries[0].red, 248);

    // Still a change: Cancel asks, then puts back the table from before.
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(d.Cancel(), 0);
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[2].text, kCancelQuestion);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
