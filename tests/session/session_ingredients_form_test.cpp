// The recipe form as the brewing session's ingredient page: what differs
// from the recipe window (Cancel puts the recipe back, the session's change
// test still sees what OK kept, the session's mash and water follow every
// edit that touches them, Save As writes a recipe file), and the list and
// step rules the page shares with the recipe window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_test_support.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/open_page_guard.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_snapshot.h"
#include "recipe/style_guideline.h"
#include "session/session_figures.h"
#include "session/session_recompute.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "shell/program_state.h"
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
using testing::SetTwoInfusionSteps;
using testing::TempFolder;
using C = RecipeForm::Ctrl;

class RecordingNotices : public SessionRecomputeNotices {
public:
    std::vector<bool> mashable;
    int mashChanges = 0;
    void Notify(int32_t) override {}
    void WaterNeededChanged() override {}
    void MashChanged() override { ++mashChanges; }
    void MashableGrainChanged(bool on) override { mashable.push_back(on); }
};

RecipeDocumentParts PartsOf(ProgramState& s)
{
    return RecipeDocumentParts{s.recipe,         s.recipeSnapshot,     s.grainBillValues,     s.mash,
                               s.session.spikes, s.settingsBlock,      s.liveSettings,        s.colorTable,
                               s.pickDialogs,    s.ibuCalculatorState, s.ibuWorkFactors,      s.currentStyleSetIsBjcp,
                               s.recipeWindow};
}

