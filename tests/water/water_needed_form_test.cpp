// The water-needed tool and session page without their windows: the record
// shown and typed in every unit mode, the mash water, grain and ratio kept
// in step, the unit switch, the session page's extract recipe, Cancel and
// notices, "Save As Default" and both printouts.

#include "water/water_needed_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <array>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/current_recipe.h"
#include "model/form_field.h"
#include "model/units.h"
#include "output/print_state.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/water_usage_examples.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ExampleBrew;
using testing::FormDriver;
using testing::RecordingReceivers;
using testing::RecordingPrinterChooser;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::Contains;
using C = WaterNeededForm::Ctrl;

// Fixture that builds one program state, stores the worked example brew both as the default file
// and as the session's record, and opens a water-needed form over it; tests then read `tool` and
// `session` to see what the form wrote.
class WaterNeededFormTest : public ::testing::Test {
protected:
    // Sets the settings every figure in these tests depends on before any form is opened, so each
    // test starts from the worked example in US gallons.
    WaterNeededFormTest()
    {
        state.programFolder = folder.Path() + "/";
        // 0.2 gallons per pound: the example's 10 lb of grain absorb the 2.00 gallons the opening
        // figures show, leaving 3.125 - 2.0 = 1.125 from the mash.
        state.liveSettings.grainAbsorption = 0.2f;
        // A shrinkage of 0.04 takes the 3.4375 gallons sent to the chillers to 3.30 after cooling
        // and gives the label "After Cooling (4%)".
        state.liveSettings.coolingShrinkage = 0.04f;
        // The settings' unit flag rules the session page; the line below is the tool's own switch,
        // which the session page does not read.
        state.liveSettings.usFluidUnits = 1;
        state.waterUnitSwitches.waterNeededUsFluid = 1;
        // All-grain, so the mash and sparge are worked; the extract tests change this before
        // opening.
        state.recipe.recipeType = kRecipeAllGrain;
        // The tool reads this file each time it opens, so a test that edits the default starts
        // from the example again on the next Open.
        EXPECT_TRUE(SaveWaterUsage(state.programFolder, ExampleBrew()));
        state.session.waterUsage = ExampleBrew();
    }

    // Replaces any earlier form and its driver, so a reference returned by an earlier Open must
    // not be used after a later one; settings changed between Opens are read by the new form.
    FormDriver& Open(WaterNeededKind kind)
    {
        // Wires the form to the fixture's state members; which record it edits follows `kind`: the
        // tool works on `tool`, the session page on `session`, as the tests' checks show.
        form = std::make_unique<WaterNeededForm>(
            WaterNeededFormParts{{state.liveSettings, state.waterNeededResults, state.recipe},
                                 state.defaultWaterUsage,
                                 state.session.waterUsage,
                                 state.programFolder,
                                 state.waterUnitSwitches.waterNeededUsFluid},
            prompts, kind, &receivers);
        // Built after the form because the driver works on that form; the previous driver is
        // dropped with the previous form.
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // The printed text runs of the one-page printout, in order.
    std::vector<std::string> Printed()
    {
        // Records the pages printed instead of sending them anywhere; the texts are read back from
        // its first page.
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        // Every printout these tests make fits on a single page; more pages would hide text from
        // the checks below.
        EXPECT_EQ(printers.Pages().size(), 1u);
        std::vector<std::string> texts;
        // Guards the indexing of the first page, so a failed page count gives an empty list
        // instead of reading past the end.
        if (!printers.Pages().empty())
            for (const std::string& text : printers.Pages()[0].Texts())
                if (text.find_first_not_of(' ') != std::string::npos)
                    texts.push_back(text);
        return texts;
    }
    // Gives an empty vector when the file cannot be read, so a comparison of before and after
    // still works on a folder that holds no file.
    std::vector<uint8_t> DefaultFile() const
    {
        return ReadWholeFile(folder.File(kWaterUsageFileName)).value_or(std::vector<uint8_t>());
    }

    // Declared before `state`, so the folder exists when the constructor builds the program folder
    // path from it.
    testing::TempFolder folder;
    ProgramState state;
    testing::ScriptedPrompts prompts;
    RecordingReceivers receivers;
    std::unique_ptr<WaterNeededForm> form;
    std::unique_ptr<FormDriver> driver;
    // Aliases into the state, so tests read the record a form edits without spelling out the state
    // path.
    WaterUsageRecord& tool = state.defaultWaterUsage;
    WaterUsageRecord& session = state.session.waterUsage;
};

TEST_F(WaterNeededFormTest, ToolOpensWithTheStoredDefaultAndItsFigures)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    EXPECT_EQ(tool.spargeAmount, 4.0f);
    EXPECT_EQ(d.Text(C::SpargeAmount), "  4.00");
    EXPECT_EQ(d.Text(C::GrainWeight), " 10.00");
    EXPECT_EQ(d.Text(C::MashRatio), "  1.25");
    EXPECT_EQ(d.Text(C::MashWater), "  3.12");
    EXPECT_EQ(d.Text(C::SpargeIntoMash), "  3.50");
    EXPECT_EQ(d.Text(C::GrainAbsorption), "  2.00");
    EXPECT_EQ(d.Text(C::FromMash), "  1.12");
    EXPECT_EQ(d.Text(C::IntoKettle), "  4.38");
    EXPECT_EQ(d.Text(C::AfterBoil), "  3.94");
    EXPECT_EQ(d.Text(C::ToChillers), "  3.44");
    EXPECT_EQ(d.Text(C::AfterCooling), "  3.30");
    EXPECT_EQ(d.Text(C::TotalWater), "7.12");
    EXPECT_EQ(d.Text(C::BoilMinutes), "60.00");
    EXPECT_EQ(d.Text(C::EvaporationRate), " 10.00");
    EXPECT_EQ(d.Text(C::AfterCoolingLabel), "After Cooling (4%)");
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge Gallons");
    EXPECT_EQ(d.Text(C::EvaporationLabel), "(% per Hour)");
    EXPECT_EQ(d.Text(C::American), "US Gallons and Pounds");
    EXPECT_TRUE(d.Checked(C::American));
    EXPECT_FALSE(d.Checked(C::Metric));
    EXPECT_TRUE(receivers.notices.empty());
}

