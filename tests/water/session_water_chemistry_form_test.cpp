// The session's water profile page without its window: the recipe's water
// as the target, Cancel putting the whole visit back (Load and Reset
// included), the work file shared with the tool, and the page's own
// controls.

#include "water/session_water_chemistry_form.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/current_recipe.h"
#include "model/water_ions.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = SessionWaterChemistryForm::Ctrl;
using F = SessionWaterChemistryForm;

class FakePorts final : public WaterChemistryPorts {
public:
    bool PickWater(WaterProfileRecord& picked) override
    {
        if (picks.empty())
            return false;
        picked = picks.front();
        picks.pop_front();
        return true;
    }
    void OpenChart() override { ++charts; }
    void ShowChart() override {}
    void OpenTotals() override { ++totals; }

    std::deque<WaterProfileRecord> picks;
    int charts = 0;
    int totals = 0;
};

WaterProfileRecord Water(const char* name, float calcium)
{
    WaterProfileRecord water;
    SetText(water.name, name);
    water.calcium = calcium;
    water.sulfate = 2.0f * calcium;
    return water;
}

class SessionWaterChemistryFormTest : public ::testing::Test {
protected:
    SessionWaterChemistryFormTest()
    {
        state.programFolder = folder.Path() + "/";
        state.liveSettings.usFluidUnits = 1;
        state.recipe.water = Water("Burton", 200.0f);
        SessionWaterWorkState& work = state.session.waterWork;
        work.yourWater = Water("Tap", 40.0f);
        work.dilution = 0.5f;
        work.saltAmounts[kSaltGypsum] = 1.0f;
        work.saltContributions[kSaltGypsum].calcium = 61.5f;
        work.saltContributions[kSaltGypsum].sulfate = 147.4f;
        work.totals.ph = 6.5f;
        // As the session window leaves it before the page opens.
        work.target = state.recipe.water;
    }

    FormDriver& Open()
    {
        driver.reset();
        form = std::make_unique<SessionWaterChemistryForm>(
            SessionWaterChemistryParts{state.recipe, state.session, state.waterWork, state.liveSettings, state},
            prompts, ports);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    void Enter(int ctrl, const std::string& text)
    {
        driver->Replace(ctrl, text);
        driver->Leave(ctrl);
    }
    // A water work file with another target and salts, saved by the tool.
    std::string ToolFile()
    {
        WaterWorkState tool;
        tool.work.target = Water("Pilsen", 7.0f);
        tool.work.yourWater = Water("Well", 30.0f);
        tool.work.saltAmounts[kSaltChalk] = 0.25f;
        tool.volumes = {6.0f, 24.0f, 3.0f, 12.0f};
        const std::string path = folder.File("pils.wtr");
        EXPECT_EQ(SaveWaterWork(path, tool, nullptr, nullptr), FileSave::Saved);
        return path;
    }

    testing::TempFolder folder;
    ProgramState state;
    testing::ScriptedPrompts prompts;
    FakePorts ports;
    std::unique_ptr<SessionWaterChemistryForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(SessionWaterChemistryFormTest, OpensOnTheSessionWorkWithTheRecipesWater)
{
    state.waterWork.filePath = "tool.wtr";
    FormDriver& d = Open();
    EXPECT_EQ(form->Buttons().helpTopic, F::kHelpTopic);
    EXPECT_EQ(d.Text(C::Name), "Burton");
    EXPECT_EQ(d.Text(1073), "200.0");
    EXPECT_EQ(d.Text(1079), "20.0");
    EXPECT_EQ(d.Text(1085), "180.0");
    EXPECT_EQ(d.Text(C::Gypsum), "1.00");
    EXPECT_EQ(d.Text(1108), "61.5");
    EXPECT_EQ(d.Text(C::Ph), "6.50");
    EXPECT_EQ(d.Text(C::Dilution), "0.50");
    EXPECT_TRUE(state.waterWork.filePath.empty());
    // Baking soda has its own field on this page.
    Enter(C::BakingSoda, "1");
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltBakingSoda], 1.0f);
    EXPECT_EQ(d.Text(1124), "189.0");
    d.Click(C::Totals);
    EXPECT_EQ(ports.totals, 1);
    d.Click(C::Graph);
    EXPECT_EQ(ports.charts, 1);