// A session read from its file: three grains, two hops, an extra, a
// 5-gallon batch, 12 quarts of dough-in water at 1.5 quarts per pound.
class SessionIngredientPage : public ::testing::Test {
protected:
    SessionIngredientPage() : state(std::make_unique<ProgramState>()), ports(*state)
    {
        ProgramState& s = *state;
        s.programFolder = folder.Path() + "/";
        DefaultSystemSettings(s.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(s), true);
        s.liveSettings.usFluidUnits = 1;
        s.liveSettings.grainUnits = 1;
        s.liveSettings.hopUnits = 1;
        s.liveSettings.wortSizeEqualsBatchSize = 0;
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
        CurrentRecipe& r = s.recipe;
        SetText(r.name, "Amber");
        r.batchSize = 5.0f;
        r.wortSize = 6.0f;
        r.efficiency = 0.75f;
        InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 6.0f, 1.037f, 3.0f));
        InsertGrainEntry(r, 1, MakeGrain("Crystal 60", "US", 1.0f, 1.034f, 60.0f));
        InsertGrainEntry(r, 2, MakeGrain("Munich", "DE", 1.0f, 1.035f, 9.0f));
        InsertHopEntry(r, 0, MakeHop("Cascade", 1.0f, 60, 6.0f));
        InsertHopEntry(r, 1, MakeHop("Saaz", 0.5f, 5, 3.5f));
        InsertExtraEntry(r, 0, MakeExtra("Irish Moss", 4, 15, 1, 3, 1.0f));
        r.boilMinutes = 60;
        r.simpleMash.doughInWater = 12.0f;
        r.mashWaterRatio = 1.5f;
        r.documentOpenedFromFile = 1;
        SettleMash();
        ports.recomputeSession = [this] { RecomputeSessionAfterEdit(SessionDocumentPartsOf(*state), notices); };
        ports.scaleSession = [this](float from, float to) {
            return ScaleSessionToBatchSize(SessionDocumentPartsOf(*state), from, to, mashOwner);
        };
        ports.recomputeRestoredSession = [this] { RecomputeRestoredSession(SessionDocumentPartsOf(*state), notices); };
    }

    // As the session window leaves a session it opened: the mash worked
    // out from the recipe's simple mash, and the snapshots taken.
    void SettleMash()
    {
        ProgramState& s = *state;
        TotalMashGrainWeight(s.recipe);
        LoadSimpleMashWorkingCopy(s.recipe.simpleMash, s.mash, s.recipe.mash);
        RecalcRecipeMash(s.recipe, s.mash, s.liveSettings, mashOwner);
        TakeRecipeSnapshot(s.recipe, s.recipeSnapshot, s.mash, s.session.spikes, s.liveSettings, mashOwner);
        TakeSessionSnapshot(SessionDocumentPartsOf(s));
    }

    FormDriver& Open()
    {
        form = std::make_unique<RecipeForm>(PartsOf(*state), prompts, ports, RecipeFormKind::SessionIngredients,
                                            mashOwner);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    bool SessionChanged() const
    {
        return !RecipeUnchanged(state->recipe, state->recipeSnapshot, state->liveSettings) ||
               !SessionUnchanged(state->session, state->sessionSnapshot);
    }
    static MaltRecord Malt(const char* name)
    {
        MaltRecord m = MakeGrain(name, "US", 1.0f).malt;
        return m;
    }

    TempFolder folder;
    std::unique_ptr<ProgramState> state;
    ScriptedPrompts prompts;
    FakeRecipePorts ports;
    RecordingNotices notices;
    // The session as the owner of its mash.
    testing::CountingSessionOwner mashOwner;
    std::unique_ptr<RecipeForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(SessionIngredientPage, OnlyThePagesOwnCommandsAreThere)
{
    FormDriver& d = Open();
    EXPECT_EQ(form->Buttons().cancel, C::CancelButton);
    EXPECT_EQ(form->Buttons().helpTopic, RecipeForm::kSessionHelpTopic);
    for (const int ctrl : {C::New, C::Open, C::Save, C::SaveAs, C::MashSchedule})
        EXPECT_FALSE(SessionIngredientCommandAvailable(ctrl)) << ctrl;
    for (const int ctrl : {C::SaveAsRecipe, C::CancelButton, C::GrainNew, C::HopNew, C::HopLoss, C::PickStyle,
                           C::SwatchButton, C::YeastAndWater, C::ExtrasAndNotes, C::PreBoil, C::Print})
        EXPECT_TRUE(SessionIngredientCommandAvailable(ctrl)) << ctrl;
    EXPECT_TRUE(d.Enabled(C::PreBoil));
    EXPECT_TRUE(d.Enabled(C::HopLoss));
    EXPECT_TRUE(d.Enabled(C::YeastAndWater));
    d.Click(C::YeastAndWater);
    d.Click(C::YeastAndWater);
    d.Click(C::ExtrasAndNotes);
    // Print / Export runs the recipe outputs for the session's recipe.
    ASSERT_TRUE(d.Enabled(C::Print));
    d.Click(C::Print);
    EXPECT_EQ(ports.windowCalls, (std::vector<std::string>{"open yeast and water", "show yeast and water",
                                                           "open extras", "print or export"}));
    EXPECT_TRUE(d.Enabled(C::SwatchButton));
    EXPECT_EQ(d.Text(C::Name), "Amber");
    EXPECT_EQ(d.Lines(C::GrainList).size(), 3u);
    // Opening changes nothing the session's change test sees.
    EXPECT_FALSE(SessionChanged());
}

TEST_F(SessionIngredientPage, LossAgesTheSelectedHopAndCancelOfThePageUndoesIt)
{
    FormDriver& d = Open();
    d.SelectRow(C::HopList, 0);
    const float total = state->recipe.totalIbu;
    ports.hopAgeing = [](RecipeHopEntry& e) { e.alphaUsed = 3.0f; };
    d.Click(C::HopLoss);
    ASSERT_EQ(ports.agedHops.size(), 1u);
    EXPECT_EQ(ports.agedHops[0].second.storageTemp, state->liveSettings.hopStorageTemp);
    EXPECT_EQ(state->recipe.hops[0].alphaUsed, 3.0f);
    EXPECT_LT(state->recipe.totalIbu, total);
    EXPECT_EQ(state->recipe.totalHopWeight, 1.5f);
    EXPECT_TRUE(SessionChanged());
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(state->recipe.hops[0].alphaUsed, 6.0f);
}

TEST_F(SessionIngredientPage, CancelPutsTheRecipeBackAndOkKeepsItAsAChange)
{
    const std::vector<uint8_t> before = EncodeRecipeFile(state->recipe);
    const float mashWater = state->session.waterUsage.mashWater;
    FormDriver& d = Open();
    d.SelectRow(C::GrainList, 1);
    ports.malt = Malt("Vienna");
    d.Click(C::GrainNew);
    d.SelectRow(C::GrainList, 0);
    d.Click(C::GrainMore);
    d.Paste(C::BatchSize, "6");
    d.Click(C::Extract);
    EXPECT_NE(EncodeRecipeFile(state->recipe), before);
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(EncodeRecipeFile(state->recipe), before);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, mashWater);
    EXPECT_FALSE(SessionChanged());

    // OK keeps the edits, and the session still counts them as changes.
    FormDriver& again = Open();
    ports.malt = Malt("Vienna");
    again.Click(C::GrainNew);
    again.Replace(C::Name, "Amber Two");
    EXPECT_EQ(again.Ok(), 1);
    EXPECT_EQ(state->recipe.grainCount, 4);
    EXPECT_EQ(TextOf(state->recipe.name), "Amber Two");
    EXPECT_TRUE(SessionChanged());
}