// A spin from 0.10 stops at zero rather than going to -0.15, a further spin down leaves zero, and
// a spin up from zero steps to 0.25, so the total is 0.25 + 3.125 = 3.375, shown as 3.38.
TEST_F(WaterNeededFormTest, SpinningDownStopsAtZero)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    d.Replace(C::SpargeAmount, "0.10");
    d.Leave(C::SpargeAmount);
    EXPECT_FLOAT_EQ(tool.spargeAmount, 0.10f);
    d.SpinDown(C::SpargeAmount);
    EXPECT_EQ(d.Text(C::SpargeAmount), "  0.00");
    EXPECT_EQ(tool.spargeAmount, 0.0f);
    d.SpinDown(C::SpargeAmount);
    EXPECT_EQ(tool.spargeAmount, 0.0f);
    d.SpinUp(C::SpargeAmount);
    EXPECT_EQ(d.Text(C::SpargeAmount), "  0.25");
    EXPECT_EQ(d.Text(C::TotalWater), "3.38");
}

// Runs every pairing of US or metric units with plain or professional mode; an entry of 6000 is
// refused in each, leaving the stored record and the total as they were.
TEST_F(WaterNeededFormTest, SixThousandIsNotTakenInAnyUnits)
{
    for (const uint8_t american : {1, 0}) {
        for (const uint8_t professional : {0, 1}) {
            state.waterUnitSwitches.waterNeededUsFluid = american;
            state.liveSettings.professionalMode = professional;
            FormDriver& d = Open(WaterNeededKind::Tool);
            // Captured before the entries, so the check below proves no refused entry reached the
            // computation.
            const std::string total = d.Text(C::TotalWater);
            for (const int ctrl : {C::SpargeAmount, C::MashWater, C::GrainWeight, C::TopUpWater}) {
                d.Replace(ctrl, "6000");
                d.Leave(ctrl);
            }
            // The streamed flags name which pairing failed.
            EXPECT_EQ(tool.spargeAmount, 4.0f) << int(american) << int(professional);
            EXPECT_EQ(tool.mashWater, 3.125f);
            EXPECT_EQ(tool.grainWeight, 10.0f);
            EXPECT_EQ(tool.topUpWater, 0.0f);
            EXPECT_EQ(d.Text(C::TotalWater), total);
            // 5000 is the most a field takes.
            d.Replace(C::TopUpWater, "5000");
            // The accepted 5000 is stored in gallons: the field's units are converted with the
            // same settings the form uses.
            EXPECT_EQ(tool.topUpWater, DisplayToGallonsAs(5000.0f, american, state.liveSettings));
        }
    }
}

TEST_F(WaterNeededFormTest, GrainRatioAndMashWaterStayInStep)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    d.Replace(C::GrainWeight, "0");
    d.Replace(C::MashWater, "5.0");
    d.Leave(C::MashWater);
    EXPECT_EQ(d.Text(C::MashRatio), "  0.00");
    EXPECT_EQ(tool.mashRatio, 0.0f);

    d.Replace(C::MashRatio, "1.25");
    d.Replace(C::GrainWeight, "12");
    d.Leave(C::GrainWeight);
    EXPECT_FLOAT_EQ(tool.mashWater, 3.75f);
    EXPECT_EQ(d.Text(C::MashWater), "  3.75");
    EXPECT_EQ(d.Text(C::GrainAbsorption), "  2.40");

    d.Replace(C::MashWater, "6");
    d.Leave(C::MashWater);
    EXPECT_FLOAT_EQ(tool.mashRatio, 2.0f);
    EXPECT_EQ(d.Text(C::MashRatio), "  2.00");
}