    // The recipe's water picked again while the page is open.
    state.recipe.water = Water("Dublin", 120.0f);
    d.Click(C::RecipeWaterNotice);
    EXPECT_EQ(d.Text(1073), "120.0");
    EXPECT_EQ(d.Text(1085), "100.0");
    EXPECT_EQ(TextOf(state.session.waterWork.target.name), "Dublin");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltBakingSoda], 1.0f);
}

TEST_F(SessionWaterChemistryFormTest, CancelPutsTheWholeVisitBack)
{
    const SessionWaterWorkState before = state.session.waterWork;
    FormDriver& d = Open();
    Enter(C::Epsom, "2");
    ports.picks.push_back(Water("Soft", 5.0f));
    d.Click(C::PickOwn);
    EXPECT_EQ(d.Text(1079), " 2.5");
    Enter(C::Ph, "0.5");
    d.SpinDown(C::Ph);
    EXPECT_EQ(d.Text(C::Ph), "0.00");
    EXPECT_EQ(d.Cancel(), 0);
    const SessionWaterWorkState& work = state.session.waterWork;
    EXPECT_EQ(work.saltAmounts, before.saltAmounts);
    EXPECT_EQ(work.saltContributions[kSaltEpsom].magnesium, 0.0f);
    EXPECT_EQ(TextOf(work.yourWater.name), "Tap");
    EXPECT_EQ(work.totals.ph, 6.5f);

    // Load then Cancel: the recipe's water comes back too.
    FormDriver& again = Open();
    prompts.pathAnswers.push_back(ToolFile());
    again.Click(C::Load);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(TextOf(state.recipe.water.name), "Pilsen");
    EXPECT_EQ(again.Text(C::Name), "Pilsen");
    EXPECT_EQ(again.Text(C::Chalk), "0.25");
    EXPECT_EQ(again.Cancel(), 0);
    EXPECT_EQ(TextOf(state.recipe.water.name), "Burton");
    EXPECT_EQ(TextOf(state.session.waterWork.target.name), "Burton");
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltChalk], 0.0f);
}

TEST_F(SessionWaterChemistryFormTest, LoadTakesTheFilesTargetAsTheRecipesWater)
{
    state.session.spargeGallons = 4.0f;
    state.session.spargeQuarts = 16.0f;
    FormDriver& d = Open();
    const std::string path = ToolFile();
    prompts.pathAnswers.push_back(path);
    d.Click(C::Load);
    EXPECT_EQ(TextOf(state.recipe.water.name), "Pilsen");
    EXPECT_EQ(state.waterWork.filePath, path);
    // The grams choice follows the fluid units; the session's volumes stay.
    EXPECT_EQ(state.waterWork.showGrams, 0);
    EXPECT_EQ(state.session.spargeGallons, 4.0f);
    EXPECT_EQ(d.Text(1085), "-23.0");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(state.recipe.water.name), "Pilsen");

    // A missing file leaves everything.
    FormDriver& again = Open();
    prompts.pathAnswers.push_back(folder.File("missing.wtr"));
    again.Click(C::Load);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "File Not Found!");
    EXPECT_EQ(TextOf(state.recipe.water.name), "Pilsen");
}

TEST_F(SessionWaterChemistryFormTest, SaveWritesTheSessionsMashAndSpargeWater)
{
    FileVersion version;
    state.recipe.mash.doughInWater = 14.0f;
    state.session.spargeGallons = 4.0f;
    state.session.spargeQuarts = 16.0f;
    FormDriver& d = Open();
    const std::string path = folder.File("session.wtr");
    prompts.pathAnswers.push_back(path);
    d.Click(C::Save);
    EXPECT_EQ(state.waterWork.filePath, path);
    // The tool reads it with the session's volumes.
    WaterWorkState tool;
    ASSERT_EQ(LoadWaterWork(path, tool, state.liveSettings, version), WaterWorkRead::Read);
    EXPECT_EQ(tool.volumes.mashGallons, 3.5f);
    EXPECT_EQ(tool.volumes.mashQuarts, 14.0f);
    EXPECT_EQ(tool.volumes.spargeQuarts, 16.0f);
    EXPECT_EQ(TextOf(tool.work.yourWater.name), "Tap");
    EXPECT_EQ(tool.work.saltAmounts[kSaltGypsum], 1.0f);
}

