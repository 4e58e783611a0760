/*
 * Drives the recipe window's form, RecipeForm, through FormDriver over a whole ProgramState. It
 * checks what the form shows, what it recomputes after each change, and how it handles files, open
 * pages and the grain and hop lists. Each test first prepares the recipe with NewDocument or
 * FileDocument and only then calls Form, because a form shows the recipe and settings as they
 * stand when it is built. ScriptedPrompts records every message and answers from a queue.
 * FakeRecipePorts records window calls and hands back the picked malt or hop, the save and open
 * paths and the dialog edits each test queues. Results are compared mostly as the text the window
 * shows.
 */
#include "recipe/recipe_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mash/step_mash.h"
#include "base/byte_codec.h"
#include "model/colour_table.h"
#include "model/swatch_colour.h"
#include "model/current_recipe.h"
#include "model/document_files.h"
#include "base/file_io.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "shell/program_state.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/ingredient_lines.h"
#include "recipe/recipe_colour.h"
#include "recipe/recipe_files.h"
#include "recipe/recipe_recompute.h"
#include "recipe/recipe_snapshot.h"
#include "recipe/style_guideline.h"
#include "model/numeric_fields.h"
#include "model/open_page_guard.h"
#include "recipe/yeast_water_page_form.h"
#include "shell/system_settings.h"
#include "support/fake_recipe_ports.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeRecipePorts;
using testing::FormDriver;
using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;
using testing::ScriptedPrompts;
using testing::TempFolder;
using C = RecipeForm::Ctrl;

// Holds one ProgramState and the form built over it. Settings are US units throughout unless a
// test changes them before building its document and form.
class RecipeFormTest : public ::testing::Test {
protected:
    RecipeFormTest()
    {
        // System defaults are applied to the live settings first. The overrides below come after,
        // so the US units and default sizes are the ones NewRecipe and the form read.
        DefaultSystemSettings(s.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(s), true);
        s.liveSettings.usFluidUnits = 1;
        s.liveSettings.grainUnits = 1;
        s.liveSettings.hopUnits = 1;
        // With the wort not tied to the batch, a new recipe takes the 6-gallon default wort
        // separately from the 5-gallon batch.
        s.liveSettings.wortSizeEqualsBatchSize = 0;
        s.settingsBlock.defaultEfficiency = 0.75f;
        s.settingsBlock.defaultBatchSize = 5.0f;
        s.settingsBlock.defaultWortSize = 6.0f;
    }

    // As the main window's New Recipe prepares it.
    void NewDocument()
    {
        NewRecipe(s.recipe, s.recipeSnapshot, s.settingsBlock, s.liveSettings);
        s.recipe.documentOpenedFromFile = 0;
        s.recipe.filePath.clear();
        // The mash water ratio and efficiency method come from the live settings here. Opening a
        // file does not do this, and an opened recipe keeps a ratio of 0.
        s.recipe.mashWaterRatio = s.liveSettings.mashWaterPerGrain;
        s.recipe.efficiencyMethod = s.liveSettings.efficiencyMethod;
    }

    // A recipe with grains of every kind, hops and an extra, as if read from
    // a file.
    void FileDocument()
    {
        // Starts from a new recipe so the defaults are in place. It then adds 8 lb Pale Malt, 1 lb
        // Crystal 60 and 2 lb of unmashed extract, Cascade 1 oz for 60 minutes, Saaz 0.5 oz for 5
        // minutes, and one extra.
        NewDocument();
        CurrentRecipe& r = s.recipe;
        SetText(r.name, "Amber");
        r.efficiency = 0.75f;
        RecipeGrainEntry crystal = MakeGrain("Crystal 60", "US", 1.0f, 1.034f, 60.0f);
        RecipeGrainEntry extract = MakeGrain("Light DME", "US", 2.0f, 1.044f, 4.0f);
        extract.malt.type = kMaltTypeExtract;
        InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 8.0f, 1.037f, 3.0f));
        InsertGrainEntry(r, 1, crystal);
        InsertGrainEntry(r, 2, extract);
        InsertHopEntry(r, 0, MakeHop("Cascade", 1.0f, 60, 6.0f));
        InsertHopEntry(r, 1, MakeHop("Saaz", 0.5f, 5, 3.5f));
        InsertExtraEntry(r, 0, MakeExtra("Irish Moss", 4, 15, 1, 3, 1.0f));
        // Marked as read from a file, with a path in the temporary folder. Nothing is written
        // there until a test saves or calls WriteRecipeFile.
        r.documentOpenedFromFile = 1;
        r.filePath = folder.File("amber.rec");
    }

    RecipeForm& Form()
    {
        // Each call builds a new form over the same state and destroys the previous one. A second
        // FormDriver therefore sees the settings and recipe as they stand at that moment.
        form = std::make_unique<RecipeForm>(
            RecipeDocumentParts{s.recipe, s.recipeSnapshot, s.grainBillValues, s.mash, s.session.spikes,
                                s.settingsBlock, s.liveSettings, s.colorTable, s.pickDialogs,
                                s.ibuCalculatorState, s.ibuWorkFactors, s.currentStyleSetIsBjcp, s.recipeWindow},
            prompts, ports);
        return *form;
    }

    // Formats a gravity the way a gravity field does under the current settings, for comparison
    // with what the window shows.
    std::string SgText(float sg)
    {
        EditField field;
        SetFieldSg(field, sg, 4, s.liveSettings);
        return field.text;
    }

    TempFolder folder;
    // Declared before s and ports: members start in declaration order, and both of them need the
    // ProgramState to exist first.
    std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
    ProgramState& s = *owned;
    ScriptedPrompts prompts;
    FakeRecipePorts ports{s};
    // Holds the form built last, so tests can reach its notices and window state after wrapping it
    // in a FormDriver.
    std::unique_ptr<RecipeForm> form;
};

TEST_F(RecipeFormTest, NewRecipeShowsNoGravityOrColourAndZeroTotals)
{
    NewDocument();
    FormDriver d(Form());
    // A recipe without grains shows empty gravity and colour fields, while the weight totals show
    // zero.
    EXPECT_EQ(d.Text(C::OriginalGravity), "");
    EXPECT_EQ(d.Text(C::Plato), "");
    EXPECT_EQ(d.Text(C::Colour), "");
    EXPECT_EQ(d.Text(C::GrainWeight), "0.00");
    EXPECT_EQ(d.Text(C::HopWeight), "0.000");
    EXPECT_EQ(d.Text(C::BatchSize), "5.0");
    EXPECT_EQ(d.Text(C::WortSize), "6.0");
    EXPECT_EQ(d.Text(C::BoilTime), "60");
    // The batch size, wort size and efficiency come from the fixture's defaults through NewRecipe.
    EXPECT_EQ(d.Text(C::Efficiency), "75");
    EXPECT_EQ(s.recipe.efficiency, 0.75f);
    EXPECT_TRUE(d.Checked(C::AllGrain));
    EXPECT_TRUE(d.Lines(C::GrainList).empty());
    // The form loads the water usage once, as it opens.
    EXPECT_EQ(ports.waterUsageLoads, 1);
    // The new recipe counts as unchanged: closing asks nothing.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecipeFormTest, EveryCommandOfTheWindowIsAvailable)
{
    FileDocument();
    FormDriver d(Form());
    // Every button of the window, checked both against RecipeCommandAvailable and against its
    // enabled state on the opened recipe.
    for (const int ctrl : {C::New, C::Open, C::Save, C::SaveAs, C::Exit, C::PickStyle, C::GrainNew, C::GrainDelete,
                           C::GrainEdit, C::GrainMore, C::GrainLess, C::GrainPercent, C::HopNew, C::HopDelete,
                           C::HopEdit, C::HopMore, C::HopLess, C::HopMoreBoil, C::HopLessBoil, C::HopLoss,
                           C::YeastAndWater, C::ExtrasAndNotes, C::MashSchedule, C::PreBoil, C::SwatchButton,
                           C::Print}) {
        EXPECT_TRUE(RecipeCommandAvailable(ctrl)) << ctrl;
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    }
    // Print / Export hands over to the outputs; the form prints nothing itself.
    d.Click(C::Print);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"print or export"});
    EXPECT_EQ(d.PrintRequests(), 0);
}

TEST_F(RecipeFormTest, MashScheduleOpensTheStepMashEditorOfAStepMashRecipe)
{
    FileDocument();
    // Set before the form is built, so Mash Schedule opens the step editor.
    s.recipe.useStepMash = 1;
    FormDriver d(Form());
    EXPECT_TRUE(d.Enabled(C::MashSchedule));
    d.Click(C::MashSchedule);
    EXPECT_TRUE(form->WindowState().mashPageOpen);
    // A second request goes to the same window, which brings itself forward.
    d.Click(C::MashSchedule);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open step mash", "show mash"}));
    // The step editor's dough-in water as it is when the editor closes with OK.
    s.recipe.mash.doughInWater = 14.0f;
    // The step editor confirms on every close.
    form->MashPageNotice(kMashPageOkNotice, true);
    EXPECT_FALSE(form->WindowState().mashPageOpen);
    // The editor's dough-in water is the recipe's.
    EXPECT_FLOAT_EQ(s.recipe.simpleMash.doughInWater, 14.0f);
}

// While a page that edits the recipe in place is open, the recipe holds what
// the page has not taken yet: New, Open, Save and Save As wait and say which
// page to close; no file is written and no dialog shown. The colour swatch,
// which only shows, holds nothing back.
TEST_F(RecipeFormTest, FileCommandsWaitWhileAPageThatEditsTheRecipeIsOpen)
{
    FileDocument();
    FormDriver d(Form());
    // Saved once first so there is a file to compare against. The extra amount then changes, so
    // any later save would change the bytes.
    d.Click(C::Save);
    const std::vector<uint8_t> saved = ReadWholeFile(s.recipe.filePath).value();
    s.recipe.extras[0].amount = 2.0f;
    // One row per page: its button, whether the recipe uses the step mash (which picks the mash
    // page kind), and how that page reports its closing.
    const struct {
        int button;
        bool step;
        std::function<void()> close;
    } pages[] = {
        {C::YeastAndWater, false, [this] { form->PageNotice(kYeastWaterPageClosedNotice); }},
        {C::ExtrasAndNotes, false, [this] { form->PageNotice(kExtrasPageClosedNotice); }},
        {C::MashSchedule, false, [this] { form->MashPageNotice(kMashPageClosedNotice, false); }},
        {C::MashSchedule, true, [this] { form->MashPageNotice(kMashPageOkNotice, true); }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.button);
        s.recipe.useStepMash = page.step ? 1 : 0;
        d.Click(page.button);
        // The caption of the open editing page is what the refusal text names.
        const char* caption = form->OpenEditingPage();
        ASSERT_NE(caption, nullptr);
        // Each file command is refused with exactly one message, and the message names that page.
        for (const int command : {C::New, C::Open, C::Save, C::SaveAs}) {
            prompts.messages.clear();
            d.Click(command);
            ASSERT_EQ(prompts.messages.size(), 1u) << command;
            EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(caption));
        }
        // No save, New or Open got through: the file bytes and the recipe name are as before.
        EXPECT_EQ(ReadWholeFile(s.recipe.filePath).value(), saved);
        EXPECT_EQ(TextOf(s.recipe.name), "Amber");
        page.close();
        // After its closing notice, no page holds the recipe any more.
        EXPECT_EQ(form->OpenEditingPage(), nullptr);
    }

    // With only the swatch open, Save goes ahead and writes the changed extra amount.
    d.Click(C::SwatchButton);
    prompts.messages.clear();
    d.Click(C::Save);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_NE(ReadWholeFile(s.recipe.filePath).value(), saved);
}

