// The simple mash window and the strike water calculator as windows: the
// recipe window's "Mash Schedule" opens the recipe's template once, the
// templates hold the controls the form names, OK commits through the
// recipe window, and the session's template runs the calculator. Their
// rules are the forms' tests.

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "mash/session_water_following.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/simple_mash_window.h"
#include "mash/strike_water_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "shell/system_settings.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using M = SimpleMashForm::Ctrl;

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
    ASSERT_TRUE(IsControlEnabled(recipeWindow, RecipeForm::Ctrl::MashSchedule));
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    ASSERT_EQ(Windows(title).size(), 1u);
    QPointer<QWidget> page = Windows(title)[0];
    for (const int ctrl : {M::SingleStep, M::MultiStep, M::AcidTemp, M::MashOutMinutes, M::SpargeTemp,
                           M::SpargeMinutes, M::GrainWeight, M::Water, M::WaterShown, M::Ratio, M::MashVolume,
                           M::Revert, M::RecipeGraph, M::Print, M::Help, M::Ok, M::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_EQ(FindControlIfAny(page, M::Infusion), nullptr);
    // The recipe has a step mash editor to revert to.
    EXPECT_TRUE(IsControlEnabled(page, M::Revert));

    ReplaceText(page, M::Water, "13");
    EXPECT_EQ(ControlText(page, M::Ratio), "1.30");
    EXPECT_EQ(ControlText(page, M::WaterShown), "3.25");
    Click(page, M::SingleStep);
    EXPECT_FALSE(IsControlEnabled(page, M::AcidTemp));
    ReplaceText(page, M::SaccharificationTemp, "152");
    ReplaceText(page, M::SaccharificationMinutes, "60");
    Click(page, M::Ok);
    QApplication::processEvents();
    EXPECT_TRUE(page == nullptr || !page->isVisible());
    EXPECT_EQ(state.recipe.simpleMash.saccharificationRest.temperatureF, 152);
    EXPECT_EQ(state.recipe.simpleMash.saccharificationRest.minutes, 60);
    EXPECT_EQ(state.recipe.simpleMash.doughInWater, 13.0f);
    // Closed: the button makes a new page.
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    EXPECT_EQ(Windows(title).size(), 1u);
    delete recipeWindow.data();
}

TEST_F(SimpleMashWindowTest, TheSessionsPageRunsTheStrikeWaterCalculator)
{
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    state.liveSettings.tunThermalMass = 0.0f;
    state.recipe.grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
    state.recipe.grainCount = 1;
    state.recipe.simpleMash.saccharificationRest = {152, 60};
    state.recipe.simpleMash.doughInWater = 12.5f;
    state.recipe.mashWaterRatio = 0.0f;
    state.recipe.mash.grainTemp = 70;
    TotalMashGrainWeight(state.recipe);
    LoadSimpleMashWorkingCopy(state.recipe.simpleMash, state.mash, state.recipe.mash);
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    bool committed = false;
    testing::SessionWaterFollowing session(state);
    QPointer<QWidget> page =
        CreateSimpleMashWindow(context, nullptr, session, false, [&](bool ok) { committed = ok; });
    page->show();
    EXPECT_EQ(page->windowTitle(), "Brewing Session - Simple Mash Schedule and Infusion Specifics");
    for (const int ctrl : {M::Direct, M::Infusion, M::DoughInTemp, M::DoughInMinutes, M::Runnings, M::RunningsPlato,
                           M::WortPh, M::SpikeTemp1, M::SpikeAmount4, M::AddedWater, M::AddedGallons, M::CalcDoughIn,
                           M::HydroCalc, M::Refractometer, M::SessionGraph})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_FALSE(IsControlEnabled(page, M::SpikeTemp1));
    Click(page, M::Infusion);
    EXPECT_TRUE(IsControlEnabled(page, M::SpikeTemp1 + 3) == false);

    using W = StrikeWaterForm::Ctrl;
    bool shown = false;
    ExpectModal([&](QWidget* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Dough In Strike Water Temperature");
        EXPECT_EQ(ControlText(dialog, W::DesiredTemp), "152");
        EXPECT_EQ(ControlText(dialog, W::Strike), "165");
        Click(dialog, W::Ok);
    });
    Click(page, M::CalcDoughIn);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ControlText(page, M::DoughInTemp), "165");
    Click(page, M::Cancel);
    QApplication::processEvents();
    EXPECT_FALSE(committed);
    EXPECT_EQ(state.session.spikes.spikesOn, 0);
    delete page.data();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
