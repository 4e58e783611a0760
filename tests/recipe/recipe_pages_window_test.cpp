// The recipe window's pages and tools as windows: each opens from its
// button once, a second press brings the same window, its template holds the
// controls its form names, and closing tells the recipe window. Their rules
// are the forms' tests.

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/colour_swatch_form.h"
#include "recipe/extras_page_form.h"
#include "recipe/grain_detail_dialog.h"
#include "recipe/grain_detail_form.h"
#include "recipe/pre_boil_form.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "recipe/yeast_water_page_form.h"
#include "shell/system_settings.h"
#include "support/list_headings_ui.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = RecipeForm::Ctrl;

class RecipePagesWindowTest : public WindowTest {
protected:
    // Builds a default US-units recipe and shows a recipe window over it, with an empty close
    // callback, so each test can press its page buttons.
    RecipePagesWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.usFluidUnits = 1;
        NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
        state.recipe.efficiencyMethod = state.liveSettings.efficiencyMethod;
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        recipeWindow = CreateRecipeWindow(context, {});
        recipeWindow->show();
    }
    // The QPointer gives null if the window is already gone, and deleting null does nothing.
    ~RecipePagesWindowTest() override { delete recipeWindow.data(); }

    // Finds the visible top-level windows with this title; the tests use it to count pages opened.
    static std::vector<QWidget*> Windows(const QString& title) { return VisibleWindowsTitled(title); }

    QPointer<QWidget> recipeWindow;
};

TEST_F(RecipePagesWindowTest, TheExtrasPageOpensOnceAndTakesItsNotesOnOk)
{
    const QString title = "Recipe Formulation - Extra Ingredients and Notes";
    Click(recipeWindow, C::ExtrasAndNotes);
    // A second press must bring back the page already open, not open a second one.
    Click(recipeWindow, C::ExtrasAndNotes);
    ASSERT_EQ(Windows(title).size(), 1u);
    QPointer<QWidget> page = Windows(title)[0];
    using E = ExtrasPageForm::Ctrl;
    for (const int ctrl : {E::Name, E::BatchSize, E::List, E::New, E::Delete, E::Edit, E::MoreAmount, E::LessAmount,
                           E::MoreTime, E::LessTime, E::Notes, E::Awards, E::NameColumn, E::AmountColumn})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The new recipe has no extras, so Delete starts disabled.
    EXPECT_FALSE(FindControl(page, E::Delete)->isEnabled());
    // The list must carry exactly these tab stops for its columns.
    EXPECT_EQ(FindControl<TabListBox>(page, E::List)->TabStops(), (std::vector<int>{120, 170, 220, 235}));
    TypeInto(page, E::Notes, "Mash at 67");
    Click(page, E::Ok);
    QApplication::processEvents();
    // After Ok the page is either deleted, which nulls the QPointer, or hidden.
    EXPECT_TRUE(page == nullptr || !page->isVisible());
    EXPECT_EQ(TextOf(state.recipe.notes), "Mash at 67");
    // Closed: the button makes a new page.
    Click(recipeWindow, C::ExtrasAndNotes);
    EXPECT_EQ(Windows(title).size(), 1u);
}

TEST_F(RecipePagesWindowTest, TheExtrasHeadingsStandOverTheirColumns)
{
    Click(recipeWindow, C::ExtrasAndNotes);
    QWidget* page = Windows("Recipe Formulation - Extra Ingredients and Notes").at(0);
    ExpectHeadingsOverColumns(page, FindControl<TabListBox>(page, ExtrasPageForm::Ctrl::List),
                              HeadingsWithIds(page, ExtrasPageForm::kHeadings), "recipe extras");
}

TEST_F(RecipePagesWindowTest, TheYeastAndWaterPageKeepsItsPicksOnTheCloseBox)
{
    const QString title = "Recipe Formulation - Yeast and Water";
    SetText(state.recipe.water.name, "Soft");
    Click(recipeWindow, C::YeastAndWater);
    ASSERT_EQ(Windows(title).size(), 1u);
    QWidget* page = Windows(title)[0];
    EXPECT_EQ(ControlText(page, YeastWaterPageForm::Ctrl::WaterName), "Soft");
    // Writing the name straight into the recipe plays a pick made on the page; the close box must
    // not put the old water back.
    SetText(state.recipe.water.name, "Burton");  // as a pick would
    page->close();
    QApplication::processEvents();
    EXPECT_TRUE(Windows(title).empty());
    EXPECT_EQ(TextOf(state.recipe.water.name), "Burton");
}

TEST_F(RecipePagesWindowTest, ThePreBoilCalculatorAndTheGrainDetailAreModal)
{
    bool shown = false;
    // The queued callback runs while the dialog is modal; it clicks Ok to end it, and shown proves
    // that it ran.
    ExpectModal([&](QWidget* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Pre-Boil Calculator");
        EXPECT_FALSE(ControlText(dialog, PreBoilForm::Ctrl::PreBoilSize).empty());
        Click(dialog, PreBoilForm::Ctrl::Ok);
    });
    Click(recipeWindow, C::PreBoil);
    EXPECT_TRUE(shown);

    // One grain of 2 lb at 40 in 5 gallons gives the same 16.00 MCU as in the form test.
    state.recipe.grains[0] = MakeGrain("Crystal 40", "US", 2.0f, 1.034f, 40.0f);
    state.recipe.grainCount = 1;
    state.recipe.batchSize = 5.0f;
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Individual Malt Gravity/Color Contribution");
        EXPECT_EQ(ControlText(dialog, GrainDetailForm::Ctrl::Mcu), "16.00");
        Click(dialog, GrainDetailForm::Ctrl::Cancel);
    });
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, recipeWindow};
    // Cancel ends the dialog with 0.
    EXPECT_EQ(RunGrainDetailDialog(context, 0), 0);
}

TEST_F(RecipePagesWindowTest, TheSwatchWindowOpensOnceAndShowsItsAlpha)
{
    const QString title = "Color Swatch Detail";
    Click(recipeWindow, C::SwatchButton);
    Click(recipeWindow, C::SwatchButton);
    ASSERT_EQ(Windows(title).size(), 1u);
    QWidget* swatch = Windows(title)[0];
    using S = ColourSwatchForm::Ctrl;
    // Typing 128 shows (255 − 128) / 255 = 49.80 % transparency, as on the form.
    ReplaceText(swatch, S::Alpha, "128");
    EXPECT_EQ(ControlText(swatch, S::Transparency), "49.80");
    EXPECT_NE(FindControl<ColourSwatch>(swatch, S::Sample), nullptr);
    // Ok closes the swatch window, and the next press opens exactly one new one.
    Click(swatch, S::Ok);
    QApplication::processEvents();
    EXPECT_TRUE(Windows(title).empty());
    Click(recipeWindow, C::SwatchButton);
    EXPECT_EQ(Windows(title).size(), 1u);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