TEST_F(SessionIngredientPage, TheCloseBoxKeepsTheEditsWithoutOk)
{
    FormDriver& d = Open();
    d.SelectRow(C::GrainList, 0);
    d.Click(C::GrainMore);
    d.Click(kCloseBoxCommand);
    EXPECT_EQ(d.End(), 0);
    EXPECT_FLOAT_EQ(state->recipe.grains[0].weight, 6.5f);
}

TEST_F(SessionIngredientPage, TheSessionsMashWaterFollowsTheGrain)
{
    FormDriver& d = Open();
    // 8 lb at 1.5 quarts per pound.
    EXPECT_FLOAT_EQ(state->recipe.mash.doughInWater, 12.0f);
    d.SelectRow(C::GrainList, 0);
    for (int i = 0; i < 4; ++i)
        d.Click(C::GrainMore);
    EXPECT_FLOAT_EQ(state->recipe.mash.doughInWater, 15.0f);
    EXPECT_FLOAT_EQ(state->recipe.mashWaterRatio, 1.5f);
    EXPECT_FLOAT_EQ(state->session.waterUsage.grainWeight, 10.0f);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, 15.0f / 4.0f);
    EXPECT_GT(notices.mashChanges, 0);
    ASSERT_FALSE(notices.mashable.empty());
    EXPECT_TRUE(notices.mashable.back());

    // Extract: nothing to mash; the boil time and the type recompute too.
    const int before = ports.sessionRecomputes;
    d.Click(C::Extract);
    EXPECT_FALSE(notices.mashable.back());
    EXPECT_EQ(d.Text(C::Efficiency), "");
    EXPECT_FALSE(d.Enabled(C::Efficiency));
    d.Paste(C::BoilTime, "90");
    EXPECT_FLOAT_EQ(state->session.waterUsage.boilMinutes, 90.0f);
    EXPECT_GT(ports.sessionRecomputes, before + 1);
    d.Click(C::AllGrain);
    EXPECT_EQ(d.Text(C::Efficiency), "75");
}

