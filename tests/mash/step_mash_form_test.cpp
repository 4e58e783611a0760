// The step mash editor without its window: steps, water, schedule files,
// Cancel, and the session's editor on a new session.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_designer_form.h"
#include "mash/mash_test_support.h"
#include "mash/session_water_following.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "mash/strike_water_form.h"
#include "model/current_session.h"
#include "model/form_field.h"
#include "model/gravity.h"
#include "shell/brewing_settings_rules.h"
#include "shell/hop_settings_form.h"
#include "shell/program_state.h"
#include "support/file_answers.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::NextFileAnswer;

using testing::FormDriver;
using C = StepMashForm::Ctrl;

class FakeStepMashPorts : public StepMashPorts {
public:
    // The hydrometer's answer to Hydro Calc; none: cancelled.
    std::optional<float> correctedRunnings;
    std::vector<float> runningsAsked;
    std::optional<float> CorrectRunningsGravity(float runningsSg) override
    {
        runningsAsked.push_back(runningsSg);
        return correctedRunnings;
    }
    std::deque<std::optional<std::string>> loads;
    std::deque<std::optional<std::string>> saves;
    std::vector<std::string> suggested;
    // The file each save dialog was told has changed since it was read.
    std::vector<std::string> toldChanged;
    // The step dialog's answers: the values it ends with, or Cancel.
    std::deque<std::optional<MashStepDialogValues>> steps;
    std::vector<MashStepDialogValues> stepRequests;

    std::optional<std::string> ChooseScheduleToLoad() override { return Next(loads); }
    std::optional<std::string> ChooseScheduleToSave(const std::string& name, const std::string& changed) override
    {
        suggested.push_back(name);
        toldChanged.push_back(changed);
        return Next(saves);
    }
    bool EditStep(MashStepDialogValues& values) override
    {
        stepRequests.push_back(values);
        EXPECT_FALSE(steps.empty()) << "a step dialog the test did not expect";
        if (steps.empty())
            return false;
        const std::optional<MashStepDialogValues> answer = steps.front();
        steps.pop_front();
        if (!answer)
            return false;
        values = *answer;
        return true;
    }
    int chartsOpened = 0;
    int chartsShown = 0;
    void OpenChart() override { ++chartsOpened; }
    void ShowChart() override { ++chartsShown; }
    // The refractometer reading: it writes its gravity itself.
    bool refractometer = false;
    float* runnings = nullptr;
    float reading = 0.0f;
    int readings = 0;
    bool RunningsRefractometerAvailable() const override { return refractometer; }
    bool ReadRunningsByRefractometer() override
    {
        ++readings;
        *runnings = reading;
        return true;
    }

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers)
    {
        return NextFileAnswer(answers);
    }
};

// The hop settings page's Tinseth button is not pressed here.
class NoTinseth : public HopPageWindows {
public:
    void RunTinseth() override { ADD_FAILURE() << "the Tinseth window opened"; }
};

// The number a field's text is when it is one number with blanks around it
// and nothing else; none for any other text.
std::optional<double> OneNumberOf(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

MashStepDialogValues Named(const char* name, uint8_t heatType = kMashHeatInfusion)
{
    MashStepDialogValues v;
    v.name = name;
    v.heatType = heatType;
    return v;
}

MashStepRecord MakeStep(const char* name, uint8_t heatType, int32_t start, int32_t stop, int32_t heat,
                        int32_t rest = 30)
{
    MashStepRecord s;
    SetText(s.name, name);
    s.heatType = heatType;
    s.startTemp = start;
    s.stopTemp = stop;
    s.heatTemp = heat;
    s.restMinutes = rest;
    s.stepMinutes = 5;
    s.rampColour = kDefaultMashRampColour;
    s.restColour = kDefaultMashRestColour;
    return s;
}

// A recipe of 10 lb of mashed grain in 12.5 quarts with a three-step
// schedule: dough-in, an infusion and a decoction.
class StepMashFormTest : public ::testing::Test {
protected:
    StepMashFormTest() { MakeRecipe(); }

    // A fresh program state holding the recipe above.
    void MakeRecipe()
    {
        state = std::make_unique<ProgramState>();
        state->liveSettings = testing::MashSettings();
        state->liveSettings.grainUnits = 1;
        state->liveSettings.tunThermalMass = 0.3f;
        state->liveSettings.decoctionThickRatio = 1.0f;
        state->liveSettings.decoctionMediumRatio = 1.5f;
        state->liveSettings.decoctionThinRatio = 2.0f;
        CurrentRecipe& r = state->recipe;
        testing::MakeStepMashRecipe(r);
        SetText(r.mash.name, "House schedule");
        ClearMashSteps(r.mash.steps);
        r.mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 0);
        r.mash.steps[1] = MakeStep("Sacch", kMashHeatInfusion, 152, 152, 210, 60);
        r.mash.steps[2] = MakeStep("Mash Out", kMashHeatDecoction, 168, 168, 212, 10);
        r.mash.stepCount = 3;
    }

    StepMashForm MakeForm(std::optional<StepMashSessionValues> session = std::nullopt)
    {
        return StepMashForm(state->recipe, state->mash, state->settingsBlock, state->liveSettings, prompts, ports,
                            session);
    }

    RecipeMash& Mash() { return state->recipe.mash; }

    testing::TempFolder folder;
    std::unique_ptr<ProgramState> state;
    testing::ScriptedPrompts prompts;
    FakeStepMashPorts ports;
};

TEST_F(StepMashFormTest, OpensWithTheScheduleWorkedOut)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    EXPECT_EQ(d.Title(), StepMashForm::kRecipeTitle);
    EXPECT_EQ(d.Text(C::Name), "House schedule");
    EXPECT_EQ(d.Text(C::Grain), " 10.00");
    EXPECT_EQ(d.Text(C::WaterQuarts), "12.50");
    EXPECT_EQ(d.Text(C::Water), "3.12");
    EXPECT_EQ(d.Text(C::Ratio), "1.25");
    // The tun's thermal mass is the setting's while the editor is open.
    EXPECT_EQ(d.Text(C::ThermalMass), "0.30");
    EXPECT_EQ(d.Text(C::GrainLabel), "Grain LBS");
    EXPECT_EQ(d.Text(C::UnitsNote), "All Temperatures are Degrees Fahrenheit. Infusion Amounts are in Quarts.");
    ASSERT_EQ(d.Lines(C::Steps).size(), 3u);
    EXPECT_EQ(d.SelectedRow(C::Steps), 0);
    // The first step shows its strike temperature and cannot be typed in.
    EXPECT_EQ(d.Text(C::HeatTemp), Format("%3d", Mash().steps[0].heatTemp));
    EXPECT_GT(Mash().steps[0].heatTemp, 122);
    EXPECT_FALSE(d.Enabled(C::HeatTemp));
    EXPECT_TRUE(d.Checked(C::InfuseHeat));
    EXPECT_FALSE(d.Enabled(C::Thick));
    EXPECT_TRUE(d.Enabled(C::Print));

    d.SelectRow(C::Steps, 2);
    EXPECT_TRUE(d.Checked(C::Decoction));
    EXPECT_EQ(d.Text(C::HeatTempLabel), "Decoc Temp");
    EXPECT_EQ(d.Text(C::StepTimeLabel), "Pull Time");
    EXPECT_TRUE(d.Enabled(C::HeatTemp));
    EXPECT_TRUE(d.Enabled(C::Thick));
}