// Switching to metric rewrites the labels and shows the stored gallons and pounds converted: 10 lb
// is 4.54 kg, 3.125 gal is 11.83 L, 11.83 L over 4.536 kg is 2.61 L per kg, and the 4 gallon
// sparge is 15.14 L. The switch is written back to the state.
TEST_F(WaterNeededFormTest, MetricAndBackKeepsTheMash)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    d.Click(C::Metric);
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 0);
    EXPECT_TRUE(d.Checked(C::Metric));
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge Liters");
    EXPECT_EQ(d.Text(C::MashWaterLabel), "Mash Liters");
    EXPECT_EQ(d.Text(C::ToolVolumeLabel), "Liters");
    EXPECT_EQ(d.Text(C::TotalWaterLabel), "Liters of Water");
    EXPECT_EQ(d.Text(C::GrainLabel), "Total Grain kg");
    EXPECT_EQ(d.Text(C::RatioLabel), "Liters Per kg");
    EXPECT_EQ(d.Text(C::GrainWeight), "  4.54");
    EXPECT_EQ(d.Text(C::MashWater), " 11.83");
    EXPECT_EQ(d.Text(C::MashRatio), "  2.61");
    EXPECT_EQ(d.Text(C::SpargeAmount), " 15.14");
    // A field retyped as shown keeps its exact value.
    d.Replace(C::MashWater, "11.83");
    d.Leave(C::MashWater);

    // Back in US units the mash water is exactly 3.125 again, still shown as 3.12, so a round trip
    // through the metric display does not drift the record.
    d.Click(C::American);
    EXPECT_EQ(tool.mashWater, 3.125f);
    EXPECT_FLOAT_EQ(tool.mashRatio, 1.25f);
    EXPECT_EQ(d.Text(C::MashRatio), "  1.25");
    EXPECT_EQ(d.Text(C::MashWater), "  3.12");
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge Gallons");
}

// Metric entries are converted before they are stored: 10 L becomes 2.64178125 gal and 4.536 kg
// becomes 10 lb.
TEST_F(WaterNeededFormTest, MetricEntriesAreTakenInGallonsAndPounds)
{
    state.waterUnitSwitches.waterNeededUsFluid = 0;
    FormDriver& d = Open(WaterNeededKind::Tool);
    d.Replace(C::SpargeAmount, "10");
    EXPECT_FLOAT_EQ(tool.spargeAmount, 2.64178125f);
    d.Replace(C::GrainWeight, "4.536");
    EXPECT_FLOAT_EQ(tool.grainWeight, 10.0f);
    // 2.5 litres per kilogram of 4.536 kg: 11.34 litres.
    d.Replace(C::MashRatio, "2.5");
    // 11.34 litres stored as 2.99578 gallons, with the ratio stored as 1.19831 quarts per pound.
    EXPECT_NEAR(tool.mashWater, 2.99578f, 1e-5f);
    EXPECT_EQ(d.Text(C::MashWater), " 11.34");
    EXPECT_NEAR(tool.mashRatio, 1.19831f, 1e-5f);
    // The grain follows at the same thickness.
    d.Replace(C::GrainWeight, "9.072");
    // Doubling the grain to 9.072 kg doubles the mash water to 5.99156 gallons while the shown
    // ratio stays 2.50.
    EXPECT_NEAR(tool.mashWater, 5.99156f, 1e-4f);
    EXPECT_EQ(d.Text(C::MashRatio), "  2.50");
}

// Professional mode names barrels and hectolitres, and with the evaporation taken as a volume the
// rate label names a volume an hour instead of a percent.
TEST_F(WaterNeededFormTest, ProfessionalAndVolumeModeLabels)
{
    state.liveSettings.evaporationAsVolume = 1;
    state.liveSettings.professionalMode = 1;
    FormDriver& d = Open(WaterNeededKind::Tool);
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge Barrels");
    EXPECT_EQ(d.Text(C::EvaporationLabel), "(Barrels per Hour)");
    EXPECT_EQ(d.Text(C::American), "US Barrels and Pounds");
    EXPECT_EQ(d.Text(C::Metric), "Hectoliters and Kilograms");
    d.Click(C::Metric);
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge hL");
    EXPECT_EQ(d.Text(C::MashWaterLabel), "Mash Hectoliters");
    EXPECT_EQ(d.Text(C::EvaporationLabel), "(Hectoliters per Hour)");

    // A second form opened in plain mode shows that the labels are chosen from the settings when
    // the form opens.
    state.liveSettings.professionalMode = 0;
    state.waterUnitSwitches.waterNeededUsFluid = 1;
    FormDriver& plain = Open(WaterNeededKind::Tool);
    plain.Click(C::Metric);
    EXPECT_EQ(plain.Text(C::EvaporationLabel), "(Liters per Hour)");
    // The rate is a volume here: 3.7853 litres an hour is a gallon.
    plain.Replace(C::EvaporationRate, "3.7853");
    EXPECT_NEAR(tool.evaporationRate, 1.0f, 1e-4f);
}