TEST_F(RecipeFormTest, PercentShowsTheSelectedGrainsContribution)
{
    FileDocument();
    ASSERT_GT(s.recipe.grainCount, 1);
    FormDriver d(Form());
    // The first grain row is selected when the window opens, so the detail asked for is that of
    // entry 0.
    d.Click(C::GrainPercent);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"grain detail 0"});
}

TEST_F(RecipeFormTest, PagesOpenOnceAndClosingWaitsForThem)
{
    FileDocument();
    RecipeForm& f = Form();
    FormDriver d(f);
    // A typed name the recipe has not taken yet. Opening the extras page takes it.
    d.Replace(C::Name, "Amber Two");
    d.Click(C::ExtrasAndNotes);
    // The page shows the name: it is taken first.
    EXPECT_EQ(TextOf(s.recipe.name), "Amber Two");
    // A second click only brings the open extras page forward. The OK and closed notices then free
    // it, so the next click opens it anew.
    d.Click(C::ExtrasAndNotes);
    d.Click(C::YeastAndWater);
    f.PageNotice(kExtrasPageOkNotice);
    f.PageNotice(kExtrasPageClosedNotice);
    d.Click(C::ExtrasAndNotes);
    d.Click(C::PreBoil);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open extras", "show extras", "open yeast and water",
                                                           "open extras", "pre-boil"}));
    EXPECT_TRUE(f.WindowState().extrasPageOpen);
    EXPECT_TRUE(f.WindowState().yeastWaterPageOpen);

    // Closing them as Cancel would drop what they hold: closing waits,
    // naming the first and bringing it forward.
    ports.windowCalls.clear();
    // -1 means the window stays. The yeast and water page is shown and named ahead of the extras
    // page.
    EXPECT_EQ(d.Escape(), -1);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"show yeast and water"});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(YeastWaterPageForm::kRecipeCaption));

    // Once they are closed, closing closes the swatch, then asks; Cancel
    // keeps the window.
    f.PageNotice(kYeastWaterPageClosedNotice);
    f.PageNotice(kExtrasPageClosedNotice);
    ports.windowCalls.clear();
    prompts.messages.clear();
    prompts.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_EQ(d.Escape(), -1);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"close all"});
    ASSERT_EQ(prompts.messages.size(), 1u);
}

TEST_F(RecipeFormTest, TheSwatchWindowFollowsTheRecipeColour)
{
    FileDocument();
    RecipeForm& f = Form();
    FormDriver d(f);
    // The opened recipe has coloured grain, so its colour is positive and the swatch has something
    // to show.
    const float colour = f.WindowState().recipeColourSrm;
    ASSERT_GT(colour, 0.0f);
    d.Click(C::SwatchButton);
    d.Click(C::SwatchButton);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open swatch", "show swatch"}));
    ASSERT_EQ(ports.swatchColours.size(), 1u);
    // The swatch is painted once, when it opens, with the window's colour. Showing it again paints
    // nothing.
    EXPECT_EQ(ports.swatchColours[0].first, colour);

    // A batch size change repaints the swatch window with the new colour.
    d.Replace(C::BatchSize, "10");
    d.Leave(C::BatchSize);
    ASSERT_GE(ports.swatchColours.size(), 2u);
    EXPECT_EQ(ports.swatchColours.back().first, f.WindowState().recipeColourSrm);
    // Ten gallons dilute the same grain, so the colour falls. After a batch change, the second
    // value of the repaint is false.
    EXPECT_LT(ports.swatchColours.back().first, colour);
    EXPECT_FALSE(ports.swatchColours.back().second);

    // New keeps the swatch open and refreshes it from the settings.
    ports.swatchColours.clear();
    ports.windowCalls.clear();
    // No answers the question about saving the changed batch size, so New goes ahead.
    prompts.messageAnswers.push_back(MessageAnswer::No);
    d.Click(C::New);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"close pages"});
    ASSERT_FALSE(ports.swatchColours.empty());
    // The swatch is refreshed at once, and this time the second value is true.
    EXPECT_TRUE(ports.swatchColours.front().second);

    // Once closed it is made anew.
    f.ColourSwatchClosed();
    ports.windowCalls.clear();
    d.Click(C::SwatchButton);
    EXPECT_EQ(ports.windowCalls, std::vector<std::string>{"open swatch"});
}

TEST_F(RecipeFormTest, OpenedRecipeShowsItsListsAndResults)
{
    FileDocument();
    // Written and read back, so the lists come from the file format rather than from the entries
    // built in memory.
    ASSERT_TRUE(WriteRecipeFile(s.recipe.filePath, s.recipe, prompts));
    // Read back as the main window does.
    NewDocument();
    ASSERT_EQ(ReadRecipeFile(folder.File("amber.rec"), s.recipe), DocumentRead::Read);
    s.recipe.documentOpenedFromFile = 1;
    FormDriver d(Form());

    EXPECT_EQ(d.Lines(C::GrainList).size(), 3u);
    EXPECT_EQ(d.Lines(C::HopList).size(), 2u);
    // Each line starts with the name and the origin, separated by tabs.
    EXPECT_EQ(d.Lines(C::GrainList)[0].rfind("Pale Malt\tUK\t", 0), 0u);
    EXPECT_EQ(d.Lines(C::HopList)[1].rfind("Saaz\t", 0), 0u);
    EXPECT_EQ(d.SelectedRow(C::GrainList), 0);
    EXPECT_EQ(d.SelectedRow(C::HopList), 0);
    // Gravity points in the 5-gallon batch: the mashed grains at 75 %, the
    // extract whole:
    //   (37 x 8 x 0.75 + 34 x 1 x 0.75 + 44 x 2) / 5 = (222 + 25.5 + 88) / 5 = 67.1
    EXPECT_EQ(d.Text(C::OriginalGravity), "1.067");
    // 135.997 x 1.0671^3 - 630.272 x 1.0671^2 + 1111.14 x 1.0671 - 616.868 = 16.39
    EXPECT_EQ(d.Text(C::Plato), "16.4");
    // Rager: 6 gallons boiled for 5: boil gravity 1 + 67.1 x 5/6 / 1000 = 1.05592,
    // adjustment (1.05592 - 1.05) / 0.2 = 0.02958.
    //   Cascade, 60 min (30 %): 0.30 x 1.0 oz x 0.06 x 7462 / (5 x 1.02958) = 26.09
    //   Saaz, 5 min (5 %):      0.05 x 0.5 oz x 0.035 x 7462 / (5 x 1.02958) = 1.27
    EXPECT_EQ(d.Text(C::TotalIbu), "27.4");
    // Morey: MCU (3 x 8 + 60 x 1 + 4 x 2) / 5 = 18.4; 1.4922 x 18.4^0.6859 = 11.00
    EXPECT_EQ(d.Text(C::Colour), "11.0");
    // Grain total 8 + 1 + 2 = 11.00 lb. Hop total 1 + 0.5 = 1.500 oz.
    EXPECT_EQ(d.Text(C::GrainWeight), "11.00");
    EXPECT_EQ(d.Text(C::HopWeight), "1.500");
    EXPECT_EQ(d.Text(C::Name), "Amber");
    // Nothing changed yet.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecipeFormTest, EfficiencyIsTakenWithinFiveToHundredPercent)
{
    FileDocument();
    FormDriver d(Form());
    const std::string og = d.Text(C::OriginalGravity);
    // Each keystroke that gives a value in range is taken at once: "8" gives 8 %, and typing "5"
    // after it makes "85", so 85 %.
    d.Replace(C::Efficiency, "8");
    EXPECT_EQ(s.recipe.efficiency, 0.08f);
    d.Type(C::Efficiency, "5");
    EXPECT_EQ(s.recipe.efficiency, 0.85f);
    // Gravity texts of one format compare in order, so a higher efficiency shows as a greater
    // string.
    EXPECT_GT(d.Text(C::OriginalGravity), og);
    d.Leave(C::Efficiency);

    // 3 % is below the 5 % floor. The recipe keeps 85 %, and leaving the field puts its text back
    // to 85.
    d.Replace(C::Efficiency, "3");
    EXPECT_EQ(s.recipe.efficiency, 0.85f);
    d.Leave(C::Efficiency);
    EXPECT_EQ(s.recipe.efficiency, 0.85f);
    EXPECT_EQ(d.Text(C::Efficiency), "85");

    // At the 5 % floor a step down changes nothing, and a step up moves by one percent.
    s.recipe.efficiency = 0.05f;
    FormDriver again(Form());
    again.SpinDown(C::Efficiency);
    EXPECT_EQ(s.recipe.efficiency, 0.05f);
    EXPECT_EQ(again.Text(C::Efficiency), "5");
    again.SpinUp(C::Efficiency);
    EXPECT_EQ(s.recipe.efficiency, 0.06f);
}

TEST_F(RecipeFormTest, LitresShowAndStepTheSizeInLitres)
{
    s.liveSettings.usFluidUnits = 0;
    NewDocument();
    FormDriver d(Form());
    // 5 gallons show as 18.9 litres. One arrow step adds 0.5 L to reach 19.4, which is stored back
    // in gallons.
    EXPECT_EQ(d.Text(C::BatchSizeLabel), "Batch Size (L)");
    EXPECT_EQ(d.Text(C::BatchSize), "18.9");
    d.SpinUp(C::BatchSize);
    EXPECT_EQ(d.Text(C::BatchSize), "19.4");
    EXPECT_EQ(s.recipe.batchSize, DisplayToGallons(19.4f, s.liveSettings));
    EXPECT_FLOAT_EQ(s.recipe.batchSize, 19.4f * 0.264178125f);
}

TEST_F(RecipeFormTest, BatchSizeStepsStopAtOneDisplayUnit)
{
    NewDocument();
    // Spinning down from 1.2 stops at 1.0 rather than going below one display unit.
    s.recipe.batchSize = 1.2f;
    FormDriver d(Form());
    d.SpinDown(C::BatchSize);
    EXPECT_EQ(s.recipe.batchSize, 1.0f);
    EXPECT_EQ(d.Text(C::BatchSize), "1.0");
}

TEST_F(RecipeFormTest, BoilTimeStepsDownToZeroAndStaysThere)
{
    NewDocument();
    s.recipe.boilMinutes = 5;
    FormDriver d(Form());
    // From 5 minutes one step down reaches 0, and further steps keep 0.
    d.SpinDown(C::BoilTime);
    EXPECT_EQ(s.recipe.boilMinutes, 0);
    EXPECT_EQ(d.Text(C::BoilTime), "0");
    d.SpinDown(C::BoilTime);
    EXPECT_EQ(s.recipe.boilMinutes, 0);
    // A typed 3 is not taken, even on leaving the field, while a typed 90 is taken as it is typed.
    d.Replace(C::BoilTime, "3");
    d.Leave(C::BoilTime);
    EXPECT_EQ(s.recipe.boilMinutes, 0);
    d.Replace(C::BoilTime, "90");
    EXPECT_EQ(s.recipe.boilMinutes, 90);
}

TEST_F(RecipeFormTest, ExtractEmptiesTheEfficiencyAndAllGrainShowsItAgain)
{
    FileDocument();
    FormDriver d(Form());
    EXPECT_TRUE(HasMashableGrain(s.recipe, s.recipe.grainCount));
    // Switching to extract empties and disables the efficiency and disables the gravity lock and
    // the mash schedule. No grain counts as mashable any more.
    d.Click(C::Extract);
    EXPECT_EQ(s.recipe.recipeType, kRecipeExtract);
    EXPECT_EQ(d.Text(C::Efficiency), "");
    EXPECT_FALSE(d.Enabled(C::Efficiency));
    EXPECT_FALSE(d.Enabled(C::GravityLock));
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    EXPECT_FALSE(HasMashableGrain(s.recipe, s.recipe.grainCount));
    EXPECT_TRUE(d.Checked(C::Extract));
    EXPECT_FALSE(d.Checked(C::AllGrain));
    // The stored efficiency stays 0.75, which is why switching back to all-grain shows 75 again.
    EXPECT_EQ(s.recipe.efficiency, 0.75f);

    d.Click(C::AllGrain);
    EXPECT_EQ(d.Text(C::Efficiency), "75");
    EXPECT_TRUE(d.Enabled(C::Efficiency));
    EXPECT_TRUE(d.Checked(C::AllGrain));
    EXPECT_FALSE(d.Checked(C::Extract));
}

TEST_F(RecipeFormTest, MashableGrainNeedsAGrainWithWeight)
{
    NewDocument();
    CurrentRecipe& r = s.recipe;
    // A grain with weight 0 does not count as mashable.
    InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 0.0f));
    EXPECT_FALSE(HasMashableGrain(r, r.grainCount));
    r.grains[0].weight = 1.0f;
    EXPECT_TRUE(HasMashableGrain(r, r.grainCount));
    // A grain of type Other does not count either, even with mustMash set.
    r.grains[0].malt.type = kMaltTypeOther;
    r.grains[0].malt.mustMash = 1;
    EXPECT_FALSE(HasMashableGrain(r, r.grainCount));
}