TEST_F(StepMashFormTest, TheFirstStepIsAlwaysAnInfusion)
{
    Mash().steps[0].heatType = kMashHeatDecoction;
    StepMashForm form = MakeForm();
    FormDriver d(form);
    EXPECT_EQ(Mash().steps[0].heatType, kMashHeatInfusion);
    EXPECT_TRUE(d.Checked(C::InfuseHeat));

    // Asked for a decoction at the first place, the step dialog's answer
    // is overruled.
    ports.steps.push_back(Named("Dough In", kMashHeatDecoction));
    d.Click(C::EditStep);
    EXPECT_EQ(ports.stepRequests.back().position, 0);
    EXPECT_EQ(Mash().steps[0].heatType, kMashHeatInfusion);

    // Deleting the first step leaves the decoction first: it becomes an
    // infusion.
    d.SelectRow(C::Steps, 1);
    d.Click(C::DeleteStep);
    d.SelectRow(C::Steps, 0);
    d.Click(C::DeleteStep);
    ASSERT_EQ(Mash().stepCount, 1);
    EXPECT_EQ(TextOf(Mash().steps[0].name), "Mash Out");
    EXPECT_EQ(Mash().steps[0].heatType, kMashHeatInfusion);
    EXPECT_TRUE(d.Checked(C::InfuseHeat));
}

TEST_F(StepMashFormTest, StepDialogOffersOnlyInfusionForTheFirstStep)
{
    MashStepDialogValues first = Named("Dough In", kMashHeatDecoction);
    testing::ScriptedPrompts dialogPrompts;
    StepNameForm form(first, state->liveSettings, dialogPrompts);
    FormDriver d(form);
    EXPECT_FALSE(d.Enabled(StepNameForm::Ctrl::DirectHeat));
    EXPECT_FALSE(d.Enabled(StepNameForm::Ctrl::Decoction));
    EXPECT_TRUE(d.Checked(StepNameForm::Ctrl::Infusion));
    d.Replace(StepNameForm::Ctrl::Name, "A name longer than eighteen");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(first.name, "A name longer than");
    EXPECT_EQ(first.heatType, kMashHeatInfusion);

    MashStepDialogValues later = Named("Rest", kMashHeatDirect);
    later.position = 2;
    dialogPrompts.colourAnswers.push_back(0x00112233u);
    StepNameForm laterForm(later, state->liveSettings, dialogPrompts);
    FormDriver l(laterForm);
    EXPECT_TRUE(l.Checked(StepNameForm::Ctrl::DirectHeat));
    l.Click(StepNameForm::Ctrl::Decoction);
    l.Click(StepNameForm::Ctrl::RestColourButton);
    EXPECT_EQ(l.Ok(), 1);
    EXPECT_EQ(later.heatType, kMashHeatDecoction);
    EXPECT_EQ(later.restColour, 0x00112233u);
}

TEST_F(StepMashFormTest, GraphOpensTheChartOnceUntilItsWindowSaysItClosed)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    EXPECT_TRUE(d.Enabled(C::Graph));
    d.Click(C::Graph);
    d.Click(C::Graph);
    EXPECT_EQ(ports.chartsOpened, 1);
    EXPECT_EQ(ports.chartsShown, 1);
    d.Click(C::ChartClosedNotice);
    d.Click(C::Graph);
    EXPECT_EQ(ports.chartsOpened, 2);
    EXPECT_FALSE(d.End());
}

TEST_F(StepMashFormTest, FiftyStepsDisableNewStep)
{
    for (int i = 3; i < kMaxMashSteps - 1; ++i)
        Mash().steps[static_cast<std::size_t>(i)] = MakeStep("Rest", kMashHeatDirect, 152, 152, 0);
    Mash().stepCount = kMaxMashSteps - 1;
    StepMashForm form = MakeForm();
    FormDriver d(form);
    EXPECT_TRUE(d.Enabled(C::NewStep));
    d.SelectRow(C::Steps, kMaxMashSteps - 2);
    ports.steps.push_back(Named("Last"));
    d.Click(C::NewStep);
    EXPECT_EQ(Mash().stepCount, kMaxMashSteps);
    EXPECT_EQ(d.Lines(C::Steps).size(), static_cast<std::size_t>(kMaxMashSteps));
    EXPECT_FALSE(d.Enabled(C::NewStep));
    // A click that reaches the form all the same asks nothing and adds nothing.
    d.Click(C::NewStep);
    EXPECT_EQ(ports.stepRequests.size(), 1u);
    EXPECT_EQ(Mash().stepCount, kMaxMashSteps);

    d.Click(C::DeleteStep);
    EXPECT_EQ(Mash().stepCount, kMaxMashSteps - 1);
    EXPECT_TRUE(d.Enabled(C::NewStep));
    // The freed slot is a fresh one.
    EXPECT_EQ(Mash().steps[kMaxMashSteps - 1].rampColour, 0u);
    EXPECT_EQ(TextOf(Mash().steps[kMaxMashSteps - 1].name), "");
}

TEST_F(StepMashFormTest, NewStepGoesAfterTheSelectedOneFromItsStop)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    ports.steps.push_back(Named("Protein", kMashHeatDirect));
    d.Click(C::NewStep);
    ASSERT_EQ(Mash().stepCount, 4);
    EXPECT_EQ(ports.stepRequests.back().position, 1);
    const MashStepRecord& added = Mash().steps[1];
    EXPECT_EQ(TextOf(added.name), "Protein");
    EXPECT_EQ(added.heatType, kMashHeatDirect);
    EXPECT_EQ(added.startTemp, 122);
    EXPECT_EQ(added.stopTemp, 122);
    EXPECT_EQ(added.restMinutes, 30);
    EXPECT_EQ(added.stepMinutes, 5);
    EXPECT_EQ(TextOf(Mash().steps[2].name), "Sacch");
    EXPECT_EQ(d.SelectedRow(C::Steps), 1);
    EXPECT_TRUE(d.Checked(C::DirectHeat));
    EXPECT_FALSE(d.Enabled(C::HeatTemp));

    // A cancelled or nameless dialog adds nothing.
    ports.steps.push_back(std::nullopt);
    ports.steps.push_back(Named(""));
    d.Click(C::NewStep);
    d.Click(C::NewStep);
    EXPECT_EQ(Mash().stepCount, 4);
}

TEST_F(StepMashFormTest, EditingAStepRecalculates)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    d.SelectRow(C::Steps, 1);
    const float infusionBefore = Mash().steps[1].amount;
    EXPECT_GT(infusionBefore, 0.0f);
    // A new start sets the stop too, and needs more hot water.
    d.Replace(C::Start, "158");
    d.Leave(C::Start);
    EXPECT_EQ(Mash().steps[1].startTemp, 158);
    EXPECT_EQ(Mash().steps[1].stopTemp, 158);
    EXPECT_EQ(d.Text(C::Stop), "158");
    EXPECT_GT(Mash().steps[1].amount, infusionBefore);

    // A decoction's pull time stops five minutes past the rest before it.
    d.SelectRow(C::Steps, 2);
    d.Replace(C::StepTime, "90");
    d.Leave(C::StepTime);
    EXPECT_EQ(Mash().steps[2].stepMinutes, 65);
    EXPECT_EQ(d.Text(C::StepTime), " 65");
    d.SpinUp(C::StepTime);
    EXPECT_EQ(Mash().steps[2].stepMinutes, 65);

    // The thickness presets; "Curr" is the water in the mash so far per pound.
    d.Click(C::Thin);
    EXPECT_FLOAT_EQ(Mash().steps[2].ratio, 2.0f);
    d.Click(C::Current);
    EXPECT_FLOAT_EQ(Mash().steps[2].ratio, SumRecipeMashInfusionToStep(Mash(), 2) / 10.0f);
}

