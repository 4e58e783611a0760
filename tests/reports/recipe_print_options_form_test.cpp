/*
 * Tests RecipePrintOptionsForm directly through FormDriver, with no window loop. The fixture
 * builds the form over its own options record, a mashable flag, a temp folder, scripted prompts
 * and live settings. Clicks write into that record at once, so the tests read `options` straight
 * after clicking. The tests cover which controls are enabled and checked after click sequences,
 * Cancel restoring the record, a scale value that matches no button, and Save as default writing a
 * byte-exact file only after a Yes answer.
 */
#include "reports/recipe_print_options_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"
#include "support/golden_file.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = RecipePrintOptionsForm::Ctrl;
using testing::FormDriver;
using testing::ScriptedPrompts;
using testing::TempFolder;

// Control groups that the tests loop over: the report sections, the mash graph and its drawing
// choices, and the four graph scale buttons.
constexpr int kSections[] = {C::StyleGuidelines, C::PreBoilSpecifics, C::FormulaSpecifics,
                             C::WaterProfile,    C::MashSchedule,     C::NotesAndAwards};
constexpr int kGraph[] = {C::MashGraph, C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes};
constexpr int kScales[] = {C::Scale125, C::Scale100, C::Scale75, C::Scale50};

class RecipePrintOptionsFormTest : public ::testing::Test {
protected:
    // emplace destroys any previous form first, so each call yields a fresh form that reads the
    // current `options` and the given mashable flag.
    RecipePrintOptionsForm& Form(bool mashable = true)
    {
        form_.emplace(options, mashable, folder.Path(), prompts, live);
        return *form_;
    }

    RecipePrintOptions options = testing::AllSectionsOn();
    LiveSettings live = testing::UsHomeSettings();
    ScriptedPrompts prompts;
    TempFolder folder;
    std::optional<RecipePrintOptionsForm> form_;
};

