// The step mash editor without its window: steps, water, schedule files,
// Cancel, and the session's editor on a new session.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "model/current_session.h"
#include "model/form_field.h"
#include "model/gravity.h"
#include "shell/program_state.h"
#include "support/file_answers.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel {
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
    // The step dialog's answers: the values it ends with, or Cancel.
    std::deque<std::optional<MashStepDialogValues>> steps;
    std::vector<MashStepDialogValues> stepRequests;

    std::optional<std::string> ChooseScheduleToLoad() override { return Next(loads); }
    std::optional<std::string> ChooseScheduleToSave(const std::string& name) override
    {
        suggested.push_back(name);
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
    StepMashFormTest() : state(std::make_unique<ProgramState>())
    {
        state->liveSettings = testing::MashSettings();
        state->liveSettings.grainUnits = 1;
        state->liveSettings.tunThermalMass = 0.3f;
        state->liveSettings.decoctionThickRatio = 1.0f;
        state->liveSettings.decoctionMediumRatio = 1.5f;
        state->liveSettings.decoctionThinRatio = 2.0f;
        CurrentRecipe& r = state->recipe;
        r.grains[0] = testing::MakeGrain("Pale", "US", 10.0f);
        r.grainCount = 1;
        r.useStepMash = 1;
        r.mashWaterRatio = 1.25f;
        r.mash.doughInWater = 12.5f;
        r.mash.doughInGallons = 12.5f / 4.0f;
        r.mash.grainTemp = 70;
        r.mash.thermalMass = 0.1f;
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
    EXPECT_EQ(state->mash.mashOwnerIsRecipe, 1);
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
        ASSERT_TRUE(SaveRecipeMashFile(path, *other));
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
    ASSERT_EQ(LoadRecipeMashFile(path, *loaded, state->settingsBlock), MashFileLoad::Loaded);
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

    StepMashForm session = MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh});
    FormDriver s(session);
    EXPECT_TRUE(s.Enabled(C::Print));
    testing::RecordingPrinterChooser sessionPrinters;
    session.Print(state->printState, sessionPrinters);
    EXPECT_NE(sessionPrinters.recording.Log().find("Kettrel Brewing Session - Mash Details Printout"),
              std::string::npos);
}

TEST_F(StepMashFormTest, TheSessionEditorsRefractometerReadsTheRunnings)
{
    ExtraRecord picked;
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings, picked);
    testing::CountingSessionWater water;
    state->mash.sessionWater = &water;
    ports.refractometer = true;
    ports.runnings = &state->session.runningsStoppedAt;
    ports.reading = 1.0425f;
    StepMashForm form = MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh});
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
    ExtraRecord picked;
    state->settingsBlock.tunThermalMass = 0.3f;
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings, picked);
    CurrentRecipe& r = state->recipe;
    r.grains[0] = testing::MakeGrain("Pale", "US", 10.0f);
    r.grainCount = 1;
    r.useStepMash = 1;
    testing::CountingSessionWater water;
    state->mash.sessionWater = &water;

    StepMashForm form = MakeForm(StepMashSessionValues{state->session.runningsStoppedAt, state->session.wortPh});
    FormDriver d(form);
    EXPECT_EQ(d.Title(), StepMashForm::kSessionTitle);
    EXPECT_EQ(state->mash.mashOwnerIsRecipe, 0);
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

// The mash designer: its own schedule, grain, water and units.
class MashDesignerFormTest : public StepMashFormTest {
protected:
    using D = StepMashForm::DesignerCtrl;

    MashDesignerFormTest()
    {
        state->settingsBlock.tunThermalMass = 0.25f;
        // Left from an earlier opening: none of it survives the next.
        DesignerMash& m = Designer();
        m.stepCount = 1;
        m.steps[0] = MakeStep("Old", kMashHeatInfusion, 150, 150, 0);
        SetText(m.name, "Old schedule");
    }

    StepMashForm MakeDesigner()
    {
        return StepMashForm(StepMashForm::Designer{}, state->mash, state->settingsBlock, state->liveSettings, prompts,
                            ports, shutdownAllowed);
    }

    DesignerMash& Designer() { return state->mash.designerMash; }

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
        EXPECT_TRUE(SaveDesignerMashFile(path, *other));
        return path;
    }

    bool shutdownAllowed = true;
};

TEST_F(MashDesignerFormTest, OpensEmptyWithTheDefaultGrainAndWater)
{
    StepMashForm form = MakeDesigner();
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

    // The water follows the ratio in the units the designer last had: US,
    // as at the first opening.
    Designer().usUnits = 1;
    state->liveSettings.professionalMode = 1;
    StepMashForm pro = MakeDesigner();
    FormDriver p(pro);
    EXPECT_EQ(p.Text(C::Grain), "1200.00");
    EXPECT_EQ(p.Text(D::Water), "300.00");
    EXPECT_EQ(p.Text(D::WaterLabel), "Dough In Mash Gal");
    EXPECT_EQ(p.Text(D::UsUnits), "US Gallons and Pounds");
}

TEST_F(MashDesignerFormTest, LoadingTakesGrainAndWaterButNotThermalMass)
{
    const std::string path = ScheduleFile();
    StepMashForm form = MakeDesigner();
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
    const std::string path = ScheduleFile();
    StepMashForm form = MakeDesigner();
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

    StepMashForm again = MakeDesigner();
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
    // A program shutting down stays open.
    EXPECT_FALSE(shutdownAllowed);

    // Yes saves under the schedule's name, which it then goes on proposing.
    const std::string saved = folder.File("saved.msh");
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    ports.saves.push_back(saved);
    a.Replace(C::Name, "Bigger");
    EXPECT_EQ(a.Cancel(), 0);
    EXPECT_EQ(ports.suggested.back(), path);
    auto loaded = std::make_unique<DesignerMash>();
    ASSERT_EQ(LoadDesignerMashFile(saved, *loaded, state->settingsBlock), MashFileLoad::Loaded);
    EXPECT_FLOAT_EQ(loaded->grainWeight, 25.0f);
    EXPECT_EQ(TextOf(loaded->name), "Bigger");
}

TEST_F(MashDesignerFormTest, SaveProposesTheScheduleNameAfterwards)
{
    StepMashForm form = MakeDesigner();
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

}  // namespace
}  // namespace kettrel
