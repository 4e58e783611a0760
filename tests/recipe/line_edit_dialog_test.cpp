// The short edit dialogs of one ingredient line as windows: that each
// template fits its form, typing and arrows go through the real controls,
// the edited line comes back on OK only, and the position is remembered in
// the slot of the opener. Their rules are the forms' tests.

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/numeric.h"
#include "databases/entry_dialog_fixture.h"
#include "model/recipe_entries.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "recipe/extra_edit_form.h"
#include "recipe/grain_edit_form.h"
#include "recipe/hop_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/recipe_form.h"
#include "support/recipe_builders.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Finds the control by its id and counts it as read-only only when it is a QLineEdit with the
// read-only flag set. A missing control, or a control of another widget kind, gives false, so an
// EXPECT_TRUE on it fails.
bool ReadOnly(QWidget* dialog, int ctrl)
{
    auto* edit = qobject_cast<QLineEdit*>(FindControl(dialog, ctrl));
    return edit != nullptr && edit->isReadOnly();
}

// Fixture for the three short edit dialogs. It sets live settings and a recipe on the inherited
// state. Each test then runs a dialog through RunDriven, with a driver lambda that works the
// dialog's controls and closes it.
class LineEditDialogTest : public WindowTest {
protected:
    LineEditDialogTest()
    {
        // With position memory off, no dialog writes a slot, and every Remembered check below
        // would read false whatever the dialog did.
        state.liveSettings.rememberWindowPositions = 1;
        state.liveSettings.grainIncrement = 0.5f;
        state.liveSettings.hopUnits = 1;
        state.liveSettings.hopIncrement = 0.25f;
        state.liveSettings.kettleSizeFactor = 1.0f;
        state.liveSettings.firstWortUtilisation = 10;  // percent over the full boil
        // A 5-gallon batch boiled 60 minutes at 50 gravity points gives the hop dialog enough to
        // compute a bitterness. That is why its IBU field changes when the time is retyped.
        state.recipe.batchSize = 5.0f;
        state.recipe.wortSize = 5.0f;
        state.recipe.boilMinutes = 60;
        state.recipe.ogPoints = 50.0f;
        // The recipe's only hop line: 1.0 of Cascade boiled 60 minutes, alpha 5.5, as pellets. The
        // hop tests pass this very entry so they can check that it is left untouched.
        InsertHopEntry(state.recipe, 0, MakeHop("Cascade", 1.0f, 60, 5.5f, kHopFormPellet, 17.5f));
        // Ten pounds of Maris Otter. In kilograms it shows as 10 × 0.4536 = 4.536.
        grain = MakeGrain("Maris Otter", "UK", 10.0f);
        extra = MakeExtra("Irish Moss", 4, 15, 1, kExtraMeasureTeaspoon, 1.0f);
    }

    // Built afresh on each call, so it carries the state and prompts as they stand when the dialog
    // starts.
    WindowContext Context() { return ContextOf(state, prompts); }
    // A slot counts as written once its stored rectangle has a non-zero right edge. A slot that
    // was never written keeps right at 0.
    bool Remembered(std::size_t slot) const { return state.windowPositions.slots[slot].right != 0; }

    // The opener kind picks the slot set. The recipe window writes the FromRecipe slots and the
    // session ingredients write the Other slots, as the checks after each dialog show.
    static constexpr RecipeFormKind kRecipe = RecipeFormKind::RecipeWindow;
    static constexpr RecipeFormKind kSession = RecipeFormKind::SessionIngredients;
    RecipeGrainEntry grain;
    RecipeExtraEntry extra;
};

TEST_F(LineEditDialogTest, GrainDialogTakesMetricWeightsAndHandsTheLineBackOnOk)
{
    using Ctrl = GrainEditForm::Ctrl;
    // Grain units 0 shows kilograms, so the weight is typed in kg while the returned line still
    // holds pounds.
    state.liveSettings.grainUnits = 0;
    const std::optional<RecipeGrainEntry> edited =
        RunDriven([&] { return RunGrainEditDialog(Context(), kRecipe, grain); },
                  [](QWidget* d) {
                      EXPECT_EQ(d->windowTitle().toStdString(), "Edit Grain/Extract Amounts");
                      EXPECT_TRUE(ReadOnly(d, Ctrl::Name));
                      EXPECT_EQ(ControlText(d, Ctrl::Name), "Maris Otter");
                      EXPECT_EQ(ControlText(d, Ctrl::WeightLabel), "kg:");
                      EXPECT_EQ(ControlText(d, Ctrl::Weight), "  4.536");
                      // Yield type 0: no moisture, and its label greyed with it.
                      EXPECT_EQ(ControlText(d, Ctrl::Moisture), "N/A");
                      EXPECT_FALSE(IsControlEnabled(d, Ctrl::Moisture));
                      EXPECT_FALSE(IsControlEnabled(d, Ctrl::MoistureLabel));
                      EXPECT_TRUE(IsControlEnabled(d, Ctrl::CoarseDryLabel));
                      // Typing goes through the real line edit. The field keeps the raw "2"
                      // unformatted, and the Ounces field is recomputed from it at once: 2 kg
                      // shows there as 2000.00.
                      ReplaceText(d, Ctrl::Weight, "2");
                      EXPECT_EQ(ControlText(d, Ctrl::Weight), "2");
                      EXPECT_EQ(ControlText(d, Ctrl::Ounces), "2000.00");
                      ReplaceText(d, Ctrl::FineDry, "74");
                      EXPECT_EQ(ControlText(d, Ctrl::Potential), "  1.034");  // 74 % of 46.21 points
                      ClickOk(d);
                  });
    ASSERT_TRUE(edited);
    // The weight comes back in pounds: 2 kg / 0.4536 = 4.409.
    EXPECT_EQ(Format("%.3f", edited->weight), "4.409");
    // The dialog was opened from the recipe window, so only its FromRecipe slot is written and the
    // Other slot stays empty.
    EXPECT_TRUE(Remembered(kSlotMaltShortEditFromRecipe));
    EXPECT_FALSE(Remembered(kSlotMaltShortEditOther));
}