TEST_F(RecipeFormTest, PickedStyleShowsItsGuidelinesAndSetsTheTargetBitterness)
{
    NewDocument();
    FormDriver d(Form());
    StyleRecord style;
    SetText(style.styleName, "American Pale Ale");
    style.type = 0;
    style.ibuMin = 20.0f;
    style.ibuMax = 35.0f;
    style.ogMin = 1.045f;
    ports.style = style;
    ports.styleSetIsBjcp = 1;
    d.Click(C::PickStyle);
    // The target bitterness comes from the style's range: (20 + 35) / 2 = 27.5, which lands as 27.
    EXPECT_EQ(s.recipe.targetIbu, 27);
    EXPECT_EQ(d.Text(kStyleNameId), "American Pale Ale");
    EXPECT_EQ(d.Text(kStyleIbuMinId), "20");
    EXPECT_EQ(d.Text(kStyleGuideSetId), "BJCP");
    EXPECT_EQ(StyleSetFlag(s.recipe.style), 1);
    EXPECT_TRUE(d.Checked(kStyleAleRadioId));
    // The type buttons only show the style.
    d.Click(kStyleLagerRadioId);
    EXPECT_TRUE(d.Checked(kStyleAleRadioId));
    EXPECT_FALSE(d.Checked(kStyleLagerRadioId));

    // A cancelled pick leaves the style and its target as they were.
    ports.style.reset();
    d.Click(C::PickStyle);
    EXPECT_EQ(s.recipe.targetIbu, 27);
}

TEST_F(RecipeFormTest, GravityLockKeepsTheGravityAndRefitsTheMashedGrains)
{
    FileDocument();
    FormDriver d(Form());
    // A copy of the whole recipe from before the lock, used to compare each grain's weight.
    const CurrentRecipe before = s.recipe;
    const std::string og = d.Text(C::OriginalGravity);
    const std::string colour = d.Text(C::Colour);
    d.Click(C::GravityLock);
    EXPECT_TRUE(d.Checked(C::GravityLock));
    // With the lock on, a lower efficiency raises the mashed grains' weights so that the gravity
    // holds. The colour field keeps its text.
    d.Paste(C::Efficiency, "70");
    EXPECT_EQ(s.recipe.efficiency, 0.70f);
    EXPECT_GT(s.recipe.grains[0].weight, before.grains[0].weight);
    EXPECT_GT(s.recipe.grains[1].weight, before.grains[1].weight);
    EXPECT_EQ(s.recipe.grains[2].weight, before.grains[2].weight);  // the extract is not mashed
    EXPECT_EQ(d.Text(C::OriginalGravity), og);
    EXPECT_EQ(d.Text(C::Colour), colour);
    // The grain total changes because the mashed weights grew.
    EXPECT_NE(d.Text(C::GrainWeight), "11.00");

    // Without the lock the weights stay and the gravity falls.
    d.Click(C::GravityLock);
    const float pale = s.recipe.grains[0].weight;
    d.Paste(C::Efficiency, "60");
    EXPECT_EQ(s.recipe.grains[0].weight, pale);
    EXPECT_LT(d.Text(C::OriginalGravity), og);
}

TEST_F(RecipeFormTest, LockToBatchSizeScalesEveryAmount)
{
    FileDocument();
    FormDriver d(Form());
    const CurrentRecipe before = s.recipe;
    const std::string og = d.Text(C::OriginalGravity);
    // The lock scales every amount by the new batch over the old one: 10 / 5 = 2.
    d.Click(C::LockToBatchSize);
    EXPECT_TRUE(d.Checked(C::LockToBatchSize));
    d.Paste(C::BatchSize, "10");
    EXPECT_EQ(s.recipe.batchSize, 10.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.recipe.grains[i].weight, before.grains[i].weight * 2.0f) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(s.recipe.hops[i].amount, before.hops[i].amount * 2.0f) << i;
    // The extra goes from 1.0 to 2.0 and the wort from 6 to 12 gallons. The gravity stays, because
    // all the grain doubles with the batch.
    EXPECT_EQ(s.recipe.extras[0].amount, 2.0f);
    EXPECT_EQ(s.recipe.wortSize, 12.0f);
    EXPECT_EQ(d.Text(C::WortSize), "12.0");
    EXPECT_EQ(d.Text(C::OriginalGravity), og);
    EXPECT_EQ(d.Text(C::GrainWeight), "22.00");
    EXPECT_EQ(d.Text(C::HopWeight), "3.000");

    // Without the lock a new size changes no amount.
    d.Click(C::LockToBatchSize);
    d.Paste(C::BatchSize, "5");
    // Unlocked and back to 5 gallons: the pale malt stays at 8 × 2 = 16 lb, so the gravity rises.
    EXPECT_EQ(s.recipe.grains[0].weight, 16.0f);
    EXPECT_GT(d.Text(C::OriginalGravity), og);
}