TEST_F(StepMashFormTest, MetricRatioKeepsTheRecipeRatioInQuartsPerPound)
{
    state->liveSettings.usFluidUnits = 0;
    StepMashForm form = MakeForm();
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::RatioLabel), "L Water/KG Grain Ratio");
    d.Replace(C::Ratio, "2.5");
    d.Leave(C::Ratio);
    EXPECT_NEAR(Mash().doughInWater, 11.98f, 0.005f);
    EXPECT_NEAR(state->recipe.mashWaterRatio, 1.198f, 0.0005f);
    EXPECT_EQ(d.Text(C::WaterQuarts), "11.98");
    const float water = Mash().doughInWater;
    d.Click(C::GrainChangedNotice);
    EXPECT_NEAR(Mash().doughInWater, water, 0.0001f);
}

TEST_F(StepMashFormTest, WaterFieldsFollowEachOther)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    d.Replace(C::WaterQuarts, "15");
    EXPECT_FLOAT_EQ(Mash().doughInGallons, 3.75f);
    EXPECT_EQ(d.Text(C::Water), "3.75");
    EXPECT_EQ(d.Text(C::Ratio), "1.50");
    d.Replace(C::Ratio, "1");
    d.Leave(C::Ratio);
    EXPECT_FLOAT_EQ(Mash().doughInWater, 10.0f);
    EXPECT_EQ(d.Text(C::WaterQuarts), "10.00");
    // More grain in the recipe: the water follows at the ratio.
    state->recipe.grains[0].weight = 12.0f;
    d.Click(C::GrainChangedNotice);
    EXPECT_FLOAT_EQ(Mash().doughInWater, 12.0f);
    EXPECT_EQ(d.Text(C::Grain), " 12.00");
}

TEST_F(StepMashFormTest, CancelAfterLoadRestoresTheScheduleAsOpened)
{
    // A schedule file of another recipe.
    const std::string path = folder.File("other.msh");
    {
        auto other = std::make_unique<CurrentRecipe>();
        other->mashedGrainWeight = 20.0f;
        other->mash.doughInWater = 30.0f;
        other->mash.grainTemp = 55;
        other->mash.thermalMass = 0.9f;
        SetText(other->mash.name, "Decoction schedule");
        ClearMashSteps(other->mash.steps);
        other->mash.steps[0] = MakeStep("Acid", kMashHeatDecoction, 95, 95, 0);
        other->mash.stepCount = 1;
        ASSERT_EQ(SaveRecipeMashFile(path, *other, nullptr, nullptr), FileSave::Saved);
    }
    const auto before = std::make_unique<RecipeMash>(Mash());
    const float ratioBefore = state->recipe.mashWaterRatio;
    StepMashForm form = MakeForm();
    FormDriver d(form);
    ports.loads.push_back(path);
    d.Click(C::Load);
    EXPECT_EQ(state->mash.stepMashFilePath, path);
    EXPECT_EQ(Mash().stepCount, 1);
    EXPECT_EQ(Mash().grainTemp, 55);
    EXPECT_EQ(d.Text(C::Name), "Decoction schedule");
    EXPECT_EQ(d.Text(C::GrainTemp), " 55");
    // The loaded first step is made the dough-in infusion.
    EXPECT_EQ(Mash().steps[0].heatType, kMashHeatInfusion);
    EXPECT_EQ(d.Lines(C::Steps).size(), 1u);
    d.Replace(C::WaterQuarts, "20");

    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(Mash().stepCount, before->stepCount);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf(Mash().steps[i].name), TextOf(before->steps[i].name)) << i;
    EXPECT_EQ(Mash().steps[2].heatType, kMashHeatDecoction);
    EXPECT_EQ(Mash().grainTemp, 70);
    EXPECT_FLOAT_EQ(Mash().thermalMass, 0.1f);
    EXPECT_FLOAT_EQ(Mash().doughInWater, 12.5f);
    EXPECT_FLOAT_EQ(Mash().doughInGallons, 3.125f);
    EXPECT_EQ(TextOf(Mash().name), "House schedule");
    EXPECT_FLOAT_EQ(state->recipe.mashWaterRatio, ratioBefore);
    // The file stays the current one.
    EXPECT_EQ(state->mash.stepMashFilePath, path);
}

TEST_F(StepMashFormTest, AFileThatCannotBeLoadedLeavesTheSchedule)
{
    const std::string damaged = folder.File("damaged.msh");
    std::ofstream(damaged, std::ios::binary) << std::string(100, '\x07');
    StepMashForm form = MakeForm();
    FormDriver d(form);
    const auto before = std::make_unique<RecipeMash>(Mash());

    ports.loads.push_back(folder.File("missing.msh"));
    d.Click(C::Load);
    ports.loads.push_back(damaged);
    d.Click(C::Load);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "File Not Found!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_NE(prompts.messages[1].text.find("damaged"), std::string::npos);
    EXPECT_EQ(Mash().stepCount, before->stepCount);
    EXPECT_EQ(Mash().grainTemp, before->grainTemp);
    EXPECT_EQ(TextOf(Mash().name), TextOf(before->name));
    EXPECT_TRUE(state->mash.stepMashFilePath.empty());
}

TEST_F(StepMashFormTest, SaveWritesTheScheduleAndReportsAFailure)
{
    FileVersion version;
    StepMashForm form = MakeForm();
    FormDriver d(form);
    d.Replace(C::Name, "Step infusion");
    const std::string path = folder.File("step.msh");
    ports.saves.push_back(path);
    d.Click(C::Save);
    // With no file yet the schedule's name is proposed.
    ASSERT_EQ(ports.suggested.size(), 1u);
    EXPECT_EQ(ports.suggested[0], "Step infusion");
    EXPECT_EQ(state->mash.stepMashFilePath, path);
    const auto loaded = std::make_unique<RecipeMash>();
    ASSERT_EQ(LoadRecipeMashFile(path, *loaded, state->settingsBlock, version), MashFileLoad::Loaded);
    EXPECT_EQ(loaded->stepCount, 3);
    EXPECT_EQ(TextOf(loaded->name), "Step infusion");
    EXPECT_TRUE(prompts.messages.empty());

    ports.saves.push_back(folder.File("no such folder/step.msh"));
    d.Click(C::Save);
    EXPECT_EQ(ports.suggested[1], path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(state->mash.stepMashFilePath, path);
}

TEST_F(StepMashFormTest, OkKeepsTheScheduleAndRevertLeavesTheStepMash)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    d.Replace(C::Name, "Kept");
    d.Replace(C::WaterQuarts, "15");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(Mash().name), "Kept");
    EXPECT_FLOAT_EQ(state->recipe.mashWaterRatio, 1.5f);
    // OK took a new Cancel copy.
    EXPECT_EQ(TextOf(state->mash.recipeMashBackup.name), "Kept");
    EXPECT_FLOAT_EQ(state->mash.recipeMashBackup.doughInWater, 15.0f);

    StepMashForm again = MakeForm();
    FormDriver r(again);
    r.Click(C::RevertToSimple);
    EXPECT_EQ(r.End(), 1);
    EXPECT_EQ(state->recipe.useStepMash, 0);
}