// What each change on the page brings about in the session. The session
// heats 4 gallons of sparge water (0.5 never reach the grain), tops up 1
// gallon and boils off 10 % an hour; the grain keeps 0.2 gallons a pound.
// As the page opens, 8 lb of mashed grain at 1.5 quarts a pound:
//   mash water 12 quarts = 3 gallons; from the mash 3 - 8 x 0.2 = 1.4;
//   into the kettle 1.4 + (4 - 0.5) + 1 = 5.9; after an hour's boil
//   5.9 - 5.9 x 0.10 = 5.31 gallons.
TEST_F(SessionIngredientPage, EachChangeBringsTheSessionsMashAndWaterAlong)
{
    struct Row {
        const char* change;
        std::function<void(FormDriver&)> act;
        const char* grainShown;
        float mashQuarts;
        // The dough-in water of the recipe's own simple mash.
        float recordQuarts;
        float usageGrain;
        float usageMashGallons;
        float afterBoil;
        bool mashable;
    };
    const Row rows[] = {
        // 9 lb x 1.5 = 13.5 quarts = 3.375 gallons; 3.375 - 9 x 0.2 = 1.575;
        // (1.575 + 3.5 + 1) x 0.9 = 5.4675.
        {"pale malt +1 lb",
         [](FormDriver& d) {
             d.SelectRow(C::GrainList, 0);
             d.Click(C::GrainMore);
         },
         "9.00", 13.5f, 12.0f, 9.0f, 3.375f, 5.4675f, true},
        // Neither the grain nor the water changes.
        {"efficiency 75 -> 60", [](FormDriver& d) { d.Paste(C::Efficiency, "60"); }, "8.00", 12.0f, 12.0f, 8.0f,
         3.0f, 5.31f, true},
        // Every grain is mashed and refitted by 0.75 / 0.6 = 1.25: 10 lb, 15 quarts
        // = 3.75 gallons; 3.75 - 2 = 1.75; (1.75 + 3.5 + 1) x 0.9 = 5.625.
        {"gravity lock, efficiency 75 -> 60",
         [](FormDriver& d) {
             d.Click(C::GravityLock);
             d.Paste(C::Efficiency, "60");
         },
         "10.00", 15.0f, 12.0f, 10.0f, 3.75f, 5.625f, true},
        {"wort 6 -> 5", [](FormDriver& d) { d.Paste(C::WortSize, "5"); }, "8.00", 12.0f, 12.0f, 8.0f, 3.0f, 5.31f,
         true},
        {"batch 5 -> 6", [](FormDriver& d) { d.Paste(C::BatchSize, "6"); }, "8.00", 12.0f, 12.0f, 8.0f, 3.0f, 5.31f,
         true},
        // Everything doubles, the recipe's own mash water too: 16 lb, 24 quarts
        // = 6 gallons; 6 - 3.2 = 2.8; (2.8 + 3.5 + 1) x 0.9 = 6.57.
        {"locked batch 5 -> 10",
         [](FormDriver& d) {
             d.Click(C::LockToBatchSize);
             d.Paste(C::BatchSize, "10");
         },
         "16.00", 24.0f, 24.0f, 16.0f, 6.0f, 6.57f, true},
        // Nothing is mashed: only the top-up reaches the kettle, 1 x 0.9 = 0.9.
        {"extract", [](FormDriver& d) { d.Click(C::Extract); }, "8.00", 12.0f, 12.0f, 8.0f, 3.0f, 0.9f, false},
        // An hour and a half: 5.9 - 5.9 x 0.10 x 1.5 = 5.015.
        {"boil 60 -> 90", [](FormDriver& d) { d.Paste(C::BoilTime, "90"); }, "8.00", 12.0f, 12.0f, 8.0f, 3.0f,
         5.015f, true},
    };
    constexpr float kNear = 1e-4f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        ProgramState& s = *state;
        const CurrentRecipe opened = s.recipe;
        WaterUsageRecord& usage = s.session.waterUsage;
        usage.spargeAmount = 4.0f;
        usage.spargeDeadspace = 0.5f;
        usage.topUpWater = 1.0f;
        usage.evaporationRate = 10.0f;
        s.liveSettings.grainIncrement = 1.0f;
        ComputeSessionWater(SessionDocumentPartsOf(s));
        ASSERT_NEAR(s.waterNeededResults.afterBoil, 5.31f, kNear);
        FormDriver& d = Open();
        const int told = notices.mashChanges;

        row.act(d);
        EXPECT_EQ(d.Text(C::GrainWeight), row.grainShown);
        EXPECT_NEAR(s.recipe.mash.doughInWater, row.mashQuarts, kNear);
        EXPECT_NEAR(s.recipe.simpleMash.doughInWater, row.recordQuarts, kNear);
        EXPECT_NEAR(usage.grainWeight, row.usageGrain, kNear);
        EXPECT_NEAR(usage.mashWater, row.usageMashGallons, kNear);
        EXPECT_NEAR(s.waterNeededResults.afterBoil, row.afterBoil, kNear);
        EXPECT_GT(notices.mashChanges, told);
        ASSERT_FALSE(notices.mashable.empty());
        EXPECT_EQ(notices.mashable.back(), row.mashable);
        // The next row starts from the recipe as it was.
        s.recipe = opened;
    }
}

TEST_F(SessionIngredientPage, LockedBatchSizeScalesFromTheBaseTheEditsLeft)
{
    FormDriver& d = Open();
    // Unlocked, a typed size keeps the base the page opened with (5).
    d.Paste(C::BatchSize, "6");
    EXPECT_FLOAT_EQ(state->recipe.grains[0].weight, 6.0f);
    // Locked: 5 -> 10 doubles every amount, and the record's dough-in water.
    d.Click(C::LockToBatchSize);
    d.Paste(C::BatchSize, "10");
    EXPECT_FLOAT_EQ(state->recipe.grains[0].weight, 12.0f);
    EXPECT_FLOAT_EQ(state->recipe.hops[1].amount, 1.0f);
    EXPECT_FLOAT_EQ(state->recipe.extras[0].amount, 2.0f);
    EXPECT_FLOAT_EQ(state->recipe.simpleMash.doughInWater, 24.0f);
    // The next change starts from the size before it.
    d.Paste(C::BatchSize, "5");
    EXPECT_FLOAT_EQ(state->recipe.grains[0].weight, 6.0f);
    // So does a step of the arrows.
    d.SpinUp(C::BatchSize);
    EXPECT_FLOAT_EQ(state->recipe.batchSize, 5.5f);
    EXPECT_FLOAT_EQ(state->recipe.grains[0].weight, 6.6f);
}