// With an extract recipe the tool still works the whole mash and sparge: the total is the
// all-grain 7.12 and the sparge stays editable.
TEST_F(WaterNeededFormTest, ExtractRecipeRunsTheWholeWorksheetInTheTool)
{
    state.recipe.recipeType = kRecipeExtract;
    FormDriver& d = Open(WaterNeededKind::Tool);
    EXPECT_EQ(d.Text(C::TotalWater), "7.12");
    EXPECT_EQ(d.Text(C::SpargeAmount), "  4.00");
    EXPECT_TRUE(d.Enabled(C::SpargeAmount));
}

// "Save As Default" asks first: No leaves the stored file as it was, Yes writes the tool's record
// in its encoded form.
TEST_F(WaterNeededFormTest, SaveAsDefaultAsksFirst)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    const std::vector<uint8_t> before = DefaultFile();
    d.Replace(C::TopUpWater, "2");
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Really Overwrite the Default Water Usage Data?");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(DefaultFile(), before);

    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(C::SaveAsDefault);
    // The record written includes the top-up of 2 typed before either click.
    EXPECT_EQ(DefaultFile(), EncodeWaterUsage(tool));

    // A file that cannot be written says so.
    state.programFolder = folder.File("gone") + "/";
    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(C::SaveAsDefault);
    // Four messages: the question answered No, the one answered Yes, the third question and then
    // the warning about the failed write.
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(prompts.messages[3].icon, MessageIcon::Warning);
}

// Cancel on the tool returns 0 but leaves the edit in the default record for the rest of the run;
// only the file is untouched, so reopening brings back the stored top-up of 0. OK returns 1.
TEST_F(WaterNeededFormTest, ToolOkAndCancelKeepTheChangesForTheRun)
{
    FormDriver& d = Open(WaterNeededKind::Tool);
    d.Replace(C::TopUpWater, "1");
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(tool.topUpWater, 1.0f);
    FormDriver& again = Open(WaterNeededKind::Tool);
    // Opening reads the stored default again.
    EXPECT_EQ(tool.topUpWater, 0.0f);
    EXPECT_EQ(again.Ok(), 1);
}

// The tool's printout carries each label with its figure and ends with the total sentence.
TEST_F(WaterNeededFormTest, ToolWorksheet)
{
    Open(WaterNeededKind::Tool);
    const std::vector<std::string> texts = Printed();
    EXPECT_THAT(texts, IsSupersetOf({"Kettrel Water Needed Worksheet", "Sparge Amount:", "Sparge Deadspace:",
                                     "Total Into Mash:", "  3.50", "Total Grain LBS:", "Qts Per LBS:", "1.25",
                                     "Mash Gallons:", "3.12", "Grain Absorption:", "2.00",
                                     "Amount Lost in Lauter Tun Deadspace,", "Grant and Misc. to Kettle:",
                                     "Amount into Kettle:", "4.38", "Evaporation Rate:", "10.00%",
                                     "Left in Other Equipment / Other Absorption:", "Amount After Cooling (4%):",
                                     "3.30"}));
    EXPECT_THAT(texts, IsSupersetOf({"Grain absorption rate is: 0.20 (Gallons Per LBS)",
                                     "Evaporation rate is % per Hour",
                                     "This formulation will yield 3.30 gallons of fermentable wort.",
                                     "You will need 7.12 gallons of water for the complete brewing session."}));
    EXPECT_EQ(texts.back(), "You will need 7.12 gallons of water for the complete brewing session.");

    // Metric, volume evaporation and professional mode together: the grain shows in kg, the
    // absorption rate as 1.68 L per kg, and the stored rate of 10 read as a volume an hour boils
    // more than the 4.375 gallons in the kettle, so the printout gives the shortfall sentence.
    state.waterUnitSwitches.waterNeededUsFluid = 0;
    state.liveSettings.evaporationAsVolume = 1;
    state.liveSettings.professionalMode = 1;
    Open(WaterNeededKind::Tool);
    EXPECT_THAT(Printed(), IsSupersetOf({"Total Grain kg:", "4.54", "L Per kg:", "2.61", "Mash hL    :",
                                         "Grain absorption rate is: 1.68 (L Per kg)",
                                         "Evaporation rate is Hectoliters Per Hour",
                                         // A boil that takes more than there is.
                                         "The boil evaporates all the wort: add water, shorten the boil or lower "
                                         "the evaporation rate."}));
}