// Print puts the schedule as it stands on paper, titled for its owner, and
// leaves the schedule as it was.
TEST_F(StepMashFormTest, PrintPrintsTheScheduleDetails)
{
    StepMashForm form = MakeForm();
    FormDriver d(form);
    const RecipeMash before = Mash();
    d.Click(C::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    testing::RecordingPrinterChooser printers;
    form.Print(state->printState, printers);
    const std::string log = printers.recording.Log();
    for (const char* text : {"Kettrel Recipe - Mash Details Printout", "House schedule", "Dough In", "Sacch",
                             "Mash Out", "Decoc", "Total Mash Volume Gal:"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    EXPECT_TRUE(printers.recording.problems.empty());
    EXPECT_EQ(Mash().stepCount, before.stepCount);
    for (int32_t i = 0; i < before.stepCount; ++i)
        EXPECT_TRUE(MashStepsEqual(Mash().steps[static_cast<std::size_t>(i)], before.steps[static_cast<std::size_t>(i)]));

    testing::RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    form.Print(state->printState, cancelled);
    EXPECT_TRUE(cancelled.recording.documents.empty());

    testing::CountingSessionOwner sessionOwner;
    StepMashForm session =
        MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh, sessionOwner});
    FormDriver s(session);
    EXPECT_TRUE(s.Enabled(C::Print));
    testing::RecordingPrinterChooser sessionPrinters;
    session.Print(state->printState, sessionPrinters);
    EXPECT_NE(sessionPrinters.recording.Log().find("Kettrel Brewing Session - Mash Details Printout"),
              std::string::npos);
}

TEST_F(StepMashFormTest, TheSessionEditorsRefractometerReadsTheRunnings)
{
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings);
    testing::CountingSessionOwner water;
    ports.refractometer = true;
    ports.runnings = &state->session.runningsStoppedAt;
    ports.reading = 1.0425f;
    StepMashForm form =
        MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh, water});
    FormDriver d(form);
    EXPECT_TRUE(d.Enabled(C::Refractometer));
    d.Click(C::Refractometer);
    EXPECT_EQ(ports.readings, 1);
    EXPECT_NEAR(ShownFieldValue(d.Text(C::RunningsSg)), 1.0425f, 0.0006f);
    EXPECT_NEAR(ShownFieldValue(d.Text(C::RunningsPlato)), SgToPlato(1.0425f), 0.05f);
    form.Closed();
}

TEST_F(StepMashFormTest, SessionEditorOnANewSession)
{
    state->settingsBlock.tunThermalMass = 0.3f;
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings);
    CurrentRecipe& r = state->recipe;
    r.grains[0] = testing::MakeGrain("Pale", "US", 10.0f);
    r.grainCount = 1;
    r.useStepMash = 1;
    testing::CountingSessionOwner water;

    StepMashForm form =
        MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh, water});
    FormDriver d(form);
    EXPECT_EQ(d.Title(), StepMashForm::kSessionTitle);
    EXPECT_EQ(d.Text(C::WortPh), "5.50");
    EXPECT_EQ(d.Text(C::Ratio), Format("%2.2f", static_cast<double>(r.mashWaterRatio)));
    EXPECT_TRUE(d.Enabled(C::HydroCalc));
    // No refractometer reading was handed to this editor.
    EXPECT_FALSE(d.Enabled(C::Refractometer));
    EXPECT_TRUE(d.Enabled(C::NewStep));
    EXPECT_FALSE(d.Enabled(C::DeleteStep));

    ports.steps.push_back(Named("Dough In"));
    d.Click(C::NewStep);
    EXPECT_EQ(r.mash.stepCount, 1);
    EXPECT_EQ(r.mash.steps[0].startTemp, 100);
    EXPECT_TRUE(d.Enabled(C::DeleteStep));

    d.Replace(C::RunningsSg, "1.040");
    d.Leave(C::RunningsSg);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.040f);
    EXPECT_NEAR(ShownFieldValue(d.Text(C::RunningsPlato)), SgToPlato(1.040f), 0.05f);
    // Hydro Calc corrects the gravity for its temperature.
    ports.correctedRunnings = 1.0425f;
    d.Click(C::HydroCalc);
    EXPECT_EQ(ports.runningsAsked, (std::vector<float>{1.040f}));
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0425f);
    EXPECT_NEAR(ShownFieldValue(d.Text(C::RunningsPlato)), SgToPlato(1.0425f), 0.05f);
    // Below 1.000 is taken as 1.000.
    d.Replace(C::RunningsSg, "0.9");
    d.Leave(C::RunningsSg);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0f);

    const int before = water.calls;
    EXPECT_EQ(d.Cancel(), 0);
    form.Closed();
    // The session's water figures follow the close, and the runnings
    // gravity keeps its edit.
    EXPECT_GT(water.calls, before);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0f);
    EXPECT_EQ(r.mash.stepCount, 0);
}

// A schedule of three steps in 12 quarts on 10 lb at 70 F, no tun thermal
// mass: the dough-in at 122 F, a decoction to 149 F (212 F, 1.0 qt/lb) and
// an infusion of 205 F water to 168 F. Worked by hand:
//   strike   (0.2 / 1.2) x (122 - 70) + 122 = 130.67 -> 130
//   decoc    k = 1 / 1.315 = 0.76046, e = 2.07 k = 1.57414,
//            D = (212 - 122) x (0.4 k + e) = 90 x 1.87833 = 169.05,
//            (149 - 122) x (0.4 x 10 + 3 gal x 8.3357) / D = 27 x 29.0071 / 169.05 = 4.63 qt
//   infuse   (2 + 12) x (168 - 149) / (205 - 168) = 266 / 37 = 7.19 qt, 19.19 qt in all: 1.92 qt/lb
//   volume   (19.19 + 0.32 x 10) / 4 = 5.60 gal
class StepMashFollowTest : public StepMashFormTest {
protected:
    StepMashFollowTest() { MakeSchedule(); }

    void MakeSchedule()
    {
        state->liveSettings.tunThermalMass = 0.0f;
        state->settingsBlock.tunThermalMass = 0.0f;
        CurrentRecipe& r = state->recipe;
        r.mashWaterRatio = 1.2f;
        r.mash.doughInWater = 12.0f;
        r.mash.doughInGallons = 3.0f;
        r.mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 0);
        r.mash.steps[1] = MakeStep("Decoct", kMashHeatDecoction, 149, 149, 212);
        r.mash.steps[1].ratio = 1.0f;
        r.mash.steps[2] = MakeStep("Mash Out", kMashHeatInfusion, 168, 168, 205);
    }
};