TEST_F(LineEditDialogTest, CancelAnswersNothingLeavesTheLineByteIdenticalAndRemembersNothing)
{
    // Encoded before any dialog runs, so the comparison after all three cancels covers every byte
    // of the hop line that the hop dialog was handed.
    const auto line = EncodeToBytes(state.recipe.hops[0], EncodeRecipeHopEntry);
    // Each dialog gets edits first, so that a cancel has something to drop. RunDriven must answer
    // nothing for all three.
    EXPECT_FALSE(RunDriven([&] { return RunGrainEditDialog(Context(), kSession, grain); },
                           [](QWidget* d) {
                               ReplaceText(d, GrainEditForm::Ctrl::Weight, "12");
                               SpinUp(d, GrainEditForm::Ctrl::Colour);
                               ClickCancel(d);
                           }));
    EXPECT_FALSE(RunDriven([&] { return RunHopEditDialog(Context(), kSession, state.recipe.hops[0], 0); },
                           [](QWidget* d) {
                               ReplaceText(d, HopEditForm::Ctrl::Ounces, "3");
                               Click(d, HopEditForm::Ctrl::Whole);
                               // Escape inside a field closes the hop dialog the same way Cancel
                               // does.
                               PressKey(d, HopEditForm::Ctrl::Ounces, Qt::Key_Escape);
                           }));
    EXPECT_FALSE(RunDriven([&] { return RunExtraEditDialog(Context(), kSession, extra); },
                           [](QWidget* d) {
                               SpinUp(d, ExtraEditForm::Ctrl::Amount);
                               ClickCancel(d);
                           }));
    EXPECT_EQ(EncodeToBytes(state.recipe.hops[0], EncodeRecipeHopEntry), line);
    // All three were opened as session ingredients and cancelled, so none of the Other slots is
    // written: a position is kept only on OK.
    for (const std::size_t slot : {kSlotMaltShortEditOther, kSlotHopShortEditOther, kSlotExtraShortEditOther})
        EXPECT_FALSE(Remembered(slot)) << slot;
}