// Where the water runs out before the fermenter, the window and its printout
// say what to change instead of a yield below zero, and stop saying it once
// the brew gives wort again; in the tool and on the session page alike.
TEST_F(WaterNeededFormTest, WaterThatRunsOutSaysWhatToChange)
{
    const std::string grain = testing::kGrainShortfall;
    const std::string lauter = testing::kLauterShortfall;
    const std::string boil = testing::kBoilShortfall;
    const std::string losses = testing::kLossesShortfall;
    // One brew change per case, the note expected when the form opens, then an entry into `ctrl`
    // and the note expected after it; an empty `noteAfter` means the yield is shown again.
    struct Case {
        const char* what;
        void (*brew)(WaterUsageRecord&);
        std::string noteAtOpening;  // empty: the yield is shown
        int ctrl;
        const char* typed;
        std::string noteAfter;
    };
    const Case cases[] = {
        // 2 gal absorbed from 1 gal of mash water, 0.5 gal of sparge: 1 - 2 + 0.5 - 0.25 into the kettle.
        {"grain over mash and sparge",
         [](WaterUsageRecord& r) {
             r.mashWater = 1.0f;
             // 0.4 quarts per pound over 10 lb is the same 1 gallon of mash water, so the mash
             // figures stay in step with each other.
             r.mashRatio = 0.4f;
             r.spargeAmount = 1.0f;
         },
         grain, C::SpargeAmount, "4", ""},
        // The sparge makes up for a mash the grain takes whole (-1 + 3.5 - 0.25) until it is cut.
        {"sparge cut under the grain",
         [](WaterUsageRecord& r) {
             r.mashWater = 1.0f;
             r.mashRatio = 0.4f;
         },
         "", C::SpargeAmount, "1", grain},
        // 1.125 + 3.5 - 5 into the kettle.
        {"lauter losses", [](WaterUsageRecord& r) { r.lauterLosses = 5.0f; }, lauter, C::LauterLosses, "0.25", ""},
        // 150 % an hour for an hour.
        {"boil", [](WaterUsageRecord& r) { r.evaporationRate = 150.0f; }, boil, C::EvaporationRate, "10", ""},
        // 3.9375 after the boil, 4.5 left in the kettle.
        {"kettle dead space", [](WaterUsageRecord& r) { r.kettleDeadspace = 4.5f; }, losses, C::KettleDeadspace,
         "0.5", ""},
        {"other losses", [](WaterUsageRecord&) {}, "", C::OtherLoss, "4", losses},
    };
    // With a note, the printout must hold it and no line may mention a yield; without one, the
    // yield sentence must be there.
    const auto printedYield = [this](const std::string& note) {
        const std::vector<std::string> texts = Printed();
        if (!note.empty()) {
            EXPECT_THAT(texts, Contains(note));
            for (const std::string& text : texts)
                EXPECT_EQ(text.find("will yield"), std::string::npos) << text;
        } else {
            EXPECT_THAT(texts, Contains(::testing::StartsWith("This formulation will yield ")));
        }
    };
    // Each case runs in the tool and on the session page, so both must show and print the same
    // note.
    for (const WaterNeededKind kind : {WaterNeededKind::Tool, WaterNeededKind::SessionPage}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind == WaterNeededKind::Tool ? "tool: " : "page: ") + c.what);
            WaterUsageRecord brew = ExampleBrew();
            c.brew(brew);
            // The tool reads the stored file on opening and the page reads the session record, so
            // both are given the changed brew before Open.
            ASSERT_TRUE(SaveWaterUsage(state.programFolder, brew));
            session = brew;
            FormDriver& d = Open(kind);
            EXPECT_EQ(d.Text(C::ShortfallNote), c.noteAtOpening);
            printedYield(c.noteAtOpening);
            // Each entry puts back the example's value or, in the last two cases, moves the brew
            // into a shortfall, so the note must follow the entry without reopening.
            d.Replace(c.ctrl, c.typed);
            EXPECT_EQ(d.Text(C::ShortfallNote), c.noteAfter);
            printedYield(c.noteAfter);
        }
    }
}

// ---------------------------------------------------------------- session page