// Every input the editor takes works the schedule out again: the strike
// temperature, the decoction and infusion amounts, the ratios and the mash
// volume follow, in the recipe's editor and in the session's, whose water
// needed follows too.
TEST_F(StepMashFollowTest, EveryInputWorksTheScheduleOutAgain)
{
    struct Case {
        const char* what;
        int32_t step;        // selected before the input
        int ctrl;            // typed into, or clicked when `typed` is null
        const char* typed;
        float grainPounds;   // the recipe's grain when the input comes
        std::array<const char*, 3> lines;
        const char* volume;
        float mashQuarts;    // dough-in and infusions
    };
    const Case cases[] = {
        // (0.2 / 1.2) x (122 - 60) + 122 = 132.3 -> 132
        {"grain temperature", 0, C::GrainTemp, "60", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t132\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60", 19.19f},
        // 15 qt: strike 0.2 / 1.5 x 52 + 122 = 128.9 -> 128; decoc 27 x (4 + 3.75 x 8.3357) / 169.05 = 5.63;
        // infuse 17 x 19 / 37 = 8.73, 23.73 qt = 2.37 qt/lb; volume (23.73 + 3.2) / 4 = 6.73
        {"water in quarts", 0, C::WaterQuarts, "15", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t128\t15.00\t1.50", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t5.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t8.73\t2.37"},
         "6.73", 23.73f},
        // 4 gal = 16 qt: strike 0.125 x 52 + 122 = 128.5 -> 128; decoc 27 x (4 + 4 x 8.3357) / 169.05 = 5.96;
        // infuse 18 x 19 / 37 = 9.24, 25.24 qt = 2.52 qt/lb; volume (25.24 + 3.2) / 4 = 7.11
        {"water in gallons", 0, C::Water, "4", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t128\t16.00\t1.60", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t5.96\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t9.24\t2.52"},
         "7.11", 25.24f},
        // 1.1 qt/lb = 11 qt: strike 0.2 / 1.1 x 52 + 122 = 131.5 -> 131; decoc 27 x (4 + 2.75 x 8.3357) / 169.05
        // = 4.30; infuse 13 x 19 / 37 = 6.68, 17.68 qt = 1.77 qt/lb; volume (17.68 + 3.2) / 4 = 5.22
        {"ratio", 0, C::Ratio, "1.1", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t131\t11.00\t1.10", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.30\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t6.68\t1.77"},
         "5.22", 17.68f},
        // The stop follows the start: 14 x (170 - 149) / (205 - 170) = 8.40, 20.40 qt = 2.04 qt/lb;
        // volume (20.4 + 3.2) / 4 = 5.90
        {"start", 2, C::Start, "170", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t170\t170\tInfuse\t205\t8.40\t2.04"},
         "5.90", 20.4f},
        // The infusion starts from 152: 14 x 16 / 37 = 6.05, 18.05 qt = 1.81 qt/lb; volume 21.25 / 4 = 5.31
        {"stop", 1, C::Stop, "152", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t152\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t6.05\t1.81"},
         "5.31", 18.05f},
        // 14 x 19 / (190 - 168) = 12.09, 24.09 qt = 2.41 qt/lb; volume (24.09 + 3.2) / 4 = 6.82
        {"infusion temperature", 2, C::HeatTemp, "190", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t190\t12.09\t2.41"},
         "6.82", 24.09f},
        // D = (205 - 122) x 1.87833 = 155.90: 783.19 / 155.90 = 5.02
        {"decoction temperature", 1, C::HeatTemp, "205", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t205\t5.02\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60", 19.19f},
        // r = 2: k = 1 / 2.315 = 0.43197, e = 2.07 x 2 k = 1.78834, D = 90 x 1.96112 = 176.50: 783.19 / 176.50 = 4.44
        {"thickness", 1, C::Thickness, "2", 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.44\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60", 19.19f},
        // r = 1.5: k = 0.55096, e = 1.71074, D = 90 x 1.93113 = 173.80: 783.19 / 173.80 = 4.51
        {"medium thickness", 1, C::Medium, nullptr, 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.51\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60", 19.19f},
        // The water so far per pound, 12 / 10: k = 0.66007, e = 1.63960, D = 90 x 1.90363 = 171.33: 4.57
        {"current thickness", 1, C::Current, nullptr, 10.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.57\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60", 19.19f},
        // 12 lb at 1.2 qt/lb = 14.4 qt: strike as before; decoc 27 x (4.8 + 3.6 x 8.3357) / 169.05 = 5.56;
        // infuse 16.8 x 19 / 37 = 8.63, 23.03 qt = 1.92 qt/lb; volume (23.03 + 3.84) / 4 = 6.72
        {"grain of the recipe", 0, C::GrainChangedNotice, nullptr, 12.0f,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t14.40\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t5.56\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t8.63\t1.92"},
         "6.72", 23.03f},
    };
    for (const bool session : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(session ? "session: " : "recipe: ") + c.what);
            MakeRecipe();
            MakeSchedule();
            ProgramState& s = *state;
            std::optional<testing::SessionWaterFollowing> following;
            if (session)
                following.emplace(s);
            StepMashForm form =
                session ? MakeForm(StepMashSessionValues{s.session.runningsStoppedAt, s.session.wortPh, *following})
                        : MakeForm();
            FormDriver d(form);
            d.SelectRow(C::Steps, c.step);
            s.recipe.grains[0].weight = c.grainPounds;
            if (c.typed != nullptr)
                d.Replace(c.ctrl, c.typed);
            else
                d.Click(c.ctrl);
            const std::vector<std::string> lines = d.Lines(C::Steps);
            ASSERT_EQ(lines.size(), 3u);
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i], c.lines[i]) << "step " << i;
            EXPECT_EQ(d.Text(C::MashVolume), c.volume);
            if (session) {
                EXPECT_NEAR(s.session.waterUsage.mashWater, c.mashQuarts / 4.0f, 0.003f);
            }
        }
    }
}

// The mash designer: its own schedule, grain, water and units.
class MashDesignerFormTest : public StepMashFormTest {
protected:
    using D = MashDesignerForm::DesignerCtrl;

    MashDesignerFormTest()
    {
        state->settingsBlock.tunThermalMass = 0.25f;
        // Left from an earlier opening: none of it survives the next.
        DesignerMash& m = Designer();
        m.stepCount = 1;
        m.steps[0] = MakeStep("Old", kMashHeatInfusion, 150, 150, 0);
        SetText(m.name, "Old schedule");
    }

    MashDesignerForm MakeDesigner()
    {
        return MashDesignerForm(state->mash, state->settingsBlock, state->liveSettings, prompts, ports);
    }

    DesignerMash& Designer() { return state->mash.designerMash; }

    // The windows whose number fields the tables of typed texts type in.
    enum class Window : uint8_t { Designer, SessionStepMash, StrikeWater, HopSettings };

    // Opens the window in the units of the settings and hands it to `type`:
    // the designer with the schedule file loaded and its second step, an
    // infusion, selected; the hop settings page over the default settings.
    void InWindow(Window window, const std::function<void(FormDriver&)>& type)
    {
        switch (window) {
        case Window::Designer: {
            const std::string path = ScheduleFile();
            MashDesignerForm form = MakeDesigner();
            FormDriver d(form);
            ports.loads.push_back(path);
            d.Click(C::Load);
            d.SelectRow(D::Steps, 1);
            ASSERT_TRUE(d.Checked(C::InfuseHeat));
            type(d);
            break;
        }
        case Window::SessionStepMash: {
            testing::SessionWaterFollowing following(*state);
            StepMashForm form =
                MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh, following});
            FormDriver d(form);
            type(d);
            form.Closed();
            break;
        }
        case Window::StrikeWater: {
            const SimpleMashSchedule schedule;
            StrikeWaterForm form(schedule, state->recipe, state->liveSettings);
            FormDriver d(form);
            ASSERT_NE(form.Strike(), std::nullopt);
            type(d);
            break;
        }
        case Window::HopSettings: {
            const uint8_t fahrenheit = state->liveSettings.fahrenheit;
            DefaultSystemSettings(state->settingsBlock);
            state->settingsBlock.fahrenheit = fahrenheit;
            NoTinseth windows;
            HopSettingsForm form(state->settingsBlock, state->liveSettings, windows);
            FormDriver d(form);
            type(d);
            break;
        }
        }
    }

    // A schedule file of 20 lb in 30 quarts whose first step is a decoction.
    std::string ScheduleFile()
    {
        const std::string path = folder.File("designed.msh");
        auto other = std::make_unique<DesignerMash>();
        other->grainWeight = 20.0f;
        other->waterQuarts = 30.0f;
        other->grainTemp = 60;
        other->thermalMass = 0.9f;
        SetText(other->name, "Designed");
        ClearMashSteps(other->steps);
        other->steps[0] = MakeStep("Acid", kMashHeatDecoction, 95, 95, 0);
        other->steps[1] = MakeStep("Sacch", kMashHeatInfusion, 152, 152, 210, 60);
        other->stepCount = 2;
        EXPECT_EQ(SaveDesignerMashFile(path, *other, nullptr, nullptr), FileSave::Saved);
        return path;
    }
};