// What each kind of change brings about after it, on a strong recipe boiled
// concentrated, so that the boil gravity reaches the bitterness:
//   Pale Malt 10 lb (potential 1.036, 3 L), Light DME 1 lb (1.044, 4 L, not
//   mashed), Magnum 1 oz at 10 % for 60 min; 5 gallons from a 4-gallon boil,
//   75 %, 1.5 quarts of mash water per pound. Mosher's colour keeps the
//   arithmetic linear.
// As it opens:
//   gravity (36 x 10 x 0.75 + 44 x 1) / 5 = 314 / 5 = 62.8 points;
//   Rager: boil gravity 1 + 62.8 x 5/4 / 1000 = 1.0785, adjustment
//   (1.0785 - 1.05) / 0.2 = 0.1425, 0.30 x 1 x 0.10 x 7462 / (5 x 1.1425) = 39.19;
//   MCU (3 x 10 + 4 x 1) / 5 = 6.8, colour 0.3 x 6.8 + 4.7 = 6.74;
//   mash water 10 lb x 1.5 = 15 quarts.
TEST_F(RecipeFormTest, EachChangeRecomputesWhatFollowsFromIt)
{
    // One change, the action that makes it on a fresh form, and the figures expected after it.
    // mashPageTold says whether the open mash page must be told to recalculate.
    struct Row {
        const char* change;
        std::function<void(FormDriver&)> act;
        const char* og;
        const char* ibu;
        const char* colour;
        const char* grain;
        float mashQuarts;
        bool mashPageTold;
    };
    const Row rows[] = {
        // (36 x 10 x 0.6 + 44) / 5 = 52.0 points; boil 1 + 52 x 1.25 / 1000 = 1.065,
        // adjustment 0.075: 223.86 / (5 x 1.075) = 41.65. The colour is not
        // recomputed, and the mashed grain did not change.
        {"efficiency 75 -> 60", [](FormDriver& d) { d.Paste(C::Efficiency, "60"); }, "1.052", "41.6", "6.7",
         "11.00", 15.0f, false},
        // Boiled unconcentrated: boil gravity 1.0628, adjustment 0.064:
        // 223.86 / (5 x 1.064) = 42.08.
        {"wort 4 -> 5", [](FormDriver& d) { d.Paste(C::WortSize, "5"); }, "1.063", "42.1", "6.7", "11.00", 15.0f,
         true},
        // 314 / 6 = 52.33 points; boil 1 + 52.33 x 6/4 / 1000 = 1.0785 as before:
        // 223.86 / (6 x 1.1425) = 32.66; MCU 34 / 6 = 5.667, 0.3 x 5.667 + 4.7 = 6.40.
        {"batch 5 -> 6", [](FormDriver& d) { d.Paste(C::BatchSize, "6"); }, "1.052", "32.7", "6.4", "11.00", 15.0f,
         true},
        // Every amount doubles, the wort too (8 gallons): gravity, bitterness
        // and colour stay; 20 lb mashed x 1.5 = 30 quarts.
        {"locked batch 5 -> 10",
         [](FormDriver& d) {
             d.Click(C::LockToBatchSize);
             d.Paste(C::BatchSize, "10");
         },
         "1.063", "39.2", "6.7", "22.00", 30.0f, true},
        // Pale Malt 10 -> 11 lb: (36 x 11 x 0.75 + 44) / 5 = 68.2 points; boil
        // 1 + 68.2 x 1.25 / 1000 = 1.08525, adjustment 0.17625:
        // 223.86 / (5 x 1.17625) = 38.06; MCU 37 / 5 = 7.4, colour 6.92;
        // 11 lb x 1.5 = 16.5 quarts.
        {"pale malt +1 lb",
         [](FormDriver& d) {
             d.SelectRow(C::GrainList, 0);
             d.Click(C::GrainMore);
         },
         "1.068", "38.1", "6.9", "12.00", 16.5f, true},
        // The pale malt is refitted to keep the gravity: 10 x 0.75 / 0.6 = 12.5 lb;
        // 12.5 x 1.5 = 18.75 quarts. The colour keeps its old figure.
        {"gravity lock, efficiency 75 -> 60",
         [](FormDriver& d) {
             d.Click(C::GravityLock);
             d.Paste(C::Efficiency, "60");
         },
         "1.063", "39.2", "6.7", "13.50", 18.75f, true},
        // Then the wort size brings the colour up to the refitted grain:
        // MCU (3 x 12.5 + 4) / 5 = 8.3, 0.3 x 8.3 + 4.7 = 7.19; bitterness 42.08 as above.
        {"gravity lock, efficiency 75 -> 60, wort 4 -> 5",
         [](FormDriver& d) {
             d.Click(C::GravityLock);
             d.Paste(C::Efficiency, "60");
             d.Paste(C::WortSize, "5");
         },
         "1.063", "42.1", "7.2", "13.50", 18.75f, true},
    };
    s.liveSettings.colourFormula = kColourFormulaMosher;
    // Grain steps of 1 lb, which the pale-malt row relies on.
    s.liveSettings.grainIncrement = 1.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        // Each row starts from a new document and a new form, so no row carries state into the
        // next.
        NewDocument();
        CurrentRecipe& r = s.recipe;
        r.batchSize = 5.0f;
        r.wortSize = 4.0f;
        r.efficiency = 0.75f;
        r.mashWaterRatio = 1.5f;
        r.simpleMash.doughInWater = 15.0f;
        RecipeGrainEntry extract = MakeGrain("Light DME", "US", 1.0f, 1.044f, 4.0f);
        extract.malt.type = kMaltTypeExtract;
        InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 10.0f, 1.036f, 3.0f));
        InsertGrainEntry(r, 1, extract);
        InsertHopEntry(r, 0, MakeHop("Magnum", 1.0f, 60, 10.0f));
        r.documentOpenedFromFile = 1;
        FormDriver d(Form());
        ASSERT_EQ(d.Text(C::OriginalGravity), "1.063");
        ASSERT_EQ(d.Text(C::TotalIbu), "39.2");
        ASSERT_EQ(d.Text(C::Colour), "6.7");
        // The mash water starts at 10 lb × 1.5 = 15 quarts.
        ASSERT_FLOAT_EQ(r.mash.doughInWater, 15.0f);
        d.Click(C::MashSchedule);
        // The mash page is opened before the count is read, so the count is compared against after
        // the row's action alone.
        const int told = ports.mashRecalculations;

        row.act(d);
        EXPECT_EQ(d.Text(C::OriginalGravity), row.og);
        EXPECT_EQ(d.Text(C::TotalIbu), row.ibu);
        EXPECT_EQ(d.Text(C::Colour), row.colour);
        EXPECT_EQ(d.Text(C::GrainWeight), row.grain);
        EXPECT_FLOAT_EQ(r.mash.doughInWater, row.mashQuarts);
        EXPECT_EQ(ports.mashRecalculations > told, row.mashPageTold);
    }
}

TEST_F(RecipeFormTest, ScalingWithWortTiedToBatchLeavesTheWortAlone)
{
    s.liveSettings.wortSizeEqualsBatchSize = 1;
    FileDocument();
    CurrentRecipe& r = s.recipe;
    r.wortSize = 10.0f;
    // With the wort tied to the batch, scaling from 5 to 10 gallons doubles the grain from 8 to 16
    // lb and leaves the wort as set.
    ASSERT_TRUE(ScaleRecipeToBatchSize(r, 5.0f, 10.0f, s.liveSettings));
    EXPECT_EQ(r.wortSize, 10.0f);
    EXPECT_EQ(r.grains[0].weight, 16.0f);
    // An old batch size of 0 is refused with false, and no amount changes.
    EXPECT_FALSE(ScaleRecipeToBatchSize(r, 0.0f, 10.0f, s.liveSettings));
    EXPECT_EQ(r.grains[0].weight, 16.0f);
}

TEST_F(RecipeFormTest, ColumnButtonsSortTheListsAndKeepTheSelectedRow)
{
    FileDocument();
    FormDriver d(Form());
    d.SelectRow(C::GrainList, 1);
    // Sorting by name puts Crystal 60 first and Pale Malt last, and the selection stays on row 1.
    d.Click(C::MaltNameColumn);
    EXPECT_EQ(d.Lines(C::GrainList)[0].rfind("Crystal 60\t", 0), 0u);
    EXPECT_EQ(d.Lines(C::GrainList)[2].rfind("Pale Malt\t", 0), 0u);
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
    // A second click on the same column puts Pale Malt first again.
    d.Click(C::MaltNameColumn);
    EXPECT_EQ(d.Lines(C::GrainList)[0].rfind("Pale Malt\t", 0), 0u);
    // The amount column sorts the hop list: Cascade (1 oz) comes first, and after a second click
    // Saaz (0.5 oz) comes first.
    d.Click(C::AmountColumn);
    EXPECT_EQ(d.Lines(C::HopList)[0].rfind("Cascade\t", 0), 0u);
    d.Click(C::AmountColumn);
    EXPECT_EQ(d.Lines(C::HopList)[0].rfind("Saaz\t", 0), 0u);
}

TEST_F(RecipeFormTest, ListViewsSwitchTheHeadingsAndLines)
{
    // With showHbu set, the HBU view button appears, labelled HBU here.
    s.liveSettings.showHbu = 1;
    s.liveSettings.hbuNotMbu = 1;
    FileDocument();
    FormDriver d(Form());
    EXPECT_TRUE(d.Shown(C::HbuView));
    EXPECT_EQ(d.Text(C::HbuView), "HBU");
    EXPECT_EQ(d.Text(C::IbuColumn), "IBU");
    d.Click(C::HbuView);
    EXPECT_EQ(s.recipeWindow.hopBitternessView, kHopBitternessHbuView);
    EXPECT_EQ(d.Text(C::IbuColumn), "HBU");
    // In the HBU view, Cascade's line shows 1 oz × 6.0 alpha = 6.0.
    EXPECT_NE(d.Lines(C::HopList)[0].find("\t 6.0\t"), std::string::npos);
    d.Click(C::IbuView);
    EXPECT_EQ(d.Text(C::IbuColumn), "IBU");

    const std::vector<std::string> potential = d.Lines(C::GrainList);
    d.Click(C::ExtractView);
    EXPECT_EQ(s.recipeWindow.grainListView, kGrainListExtractView);
    EXPECT_TRUE(d.Checked(C::ExtractView));
    // The extract view lists other figures under a heading given by GrainValueHeading.
    EXPECT_NE(d.Lines(C::GrainList), potential);
    EXPECT_EQ(d.Text(C::GravityColumn), GrainValueHeading(kGrainListExtractView, s.liveSettings));

    // A form built with showHbu 0 hides the HBU view button and disables the IBU one.
    s.liveSettings.showHbu = 0;
    FormDriver hidden(Form());
    EXPECT_FALSE(hidden.Shown(C::HbuView));
    EXPECT_FALSE(hidden.Enabled(C::IbuView));
}

TEST_F(RecipeFormTest, UnitLabelsFollowTheSettings)
{
    s.liveSettings.usFluidUnits = 0;
    s.liveSettings.professionalMode = 1;
    s.liveSettings.grainUnits = 0;
    s.liveSettings.hopUnits = 0;
    s.liveSettings.colourUnit = 1;
    NewDocument();
    FormDriver d(Form());
    // Litres with professional mode give hectolitres, grain and hop units 0 give kilograms, and
    // colour unit 1 gives EBC.
    EXPECT_EQ(d.Text(C::WortSizeLabel), "Wort Size (hL)");
    EXPECT_EQ(d.Text(C::WeightColumn), "kg");
    EXPECT_EQ(d.Text(C::GrainWeightLabel), "kg");
    EXPECT_EQ(d.Text(C::HopMore), "+kg");
    EXPECT_EQ(d.Text(C::ColourColumn), "Color EBC");
    EXPECT_EQ(d.Text(C::ColourUnitLabel), "(EBC)");
}

// The file's name holds 84 characters, the window's field takes 79 typed:
// a longer name read from a file stands whole until the brewer changes it,
// so opening and closing the recipe is no change and saving keeps the name.
TEST_F(RecipeFormTest, ALongNameFromTheFileIsNoChangeAndIsSavedWhole)
{
    // 79 fits the typed field. 80 and 84 exceed it and must still come through open, Save and
    // reopening whole.
    for (const std::size_t length : {79u, 80u, 84u}) {
        SCOPED_TRACE(length);
        // Ten fixed characters follow length − 10 copies of M, so the name is exactly length
        // characters long.
        const std::string name = std::string(length - 10, 'M') + " Amber Ale";
        FileDocument();
        SetText(s.recipe.name, name);
        ASSERT_TRUE(WriteRecipeFile(s.recipe.filePath, s.recipe, prompts));
        NewDocument();
        ASSERT_EQ(ReadRecipeFile(folder.File("amber.rec"), s.recipe), DocumentRead::Read);
        s.recipe.documentOpenedFromFile = 1;
        s.recipe.filePath = folder.File("amber.rec");
        {
            FormDriver d(Form());
            EXPECT_EQ(d.Text(C::Name), name);
            d.Click(C::Save);
            // Saving and then closing asks nothing, and the name written is the whole one that was
            // read.
            EXPECT_EQ(d.Escape(), 0);
        }
        EXPECT_TRUE(prompts.messages.empty());
        NewDocument();
        ASSERT_EQ(ReadRecipeFile(folder.File("amber.rec"), s.recipe), DocumentRead::Read);
        EXPECT_EQ(TextOf(s.recipe.name), name);
    }
    // A name the brewer types is still cut to what the field takes.
    FileDocument();
    FormDriver d(Form());
    d.Replace(C::Name, std::string(84, 'x'));
    d.Click(C::Save);
    // A typed name is cut to the field's 79 characters before it reaches the recipe.
    EXPECT_EQ(TextOf(s.recipe.name), std::string(79, 'x'));
    prompts.messageAnswers = {MessageAnswer::No};
    d.Escape();
}