TEST_F(WaterNeededFormTest, SessionPageShowsTheRecipesMashInTheSettingsUnits)
{
    // Metric in the settings, so the session page shows litres although the tool's own switch says
    // US.
    state.liveSettings.usFluidUnits = 0;
    // The tool's own units do not count here.
    state.waterUnitSwitches.waterNeededUsFluid = 1;
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    EXPECT_EQ(d.Text(C::PageVolumeLabel), "Liters");
    EXPECT_EQ(d.Text(C::SpargeLabel), "Sparge Liters");
    EXPECT_EQ(d.Text(C::MashWater), " 11.83");
    EXPECT_EQ(d.Text(C::GrainWeight), "  4.54");
    // The sparge is still an entry on the page, unlike the mash figures below.
    EXPECT_TRUE(d.Enabled(C::SpargeAmount));
    // The mash figures are the recipe's: shown, not typed.
    EXPECT_EQ(form->FieldOf(C::MashWater)->kind, FieldKind::Text);
    EXPECT_EQ(form->FieldOf(C::BoilMinutes)->kind, FieldKind::Text);
    EXPECT_EQ(form->FieldOf(C::SpargeAmount)->kind, FieldKind::Number);
    // Every computation is told to the session's windows.
    EXPECT_THAT(receivers.notices, ElementsAre(7000, 7002, 7004));
}

TEST_F(WaterNeededFormTest, SessionPageOfAnExtractRecipe)
{
    // On the page an extract recipe disables every mash and sparge control and shows it as zero;
    // only the top-up reaches the kettle, so the total equals the top-up.
    state.recipe.recipeType = kRecipeExtract;
    session.topUpWater = 5.0f;
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    for (const int ctrl : {C::SpargeAmount, C::SpargeDeadspace, C::SpargeIntoMash, C::MashWater, C::FromMash,
                           C::GrainAbsorption, C::LauterLosses, C::GrainWeight, C::MashRatio}) {
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
        EXPECT_EQ(d.Text(ctrl), "  0.00") << ctrl;
    }
    EXPECT_TRUE(d.Enabled(C::TopUpWater));
    EXPECT_EQ(d.Text(C::TotalWater), "5.00");
    EXPECT_EQ(d.Text(C::IntoKettle), "  5.00");
    // Typing into the top-up works the total out again at once.
    d.Replace(C::TopUpWater, "6");
    EXPECT_EQ(d.Text(C::TotalWater), "6.00");

    const std::vector<std::string> texts = Printed();
    EXPECT_THAT(texts, IsSupersetOf({"Kettrel Brewing Session", "Water Needed For Brewing Session Printout",
                                     "Top Up Water Added to Kettle:", "Left in Misc. Equipment:"}));
    for (const char* mash : {"Sparge Amount:", "Total Grain LBS:", "Mash Gallons:", "Grain Absorption:"})
        EXPECT_THAT(texts, Not(Contains(std::string(mash))));
    // The last three lines: 6.00 x 0.9 = 5.4 after the boil, less 0.5 = 4.9, x 0.96 = 4.704,
    // printed as 4.70.
    EXPECT_THAT(std::vector<std::string>(texts.end() - 3, texts.end()),
                ElementsAre("Evaporation rate is % per Hour",
                            "This formulation will yield 4.70 gallons of fermentable wort.",
                            "You will need 6.00 gallons of water for the complete brewing session."));
}

// Cancel on the page puts the session record back as it was at opening, including the into-mash
// and absorption figures the computation wrote into it then, and works the results out again from
// it.
TEST_F(WaterNeededFormTest, SessionPageCancelPutsTheRecordBack)
{
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    d.Replace(C::SpargeAmount, "7");
    d.Replace(C::KettleDeadspace, "1");
    d.SpinUp(C::EvaporationRate);
    EXPECT_EQ(session.spargeAmount, 7.0f);
    // Cleared so only the notices sent by Cancel are checked.
    receivers.notices.clear();
    EXPECT_EQ(d.Cancel(), 0);
    WaterUsageRecord expected = ExampleBrew();
    expected.spargeIntoMash = 3.5f;
    expected.grainAbsorption = 2.0f;
    EXPECT_EQ(EncodeWaterUsage(session), EncodeWaterUsage(expected));
    // The figures the other pages read are the record's again.
    EXPECT_FLOAT_EQ(state.waterNeededResults.totalWater, 7.125f);
    EXPECT_THAT(receivers.notices, ElementsAre(7000, 7004));
}

// OK returns 1 and keeps the edit; the close box ends the form with 0 yet also keeps the edit,
// unlike Cancel.
TEST_F(WaterNeededFormTest, SessionPageOkAndCloseBoxKeepTheEdits)
{
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    d.Replace(C::SpargeAmount, "7");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(session.spargeAmount, 7.0f);

    FormDriver& again = Open(WaterNeededKind::SessionPage);
    again.Replace(C::SpargeAmount, "8");
    receivers.notices.clear();
    again.Click(kCloseBoxCommand);
    EXPECT_EQ(again.End(), 0);
    EXPECT_EQ(session.spargeAmount, 8.0f);
    EXPECT_THAT(receivers.notices, ElementsAre(7000, 7004));
}

