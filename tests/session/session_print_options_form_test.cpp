// The session's print and export options without their window: the options
// shown, toggled and kept for the run, the enabling by grain bill and
// output, form and labels, the scale, "HTML Themes" and "Save As Default".

#include "session/session_print_options_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/file_io.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::MakeGrain;
using C = SessionPrintOptionsForm::Ctrl;

// The section check boxes: at the defaults every one is checked and enabled; the competition
// labels output leaves only StyleGuidelines enabled.
constexpr int kSections[] = {C::StyleGuidelines,      C::PreBoilSpecifics,     C::FormulaSpecifics,
                             C::WaterProfile,         C::NotesAndAwards,       C::MashSchedule,
                             C::WaterProfileAnalysis, C::WaterNeeded,          C::EfficiencySpecifics,
                             C::FermentationSpecifics, C::BottlingSpecifics,   C::InventoryAnalysis,
                             C::SessionNotes};
// The mash chart's own options are enabled only while the mash chart is checked and enabled.
constexpr int kMashChartOptions[] = {C::FineTempLines, C::SolidFill, C::DecoctionSpikes, C::InfusionSpikes};
// The four scale radios, enabled only for printer output.
constexpr int kScales[] = {C::Scale125, C::Scale100, C::Scale75, C::Scale50};

// Runs the form without a window. Its program folder is a temporary folder, so Save As Default
// writes its file there.
class SessionPrintOptionsFormTest : public ::testing::Test {
protected:
    SessionPrintOptionsFormTest()
    {
        programFolder = folder.Path() + "/";
        recipe.recipeType = kRecipeAllGrain;
        recipe.grainCount = 1;
        recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
    }