TEST_F(RecipeFormTest, ClosingAChangedRecipeAsksAndCancelStopsTheShutdown)
{
    FileDocument();
    FormDriver d(Form());
    // Any edit makes the recipe changed, so closing asks.
    d.Replace(C::BoilTime, "75");
    prompts.messageAnswers = {MessageAnswer::Cancel};
    EXPECT_EQ(d.Escape(), -1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kRecipeModifiedQuestion);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);

    prompts.messageAnswers = {MessageAnswer::No};
    // No closes the window without saving.
    EXPECT_EQ(d.Escape(), 0);
}

TEST_F(RecipeFormTest, ATypedNameAloneAsksAtEveryCloseNewAndOpen)
{
    enum class Leave { Escape, Ok, New, Open };
    for (const Leave leave : {Leave::Escape, Leave::Ok, Leave::New, Leave::Open}) {
        SCOPED_TRACE(static_cast<int>(leave));
        FileDocument();
        FormDriver d(Form());
        d.Replace(C::Name, "Amber Two");
        // One way of leaving per run. The lambda gives -1 for New and Open, since the window stays
        // open after a cancel.
        const auto give = [&] {
            switch (leave) {
            case Leave::Escape: return d.Escape();
            case Leave::Ok: return d.Ok();
            case Leave::New: d.Click(C::New); return -1;
            case Leave::Open: d.Click(C::Open); return -1;
            }
            return -1;
        };
        // Cancel keeps the recipe as typed.
        prompts.messageAnswers = {MessageAnswer::Cancel};
        // Cancel answers -1 and leaves the typed name in the recipe.
        EXPECT_EQ(give(), -1);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, kRecipeModifiedQuestion);
        EXPECT_EQ(TextOf(s.recipe.name), "Amber Two");
        prompts.messages.clear();
    }
}

TEST_F(RecipeFormTest, SaveAsksForTheFileOfANewRecipeOnceAndSaveAsAlways)
{
    NewDocument();
    FormDriver d(Form());
    d.Replace(C::Name, "Pale Ale");
    const std::string path = folder.File("Pale Ale.rec");
    // The save dialog returns this path, and its suggestion is the recipe name.
    ports.savePaths = {path};
    d.Click(C::Save);
    EXPECT_EQ(ports.saveSuggestions, (std::vector<std::string>{"Pale Ale"}));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(s.recipe.filePath, path);
    // Saving a new recipe sets its path but not documentOpenedFromFile.
    EXPECT_EQ(s.recipe.documentOpenedFromFile, 0);

    d.Replace(C::BoilTime, "90");
    d.Click(C::Save);
    // A second Save reuses the path and opens no dialog.
    EXPECT_EQ(ports.saveSuggestions.size(), 1u);
    CurrentRecipe read;
    ASSERT_EQ(ReadRecipeFile(path, read), DocumentRead::Read);
    EXPECT_EQ(read.boilMinutes, 90);

    // A cancelled Save As dialog, whose suggestion is the current path.
    ports.savePaths = {std::nullopt};
    d.Click(C::SaveAs);
    EXPECT_EQ(ports.saveSuggestions.back(), path);
    // Cancelling the Save As of a new recipe forgets its file.
    EXPECT_TRUE(s.recipe.filePath.empty());
    EXPECT_EQ(s.recipeWindow.recipeSaveAs, 1);
    // After the cancelled Save As, closing asks nothing.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecipeFormTest, ARecipeNameThatCannotBeAFileNameIsNotSaved)
{
    FileDocument();
    FormDriver d(Form());
    // A name containing a slash is refused with a warning before any file is written.
    d.Replace(C::Name, "A/B");
    d.Click(C::Save);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kRecipeNameInvalidText);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel Warning");
    // FileDocument writes no file, so the file's absence shows that nothing was saved.
    EXPECT_FALSE(std::filesystem::exists(s.recipe.filePath));
}

TEST_F(RecipeFormTest, ARecipeReadFromAFileIsSavedInPlace)
{
    FileDocument();
    FormDriver d(Form());
    d.Replace(C::BoilTime, "45");
    d.Click(C::Save);
    // A recipe read from a file already has its path, so Save opens no dialog.
    EXPECT_TRUE(ports.saveSuggestions.empty());
    CurrentRecipe read;
    ASSERT_EQ(ReadRecipeFile(folder.File("amber.rec"), read), DocumentRead::Read);
    EXPECT_EQ(read.boilMinutes, 45);
    EXPECT_EQ(d.Escape(), 0);
}

// Save writes over the recipe's file only while it holds what the window
// read: one another program put in its place is not saved over (the brewer
// is told, and the window keeps what was typed); the very bytes read, put
// back later, are the file read, and Save writes over them.
TEST_F(RecipeFormTest, SaveWritesOverTheFileOnlyWhileItHoldsWhatTheWindowRead)
{
    for (const bool sameBytes : {false, true}) {
        SCOPED_TRACE(sameBytes ? "the same bytes put back" : "another recipe put in its place");
        FileDocument();
        const std::string path = s.recipe.filePath;
        ASSERT_TRUE(WriteRecipeFile(path, s.recipe, prompts));
        // Written and then read back, so the window holds the very bytes now in the file.
        ASSERT_EQ(ReadRecipeFile(path, s.recipe), DocumentRead::Read);
        std::vector<uint8_t> outside = *ReadWholeFile(path);
        // For the other case, the same recipe with a different boil time, encoded as another
        // program would write it.
        if (!sameBytes) {
            auto other = std::make_unique<CurrentRecipe>(s.recipe);
            other->boilMinutes = 75;
            outside = EncodeRecipeFile(*other);
        }
        // Another program's save: a new file, written later.
        std::filesystem::remove(path);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(outside.data(), 1, outside.size(), file), outside.size());
        std::fclose(file);
        // Moving the time an hour on makes the file newer whichever bytes it holds, so only the
        // bytes decide whether Save goes ahead.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));

        FormDriver d(Form());
        d.Replace(C::BoilTime, "45");
        prompts.messages.clear();
        d.Click(C::Save);
        // With the same bytes, the file still holds what was read, so Save writes over it and
        // closing asks nothing.
        if (sameBytes) {
            EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
            CurrentRecipe read;
            ASSERT_EQ(ReadRecipeFile(path, read), DocumentRead::Read);
            EXPECT_EQ(read.boilMinutes, 45);
            EXPECT_EQ(d.Escape(), 0);  // saved: nothing asked
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            // With different bytes, the brewer is told, the file keeps the other program's bytes,
            // and the recipe keeps the typed 45 and stays changed.
            EXPECT_TRUE(prompts.messages[0].text.starts_with("amber.rec has changed since this window read it"))
                << prompts.messages[0].text;
            EXPECT_EQ(ReadWholeFile(path), outside);
            EXPECT_EQ(s.recipe.boilMinutes, 45);
            EXPECT_FALSE(RecipeUnchanged(s.recipe, s.recipeSnapshot, s.liveSettings));
        }
    }
}

TEST_F(RecipeFormTest, CancellingTheFileDialogAfterYesKeepsTheWindowOpen)
{
    NewDocument();
    FormDriver d(Form());
    d.Replace(C::BoilTime, "90");
    // Yes leads to a file dialog, which is cancelled. The close stops at -1 and the recipe keeps
    // 90.
    prompts.messageAnswers = {MessageAnswer::Yes};
    ports.savePaths = {std::nullopt};
    EXPECT_EQ(d.Escape(), -1);
    EXPECT_EQ(s.recipe.boilMinutes, 90);
}

TEST_F(RecipeFormTest, NewInTheWindowStartsAnEmptyRecipe)
{
    FileDocument();
    FormDriver d(Form());
    d.Replace(C::BoilTime, "75");
    prompts.messageAnswers = {MessageAnswer::No};
    // No discards the change. New then empties the recipe, its lists, name, style and results, and
    // takes the mash water ratio from the settings again.
    d.Click(C::New);
    EXPECT_EQ(s.recipe.grainCount, 0);
    EXPECT_EQ(s.recipe.documentOpenedFromFile, 0);
    EXPECT_TRUE(s.recipe.filePath.empty());
    EXPECT_TRUE(d.Lines(C::GrainList).empty());
    EXPECT_TRUE(d.Lines(C::HopList).empty());
    EXPECT_EQ(d.Text(C::OriginalGravity), "");
    EXPECT_EQ(d.Text(C::Name), "");
    EXPECT_EQ(d.Text(C::GrainWeight), "0.00");
    EXPECT_EQ(d.Text(kStyleNameId), "");
    EXPECT_EQ(s.recipe.mashWaterRatio, s.liveSettings.mashWaterPerGrain);
    EXPECT_EQ(d.Escape(), 0);
}

TEST_F(RecipeFormTest, OpenInTheWindowReadsTheFileOrKeepsTheRecipe)
{
    FileDocument();
    ASSERT_TRUE(WriteRecipeFile(s.recipe.filePath, s.recipe, prompts));
    const std::string damaged = folder.File("damaged.rec");
    // 100 bytes of one repeated value, which is not a readable recipe.
    ASSERT_TRUE(WriteFileSafely(damaged, std::vector<uint8_t>(100, 7)));
    NewDocument();
    FormDriver d(Form());

    ports.openPaths = {damaged};
    // The failed open shows one message naming the file and keeps the new recipe. The damaged file
    // is left as it was.
    d.Click(C::Open);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("damaged"), std::string::npos);
    EXPECT_EQ(s.recipe.grainCount, 0);
    EXPECT_TRUE(s.recipe.filePath.empty());
    EXPECT_EQ(std::filesystem::file_size(damaged), 100u);

    ports.openPaths = {folder.File("amber.rec")};
    d.Click(C::Open);
    EXPECT_EQ(s.recipe.grainCount, 3);
    EXPECT_EQ(s.recipe.documentOpenedFromFile, 1);
    EXPECT_EQ(s.recipe.filePath, folder.File("amber.rec"));
    EXPECT_EQ(d.Lines(C::GrainList).size(), 3u);
    EXPECT_EQ(d.Text(C::Name), "Amber");
    EXPECT_FALSE(d.Text(C::OriginalGravity).empty());
    // Unlike New, opening does not set the mash water ratio from the settings.
    EXPECT_EQ(s.recipe.mashWaterRatio, 0.0f);
    EXPECT_EQ(d.Escape(), 0);
}