// The page shows no copy of its own: after the session's record changes, the refresh notice reads
// it again, so a mash of 4 with the sparge of 4 gives a total of 8.00.
TEST_F(WaterNeededFormTest, SessionPageFollowsTheSessionsRecompute)
{
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    session.mashWater = 4.0f;
    session.grainWeight = 12.0f;
    d.Click(kWaterNeededRefreshNotice);
    EXPECT_EQ(d.Text(C::MashWater), "  4.00");
    EXPECT_EQ(d.Text(C::GrainWeight), " 12.00");
    EXPECT_EQ(d.Text(C::TotalWater), "8.00");
    // The recipe became an extract meanwhile.
    state.recipe.recipeType = kRecipeExtract;
    // Now an extract with no top-up in the example, so nothing is needed and the sparge is
    // disabled.
    d.Click(kWaterNeededRefreshNotice);
    EXPECT_FALSE(d.Enabled(C::SpargeAmount));
    EXPECT_EQ(d.Text(C::TotalWater), "0.00");
}

// From the page, Yes copies the session record into the default record and the file; No changes
// neither.
TEST_F(WaterNeededFormTest, SessionPageSavesItsRecordAsTheDefault)
{
    FormDriver& d = Open(WaterNeededKind::SessionPage);
    d.Replace(C::HopbackLoss, "0.5");
    const std::vector<uint8_t> before = DefaultFile();
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::SaveAsDefault);
    EXPECT_EQ(DefaultFile(), before);
    EXPECT_EQ(tool.hopbackLoss, 0.0f);

    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(C::SaveAsDefault);
    EXPECT_EQ(tool.hopbackLoss, 0.5f);
    EXPECT_EQ(DefaultFile(), EncodeWaterUsage(session));
}

// The page prints in the settings' units: 7.125 gallons is 0.27 hectolitres.
TEST_F(WaterNeededFormTest, SessionWorksheetOfAGrainRecipe)
{
    state.liveSettings.usFluidUnits = 0;
    state.liveSettings.professionalMode = 1;
    Open(WaterNeededKind::SessionPage);
    const std::vector<std::string> texts = Printed();
    EXPECT_THAT(texts, IsSupersetOf({"Water Needed For Brewing Session Printout", "Sparge Amount:",
                                     "Mash Hectoliters:", "Grain absorption rate is: 1.68 (L Per kg)",
                                     "Evaporation rate is % per Hour"}));
    EXPECT_EQ(texts.back(), "You will need 0.27 hectoliters of water for the complete brewing session.");
}