// Cancel after a locked rescale puts back every figure the scaling and the
// recompute after it moved: the simple mash's dough-in water, the water the
// session's mash works with and the ratio it follows, so that a save writes
// the file it wrote before the page opened. A session with a remembered
// ratio (the water follows the grain), one without (a session just opened:
// the first edit derives the ratio), and one mashed by its step mash, whose
// infusion amounts the file keeps.
struct LockedRescaleCase {
    const char* name;
    float ratio;
    uint8_t stepMash;
};

void PrintTo(const LockedRescaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SessionIngredientPageCancel : public SessionIngredientPage,
                                    public ::testing::WithParamInterface<LockedRescaleCase> {};

TEST_P(SessionIngredientPageCancel, AfterALockedRescaleTheSessionSavesAsItWas)
{
    const LockedRescaleCase& c = GetParam();
    ProgramState& s = *state;
    CurrentRecipe& r = s.recipe;
    r.mashWaterRatio = c.ratio;
    r.useStepMash = c.stepMash;
    r.mash.grainTemp = 65;
    SetTwoInfusionSteps(r.mash, 205);
    SettleMash();
    s.session.filePath = folder.File("amber.brw");
    ASSERT_EQ(SaveSessionCommand(SessionDocumentPartsOf(s), prompts, false, mashOwner), SessionSaveResult::Saved);
    const std::optional<std::vector<uint8_t>> before = ReadWholeFile(s.session.filePath);
    ASSERT_TRUE(before.has_value());

    FormDriver& d = Open();
    d.Click(C::LockToBatchSize);
    d.Paste(C::BatchSize, "10");
    // 5 -> 10 gallons doubles the grain and the record's 12 quarts.
    ASSERT_FLOAT_EQ(r.grains[0].weight, 12.0f);
    ASSERT_FLOAT_EQ(r.simpleMash.doughInWater, 24.0f);
    EXPECT_EQ(d.Cancel(), 0);

    EXPECT_FLOAT_EQ(r.batchSize, 5.0f);
    EXPECT_FLOAT_EQ(r.grains[0].weight, 6.0f);
    EXPECT_FLOAT_EQ(r.simpleMash.doughInWater, 12.0f);
    EXPECT_FLOAT_EQ(r.mash.doughInWater, 12.0f);
    EXPECT_FLOAT_EQ(r.mash.doughInGallons, 3.0f);
    EXPECT_EQ(r.mashWaterRatio, c.ratio);
    if (c.stepMash == 0) {
        // 12 quarts over 8 lb: 3 gallons at 1.5 quarts per pound.
        EXPECT_FLOAT_EQ(s.session.waterUsage.mashWater, 3.0f);
        EXPECT_FLOAT_EQ(s.session.waterUsage.mashRatio, 1.5f);
    }
    EXPECT_FALSE(SessionChanged());
    ASSERT_EQ(SaveSessionCommand(SessionDocumentPartsOf(s), prompts, false, mashOwner), SessionSaveResult::Saved);
    EXPECT_EQ(ReadWholeFile(s.session.filePath), before);
}

INSTANTIATE_TEST_SUITE_P(Mashes, SessionIngredientPageCancel,
                         ::testing::Values(LockedRescaleCase{"RatioKept", 1.5f, 0},
                                           LockedRescaleCase{"NoRatioYet", 0.0f, 0},
                                           LockedRescaleCase{"StepMash", 1.5f, 1}),
                         [](const ::testing::TestParamInfo<LockedRescaleCase>& info) { return info.param.name; });

TEST_F(SessionIngredientPage, AStyleSetsTheTargetBitternessHalfwayUp)
{
    FormDriver& d = Open();
    StyleRecord style;
    SetText(style.styleName, "Bitter");
    style.ibuMin = 20.0f;
    style.ibuMax = 35.0f;
    ports.style = style;
    d.Click(C::PickStyle);
    EXPECT_EQ(state->recipe.targetIbu, 27);
    EXPECT_EQ(d.Text(kStyleNameId), "Bitter");
}

TEST_F(SessionIngredientPage, SaveAsWritesARecipeFileAndLeavesTheSessionAlone)
{
    FormDriver& d = Open();
    const std::string path = folder.File("amber.rec");
    ports.savePaths.push_back(path);
    d.Click(C::SaveAsRecipe);
    EXPECT_EQ(ports.saveSuggestions, (std::vector<std::string>{"Amber"}));
    auto read = std::make_unique<CurrentRecipe>();
    ASSERT_EQ(ReadRecipeFile(path, *read), DocumentRead::Read);
    EXPECT_EQ(read->grainCount, 3);
    EXPECT_TRUE(state->session.filePath.empty());
    ports.savePaths.push_back(std::nullopt);
    d.Click(C::SaveAsRecipe);

    // The page's own yeast and water page edits the recipe in place: the
    // file waits until it is closed, and the message names it.
    d.Click(C::YeastAndWater);
    prompts.messages.clear();
    d.Click(C::SaveAsRecipe);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("\"Brewing Session / Recipe Formulation - Yeast and Water\""),
              std::string::npos);
    form->PageNotice(kYeastWaterPageClosedNotice);
    ports.savePaths.push_back(std::nullopt);
    d.Click(C::SaveAsRecipe);
    EXPECT_TRUE(ports.savePaths.empty());

    // So does the session's own mash page, whose typing is in the recipe's
    // schedule and water: the message names it by the kind of mash.
    ports.sessionMashPageOpen = true;
    for (const bool step : {false, true}) {
        state->recipe.useStepMash = step ? 1 : 0;
        prompts.messages.clear();
        ports.savePaths.push_back(path);
        d.Click(C::SaveAsRecipe);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text,
                  OpenPageRefusalText(step ? StepMashForm::kSessionTitle : SimpleMashForm::kSessionTitle));
        ASSERT_EQ(ports.savePaths.size(), 1u);
        ports.savePaths.clear();
    }
}