TEST_F(RecipeFormTest, MashWaterFollowsTheGrainByItsRatio)
{
    NewDocument();
    CurrentRecipe& r = s.recipe;
    InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 10.0f));
    r.mashWaterRatio = 1.5f;
    // 10 lb × 1.5 qt/lb = 15 quarts, which is 15 / 4 = 3.75 gallons.
    RederiveMashWater(r, s.mash, s.session.spikes, s.liveSettings, RecipeMashOwner());
    EXPECT_EQ(r.mash.doughInWater, 15.0f);
    EXPECT_EQ(r.mash.doughInGallons, 3.75f);
    r.grains[0].weight = 20.0f;
    RederiveMashWater(r, s.mash, s.session.spikes, s.liveSettings, RecipeMashOwner());
    // Doubling the grain doubles the water: 20 × 1.5 = 30.
    EXPECT_EQ(r.mash.doughInWater, 30.0f);

    // Without a ratio the water stays and gives the ratio.
    r.mashWaterRatio = 0.0f;
    r.grains[0].weight = 10.0f;
    RederiveMashWater(r, s.mash, s.session.spikes, s.liveSettings, RecipeMashOwner());
    EXPECT_EQ(r.mash.doughInWater, 30.0f);
    // 30 quarts over 10 lb gives a ratio of 3.0.
    EXPECT_EQ(r.mashWaterRatio, 3.0f);

    // The step mash keeps its gallons with the water.
    r.useStepMash = 1;
    r.grains[0].weight = 5.0f;
    RederiveMashWater(r, s.mash, s.session.spikes, s.liveSettings, RecipeMashOwner());
    // With the step mash, the ratio 3.0 still sets the water, 5 × 3.0 = 15 quarts, and the gallons
    // follow at 3.75.
    EXPECT_EQ(r.mash.doughInWater, 15.0f);
    EXPECT_EQ(r.mash.doughInGallons, 3.75f);

    // No grain, no ratio.
    r.mashWaterRatio = 0.0f;
    r.grains[0].weight = 0.0f;
    RederiveMashWater(r, s.mash, s.session.spikes, s.liveSettings, RecipeMashOwner());
    // With no grain weight, no ratio can be worked out, so it stays 0.
    EXPECT_EQ(r.mashWaterRatio, 0.0f);
}

TEST_F(RecipeFormTest, TheSwatchShowsTheColourOfTheEstimate)
{
    FileDocument();
    // The built-in colour table gives the swatch a colour for each estimate.
    InitBuiltinColorTable(s.colorTable.entries);
    FormDriver d(Form());
    const float srm = RecipeColour(s.recipe, s.liveSettings, s.recipe.grainCount);
    ASSERT_TRUE(d.SwatchColour(C::Swatch));
    // The swatch shows the colour the table gives for the estimated SRM with the live look, and
    // the window state keeps that SRM.
    EXPECT_EQ(*d.SwatchColour(C::Swatch), SwatchColourOfSrm(s.colorTable, srm, LiveSwatchLook(s.liveSettings)));
    EXPECT_EQ(form->WindowState().recipeColourSrm, srm);
}

// ---------------------------------------------------------------- grain bill

MaltRecord Malt(const char* name, float potential = 1.035f, float colour = 10.0f)
{
    // Only the malt record of a built grain entry, in the form a pick returns it.
    return MakeGrain(name, "DE", 0.0f, potential, colour).malt;
}

std::vector<uint8_t> GrainBytes(const RecipeGrainEntry& entry)
{
    // Encoding a whole entry lets a test compare it byte for byte.
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    EncodeRecipeGrainEntry(entry, out);
    return bytes;
}

std::vector<uint8_t> HopBytes(const RecipeHopEntry& entry)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    EncodeRecipeHopEntry(entry, out);
    return bytes;
}

std::string NameOfLine(const std::string& line)
{
    // The text before the first tab, or the whole line when it has no tab.
    return line.substr(0, line.find('\t'));
}

TEST_F(RecipeFormTest, ANewGrainGoesToTheSelectedRowOrAfterTheLast)
{
    FileDocument();
    // A fourth grain, so that a new one can go between others.
    InsertGrainEntry(s.recipe, 3, MakeGrain("Wheat Malt", "DE", 1.0f));
    FormDriver d(Form());
    const std::string og = d.Text(C::OriginalGravity);
    const std::string hopLine = d.Lines(C::HopList)[0];
    d.SelectRow(C::GrainList, 1);
    ports.malt = Malt("Munich");
    // Inserted at the selected row 1, pushing Crystal 60 and the rows after it down.
    d.Click(C::GrainNew);
    ASSERT_EQ(s.recipe.grainCount, 5);
    const std::vector<std::string> lines = d.Lines(C::GrainList);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(NameOfLine(lines[0]), "Pale Malt");
    EXPECT_EQ(NameOfLine(lines[1]), "Munich");
    EXPECT_EQ(NameOfLine(lines[2]), "Crystal 60");
    EXPECT_EQ(NameOfLine(lines[4]), "Wheat Malt");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
    EXPECT_EQ(form->WindowState().grainSelectedRow, 1);
    // A new grain weighs one grain step of 0.5 lb, so the total is 8 + 0.5 + 1 + 2 + 1 = 12.50.
    EXPECT_EQ(s.recipe.grains[1].weight, 0.5f);
    EXPECT_EQ(d.Text(C::GrainWeight), "12.50");
    // The gravity, and with it every hop's bitterness, follow.
    EXPECT_GT(d.Text(C::OriginalGravity), og);
    EXPECT_NE(d.Lines(C::HopList)[0], hopLine);
    EXPECT_EQ(d.Text(C::TotalIbu), FloatFieldText("%4.1f", s.recipe.totalIbu));

    // The last row selected: appended and selected.
    d.SelectRow(C::GrainList, 4);
    ports.malt = Malt("Vienna");
    d.Click(C::GrainNew);
    EXPECT_EQ(NameOfLine(d.Lines(C::GrainList)[5]), "Vienna");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 5);
    // No row selected: appended too.
    d.SelectRow(C::GrainList, -1);
    ports.malt = Malt("Carafa");
    d.Click(C::GrainNew);
    EXPECT_EQ(NameOfLine(d.Lines(C::GrainList)[6]), "Carafa");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 6);

    // A cancelled pick changes nothing.
    ports.malt.reset();
    d.Click(C::GrainNew);
    // Seven grains after three additions; the cancelled pick adds none.
    EXPECT_EQ(s.recipe.grainCount, 7);
}

TEST_F(RecipeFormTest, TheFirstGrainOfANewRecipeEnablesItsButtons)
{
    s.liveSettings.grainUnits = 0;
    NewDocument();
    FormDriver d(Form());
    EXPECT_FALSE(d.Enabled(C::GrainDelete));
    EXPECT_TRUE(d.Enabled(C::GrainNew));
    ports.malt = Malt("Pilsner", 1.037f, 2.0f);
    d.Click(C::GrainNew);
    // The increment is in pounds also when kilograms are shown.
    EXPECT_EQ(s.recipe.grains[0].weight, 0.5f);
    // 0.5 lb × 0.4536 = 0.23 kg.
    EXPECT_EQ(d.Text(C::GrainWeight), "0.23");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 0);
    // The first grain selects row 0, which enables every button that needs a selected grain.
    for (const int ctrl : {C::GrainDelete, C::GrainEdit, C::GrainMore, C::GrainLess, C::GrainPercent})
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    EXPECT_FALSE(d.Text(C::OriginalGravity).empty());
    EXPECT_FALSE(d.Text(C::Colour).empty());
}

TEST_F(RecipeFormTest, FullListsRefuseThePick)
{
    NewDocument();
    // Fills both lists to capacity, which the counts below show to be 25.
    for (int i = 0; i < kRecipeListCapacity; ++i) {
        InsertGrainEntry(s.recipe, i, MakeGrain("Pale Malt", "UK", 1.0f));
        InsertHopEntry(s.recipe, i, MakeHop("Saaz", 0.5f, 60));
    }
    s.recipe.documentOpenedFromFile = 1;
    FormDriver d(Form());
    EXPECT_FALSE(d.Enabled(C::GrainNew));
    EXPECT_FALSE(d.Enabled(C::HopNew));
    ports.malt = Malt("Munich");
    ports.hop = MakeHop("Magnum", 0.0f, 0).hop;
    // Neither pick dialog opens, so the pick count stays 0.
    d.Click(C::GrainNew);
    d.Click(C::HopNew);
    EXPECT_EQ(ports.picks, 0);
    EXPECT_EQ(s.recipe.grainCount, 25);
    EXPECT_EQ(s.recipe.hopCount, 25);
    EXPECT_EQ(d.Lines(C::GrainList).size(), 25u);

    // One deletion frees a place. Adding a grain fills the list again and disables New.
    d.Click(C::GrainDelete);
    EXPECT_TRUE(d.Enabled(C::GrainNew));
    d.Click(C::GrainNew);
    EXPECT_EQ(s.recipe.grainCount, 25);
    EXPECT_FALSE(d.Enabled(C::GrainNew));
}

TEST_F(RecipeFormTest, WeightStepsNeverTakeAGrainToNothing)
{
    FileDocument();
    s.recipe.grains[1].weight = 0.7f;
    FormDriver d(Form());
    d.SelectRow(C::GrainList, 1);
    const std::string og = d.Text(C::OriginalGravity);
    // 0.7 − 0.5 = 0.2 lb, so the total is 8 + 0.2 + 2 = 10.20.
    d.Click(C::GrainLess);
    EXPECT_FLOAT_EQ(s.recipe.grains[1].weight, 0.2f);
    EXPECT_EQ(d.Text(C::GrainWeight), "10.20");
    EXPECT_LT(d.Text(C::OriginalGravity), og);
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
    const float low = s.recipe.grains[1].weight;
    // Another step would go below zero, so the weight stays and the grain is kept.
    d.Click(C::GrainLess);
    EXPECT_EQ(s.recipe.grains[1].weight, low);
    EXPECT_EQ(s.recipe.grainCount, 3);

    d.Click(C::GrainMore);
    d.Click(C::GrainMore);
    // Two steps up give 0.2 + 1.0 = 1.2, so the total is 11.20.
    EXPECT_FLOAT_EQ(s.recipe.grains[1].weight, 1.2f);
    EXPECT_EQ(d.Text(C::GrainWeight), "11.20");
    EXPECT_GT(d.Text(C::OriginalGravity), og);
}