// One form for both templates; the settings choose the one with HBU and MBU.
TEST_F(LineEditDialogTest, HopDialogInBothTemplatesTakesCodedTimesAndShowsTheBitterness)
{
    using Ctrl = HopEditForm::Ctrl;
    // The recipe's hop line before either run. It shows that even an OK leaves the line alone: the
    // dialog returns an edited copy, and storing that copy is up to the caller.
    const auto line = EncodeToBytes(state.recipe.hops[0], EncodeRecipeHopEntry);
    for (const uint8_t showHbu : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int{showHbu});
        // Set before each run. The dialog reads it on opening to decide whether the HBU and MBU
        // fields exist at all.
        state.liveSettings.showHbu = showHbu;
        const std::optional<RecipeHopEntry> edited =
            RunDriven([&] { return RunHopEditDialog(Context(), kSession, state.recipe.hops[0], 0); },
                      [showHbu](QWidget* d) {
                          EXPECT_EQ(d->windowTitle().toStdString(), "Hop Amounts");
                          // The HBU field exists only in the template chosen by showHbu, hence the
                          // lookup that may find nothing.
                          EXPECT_EQ(FindControlIfAny(d, Ctrl::Hbu) != nullptr, showHbu != 0);
                          for (const int ctrl : {Ctrl::Name, Ctrl::Ibu})
                              EXPECT_TRUE(ReadOnly(d, ctrl)) << ctrl;
                          if (showHbu != 0) {
                              EXPECT_TRUE(ReadOnly(d, Ctrl::Mbu));
                              // With 1.0 ounce at alpha 5.5, the HBU reads 1.0 × 5.5 = 5.50.
                              EXPECT_EQ(ControlText(d, Ctrl::Hbu), "5.50");
                          }
                          EXPECT_TRUE(IsControlChecked(d, Ctrl::Pellet));
                          // Read before the time changes, so the next check proves that the typed
                          // time alone recomputes the bitterness.
                          const std::string ibu = ControlText(d, Ctrl::Ibu);
                          ReplaceText(d, Ctrl::Time, "fwh");
                          EXPECT_EQ(ControlText(d, Ctrl::Time), "fwh");
                          EXPECT_NE(ControlText(d, Ctrl::Ibu), ibu);
                          // Leaving the field turns the typed code into upper case.
                          LeaveField(d, Ctrl::Time);
                          EXPECT_EQ(ControlText(d, Ctrl::Time), "FWH");
                          // Times above the boil are held as codes: 61 shows as first wort and 62
                          // as mash hop. So one step up from FWH reaches MH, one step down brings
                          // it back, and the line returns with 61.
                          SpinUp(d, Ctrl::Time);
                          EXPECT_EQ(ControlText(d, Ctrl::Time), "MH");
                          SpinDown(d, Ctrl::Time);
                          ClickOk(d);
                      });
        ASSERT_TRUE(edited);
        EXPECT_EQ(edited->boilMinutes, 61);
        // Even after OK the recipe's own hop line is byte for byte as before.
        EXPECT_EQ(EncodeToBytes(state.recipe.hops[0], EncodeRecipeHopEntry), line);
    }
    // Both runs were session-ingredient openings, so only the Other hop slot is written.
    EXPECT_TRUE(Remembered(kSlotHopShortEditOther));
    EXPECT_FALSE(Remembered(kSlotHopShortEditFromRecipe));
}

TEST_F(LineEditDialogTest, HopRevertAsksThroughTheContextsPrompts)
{
    using Ctrl = HopEditForm::Ctrl;
    // Revert asks a question. This queued Yes answers it, and the single recorded message shows
    // the dialog asked through the context's prompts.
    prompts.messageAnswers = {MessageAnswer::Yes};
    const std::optional<RecipeHopEntry> edited =
        RunDriven([&] { return RunHopEditDialog(Context(), kRecipe, state.recipe.hops[0], 0); },
                  [](QWidget* d) {
                      // Revert stays disabled until a field differs from the line the dialog
                      // opened with.
                      EXPECT_FALSE(IsControlEnabled(d, Ctrl::Revert));
                      ReplaceText(d, Ctrl::Alpha, "6");
                      EXPECT_TRUE(IsControlEnabled(d, Ctrl::Revert));
                      Click(d, Ctrl::Revert);
                      // Reverting restores the alpha as it was when the dialog opened, formatted
                      // to two decimals, and greys the revert text again.
                      EXPECT_EQ(ControlText(d, Ctrl::Alpha), "5.50");
                      EXPECT_FALSE(IsControlEnabled(d, Ctrl::RevertText));
                      ClickOk(d);
                  });
    EXPECT_EQ(prompts.messages.size(), 1u);
    ASSERT_TRUE(edited);
    // OK after a revert returns the alpha the line came in with.
    EXPECT_EQ(edited->alphaUsed, 5.5f);
}

TEST_F(LineEditDialogTest, ExtraDialogStepsAmountAndTimeInTheLinesUnits)
{
    using Ctrl = ExtraEditForm::Ctrl;
    const std::optional<RecipeExtraEntry> edited =
        RunDriven([&] { return RunExtraEditDialog(Context(), kRecipe, extra); },
                  [](QWidget* d) {
                      EXPECT_EQ(d->windowTitle().toStdString(), "Extra Ingredient Edit");
                      EXPECT_TRUE(ReadOnly(d, Ctrl::Name));
                      // The labels follow the extra line's own measure and time unit.
                      EXPECT_EQ(ControlText(d, Ctrl::MeasureLabel), "Teaspoons");
                      EXPECT_EQ(ControlText(d, Ctrl::TimeUnitLabel), "Minutes");
                      SpinUp(d, Ctrl::Amount);
                      // One arrow step adds 0.05 to the amount of 1.0. The field shows two
                      // decimals with a leading space.
                      EXPECT_EQ(ControlText(d, Ctrl::Amount), " 1.05");
                      ReplaceText(d, Ctrl::Time, "20");
                      // Once the typed 20 is taken, one arrow step adds a minute, giving 21.
                      SpinUp(d, Ctrl::Time);
                      EXPECT_EQ(ControlText(d, Ctrl::Time), " 21");
                      ClickOk(d);
                  });
    ASSERT_TRUE(edited);
    // The edited amount and time come back in the line, and the recipe-window opener writes the
    // FromRecipe extra slot.
    EXPECT_FLOAT_EQ(edited->amount, 1.05f);
    EXPECT_EQ(edited->extra.time, 21);
    EXPECT_TRUE(Remembered(kSlotExtraShortEditFromRecipe));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