TEST_F(RecipePrintOptionsFormTest, EnablingRulesFollowTheOutputAndTheCompetitionChoice)
{
    // Each case applies its clicks in order on a fresh form, then checks every listed control's
    // enabled state.
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // The rules the cases pin down: HtmlThemes is disabled for the printer report; competition
    // labels disable every section but the style guidelines, plus the whole graph and scale group;
    // the form after labels re-enables water profile, mash schedule and Scale125; under HTML the
    // scale buttons stay disabled even with the graph on, while turning the graph off disables its
    // four sub-choices; text file and clipboard disable the graph and scales.
    const Case cases[] = {
        {"printer report: everything", {}, {C::StyleGuidelines, C::PreBoilSpecifics, C::FormulaSpecifics,
          C::WaterProfile, C::MashSchedule, C::NotesAndAwards, C::MashGraph, C::FineTempLines, C::Scale125,
          C::Scale50, C::CompetitionForm, C::CompetitionLabels, C::HtmlFile}, {C::HtmlThemes}},
        {"labels leave only the style guidelines", {C::CompetitionLabels}, {C::StyleGuidelines},
         {C::PreBoilSpecifics, C::FormulaSpecifics, C::WaterProfile, C::MashSchedule, C::NotesAndAwards,
          C::MashGraph, C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes, C::Scale125,
          C::Scale100, C::Scale75, C::Scale50}},
        {"form after labels", {C::CompetitionLabels, C::CompetitionForm},
         {C::StyleGuidelines, C::WaterProfile, C::MashSchedule, C::Scale125},
         {C::PreBoilSpecifics, C::FormulaSpecifics, C::NotesAndAwards, C::MashGraph, C::FineTempLines,
          C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes}},
        {"html with the mash graph off", {C::HtmlFile, C::MashGraph}, {C::MashGraph, C::StyleGuidelines},
         {C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes, C::Scale125, C::Scale50}},
        {"html, mash graph on again", {C::HtmlFile, C::MashGraph, C::MashGraph},
         {C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes}, {C::Scale100}},
        {"text file", {C::TextFile}, {C::StyleGuidelines, C::MashSchedule, C::PrintToPrinter, C::Clipboard},
         {C::MashGraph, C::FineTempLines, C::Scale125, C::Scale50}},
        {"clipboard", {C::Clipboard}, {C::NotesAndAwards, C::TextFile}, {C::MashGraph, C::InfusionSpikes, C::Scale75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's clicks changed the record through its form, so it is reset before
        // the next form reads it.
        options = testing::AllSectionsOn();
        FormDriver d(Form());
        for (const int ctrl : c.clicks)
            d.Click(ctrl);
        for (const int ctrl : c.enabled)
            EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
        for (const int ctrl : c.disabled)
            EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    }
}

TEST_F(RecipePrintOptionsFormTest, ClicksChangeTheOptionsAndTheOutputModeAtOnce)
{
    FormDriver d(Form());
    // A fresh form over all-sections-on shows the printer output and the 125 % scale as chosen.
    EXPECT_TRUE(d.Checked(C::PrintToPrinter));
    EXPECT_TRUE(d.Checked(C::Scale125));
    for (const int ctrl : kSections)
        EXPECT_TRUE(d.Checked(ctrl)) << ctrl;

    d.Click(C::NotesAndAwards);
    EXPECT_EQ(options.options[kRecipeNotesAndAwards], 0);
    EXPECT_FALSE(d.Checked(C::NotesAndAwards));
    // Scale buttons act as one group: Scale50 stores 0.25 in graphScale and clears the Scale125
    // check.
    d.Click(C::Scale50);
    EXPECT_EQ(options.graphScale, 0.25f);
    EXPECT_TRUE(d.Checked(C::Scale50));
    EXPECT_FALSE(d.Checked(C::Scale125));

    // Outputs exclude one another: choosing the clipboard after HTML clears the HTML flag in the
    // record, not only the checkmark.
    d.Click(C::HtmlFile);
    d.Click(C::Clipboard);
    EXPECT_EQ(options.options[kRecipeCopyToClipboard], 1);
    EXPECT_EQ(options.options[kRecipeExportToHtmlFile], 0);
    EXPECT_FALSE(d.Checked(C::PrintToPrinter));
    EXPECT_TRUE(d.Checked(C::Clipboard));
    // The competition form twice: back to the report, the output unchanged.
    d.Click(C::CompetitionForm);
    d.Click(C::CompetitionForm);
    EXPECT_EQ(options.options[kRecipeAsCompetitionForm], 0);
    EXPECT_EQ(options.options[kRecipeCopyToClipboard], 1);
    d.Click(C::PrintToPrinter);
    EXPECT_EQ(options.options[kRecipeCopyToClipboard], 0);
    EXPECT_TRUE(d.Checked(C::PrintToPrinter));
    // Ok reports 1, and changes made earlier in the visit, such as notes off, remain.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(options.options[kRecipeNotesAndAwards], 0);
}

TEST_F(RecipePrintOptionsFormTest, CancelKeepsTheOptionsAsTheyWereBeforeTheVisit)
{
    const RecipePrintOptions before = options;
    FormDriver d(Form());
    d.Click(C::StyleGuidelines);
    d.Click(C::TextFile);
    d.Click(C::CompetitionLabels);
    d.Click(C::Scale75);
    // Cancel returns 0 and restores the whole record, although every click above had already
    // written into it.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(EncodeRecipePrintOptions(options), EncodeRecipePrintOptions(before));
}

TEST_F(RecipePrintOptionsFormTest, AScaleOfNoButtonLeavesThemAllClearAndStays)
{
    // 0.6 equals none of the scale buttons' values.
    options.graphScale = 0.6f;
    FormDriver d(Form());
    for (const int ctrl : kScales)
        EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
    d.Click(C::StyleGuidelines);
    EXPECT_EQ(d.Ok(), 1);
    // Ok with no scale button chosen leaves the odd value in place rather than forcing one.
    EXPECT_EQ(options.graphScale, 0.6f);
}

TEST_F(RecipePrintOptionsFormTest, WithoutMashableGrainTheMashChoicesAreDisabledAndKeepTheirFlags)
{
    FormDriver d(Form(false));
    for (const int ctrl : kGraph)
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    // Disabling does not clear: the mash schedule stays checked and both mash flags stay 1 in the
    // record.
    EXPECT_TRUE(d.Checked(C::MashSchedule));
    EXPECT_EQ(options.options[kRecipeMashSchedule], 1);
    EXPECT_EQ(options.options[kRecipeMashGraph], 1);
}

TEST_F(RecipePrintOptionsFormTest, SaveAsDefaultWritesTheWholeRecordAndKeepsTheOtherWindowsBytes)
{
    // Bytes 36 to 47 hold what other windows keep in the same file.
    options.grainListView = 0x01020304;
    options.gravityLockEfficiency = 0.68f;
    options.swatchAlpha = 0x0B0A;
    FormDriver d(Form());
    d.Click(C::FormulaSpecifics);
    d.Click(C::TextFile);
    d.Click(C::Scale100);

    // Answering No writes no file at all.
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::SaveAsDefault);
    EXPECT_EQ(testing::ReadFileText(folder.File("RPSys.DAT")), "<missing>");

    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(C::SaveAsDefault);
    // Both Save as default clicks asked, so the Yes prompt is the second recorded message.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Really save these settings as the recipe formulation print defaults?");
    EXPECT_EQ(prompts.messages[1].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Question);

    // The expected file is 52 bytes: single-byte flags, then 32-bit fields from 36 to 51.
    testing::ByteLayout expected(52);
    // The section and choice flags still on after FormulaSpecifics was clicked off.
    for (const std::size_t on : {0, 6, 11, 13, 14, 16, 24, 25, 26, 27})
        expected.U8(on, 1);
    for (const std::size_t other : {1, 2, 3, 4, 5, 7, 8, 17, 18, 19, 20, 21, 22, 23, 30, 31, 32, 33, 34, 35})
        expected.U8(other, 1);  // bytes no recipe output reads, as built in
    // Set by the TextFile click.
    expected.U8(10, 1);         // the text file
    // Offsets 36 to 47 echo the values set above, and the float at 48 is the value the Scale100
    // click leaves.
    expected.I32(36, 0x01020304).F32(40, 0.68f).I32(44, 0x0B0A).F32(48, 0.75f);
    const std::string bytes = testing::ReadFileText(folder.File("RPSys.DAT"));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected.Bytes());
    // The dialog stays open.
    EXPECT_EQ(d.Ok(), 1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