TEST_F(MashDesignerFormTest, OpensEmptyWithTheDefaultGrainAndWater)
{
    MashDesignerForm form = MakeDesigner();
    FormDriver d(form);
    EXPECT_EQ(d.Title(), "Mash Designer");
    EXPECT_EQ(Designer().stepCount, 0);
    EXPECT_EQ(d.Text(C::Name), "");
    EXPECT_TRUE(d.Lines(D::Steps).empty());
    EXPECT_EQ(d.Text(C::Grain), " 10.00");
    EXPECT_EQ(d.Text(D::Water), " 10.00");
    EXPECT_EQ(d.Text(D::Ratio), "1.00");
    EXPECT_EQ(d.Text(C::ThermalMass), "  0.25");
    EXPECT_EQ(d.Text(D::GrainLabel), "Grain LBS");
    EXPECT_EQ(d.Text(D::WaterLabel), "Dough In Mash QTS");
    EXPECT_EQ(d.Text(D::UsUnits), "US Quarts and Pounds");
    EXPECT_TRUE(d.Checked(D::Fahrenheit));
    EXPECT_TRUE(d.Checked(D::UsUnits));
    EXPECT_FALSE(d.Enabled(C::Start));
    // Its chart opens once, then comes forward.
    d.Click(C::Graph);
    d.Click(C::Graph);
    EXPECT_EQ(ports.chartsOpened, 1);
    EXPECT_EQ(ports.chartsShown, 1);
    // The designer's own units: grain and water in kilograms and litres.
    d.Click(D::Metric);
    EXPECT_EQ(d.Text(C::Grain), "  4.54");
    // Never below 1 of the unit shown.
    d.Replace(C::Grain, "0.5");
    d.Leave(C::Grain);
    EXPECT_EQ(d.Text(C::Grain), "  1.00");
    EXPECT_NEAR(Designer().grainWeight, 1000.0f / 28.35f / 16.0f, 1e-5f);
    d.Replace(C::Grain, "4.536");
    d.Leave(C::Grain);
    EXPECT_EQ(d.Text(D::WaterLabel), "Dough In Mash Liters");
    EXPECT_TRUE(d.Checked(D::Metric));
    EXPECT_FLOAT_EQ(Designer().grainWeight, 10.0f);
    // Nothing changed: it closes without a question.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_TRUE(prompts.messages.empty());

    // The water follows the default ratio in the units it opens in.
    Designer().usUnits = 1;
    state->liveSettings.professionalMode = 1;
    MashDesignerForm pro = MakeDesigner();
    FormDriver p(pro);
    EXPECT_EQ(p.Text(C::Grain), "1200.00");
    EXPECT_EQ(p.Text(D::Water), "300.00");
    EXPECT_EQ(p.Text(D::WaterLabel), "Dough In Mash Gal");
    EXPECT_EQ(p.Text(D::UsUnits), "US Gallons and Pounds");
}

// The figure printed after `label` on a line of the page whose last words
// name the water `when` ("Before" or "After" the infusions), spaces trimmed.
std::string PrintedFigure(const testing::RecordedPage& page, std::string_view label, std::string_view when)
{
    std::vector<std::vector<std::string>> lines;
    int32_t y = -1;
    for (const testing::RecordedText& t : page.texts) {
        if (lines.empty() || t.y != y)
            lines.emplace_back();
        y = t.y;
        lines.back().push_back(t.text);
    }
    const auto trimmed = [](const std::string& text) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    for (const std::vector<std::string>& line : lines) {
        if (line.size() >= 3 && line[0] == label && line.back().find(when) != std::string::npos)
            return trimmed(line[1]);
    }
    return "(not printed)";
}