TEST_F(SessionWaterChemistryFormTest, ResetClearsTheSaltsAndCancelUndoesIt)
{
    FormDriver& d = Open();
    d.Click(C::Reset);
    EXPECT_EQ(d.Text(C::Gypsum), "0.00");
    EXPECT_EQ(d.Text(1114), " 0.0");
    EXPECT_EQ(d.Text(1108), " 0.0");
    EXPECT_EQ(d.Text(C::Ph), "7.00");
    // The waters and the dilution stay.
    EXPECT_EQ(d.Text(C::Name), "Burton");
    EXPECT_EQ(d.Text(1079), "20.0");
    EXPECT_EQ(d.Text(C::Dilution), "0.50");
    EXPECT_EQ(d.Cancel(), 0);
    const SessionWaterWorkState& work = state.session.waterWork;
    EXPECT_EQ(work.saltAmounts[kSaltGypsum], 1.0f);
    EXPECT_EQ(work.saltContributions[kSaltGypsum].calcium, 61.5f);
    EXPECT_EQ(work.totals.ph, 6.5f);

    // The close box keeps the reset.
    FormDriver& again = Open();
    again.Click(C::Reset);
    again.Click(kCloseBoxCommand);
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltGypsum], 0.0f);
}

// The page's own inputs show at once what follows from them: its baking soda
// field, the salts, the dilution, the own water and the recipe's water picked
// again. The work opens with Burton (Ca 200, SO4 400) as the target, Tap
// (Ca 40, SO4 80) half diluted, and 1 g/gal of gypsum (Ca 61.5, SO4 147.4).
TEST_F(SessionWaterChemistryFormTest, EveryInputShowsWhatFollowsFromIt)
{
    using Shown = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* what;
        int ctrl;  // typed into; the own water pick or the recipe water notice when `typed` is null
        const char* typed;
        WaterProfileRecord water;
        Shown shown;
        WaterIon plusIon;
        float plus;
    };
    const Case cases[] = {
        // 2 g/gal: Na 2 x 72.0, HCO3 2 x 189.0, and so the totals; Tap has no sodium
        {"baking soda", C::BakingSoda, "2", {}, {{1123, "144.0"}, {1124, "378.0"}, {1110, "144.0"}, {1113, "378.0"}},
         &WaterProfileRecord::sodium, 144.0f},
        // 3 g/gal: Ca 3 x 61.5, SO4 3 x 147.4; with the own water Ca 184.5 + 20
        {"gypsum", C::Gypsum, "3", {}, {{1114, "184.5"}, {1115, "442.2"}, {1108, "184.5"}, {1111, "442.2"}},
         &WaterProfileRecord::calcium, 204.5f},
        // A quarter diluted: Ca 30, SO4 60; difference 170, 340; Ca 61.5 + 30
        {"dilution", C::Dilution, "0.25", {},
         {{1079, "30.0"}, {1099, "60.0"}, {1085, "170.0"}, {1105, "340.0"}}, &WaterProfileRecord::calcium, 91.5f},
        // Well (Ca 100, SO4 200) halved: 50, 100; difference 150, 300; Ca 61.5 + 50
        {"own water", C::PickOwn, nullptr, Water("Well", 100.0f),
         {{1079, "50.0"}, {1099, "100.0"}, {1085, "150.0"}, {1105, "300.0"}}, &WaterProfileRecord::calcium, 111.5f},
        // Dublin (Ca 120, SO4 240) less 20 and 40: 100, 200
        {"recipe water", C::RecipeWaterNotice, nullptr, Water("Dublin", 120.0f),
         {{1073, "120.0"}, {1076, "240.0"}, {1085, "100.0"}, {1105, "200.0"}}, &WaterProfileRecord::calcium, 81.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDriver& d = Open();
        EXPECT_EQ(d.Text(1085), "180.0");
        EXPECT_EQ(d.Text(1108), "61.5");
        if (c.typed != nullptr) {
            d.Replace(c.ctrl, c.typed);
        } else if (c.ctrl == C::PickOwn) {
            ports.picks.push_back(c.water);
            d.Click(C::PickOwn);
        } else {
            state.recipe.water = c.water;
            d.Click(c.ctrl);
        }
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << ctrl;
        EXPECT_NEAR(state.session.waterWork.yoursPlusAdditions.*c.plusIon, c.plus, 0.01f);
        EXPECT_EQ(d.Cancel(), 0);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