    // Builds a new form and driver over the same options object, so a second Open shows whatever
    // the first form left in it. The themes callback only counts its calls.
    FormDriver& Open()
    {
        form = std::make_unique<SessionPrintOptionsForm>(options, recipe, programFolder, live, prompts,
                                                         [this] { ++themesOpened; });
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // Whether every one of the controls is enabled (or every one disabled).
    bool AllEnabled(std::initializer_list<int> ctrls) const { return Every(ctrls, true); }
    bool AllDisabled(std::initializer_list<int> ctrls) const { return Every(ctrls, false); }
    // Gives false at the first control whose enabled state differs from on, and true for an empty
    // list.
    template <class List>
    bool Every(const List& ctrls, bool on) const
    {
        for (const int ctrl : ctrls)
            if (driver->Enabled(ctrl) != on)
                return false;
        return true;
    }

    testing::TempFolder folder;
    std::string programFolder;
    CurrentRecipe recipe;
    LiveSettings live;
    testing::ScriptedPrompts prompts;
    SessionPrintOptions options;
    int themesOpened = 0;
    std::unique_ptr<SessionPrintOptionsForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(SessionPrintOptionsFormTest, OpensWithEverySectionToThePrinter)
{
    // Sets the defaults' labels layout to 0 before opening, so the check on labelsLayoutInUse at
    // the end compares against a known value.
    options.options[kSessionLabelsLayout] = 0;
    FormDriver& d = Open();
    for (const int ctrl : kSections) {
        EXPECT_TRUE(d.Checked(ctrl)) << ctrl;
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    }
    EXPECT_TRUE(d.Checked(C::MashGraph));
    EXPECT_TRUE(d.Checked(C::InfusionSpikes));
    EXPECT_TRUE(Every(kMashChartOptions, true));
    EXPECT_TRUE(d.Checked(C::Printer));
    EXPECT_FALSE(d.Checked(C::TextFile));
    EXPECT_FALSE(d.Checked(C::AsCompetitionForm));
    EXPECT_TRUE(d.Checked(C::Scale125));
    EXPECT_FALSE(d.Checked(C::Scale100));
    EXPECT_FALSE(d.Enabled(C::HtmlThemes));
    EXPECT_TRUE(Every(kScales, true));
    // The labels' layout of the defaults is the one in use.
    EXPECT_EQ(options.labelsLayoutInUse, 0);
}

TEST_F(SessionPrintOptionsFormTest, NothingToMashDisablesTheMashSectionsAndChart)
{
    // One recipe with nothing to mash, described for the failure message.
    struct Case {
        const char* what;
        uint8_t recipeType;
        uint8_t maltType;
        float weight;
    };
    // Extract malt, sugar in a partial mash, grain of zero weight, or an extract recipe type,
    // which disables mash controls even with real grain.
    for (const Case& c : {Case{"extract only", kRecipeAllGrain, kMaltTypeExtract, 6.0f},
                          Case{"sugar only", kRecipePartialMash, kMaltTypeSugar, 1.0f},
                          Case{"grain of no weight", kRecipeAllGrain, kMaltTypeGrain, 0.0f},
                          Case{"extract recipe", kRecipeExtract, kMaltTypeGrain, 2.0f}}) {
        // Each case changes the same recipe and reopens the form. The options carry over, so a
        // case opens with printer output, the last one the previous case clicked.
        recipe.recipeType = c.recipeType;
        recipe.grains[0].malt.type = c.maltType;
        recipe.grains[0].weight = c.weight;
        FormDriver& d = Open();
        EXPECT_TRUE(AllDisabled({C::MashSchedule, C::MashGraph, C::EfficiencySpecifics})) << c.what;
        EXPECT_TRUE(Every(kMashChartOptions, false)) << c.what;
        EXPECT_TRUE(AllEnabled({C::StyleGuidelines, C::WaterNeeded, C::WaterProfileGraph})) << c.what;
        // It holds whatever the output.
        d.Click(C::HtmlFile);
        // Going back to printer output would normally re-enable the mash chart, but with nothing
        // to mash it stays off.
        d.Click(C::Printer);
        EXPECT_TRUE(AllDisabled({C::MashSchedule, C::MashGraph, C::EfficiencySpecifics})) << c.what;
    }
}

TEST_F(SessionPrintOptionsFormTest, TextAndClipboardOutputHaveNoChartsOrScale)
{
    FormDriver& d = Open();
    // Each output is checked from printer output, and the loop returns to printer at its end.
    for (const int output : {C::TextFile, C::Clipboard}) {
        d.Click(output);
        EXPECT_TRUE(d.Checked(output));
        EXPECT_FALSE(d.Checked(C::Printer));
        EXPECT_TRUE(Every(kScales, false)) << output;
        EXPECT_TRUE(AllDisabled({C::MashGraph, C::WaterProfileGraph})) << output;
        EXPECT_TRUE(Every(kMashChartOptions, false)) << output;
        // The output radios and the text sections such as MashSchedule stay enabled; only the
        // charts and scale go.
        EXPECT_TRUE(AllEnabled({C::Printer, C::TextFile, C::MashSchedule})) << output;

        d.Click(C::Printer);
        EXPECT_TRUE(d.Checked(C::Printer));
        EXPECT_FALSE(d.Checked(output));
        EXPECT_TRUE(Every(kScales, true));
        EXPECT_TRUE(AllEnabled({C::MashGraph, C::WaterProfileGraph}));
        EXPECT_TRUE(Every(kMashChartOptions, true));
    }
    // The outputs exclude each other in the options as well as on screen: choosing Clipboard after
    // TextFile sets the text-file flag back to 0.
    d.Click(C::TextFile);
    d.Click(C::Clipboard);
    EXPECT_EQ(options.options[kSessionExportToTextFile], 0);
    EXPECT_EQ(options.options[kSessionCopyToClipboard], 1);
}

TEST_F(SessionPrintOptionsFormTest, HtmlOutputOffersThemesWithoutScale)
{
    FormDriver& d = Open();
    // HTML output enables HtmlThemes and disables the scale, but keeps the charts.
    d.Click(C::HtmlFile);
    EXPECT_TRUE(d.Enabled(C::HtmlThemes));
    EXPECT_TRUE(Every(kScales, false));
    EXPECT_TRUE(AllEnabled({C::MashGraph, C::WaterProfileGraph}));
    EXPECT_TRUE(Every(kMashChartOptions, true));
    // The HtmlThemes click reaches the callback passed to the form at Open.
    d.Click(C::HtmlThemes);
    EXPECT_EQ(themesOpened, 1);
    // The mash chart's options follow the mash chart.
    d.Click(C::MashGraph);
    // Clearing the mash chart disables its four options, and checking it again enables them.
    EXPECT_FALSE(d.Checked(C::MashGraph));
    EXPECT_TRUE(Every(kMashChartOptions, false));
    d.Click(C::MashGraph);
    EXPECT_TRUE(Every(kMashChartOptions, true));
}

TEST_F(SessionPrintOptionsFormTest, FormAndLabelsExcludeEachOther)
{
    FormDriver& d = Open();
    // The competition form keeps only the sections it prints and the scale; the charts and other
    // sections are disabled.
    d.Click(C::AsCompetitionForm);
    EXPECT_TRUE(d.Checked(C::AsCompetitionForm));
    EXPECT_TRUE(AllDisabled({C::MashGraph, C::WaterProfileGraph, C::PreBoilSpecifics, C::FormulaSpecifics,
                             C::NotesAndAwards, C::WaterProfileAnalysis, C::WaterNeeded, C::InventoryAnalysis,
                             C::SessionNotes, C::EfficiencySpecifics}));
    EXPECT_TRUE(Every(kMashChartOptions, false));
    EXPECT_TRUE(AllEnabled({C::StyleGuidelines, C::WaterProfile, C::MashSchedule, C::FermentationSpecifics,
                            C::BottlingSpecifics, C::Scale125, C::Scale50}));

    // Choosing labels clears the form both on screen and in the options array.
    d.Click(C::AsCompetitionLabels);
    EXPECT_TRUE(d.Checked(C::AsCompetitionLabels));
    EXPECT_FALSE(d.Checked(C::AsCompetitionForm));
    EXPECT_EQ(options.options[kSessionAsCompetitionForm], 0);
    // Labels print only the style guidelines, so that is the one section left enabled.
    for (const int ctrl : kSections)
        EXPECT_EQ(d.Enabled(ctrl), ctrl == C::StyleGuidelines) << ctrl;
    EXPECT_TRUE(Every(kScales, false));
    EXPECT_TRUE(AllDisabled({C::MashGraph, C::WaterProfileGraph}));
    EXPECT_TRUE(AllEnabled({C::Printer, C::TextFile, C::HtmlFile, C::Clipboard, C::AsCompetitionForm,
                            C::AsCompetitionLabels}));

    // Choosing the form again clears labels in the options too.
    d.Click(C::AsCompetitionForm);
    EXPECT_TRUE(d.Checked(C::AsCompetitionForm));
    EXPECT_FALSE(d.Checked(C::AsCompetitionLabels));
    EXPECT_EQ(options.options[kSessionAsCompetitionLabels], 0);
    // A second click turns the form off again.
    d.Click(C::AsCompetitionForm);
    // With neither form nor labels, every section is enabled again.
    EXPECT_EQ(options.options[kSessionAsCompetitionForm], 0);
    EXPECT_TRUE(Every(kSections, true));

    // HTML labels: no mash chart options either.
    d.Click(C::HtmlFile);
    // Labels over HTML output: the mash chart options stay off here too, although HTML output
    // alone enables them.
    d.Click(C::AsCompetitionLabels);
    EXPECT_TRUE(Every(kMashChartOptions, false));
}

TEST_F(SessionPrintOptionsFormTest, ScaleIsCheckedOnlyWhenItIsOneOfTheFour)
{
    // 0.6 is none of the four scales, so the form opens with no scale radio checked.
    options.graphScale = 0.6f;
    FormDriver& d = Open();
    for (const int ctrl : kScales)
        EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
    d.Click(C::Scale75);
    // The click on Scale75 writes 0.5 to both graphScale and graphScaleCopy.
    EXPECT_EQ(options.graphScale, 0.5f);
    EXPECT_EQ(options.graphScaleCopy, 0.5f);
    EXPECT_TRUE(d.Checked(C::Scale75));
    EXPECT_FALSE(d.Checked(C::Scale125));
}

TEST_F(SessionPrintOptionsFormTest, CancelKeepsTheTogglesForTheRun)
{
    // The form writes each toggle into the shared options as it is clicked, so Cancel returns 0
    // but leaves them there for the next Open.
    FormDriver& d = Open();
    d.Click(C::SessionNotes);
    d.Click(C::WaterProfileGraph);
    d.Click(C::TextFile);
    EXPECT_FALSE(d.Checked(C::SessionNotes));
    EXPECT_EQ(d.Cancel(), 0);

    FormDriver& again = Open();
    EXPECT_FALSE(again.Checked(C::SessionNotes));
    EXPECT_FALSE(again.Checked(C::WaterProfileGraph));
    EXPECT_TRUE(again.Checked(C::TextFile));
    // Sections never clicked keep their default.
    EXPECT_TRUE(again.Checked(C::StyleGuidelines));
    again.Click(C::SessionNotes);
    // The options change with the click itself, before OK.
    EXPECT_EQ(options.options[kSessionNotes], 1);
    EXPECT_EQ(again.Ok(), 1);
}

TEST_F(SessionPrintOptionsFormTest, SaveAsDefaultAsksFirst)
{
    FormDriver& d = Open();
    d.Click(C::WaterNeeded);
    // Each answer is queued for the one prompt its click raises; No and Cancel both leave the file
    // unwritten.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        prompts.messageAnswers = {answer};
        d.Click(C::SaveAsDefault);
        EXPECT_FALSE(FileExists(folder.File(kSessionPrintOptionsFileName)));
    }
    // One prompt per click, each a Yes/No/Cancel question.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Really save these settings as the brewing session print defaults?");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);

    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(C::SaveAsDefault);
    // After Yes, the file holds exactly the encoded options, with the WaterNeeded toggle clicked
    // earlier.
    EXPECT_EQ(ReadWholeFile(folder.File(kSessionPrintOptionsFileName)), EncodeSessionPrintOptions(options));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