// The printout of the designer as it opens, with no steps, totals the
// dough-in water it holds and that water's mash volume, as its window shows
// them, in each of its units.
TEST_F(MashDesignerFormTest, AnEmptyDesignersPrintoutTotalsWhatItsWindowShows)
{
    struct Case {
        const char* what;
        uint8_t usFluid, professional;
        const char* water;
        const char* volume;
        const char* shown;
    };
    // 10 lb (1200 lb professional) at 1 quart per pound: (10 + 3.2) / 4
    // gallons; metric water by the set-up rule, 10.01 quarts: 12.50 L.
    const Case cases[] = {
        {"US", 1, 0, "Total Water Qts:", "Total Mash Volume Gal:", "3.30"},
        {"US professional", 1, 1, "Total Water Gal:", "Total Mash Volume bbl:", "12.77"},
        {"metric", 0, 0, "Total Water L:", "Total Mash Volume L:", "12.50"},
        {"metric professional", 0, 1, "Total Water L:", "Total Mash Volume hL:", "15.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->liveSettings.usFluidUnits = c.usFluid;
        state->liveSettings.professionalMode = c.professional;
        MashDesignerForm form = MakeDesigner();
        FormDriver d(form);
        d.Click(C::Print);
        testing::RecordingPrinterChooser printers;
        form.Print(state->printState, printers);
        ASSERT_EQ(printers.Pages().size(), 1u);
        const testing::RecordedPage& page = printers.Pages().front();
        const std::string before = PrintedFigure(page, c.water, "Before");
        EXPECT_NE(before, "0.00");
        EXPECT_EQ(PrintedFigure(page, c.water, "After"), before);
        EXPECT_EQ(PrintedFigure(page, c.volume, "After"), d.Text(D::MashVolume));
        EXPECT_EQ(d.Text(D::MashVolume), c.shown);
        EXPECT_EQ(d.Ok(), 1);
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MashDesignerFormTest, LoadingTakesGrainAndWaterButNotThermalMass)
{
    const std::string path = ScheduleFile();
    MashDesignerForm form = MakeDesigner();
    FormDriver d(form);
    ports.loads.push_back(path);
    d.Click(C::Load);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FLOAT_EQ(Designer().grainWeight, 20.0f);
    EXPECT_FLOAT_EQ(Designer().waterQuarts, 30.0f);
    EXPECT_FLOAT_EQ(Designer().waterGallons, 7.5f);
    EXPECT_FLOAT_EQ(Designer().thermalMass, 0.25f);
    EXPECT_EQ(d.Text(C::Grain), " 20.00");
    EXPECT_EQ(d.Text(D::Water), " 30.00");
    EXPECT_EQ(d.Text(D::Ratio), "1.50");
    EXPECT_EQ(d.Text(C::Name), "Designed");
    EXPECT_EQ(Designer().steps[0].heatType, kMashHeatInfusion);
    EXPECT_EQ(d.Lines(D::Steps).size(), 2u);
    EXPECT_TRUE(d.Enabled(C::Start));
    // The recipe's schedule and file are not the designer's.
    EXPECT_EQ(Mash().stepCount, 3);
    EXPECT_TRUE(state->mash.stepMashFilePath.empty());
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MashDesignerFormTest, OnlyARealChangeAsksAndCancelKeepsItOpen)
{
    FileVersion version;
    const std::string path = ScheduleFile();
    MashDesignerForm form = MakeDesigner();
    FormDriver d(form);
    ports.loads.push_back(path);
    d.Click(C::Load);
    // A step renamed only is no change.
    MashStepDialogValues renamed = Named("Saccharification");
    ports.steps.push_back(renamed);
    d.SelectRow(D::Steps, 1);
    d.Click(C::EditStep);
    EXPECT_EQ(TextOf(Designer().steps[1].name), "Saccharification");
    d.Click(C::CloseBox);
    EXPECT_TRUE(prompts.messages.empty());

    MashDesignerForm again = MakeDesigner();
    FormDriver a(again);
    ports.loads.push_back(path);
    a.Click(C::Load);
    a.Replace(C::Grain, "25");
    EXPECT_FLOAT_EQ(Designer().ratio, 30.0f / 25.0f);
    prompts.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_EQ(a.Ok(), -1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The current mash schedule has been modified!\nDo you want to save the changes?");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);

    // Yes saves under the schedule's name, which it then goes on proposing.
    const std::string saved = folder.File("saved.msh");
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    ports.saves.push_back(saved);
    a.Replace(C::Name, "Bigger");
    EXPECT_EQ(a.Cancel(), 0);
    EXPECT_EQ(ports.suggested.back(), path);
    auto loaded = std::make_unique<DesignerMash>();
    ASSERT_EQ(LoadDesignerMashFile(saved, *loaded, state->settingsBlock, version), MashFileLoad::Loaded);
    EXPECT_FLOAT_EQ(loaded->grainWeight, 25.0f);
    EXPECT_EQ(TextOf(loaded->name), "Bigger");
}

TEST_F(MashDesignerFormTest, SaveProposesTheScheduleNameAfterwards)
{
    MashDesignerForm form = MakeDesigner();
    FormDriver d(form);
    d.Replace(C::Name, "Mine");
    const std::string path = folder.File("mine.msh");
    ports.saves.push_back(path);
    d.Click(C::Save);
    ports.saves.push_back(std::nullopt);
    d.Click(C::Save);
    ASSERT_EQ(ports.suggested.size(), 2u);
    EXPECT_EQ(ports.suggested[0], "Mine");
    EXPECT_EQ(ports.suggested[1], "Mine");
    // Saved: no question on closing.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}


// The designer's own grain, water, ratio, tun thermal mass and units work
// its schedule out again too. The schedule of StepMashFollowTest, loaded from a
// file: the same figures before the input.
TEST_F(MashDesignerFormTest, EveryInputWorksTheScheduleOutAgain)
{
    state->settingsBlock.tunThermalMass = 0.0f;
    const std::string path = folder.File("follow.msh");
    {
        auto file = std::make_unique<DesignerMash>();
        file->grainWeight = 10.0f;
        file->waterQuarts = 12.0f;
        file->grainTemp = 70;
        ClearMashSteps(file->steps);
        file->steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 0);
        file->steps[1] = MakeStep("Decoct", kMashHeatDecoction, 149, 149, 212);
        file->steps[1].ratio = 1.0f;
        file->steps[2] = MakeStep("Mash Out", kMashHeatInfusion, 168, 168, 205);
        file->stepCount = 3;
        ASSERT_EQ(SaveDesignerMashFile(path, *file, nullptr, nullptr), FileSave::Saved);
    }
    struct Case {
        const char* what;
        int ctrl;
        const char* typed;  // clicked when null
        std::array<const char*, 3> lines;
        const char* volume;
    };
    const Case cases[] = {
        // The water stays, 1.0 qt/lb: strike 0.2 x 52 + 122 = 132.4 -> 132; decoc 27 x (4.8 + 25.0071) / 169.05
        // = 4.76; infuse (2.4 + 12) x 19 / 37 = 7.39, 19.39 qt on 12 lb = 1.62 qt/lb; volume (19.39 + 3.84) / 4 = 5.81
        {"grain", C::Grain, "12",
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t132\t12.00\t1.00", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.76\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.39\t1.62"},
         "5.81"},
        // As the recipe's editor with 15 qt and with 1.1 qt/lb.
        {"water", D::Water, "15",
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t128\t15.00\t1.50", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t5.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t8.73\t2.37"},
         "6.73"},
        {"ratio", D::Ratio, "1.1",
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t131\t11.00\t1.10", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.30\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t6.68\t1.77"},
         "5.22"},
        // 130 + 2 x (0.4 / 10 x 130) = 140.4 -> 140
        {"thermal mass", C::ThermalMass, "0.4",
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t140\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60"},
        // (0.2 / 1.2) x (122 - 60) + 122 = 132.3 -> 132
        {"grain temperature", C::GrainTemp, "60",
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t132\t12.00\t1.20", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t7.19\t1.92"},
         "5.60"},
        // Litres: 12 qt / 4 x 3.7853 = 11.36 L on 4.536 kg = 2.50 L/kg; 4.63 qt = 4.38 L; 7.19 qt = 6.80 L,
        // 19.19 qt = 18.16 L = 4.00 L/kg; 5.597 gal x 3.7853 = 21.19 L of mash
        {"litres and kilograms", D::Metric, nullptr,
         {"Dough In\t  5\t 30\t122\t122\tInfuse\t130\t11.36\t2.50", "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.38\t-----",
          "Mash Out\t  5\t 30\t168\t168\tInfuse\t205\t6.80\t4.00"},
         "21.19"},
        // (F - 32) / 1.8 + 0.5, truncated: 122 -> 50, 130 -> 54, 149 -> 65, 212 -> 100, 168 -> 76, 205 -> 96
        {"Celsius", D::Celsius, nullptr,
         {"Dough In\t  5\t 30\t 50\t 50\tInfuse\t 54\t12.00\t1.20", "Decoct\t  5\t 30\t 65\t 65\tDecoc\t100\t4.63\t-----",
          "Mash Out\t  5\t 30\t 76\t 76\tInfuse\t 96\t7.19\t1.92"},
         "5.60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Designer().fahrenheit = 1;
        Designer().usUnits = 1;
        MashDesignerForm form = MakeDesigner();
        FormDriver d(form);
        ports.loads.push_back(path);
        d.Click(C::Load);
        ASSERT_EQ(d.Lines(D::Steps).size(), 3u);
        EXPECT_EQ(d.Lines(D::Steps)[1], "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----");
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            d.Click(c.ctrl);
        const std::vector<std::string> lines = d.Lines(D::Steps);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << "step " << i;
        EXPECT_EQ(d.Text(D::MashVolume), c.volume);
        // Changed: the question is answered No.
        prompts.messageAnswers.push_back(MessageAnswer::No);
        d.Ok();
    }
}

// A whole-number field refuses a text that is no number as the decimal
// fields do: "7O" is no 7 and "ab" no 0. Left, the field shows again the
// figure it held, which stays, and nothing worked out from it changes (the
// strike and infusion temperatures, the steps' lines), in both units.
TEST_F(MashDesignerFormTest, AWholeNumberFieldPutsItsFigureBackOverATextThatIsNoNumber)
{
    using W = StrikeWaterForm::Ctrl;
    struct Case {
        const char* what;
        Window window;
        int ctrl;
        // The figure the field edits, where the test can read it.
        std::function<int32_t()> held;
    };
    // The designer's second step, an infusion, is selected.
    const auto step = [this]() -> MashStepRecord& { return Designer().steps[1]; };
    const Case cases[] = {
        {"designer grain temperature", Window::Designer, C::GrainTemp, [this] { return Designer().grainTemp; }},
        {"designer start", Window::Designer, C::Start, [&] { return step().startTemp; }},
        {"designer stop", Window::Designer, C::Stop, [&] { return step().stopTemp; }},
        {"designer infusion temperature", Window::Designer, C::HeatTemp, [&] { return step().heatTemp; }},
        {"designer rest", Window::Designer, C::Rest, [&] { return step().restMinutes; }},
        {"designer step time", Window::Designer, C::StepTime, [&] { return step().stepMinutes; }},
        {"session grain temperature", Window::SessionStepMash, C::GrainTemp,
         [this] { return Mash().grainTemp; }},
        // Its figures show in its strike temperature.
        {"strike water desired temperature", Window::StrikeWater, W::DesiredTemp, nullptr},
        {"strike water grain temperature", Window::StrikeWater, W::GrainTemp, nullptr},
    };
    const auto expectRefused = [](FormDriver& d, int ctrl, const std::function<int32_t()>& held) {
        for (const char* typed : {"7O", "ab"}) {
            SCOPED_TRACE(typed);
            const std::map<int, std::string> texts = d.AllTexts();
            const std::map<int, std::vector<std::string>> lists = d.AllLists();
            const int32_t figure = held ? held() : 0;
            d.Replace(ctrl, typed);
            d.Leave(ctrl);
            EXPECT_EQ(d.Text(ctrl), texts.at(ctrl));
            if (held) {
                EXPECT_EQ(held(), figure);
            }
            EXPECT_EQ(d.AllTexts(), texts) << "a figure worked out from the field changed";
            EXPECT_EQ(d.AllLists(), lists) << "a step's figures changed";
        }
    };
    for (const uint8_t fahrenheit : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fahrenheit != 0 ? ", F" : ", C"));
            MakeRecipe();
            state->liveSettings.fahrenheit = fahrenheit;
            InWindow(c.window, [&](FormDriver& d) { expectRefused(d, c.ctrl, c.held); });
        }
    }
}