// Every entry works the water out again and shows it, in the tool and on the
// session page, for the brew of the worked example: 3.5 gal into the mash,
// 2.0 absorbed, 1.125 from the mash, 4.375 into the kettle, 3.9375 after the
// boil, 3.4375 to the chillers, 3.3 after cooling, 7.125 in all.
TEST_F(WaterNeededFormTest, EveryEntryWorksTheWaterOutAgain)
{
    // Limits a case to the tool or the page; `Both` runs it in each.
    enum class Where { Both, Tool, Page };
    // Mash water, ratio, into mash, absorbed, from mash, into kettle, after
    // boil, to chillers, after cooling, in all.
    using Figures = std::array<float, 10>;
    struct Case {
        const char* what;
        Where where;
        int ctrl;  // typed into; the page's recompute notice when `typed` is null
        const char* typed;
        Figures figures;
    };
    const Case cases[] = {
        // Into mash 5 - 0.5; kettle 1.125 + 4.5 - 0.25 = 5.375; boil x 0.9 = 4.8375; - 0.5; x 0.96; 5 + 3.125
        {"sparge", Where::Both, C::SpargeAmount, "5",
         {3.125f, 1.25f, 4.5f, 2.0f, 1.125f, 5.375f, 4.8375f, 4.3375f, 4.164f, 8.125f}},
        // Into mash 4 - 1; kettle 1.125 + 3 - 0.25 = 3.875; x 0.9 = 3.4875; - 0.5 = 2.9875; x 0.96 = 2.868
        {"sparge dead space", Where::Both, C::SpargeDeadspace, "1",
         {3.125f, 1.25f, 3.0f, 2.0f, 1.125f, 3.875f, 3.4875f, 2.9875f, 2.868f, 7.125f}},
        // Mash water 1.25 x 12 / 4 = 3.75; absorbed 0.2 x 12; from mash 1.35; kettle 1.35 + 3.5 - 0.25 = 4.6;
        // x 0.9 = 4.14; 3.64; x 0.96 = 3.4944; 4 + 3.75
        {"grain", Where::Tool, C::GrainWeight, "12",
         {3.75f, 1.25f, 3.5f, 2.4f, 1.35f, 4.6f, 4.14f, 3.64f, 3.4944f, 7.75f}},
        // Mash water 1.5 x 10 / 4 = 3.75; from mash 1.75; kettle 5.0; 4.5; 4.0; 3.84; 7.75
        {"ratio", Where::Tool, C::MashRatio, "1.5",
         {3.75f, 1.5f, 3.5f, 2.0f, 1.75f, 5.0f, 4.5f, 4.0f, 3.84f, 7.75f}},
        // Ratio 4 x 4 / 10 = 1.6; from mash 2.0; kettle 5.25; x 0.9 = 4.725; 4.225; x 0.96 = 4.056; 8.0
        {"mash water", Where::Tool, C::MashWater, "4",
         {4.0f, 1.6f, 3.5f, 2.0f, 2.0f, 5.25f, 4.725f, 4.225f, 4.056f, 8.0f}},
        // Kettle 1.125 + 3.5 - 0.5 = 4.125; x 0.9 = 3.7125; 3.2125; x 0.96 = 3.084
        {"lauter losses", Where::Both, C::LauterLosses, "0.5",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.125f, 3.7125f, 3.2125f, 3.084f, 7.125f}},
        // Kettle 4.375 + 1 = 5.375; as a sparge of 5; 7.125 + 1
        {"top-up water", Where::Both, C::TopUpWater, "1",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 5.375f, 4.8375f, 4.3375f, 4.164f, 8.125f}},
        // 10 % for 1.5 h: 4.375 x 0.85 = 3.71875; 3.21875; x 0.96 = 3.09
        {"boil time", Where::Tool, C::BoilMinutes, "90",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.71875f, 3.21875f, 3.09f, 7.125f}},
        // 4.375 x 0.8 = 3.5; 3.0; 2.88
        {"evaporation", Where::Both, C::EvaporationRate, "20",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.5f, 3.0f, 2.88f, 7.125f}},
        // 3.9375 - 1 = 2.9375; x 0.96 = 2.82
        {"kettle dead space", Where::Both, C::KettleDeadspace, "1",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.9375f, 2.9375f, 2.82f, 7.125f}},
        // 3.9375 - 0.5 - 0.25 = 3.1875; x 0.96 = 3.06
        {"hopback", Where::Both, C::HopbackLoss, "0.25",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.9375f, 3.1875f, 3.06f, 7.125f}},
        // 3.9375 - 0.5 - 0.75 = 2.6875; x 0.96 = 2.58
        {"chiller", Where::Both, C::ChillerLoss, "0.75",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.9375f, 2.6875f, 2.58f, 7.125f}},
        // 3.9375 - 0.5 - 1.25 = 2.1875; x 0.96 = 2.1
        {"other losses", Where::Both, C::OtherLoss, "1.25",
         {3.125f, 1.25f, 3.5f, 2.0f, 1.125f, 4.375f, 3.9375f, 2.1875f, 2.1f, 7.125f}},
        // The session's mash now holds 12 lb: absorbed 2.4; from mash 0.725; kettle 0.725 + 3.5 - 0.25 = 3.975;
        // x 0.9 = 3.5775; 3.0775; x 0.96 = 2.9544
        {"the session's grain", Where::Page, kWaterNeededRefreshNotice, nullptr,
         {3.125f, 1.25f, 3.5f, 2.4f, 0.725f, 3.975f, 3.5775f, 3.0775f, 2.9544f, 7.125f}},
    };
    // In the same order as each case's figures.
    constexpr std::array<int, 10> shown = {C::MashWater,  C::MashRatio, C::SpargeIntoMash, C::GrainAbsorption,
                                           C::FromMash,   C::IntoKettle, C::AfterBoil,     C::ToChillers,
                                           C::AfterCooling, C::TotalWater};
    for (const WaterNeededKind kind : {WaterNeededKind::Tool, WaterNeededKind::SessionPage}) {
        for (const Case& c : cases) {
            // Skips a case meant for the other kind of form.
            if (c.where != Where::Both && (c.where == Where::Tool) != (kind == WaterNeededKind::Tool))
                continue;
            SCOPED_TRACE(std::string(kind == WaterNeededKind::Tool ? "tool: " : "page: ") + c.what);
            // Earlier cases edit the session record, so each case starts from the example; the
            // tool's default is read again from the unchanged file by Open.
            session = ExampleBrew();
            FormDriver& d = Open(kind);
            // Every case starts from the example's 3.30 after cooling.
            EXPECT_EQ(d.Text(C::AfterCooling), "  3.30");
            if (c.typed != nullptr) {
                d.Replace(c.ctrl, c.typed);
            } else {
                // Changes the session's grain behind the page and sends the refresh notice; the
                // mash water and shown ratio stay as stored while the absorption follows the
                // grain.
                session.grainWeight = 12.0f;
                d.Click(c.ctrl);
            }
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_NEAR(ShownFieldValue(d.Text(shown[i])), c.figures[i], 0.006f) << shown[i];
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