// The list and step rules the page shares with the recipe window.
TEST_F(SessionIngredientPage, ListAndStepRules)
{
    FormDriver& d = Open();
    // New with row 1 of 3 selected goes to row 1, which stays selected; with
    // the last row selected it is appended.
    d.SelectRow(C::GrainList, 1);
    ports.malt = Malt("Vienna");
    d.Click(C::GrainNew);
    EXPECT_EQ(TextOf(state->recipe.grains[1].malt.name), "Vienna");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 1);
    d.SelectRow(C::GrainList, 3);
    ports.malt = Malt("Wheat");
    d.Click(C::GrainNew);
    EXPECT_EQ(TextOf(state->recipe.grains[4].malt.name), "Wheat");
    EXPECT_EQ(d.SelectedRow(C::GrainList), 4);

    // -Lbs at exactly the increment does nothing.
    d.SelectRow(C::GrainList, 4);
    d.Click(C::GrainLess);
    EXPECT_FLOAT_EQ(state->recipe.grains[4].weight, 0.5f);

    // The 26th entry is refused: New is disabled at 25, and nothing is written.
    while (state->recipe.grainCount < kRecipeListCapacity) {
        ports.malt = Malt("Filler");
        d.Click(C::GrainNew);
    }
    EXPECT_FALSE(d.Enabled(C::GrainNew));
    ports.malt = Malt("One Too Many");
    const int picks = ports.picks;
    d.Click(C::GrainNew);
    EXPECT_EQ(state->recipe.grainCount, kRecipeListCapacity);
    EXPECT_EQ(ports.picks, picks);

    // The boil ladder of a 60-minute boil.
    d.SelectRow(C::HopList, 0);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        d.Click(C::HopMoreBoil);
        seen.push_back(state->recipe.hops[0].boilMinutes);
    }
    for (int i = 0; i < 3; ++i) {
        d.Click(C::HopLessBoil);
        seen.push_back(state->recipe.hops[0].boilMinutes);
    }
    EXPECT_EQ(seen, (std::vector<int>{61, 62, 62, 61, 60, 55}));
    state->recipe.hops[1].boilMinutes = 0;
    d.SelectRow(C::HopList, 1);
    d.Click(C::HopLessBoil);
    d.Click(C::HopLessBoil);
    EXPECT_EQ(state->recipe.hops[1].boilMinutes, -5);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