// A number field left holding a text that is not one number shows the
// figure it read from it: "1 50" typed as the grain temperature is read as 1
// and shows "  1", so the infusion temperature worked out from it follows a
// figure the brewer sees. A text the field refuses shows the figure it kept,
// and a text that is one number stays as typed. Either way the field shows
// one number, and that number is the figure held, in both units.
TEST_F(MashDesignerFormTest, ANumberFieldLeftShowsTheFigureItRead)
{
    using H = HopSettingsForm::Ctrl;
    struct Typed {
        const char* text;
        // The figure read, in the unit shown; none: the text is refused and
        // the figure from before stays.
        std::optional<double> figure;
        // One number: the field keeps the text.
        bool stays = false;
    };
    struct Case {
        const char* what;
        Window window;
        int ctrl;
        // The figure the field edits, in the unit it shows.
        std::function<double(bool fahrenheit)> held;
        // How far the figure shown may lie from the one held: its rounding.
        double within;
        std::vector<Typed> texts;
    };
    const auto mashDegrees = [](int32_t tempF, bool fahrenheit) {
        return fahrenheit ? tempF : std::max(0, FahrenheitToMashCelsius(tempF));
    };
    const auto step = [this]() -> MashStepRecord& { return Designer().steps[1]; };
    // The whole-number fields read four characters: what follows them is
    // never looked at.
    const std::vector<Typed> degrees = {
        {"1 50", 1}, {"7 8", 7}, {"45  min", 45}, {"2 0", 2}, {"", 0}, {" 60 ", 60, true}, {"7O", std::nullopt},
    };
    const Case cases[] = {
        {"designer grain temperature", Window::Designer, C::GrainTemp,
         [&](bool f) { return mashDegrees(Designer().grainTemp, f); }, 0.0, degrees},
        {"designer infusion temperature", Window::Designer, C::HeatTemp,
         [&](bool f) { return mashDegrees(step().heatTemp, f); }, 0.0, degrees},
        {"designer rest", Window::Designer, C::Rest, [&](bool) { return step().restMinutes; }, 0.0,
         {{"45  min", 45}, {"0045abc", 45}, {"00450", 45}, {"7 8", 7}, {"", 0}, {" 60 ", 60, true},
          {"1.2.3", std::nullopt}}},
        // Pounds; below 1 the floor holds.
        {"designer grain weight", Window::Designer, C::Grain, [&](bool) { return Designer().grainWeight; }, 0.005,
         {{"1.2.3", 1.2}, {"7 8", 7}, {"", 1}, {"45  min", std::nullopt}, {"60.0", 60, true}, {" 60 ", 60, true}}},
        {"session grain temperature", Window::SessionStepMash, C::GrainTemp,
         [&](bool f) { return mashDegrees(Mash().grainTemp, f); }, 0.0, {{"1 50", 1}, {"7 8", 7}, {"", 0}}},
        // 3 to 10: what it reads below 3 is refused.
        {"session wort pH", Window::SessionStepMash, C::WortPh, [&](bool) { return state->session.wortPh; }, 0.005,
         {{"7 8", 7}, {"6.5.1", 6.5}, {"1.2.3", std::nullopt}, {"", std::nullopt}, {"6.0", 6, true}}},
        // "- 5" reads as the 0 the reader makes of a lone minus.
        {"hop storage temperature", Window::HopSettings, H::StorageTemp,
         [&](bool f) { return TemperatureToShown(state->settingsBlock.hopStorageTemp, f ? 1 : 0); }, 0.005,
         {{"5-", 5}, {"- 5", 0}, {"2 0", 2}, {"1.2.3", 1.2}, {"", std::nullopt}, {"60.0", 60, true},
          {" 60 ", 60, true}}},
        {"hop mash utilisation", Window::HopSettings, H::MashHopUtilisation,
         [&](bool) { return state->settingsBlock.mashHopUtilisation; }, 0.0,
         {{"5-", 5}, {"- 5", 0}, {"2 0", 2}, {"1 50", 1}, {"", 0}, {"1.2.3", std::nullopt}, {" -60 ", -60, true}}},
    };
    for (const uint8_t fahrenheit : {1, 0}) {
        for (const Case& c : cases) {
            for (const Typed& typed : c.texts) {
                SCOPED_TRACE(std::string(c.what) + (fahrenheit != 0 ? ", F: \"" : ", C: \"") + typed.text + "\"");
                MakeRecipe();
                state->liveSettings.fahrenheit = fahrenheit;
                InWindow(c.window, [&](FormDriver& d) {
                    const double before = c.held(fahrenheit != 0);
                    d.Replace(c.ctrl, typed.text);
                    d.Leave(c.ctrl);
                    const double held = c.held(fahrenheit != 0);
                    EXPECT_NEAR(held, typed.figure.value_or(before), 1e-4);
                    const std::string shown = d.Text(c.ctrl);
                    const std::optional<double> number = OneNumberOf(shown);
                    ASSERT_TRUE(number) << "the field shows \"" << shown << "\"";
                    EXPECT_NEAR(*number, held, c.within) << "the field shows \"" << shown << "\"";
                    if (typed.stays) {
                        EXPECT_EQ(shown, typed.text);
                    }
                });
            }
        }
    }
}

// A mash temperature is kept in whole degrees F up to 221 F: "150" typed in
// Celsius is taken as 221 F, and the field shows the 105 C it holds.
TEST_F(MashDesignerFormTest, ANumberBeyondWhatItsUnitKeepsShowsTheFigureTaken)
{
    const auto step = [this]() -> MashStepRecord& { return Designer().steps[1]; };
    struct Case {
        const char* what;
        int ctrl;
        std::function<int32_t()> heldF;
    };
    const Case cases[] = {
        {"grain temperature", C::GrainTemp, [this] { return Designer().grainTemp; }},
        {"infusion temperature", C::HeatTemp, [&] { return step().heatTemp; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRecipe();
        state->liveSettings.fahrenheit = 0;
        InWindow(Window::Designer, [&](FormDriver& d) {
            d.Replace(c.ctrl, "150");
            d.Leave(c.ctrl);
            EXPECT_EQ(c.heldF(), 221);
            EXPECT_EQ(d.Text(c.ctrl), "105");
        });
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