TEST_F(RecipeFormTest, DeletingAGrainSelectsTheRowAbove)
{
    FileDocument();
    InsertGrainEntry(s.recipe, 3, MakeGrain("Wheat Malt", "DE", 1.0f));
    FormDriver d(Form());
    d.SelectRow(C::GrainList, 2);
    // Deleting row 2, the extract, moves Wheat Malt up to row 2 and selects row 1, the row above.
    d.Click(C::GrainDelete);
    ASSERT_EQ(d.Lines(C::GrainList).size(), 3u);
    EXPECT_EQ(NameOfLine(d.Lines(C::GrainList)[2]), "Wheat Malt");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
    EXPECT_EQ(s.recipe.grains[3].weight, 0.0f);  // the freed slot is cleared
    // 8 + 1 + 1 = 10.00.
    EXPECT_EQ(d.Text(C::GrainWeight), "10.00");

    d.SelectRow(C::GrainList, 0);
    // Three more deletions from row 0 empty the list.
    d.Click(C::GrainDelete);
    d.Click(C::GrainDelete);
    d.Click(C::GrainDelete);
    EXPECT_EQ(s.recipe.grainCount, 0);
    EXPECT_TRUE(d.Lines(C::GrainList).empty());
    EXPECT_EQ(d.Text(C::GrainWeight), "0.00");
    EXPECT_EQ(s.recipe.ogPoints, 0.0f);
    // With no grain left, the gravity field shows the formatted gravity of 1.0, not the empty
    // field of a new recipe.
    EXPECT_EQ(d.Text(C::OriginalGravity), SgText(1.0f));
    for (const int ctrl : {C::GrainDelete, C::GrainEdit, C::GrainMore, C::GrainLess})
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    // Nothing left to act on.
    d.Click(C::GrainDelete);
    d.Click(C::GrainMore);
    EXPECT_EQ(s.recipe.grainCount, 0);
}

TEST_F(RecipeFormTest, EditingAGrainTakesTheDialogsCopyOnOkOnly)
{
    FileDocument();
    FormDriver d(Form());
    d.SelectRow(C::GrainList, 1);
    const std::vector<uint8_t> before = GrainBytes(s.recipe.grains[1]);
    const std::vector<std::string> lines = d.Lines(C::GrainList);
    // No edit is queued, so the dialog is cancelled and the entry and its line stay as they were.
    d.Click(C::GrainEdit);
    EXPECT_EQ(GrainBytes(s.recipe.grains[1]), before);
    EXPECT_EQ(d.Lines(C::GrainList), lines);

    ports.grainEdit = [](RecipeGrainEntry& e) { e.weight = 3.0f; };
    d.Click(C::GrainEdit);
    EXPECT_EQ(s.recipe.grains[1].weight, 3.0f);
    // 8 + 3 + 2 = 13.00.
    EXPECT_EQ(d.Text(C::GrainWeight), "13.00");
    EXPECT_NE(d.Lines(C::GrainList)[1], lines[1]);
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
}

// ---------------------------------------------------------------- hop schedule

float SumOfHopIbu(const CurrentRecipe& r)
{
    // Sums the stored bitterness of each line, for checking the recipe's total against.
    float sum = 0.0f;
    for (int i = 0; i < r.hopCount; ++i)
        sum += r.hops[static_cast<std::size_t>(i)].ibu;
    return sum;
}

TEST_F(RecipeFormTest, ANewHopBoilsFullLengthAndAddsExactlyItsBitterness)
{
    FileDocument();
    InsertHopEntry(s.recipe, 2, MakeHop("Hallertau", 0.5f, 30, 4.0f));
    InsertHopEntry(s.recipe, 3, MakeHop("Fuggle", 0.5f, 15, 4.5f));
    // Both flags must be cleared by adding a hop.
    s.ibuCalculatorState.hopBag = 1;
    s.ibuCalculatorState.filtered = 1;
    FormDriver d(Form());
    const float ibuBefore = s.recipe.totalIbu;
    const float weightBefore = s.recipe.totalHopWeight;
    d.SelectRow(C::HopList, 1);
    RecipeHopEntry picked = MakeHop("Magnum", 0.0f, 0, 13.5f);
    // The picked hop's alphaUsed is 0. The new line must take its alpha, 13.5, from the hop
    // record.
    picked.alphaUsed = 0.0f;
    ports.hop = picked.hop;
    d.Click(C::HopNew);

    ASSERT_EQ(s.recipe.hopCount, 5);
    const RecipeHopEntry& hop = s.recipe.hops[1];
    EXPECT_EQ(TextOf(hop.hop.name), "Magnum");
    // One hop step of 0.25 oz, boiled the recipe's 60 minutes, with the storage defaults shown
    // below.
    EXPECT_EQ(hop.amount, 0.25f);
    EXPECT_EQ(hop.alphaUsed, 13.5f);
    EXPECT_EQ(hop.boilMinutes, 60);
    EXPECT_EQ(hop.storageTemp, 20.0f);
    EXPECT_EQ(hop.ageMonths, 1);
    EXPECT_EQ(hop.storedIn, kHopStoredBarrier);
    EXPECT_GT(hop.ibu, 0.0f);
    // Exact float equality: the total must be the old total plus the new line's bitterness.
    EXPECT_EQ(s.recipe.totalIbu, ibuBefore + hop.ibu);
    EXPECT_EQ(s.recipe.totalHopWeight, weightBefore + 0.25f);
    EXPECT_EQ(d.Text(C::TotalIbu), FloatFieldText("%0.1f", s.recipe.totalIbu));
    EXPECT_EQ(d.Text(C::HopWeight), FloatFieldText("%0.3f", s.recipe.totalHopWeight));
    EXPECT_EQ(s.ibuCalculatorState.hopBag, 0);
    EXPECT_EQ(s.ibuCalculatorState.filtered, 0);
    EXPECT_EQ(NameOfLine(d.Lines(C::HopList)[1]), "Magnum");
    EXPECT_EQ(NameOfLine(d.Lines(C::HopList)[2]), "Saaz");
    EXPECT_EQ(d.SelectedRow(C::HopList), 1);

    // The last row selected: appended.
    d.SelectRow(C::HopList, 4);
    // With the last row selected the new hop is appended. A cancelled pick after it adds nothing.
    ports.hop = MakeHop("Citra", 0.0f, 0, 12.0f).hop;
    d.Click(C::HopNew);
    EXPECT_EQ(NameOfLine(d.Lines(C::HopList)[5]), "Citra");
    EXPECT_EQ(d.SelectedRow(C::HopList), 5);
    ports.hop.reset();
    d.Click(C::HopNew);
    EXPECT_EQ(s.recipe.hopCount, 6);
}

TEST_F(RecipeFormTest, BoilStepsClimbToFirstWortAndMashHopAndFallToDryHop)
{
    FileDocument();
    FormDriver d(Form());
    d.SelectRow(C::HopList, 1);
    struct Step {
        // from is set on the selected line, to is the expected minutes after one click, and shown
        // is the last column of its list line.
        int16_t from;
        int button;
        int16_t to;
        const char* shown;
    };
    // Up steps stop at the 60-minute boil, and 58 goes straight to 61. After that come 61 (FW) and
    // 62 (MH), which is the top. Down steps come back from 62, fall from 5 to 0 and then to -5
    // (Dry), which is the bottom. A 90-minute line falls to the 60-minute boil.
    const Step steps[] = {
        {55, C::HopMoreBoil, 60, " 60"},  {60, C::HopMoreBoil, 61, "FW"}, {61, C::HopMoreBoil, 62, "MH"},
        {62, C::HopMoreBoil, 62, "MH"},   {58, C::HopMoreBoil, 61, "FW"}, {62, C::HopLessBoil, 61, "FW"},
        {61, C::HopLessBoil, 60, " 60"},  {5, C::HopLessBoil, 0, "  0"},  {0, C::HopLessBoil, -5, "Dry"},
        {-5, C::HopLessBoil, -5, "Dry"}, {90, C::HopLessBoil, 60, " 60"},
    };
    for (const Step& step : steps) {
        s.recipe.hops[1].boilMinutes = step.from;
        d.Click(step.button);
        EXPECT_EQ(s.recipe.hops[1].boilMinutes, step.to) << step.from << " " << step.button;
        const std::string line = d.Lines(C::HopList)[1];
        EXPECT_EQ(line.substr(line.rfind('\t') + 1), step.shown) << step.from << " " << step.button;
        EXPECT_EQ(d.SelectedRow(C::HopList), 1);
    }
    // The total follows by difference.
    EXPECT_NEAR(s.recipe.totalIbu, SumOfHopIbu(s.recipe), 1e-4f);
    EXPECT_EQ(d.Text(C::TotalIbu), FloatFieldText("%0.1f", s.recipe.totalIbu));
}

TEST_F(RecipeFormTest, AmountStepsNeverTakeAHopToNothing)
{
    FileDocument();
    s.recipe.hops[1].amount = 0.3f;
    FormDriver d(Form());
    d.SelectRow(C::HopList, 1);
    const float ibu = s.recipe.hops[1].ibu;
    // 0.3 − 0.25 = 0.05 oz, with less bitterness. The hop total is 1 + 0.05 = 1.050.
    d.Click(C::HopLess);
    EXPECT_FLOAT_EQ(s.recipe.hops[1].amount, 0.05f);
    EXPECT_LT(s.recipe.hops[1].ibu, ibu);
    EXPECT_EQ(d.Text(C::HopWeight), "1.050");
    const float low = s.recipe.hops[1].amount;
    // Another step would reach zero or below, so the amount stays.
    d.Click(C::HopLess);
    EXPECT_EQ(s.recipe.hops[1].amount, low);
    d.Click(C::HopMore);
    EXPECT_FLOAT_EQ(s.recipe.hops[1].amount, 0.3f);
    // Back to 0.3, so the total is 1.300.
    EXPECT_EQ(d.Text(C::HopWeight), "1.300");
    EXPECT_NEAR(s.recipe.totalIbu, SumOfHopIbu(s.recipe), 1e-4f);
}

