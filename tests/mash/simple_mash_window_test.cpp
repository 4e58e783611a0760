// The simple mash window and the strike water calculator as windows: the
// recipe window's "Mash Schedule" opens the recipe's template once, the
// templates hold the controls the form names, OK commits through the
// recipe window, and the session's template runs the calculator. Their
// rules are the forms' tests.

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "mash/session_water_following.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/simple_mash_window.h"
#include "mash/strike_water_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/session_form.h"
#include "shell/system_settings.h"
#include "support/main_window_tools_ui.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using M = SimpleMashForm::Ctrl;

// Collects the visible top-level widgets with exactly this title. A page that has closed but not
// yet been deleted is hidden, so it is not counted.
std::vector<QWidget*> Windows(const QString& title)
{
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            found.push_back(w);
    return found;
}

class SimpleMashWindowTest : public WindowTest {
protected:
    // Sets the default system settings and applies them, then sets the live units (US fluid,
    // Fahrenheit, grain units 1) after the apply. The expected texts below, in quarts, gallons and
    // degrees F, depend on these units.
    SimpleMashWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.usFluidUnits = 1;
        state.liveSettings.fahrenheit = 1;
        state.liveSettings.grainUnits = 1;
    }
};

TEST_F(SimpleMashWindowTest, MashScheduleOpensTheRecipesPageOnceAndOkCommitsIt)
{
    NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
    state.recipe.grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
    state.recipe.grainCount = 1;
    state.recipe.documentOpenedFromFile = 1;
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> recipeWindow = CreateRecipeWindow(context, {});
    recipeWindow->show();

    const QString title = "Recipe Formulation - Simple Mash Schedule";
    // The button is clicked twice, and only one page is expected. A second click must not open a
    // second schedule page.
    ASSERT_TRUE(IsControlEnabled(recipeWindow, RecipeForm::Ctrl::MashSchedule));
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    ASSERT_EQ(Windows(title).size(), 1u);
    QPointer<QWidget> page = Windows(title)[0];
    for (const int ctrl : {M::SingleStep, M::MultiStep, M::AcidTemp, M::MashOutMinutes, M::SpargeTemp,
                           M::SpargeMinutes, M::GrainWeight, M::Water, M::WaterShown, M::Ratio, M::MashVolume,
                           M::Revert, M::RecipeGraph, M::Print, M::Help, M::Ok, M::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // Infusion is a session-page control. The recipe's page does not create it, although the
    // session test below finds it.
    EXPECT_EQ(FindControlIfAny(page, M::Infusion), nullptr);
    // The recipe has a step mash editor to revert to.
    EXPECT_TRUE(IsControlEnabled(page, M::Revert));

    // With 10 lb of grain, 13 qt of water gives a ratio of 13 / 10 = 1.30 and shows 13 / 4 = 3.25
    // gallons.
    ReplaceText(page, M::Water, "13");
    EXPECT_EQ(ControlText(page, M::Ratio), "1.30");
    EXPECT_EQ(ControlText(page, M::WaterShown), "3.25");
    Click(page, M::SingleStep);
    EXPECT_FALSE(IsControlEnabled(page, M::AcidTemp));
    ReplaceText(page, M::SaccharificationTemp, "152");
    ReplaceText(page, M::SaccharificationMinutes, "60");
    Click(page, M::Ok);
    // Lets the page's close and any deferred deletion run before its state is checked.
    QApplication::processEvents();
    // The QPointer is null if the page was deleted, otherwise the page must be hidden.
    EXPECT_TRUE(page == nullptr || !page->isVisible());
    EXPECT_EQ(state.recipe.simpleMash.saccharificationRest.temperatureF, 152);
    EXPECT_EQ(state.recipe.simpleMash.saccharificationRest.minutes, 60);
    EXPECT_EQ(state.recipe.simpleMash.doughInWater, 13.0f);
    // Closed: the button makes a new page.
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    // Exactly one page is expected, so the page closed by OK no longer counts and a new one was
    // made.
    EXPECT_EQ(Windows(title).size(), 1u);
    delete recipeWindow.data();
}

TEST_F(SimpleMashWindowTest, TheSessionsPageRunsTheStrikeWaterCalculator)
{
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    // A tun thermal mass of 0 leaves the strike uncorrected, so the calculator shows the plain
    // 165.
    state.liveSettings.tunThermalMass = 0.0f;
    state.recipe.grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
    state.recipe.grainCount = 1;
    state.recipe.simpleMash.saccharificationRest = {152, 60};
    state.recipe.simpleMash.doughInWater = 12.5f;
    state.recipe.mashWaterRatio = 0.0f;
    state.recipe.mash.grainTemp = 70;
    TotalMashGrainWeight(state.recipe);
    // Copies the recipe's simple schedule into the working mash state that the page edits. The
    // grain weight is totalled first, just above.
    LoadSimpleMashWorkingCopy(state.recipe.simpleMash, state.mash, state.recipe.mash);
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    bool committed = false;
    testing::SessionWaterFollowing session(state);
    // The callback records the ok flag the page reports when it finishes. After Cancel it must
    // stay false.
    QPointer<QWidget> page =
        CreateSimpleMashWindow(context, nullptr, session, false, [&](bool ok) { committed = ok; });
    page->show();
    EXPECT_EQ(page->windowTitle(), "Brewing Session - Simple Mash Schedule and Infusion Specifics");
    for (const int ctrl : {M::Direct, M::Infusion, M::DoughInTemp, M::DoughInMinutes, M::Runnings, M::RunningsPlato,
                           M::WortPh, M::SpikeTemp1, M::SpikeAmount4, M::AddedWater, M::AddedGallons, M::CalcDoughIn,
                           M::HydroCalc, M::Refractometer, M::SessionGraph})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The spike fields start disabled. Choosing Infusion still leaves the control three ids after
    // SpikeTemp1 disabled.
    EXPECT_FALSE(IsControlEnabled(page, M::SpikeTemp1));
    Click(page, M::Infusion);
    EXPECT_TRUE(IsControlEnabled(page, M::SpikeTemp1 + 3) == false);

    using W = StrikeWaterForm::Ctrl;
    bool shown = false;
    // The modal handler is registered before the Calc Dough In click. That click blocks inside the
    // dialog, so the handler must already be in place to check it and press OK.
    ExpectModal([&](QWidget* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Dough In Strike Water Temperature");
        EXPECT_EQ(ControlText(dialog, W::DesiredTemp), "152");
        // 12.5 qt on 10 lb is 1.25 qt/lb, and (0.2 / 1.25) x (152 - 70) + 152 = 165.12, which
        // shows as 165.
        EXPECT_EQ(ControlText(dialog, W::Strike), "165");
        Click(dialog, W::Ok);
    });
    Click(page, M::CalcDoughIn);
    EXPECT_TRUE(shown);
    // OK in the calculator writes its strike into the page's dough-in field.
    EXPECT_EQ(ControlText(page, M::DoughInTemp), "165");
    Click(page, M::Cancel);
    QApplication::processEvents();
    EXPECT_FALSE(committed);
    // Cancel reports false to the callback and leaves the session's spikes off.
    EXPECT_EQ(state.session.spikes.spikesOn, 0);
    delete page.data();
}

// The strike water calculator of a session opened from its file, with the
// tun thermal mass of the settings: 10 lb in 12.5 qt at 70 F for a single
// saccharification rest at 152 F need 165 F before the tun's correction.
struct TunCase {
    const char* name;
    float thermalMass;
    const char* strikeShown;  // in the calculator
    int32_t doughInF;         // what the mash page keeps
};

// Each strike is 165 x (1 + 0.2 x mass): for example 0.5 gives 181.5, shown as 181, and 1.7 gives
// 221.1, shown as 221. Above 221 the calculator shows N/A and the page keeps the recipe's dough-in
// of 150.
const TunCase kTunCases[] = {
    {"Light", 0.5f, "181", 181},     // 165 x 1.1
    {"Hottest", 1.7f, "221", 221},   // 221.1: the most a mash field takes
    {"TooHot", 1.75f, "N/A", 150},   // 222.75
    {"Heavy", 2.0f, "N/A", 150},     // 231
    {"Heaviest", 10.0f, "N/A", 150},  // 495
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TunCase& tun, std::ostream* out)
{
    *out << tun.name;
}

class StrikeWaterSaveTest : public MainWindowToolTest, public ::testing::WithParamInterface<TunCase> {};

// Calc Dough In, OK, Save; the session opened again and saved holds the same
// bytes: the page keeps a strike only where its field and the file take it.
TEST_P(StrikeWaterSaveTest, CalcDoughInThenSaveOpenSaveKeepsTheBytes)
{
    const TunCase tun = GetParam();
    // The lambda sets the case's tun thermal mass in the settings block the main window is built
    // with.
    auto window = MakeMainWindow([&tun](SettingsBlock& block) { block.tunThermalMass = tun.thermalMass; });
    auto recipe = std::make_unique<CurrentRecipe>();
    SetText(recipe->name, "Pale Ale");
    recipe->batchSize = recipe->wortSize = 5.0f;
    recipe->efficiencyMethod = state.liveSettings.efficiencyMethod;
    recipe->grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
    recipe->grainCount = 1;
    recipe->simpleMash.mashType = SimpleMashType::SingleStep;
    recipe->simpleMash.doughIn = {150, 5};
    recipe->simpleMash.saccharificationRest = {152, 60};
    recipe->simpleMash.doughInWater = 12.5f;
    recipe->mash.grainTemp = 70;
    const std::string path = folder.File("Pale Ale.brw");
    // Writes a session file for this recipe with an empty session, so the opened session starts
    // from these values.
    ASSERT_TRUE(WriteFileSafely(path, EncodeSessionFile(*recipe, CurrentSession{})));

    // Opens the file through the main window's open-session command, so the session window works
    // with the shared state.
    QPointer<QWidget> session = OpenDocumentFile(*window, kCmdOpenSession, path);
    ASSERT_FALSE(session.isNull());
    Click(session, SessionForm::Ctrl::MashSchedule);
    const std::vector<QWidget*> pages = Windows("Brewing Session - Simple Mash Schedule and Infusion Specifics");
    ASSERT_EQ(pages.size(), 1u);
    QWidget* page = pages[0];
    ExpectModal([&tun](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, StrikeWaterForm::Ctrl::Strike), tun.strikeShown);
        Click(dialog, StrikeWaterForm::Ctrl::Ok);
    });
    Click(page, M::CalcDoughIn);
    // The page shows what the calculator chose, or the 150 kept when the strike was N/A.
    EXPECT_EQ(ControlText(page, M::DoughInTemp), std::to_string(tun.doughInF));
    Click(page, M::Ok);
    // Runs pending deferred deletions so the closed page is gone before the session saves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(session, SessionForm::Ctrl::Save);
    const std::optional<std::vector<uint8_t>> saved = ReadWholeFile(path);
    ASSERT_TRUE(saved.has_value());
    // The shared recipe holds the dough-in that OK committed from the page.
    EXPECT_EQ(state.recipe.simpleMash.doughIn.temperatureF, tun.doughInF);
    session->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing and flushing must destroy the session window before the file is opened again.
    ASSERT_TRUE(session.isNull());

    session = OpenDocumentFile(*window, kCmdOpenSession, path);
    ASSERT_FALSE(session.isNull());
    EXPECT_EQ(state.recipe.simpleMash.doughIn.temperatureF, tun.doughInF);
    Click(session, SessionForm::Ctrl::Save);
    // A second open and save must produce identical bytes, so the kept strike survives a load and
    // save.
    EXPECT_TRUE(ReadWholeFile(path) == saved);
    session->close();
}

// Names each instantiation after its case, for example
// TunThermalMasses/StrikeWaterSaveTest.CalcDoughInThenSaveOpenSaveKeepsTheBytes/Light.
INSTANTIATE_TEST_SUITE_P(TunThermalMasses, StrikeWaterSaveTest, ::testing::ValuesIn(kTunCases),
                         [](const ::testing::TestParamInfo<TunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