TEST_F(RecipeFormTest, DeletingAHopSumsBothTotalsAnew)
{
    FileDocument();
    InsertHopEntry(s.recipe, 2, MakeHop("Hallertau", 0.5f, 30, 4.0f));
    FormDriver d(Form());
    // A total that drifted is put right by the deletion.
    s.recipe.totalIbu = 999.0f;
    s.recipe.totalHopWeight = 99.0f;
    d.SelectRow(C::HopList, 2);
    // Deleting Hallertau re-sums both totals from the lines: 1 + 0.5 = 1.5 oz, whatever the stored
    // totals held.
    d.Click(C::HopDelete);
    EXPECT_EQ(s.recipe.hopCount, 2);
    EXPECT_EQ(d.SelectedRow(C::HopList), 1);
    EXPECT_EQ(s.recipe.totalHopWeight, 1.5f);
    EXPECT_NEAR(s.recipe.totalIbu, SumOfHopIbu(s.recipe), 1e-4f);
    EXPECT_EQ(d.Text(C::HopWeight), "1.500");

    d.SelectRow(C::HopList, 0);
    // Two more deletions empty the list. With no hop selected the boil steps are disabled, while
    // New stays enabled.
    d.Click(C::HopDelete);
    d.Click(C::HopDelete);
    EXPECT_EQ(s.recipe.hopCount, 0);
    EXPECT_EQ(s.recipe.totalIbu, 0.0f);
    EXPECT_EQ(d.Text(C::HopWeight), "0.000");
    EXPECT_FALSE(d.Enabled(C::HopMoreBoil));
    EXPECT_TRUE(d.Enabled(C::HopNew));
}

TEST_F(RecipeFormTest, EditingAHopKeepsTheTotalsByDifference)
{
    FileDocument();
    FormDriver d(Form());
    d.SelectRow(C::HopList, 1);
    const std::vector<uint8_t> before = HopBytes(s.recipe.hops[1]);
    const float total = s.recipe.totalIbu;
    // No edit is queued. The dialog is given index 1 and is cancelled, which leaves the line and
    // the total unchanged.
    d.Click(C::HopEdit);
    EXPECT_EQ(ports.editedHopIndexes, std::vector<int32_t>{1});
    EXPECT_EQ(HopBytes(s.recipe.hops[1]), before);
    EXPECT_EQ(s.recipe.totalIbu, total);

    // 61 minutes is first wort, so the line shows FW. The weight total becomes 1 + 1 = 2.0.
    ports.hopEdit = [](RecipeHopEntry& e) {
        e.amount = 1.0f;
        e.boilMinutes = 61;
    };
    d.Click(C::HopEdit);
    EXPECT_EQ(s.recipe.hops[1].amount, 1.0f);
    EXPECT_EQ(s.recipe.hops[1].boilMinutes, 61);
    EXPECT_GT(s.recipe.totalIbu, total);
    EXPECT_NEAR(s.recipe.totalIbu, SumOfHopIbu(s.recipe), 1e-4f);
    EXPECT_EQ(s.recipe.totalHopWeight, 2.0f);
    EXPECT_EQ(d.Text(C::HopWeight), "2.000");
    const std::string line = d.Lines(C::HopList)[1];
    EXPECT_EQ(line.substr(line.rfind('\t') + 1), "FW");
}

TEST_F(RecipeFormTest, AgeingAHopReplacesItsAlphaAndBitternessButNotItsAmount)
{
    FileDocument();
    s.liveSettings.hopStorageTemp = 41.0f;
    FormDriver d(Form());
    d.SelectRow(C::HopList, 1);
    const std::vector<uint8_t> before = HopBytes(s.recipe.hops[1]);
    const float total = s.recipe.totalIbu;
    const float weight = s.recipe.totalHopWeight;
    d.Click(C::HopLoss);
    ASSERT_EQ(ports.agedHops.size(), 1u);
    // The dialog is given the line stored at the settings' temperature.
    EXPECT_EQ(ports.agedHops[0].first, 1);
    // The line handed over carries the 41-degree storage temperature from the settings. After the
    // cancel, the recipe's own line is unchanged.
    EXPECT_EQ(ports.agedHops[0].second.storageTemp, 41.0f);
    // Cancelled: nothing changed.
    EXPECT_EQ(HopBytes(s.recipe.hops[1]), before);
    EXPECT_EQ(s.recipe.totalIbu, total);

    const float amount = s.recipe.hops[1].amount;
    ports.hopAgeing = [](RecipeHopEntry& e) {
        e.ageMonths = 12;
        e.storedIn = kHopStoredNoSeal;
        e.alphaUsed = e.hop.alpha / 2.0f;
        e.amount = 9.0f;  // no dialog changes the amount
    };
    d.Click(C::HopLoss);
    const RecipeHopEntry& aged = s.recipe.hops[1];
    EXPECT_EQ(aged.ageMonths, 12);
    EXPECT_EQ(aged.storedIn, kHopStoredNoSeal);
    EXPECT_EQ(aged.storageTemp, 41.0f);
    EXPECT_EQ(aged.alphaUsed, aged.hop.alpha / 2.0f);
    // The amount comes from the recipe's line, not from what the dialog returned.
    EXPECT_EQ(aged.amount, amount);
    EXPECT_LT(s.recipe.totalIbu, total);
    EXPECT_NEAR(s.recipe.totalIbu, SumOfHopIbu(s.recipe), 1e-4f);
    // The hop weight total is unchanged, while the bitterness falls with the halved alpha.
    EXPECT_EQ(s.recipe.totalHopWeight, weight);
    EXPECT_EQ(d.Text(C::TotalIbu), FloatFieldText("%0.1f", s.recipe.totalIbu));
    EXPECT_EQ(d.SelectedRow(C::HopList), 1);

    // Without a selected line there is nothing to age.
    d.SelectRow(C::HopList, -1);
    d.Click(C::HopLoss);
    // Without a selection no third dialog opens.
    EXPECT_EQ(ports.agedHops.size(), 2u);
}

// ---------------------------------------------------------------- failed saves

TEST_F(RecipeFormTest, AFailedWriteKeepsTheRecipeChangedAndTheOldFileWhole)
{
    FileDocument();
    ASSERT_TRUE(WriteRecipeFile(s.recipe.filePath, s.recipe, prompts));
    const std::optional<std::vector<uint8_t>> old = ReadWholeFile(s.recipe.filePath);
    ASSERT_TRUE(old);
    // A file without write permission is refused for every user, root too;
    // the folder is made read-only as well.
    std::filesystem::permissions(s.recipe.filePath, std::filesystem::perms::owner_read);
    // With both the file and its folder read-only, the write must fail.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    FormDriver d(Form());
    d.Replace(C::BoilTime, "45");
    d.Click(C::Save);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);

    // Closing still asks; a Yes whose save fails keeps the window open.
    prompts.messageAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(d.Escape(), -1);
    // Three messages: the first save's write error, the close question, and the write error of the
    // save that Yes started.
    EXPECT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[1].text, kRecipeModifiedQuestion);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(s.recipe.filePath, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
    // The failed saves left the old file's bytes as they were.
    EXPECT_EQ(ReadWholeFile(s.recipe.filePath), old);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
    prompts.messageAnswers = {MessageAnswer::No};
    // No closes the still-changed recipe without saving.
    EXPECT_EQ(d.Escape(), 0);
}

TEST_F(RecipeFormTest, YesThenACancelledFileDialogStopsNewAndOpen)
{
    NewDocument();
    FormDriver d(Form());
    d.Replace(C::BoilTime, "90");
    // New and Open each ask, get Yes and meet a cancelled file dialog, so neither goes on and the
    // recipe and its field keep 90.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    ports.savePaths = {std::nullopt, std::nullopt};
    d.Click(C::New);
    EXPECT_EQ(s.recipe.boilMinutes, 90);
    d.Click(C::Open);
    EXPECT_EQ(s.recipe.boilMinutes, 90);
    EXPECT_TRUE(ports.openPaths.empty());
    EXPECT_EQ(d.Text(C::BoilTime), "90");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST_F(RecipeFormTest, MashScheduleOpensTheSimplePageOnceAndOkCommitsTheWorkingCopy)
{
    FileDocument();
    FormDriver d(Form());
    EXPECT_TRUE(d.Enabled(C::MashSchedule));
    ports.windowCalls.clear();
    d.Click(C::MashSchedule);
    d.Click(C::MashSchedule);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open simple mash", "show mash"}));
    // 8 lb pale + 1 lb crystal = 9 lb mashed.
    EXPECT_EQ(s.recipe.mashedGrainWeight, 9.0f);  // the extract is not mashed

    // The page's edits reach the recipe only with its OK.
    s.mash.simpleMashWorkingCopy.saccharificationRest = {152, 60};
    // Closing without OK leaves the recipe's simple mash as it was, with rest temperature 0.
    form->MashPageNotice(kMashPageClosedNotice, false);
    EXPECT_EQ(s.recipe.simpleMash.saccharificationRest.temperatureF, 0);
    d.Click(C::MashSchedule);
    s.mash.simpleMashWorkingCopy.saccharificationRest = {152, 60};
    s.recipe.mash.doughInWater = 11.25f;
    // OK commits the working copy's rest and takes the dough-in water from the recipe's mash.
    form->MashPageNotice(kMashPageOkNotice, false);
    form->MashPageNotice(kMashPageClosedNotice, false);
    EXPECT_EQ(s.recipe.simpleMash.saccharificationRest.temperatureF, 152);
    EXPECT_EQ(s.recipe.simpleMash.doughInWater, 11.25f);
    EXPECT_FALSE(form->WindowState().mashPageOpen);
}

TEST_F(RecipeFormTest, RevertToComplexOpensTheStepPageWhichALaterMashScheduleShows)
{
    FileDocument();
    FormDriver d(Form());
    d.Click(C::MashSchedule);
    ports.windowCalls.clear();
    // The simple page switched the recipe to the step mash and closed with OK.
    s.recipe.useStepMash = 1;
    s.recipe.mashWaterRatio = 1.25f;
    // An OK from the simple page after it switched to the step mash opens the step page and resets
    // the ratio to 0.
    form->MashPageNotice(kMashPageOkNotice, false);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open step mash"}));
    EXPECT_EQ(s.recipe.mashWaterRatio, 0.0f);
    // The simple page's closing notice comes from a page that is no longer
    // the mash page: the step page stays the open one.
    form->MashPageNotice(kMashPageClosedNotice, false);
    EXPECT_TRUE(form->WindowState().mashPageOpen);
    EXPECT_TRUE(form->WindowState().mashPageStep);
    d.Click(C::MashSchedule);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open step mash", "show mash"}));
    // Only the step page's own closing notice closes it.
    form->MashPageNotice(kMashPageClosedNotice, true);
    EXPECT_FALSE(form->WindowState().mashPageOpen);
}

TEST_F(RecipeFormTest, MashScheduleFollowsTheMashableGrainOfEitherMashKind)
{
    FileDocument();
    s.recipe.useStepMash = 1;
    FormDriver d(Form());
    EXPECT_TRUE(d.Enabled(C::MashSchedule));
    s.recipe.useStepMash = 0;
    // Extract disables the button whichever mash kind is set, and switching back to all-grain
    // enables it.
    d.Click(C::Extract);
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    d.Click(C::AllGrain);
    EXPECT_TRUE(d.Enabled(C::MashSchedule));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
