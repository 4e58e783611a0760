// The session's fermentation and efficiency pages in their windows, opened
// from the session window: the templates hold every control their forms
// name, the figures are read-only, the amount-unit list works, Hydro Calc
// opens the hydrometer dialog over the page, and OK, Cancel and the close
// box reach the session. The pages' rules are their forms' tests.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/hydrometer_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/numeric_fields.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {
namespace {

using S = SessionForm::Ctrl;
using F = SessionFermentationForm::Ctrl;
using E = SessionEfficiencyForm::Ctrl;

// Pages are found by title among the visible windows, so these must match the windows' titles
// exactly.
const QString kFermentationTitle = "Brewing Session - Fermentation Specifics";
const QString kEfficiencyTitle = "Efficiency Calculator";

class SessionReadingPagesTest : public WindowTest {
protected:
    SessionReadingPagesTest()
    {
        // The settings are set to their defaults and applied before Fahrenheit is chosen, so the
        // session opens with the fake clock's time.
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(state, true);
        state.liveSettings.fahrenheit = 1;
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        // NewSession resets the recipe and session, so the figures below are set after it.
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings, state.pickDialogs.pickedExtra);
        // A session as Open Session leaves it.
        SetText(state.recipe.name, "Pale Ale");
        // Open Session's results are set directly instead of reading a file.
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 10.0f, 1.030f);
        state.recipe.simpleMash.doughInWater = 12.0f;
        state.recipe.documentOpenedFromFile = 1;
        state.session.measuredOg = 1.050f;
        state.session.measuredFg = 1.012f;
        state.session.fermentation.lagHours = 12;
        // Amount unit 1 is the "L" entry of the page's six-entry unit list.
        state.session.fermentation.amountUnit = 1;
    }

    // The window is held by a QPointer, so it reads as null once the window has been deleted.
    QWidget* OpenSession()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        window = CreateSessionWindow(context, [] {}, clock);
        window->show();
        return window;
    }

    // Clicks the window's button and expects exactly one visible window with the title; it returns
    // null when none opened, so callers ASSERT before using the page.
    QWidget* OpenPage(int button, const QString& title)
    {
        Click(window, button);
        const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? nullptr : pages[0];
    }

    // Runs pending deferred deletions, so windows closed with deleteLater are destroyed and their
    // QPointers read null before the checks.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void CloseSession()
    {
        // Queues a No for the message that closing the session window asks.
        prompts.messageAnswers = {MessageAnswer::No};
        window->close();
        Settle();
    }

    TempFolder folder;
    FakeClock clock;
    QPointer<QWidget> window;
};

TEST_F(SessionReadingPagesTest, TheFermentationPageHoldsItsControlsAndOkGivesTheSessionItsRecord)
{
    OpenSession();
    QPointer<QWidget> page = OpenPage(S::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    // A second click on Fermentation opens no second page.
    Click(window, S::Fermentation);
    EXPECT_EQ(VisibleWindowsTitled(kFermentationTitle).size(), 1u);

    for (const int ctrl :
         {F::Starter, F::LiquidPack, F::Tube, F::DryPack, F::Slurry, F::AmountPitched, F::LagTime, F::PrimaryGlass,
          F::PrimaryStainless, F::PrimaryPlastic, F::PrimaryWood, F::PrimaryOther, F::PrimaryClosed, F::PrimaryOpen,
          F::PrimaryDays, F::PrimaryTemp, F::PrimaryTempUnit, F::SecondaryGlass, F::SecondaryStainless,
          F::SecondaryPlastic, F::SecondaryWood, F::SecondaryOther, F::SecondaryClosed, F::SecondaryOpen,
          F::SecondaryDays, F::SecondaryTemp, F::SecondaryTempUnit, F::Og, F::Fg, F::OgPlato, F::FgPlato,
          F::HydroOg, F::HydroFg, F::ByGravities, F::ByRefractometer, F::Help, F::Ok, F::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The recipe's and yeast's figures are shown in read-only line edits.
    for (const int ctrl : {F::RecipeName, F::YeastLab, F::YeastName, F::Catalogue, F::YeastType, F::AttenuationLow,
                           F::AttenuationHigh, F::OptimumF, F::OptimumC, F::Adf, F::Rdf, F::AlcoholByWeight,
                           F::AlcoholByVolume}) {
        auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(page, ctrl));
        ASSERT_NE(edit, nullptr) << ctrl;
        EXPECT_TRUE(edit->isReadOnly()) << ctrl;
    }
    EXPECT_EQ(ControlText(page, F::RecipeName), "Pale Ale");
    // Print and the refractometer fields are disabled on this page.
    for (const int ctrl : {F::Print, F::RefractOg, F::RefractFg, F::RefractAlcohol})
        EXPECT_FALSE(IsControlEnabled(page, ctrl)) << ctrl;

    auto* units = FindControl<QComboBox>(page, F::AmountUnit);
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->count(), 6);
    EXPECT_EQ(units->currentText(), "L");
    units->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the test emits it to reach the page's handler as
    // a user's choice would.
    Q_EMIT units->activated(3);

    ReplaceText(page, F::LagTime, "24");
    // Gravity edits reach the session record at once, before OK.
    ReplaceText(page, F::Fg, "1.010");
    EXPECT_FLOAT_EQ(state.session.measuredFg, 1.010f);
    // OK closes the page, and after Settle it is gone, with the lag time and amount unit copied
    // into the record.
    Click(page, F::Ok);
    Settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(state.session.fermentation.lagHours, 24);
    EXPECT_EQ(state.session.fermentation.amountUnit, 3);
    // The session window shows the page's gravity.
    EXPECT_EQ(ControlText(window, S::ActualFg), "1.010");
    CloseSession();
}

TEST_F(SessionReadingPagesTest, CancelAndTheCloseBoxLeaveTheRecordAndTheWindowClosesItsPages)
{
    OpenSession();
    QPointer<QWidget> page = OpenPage(S::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    // Cancel drops the lag time and leaves the original gravity.
    ReplaceText(page, F::LagTime, "24");
    ReplaceText(page, F::Og, "1.060");
    Click(page, F::Cancel);
    Settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(state.session.fermentation.lagHours, 12);
    EXPECT_FLOAT_EQ(state.session.measuredOg, 1.050f);

    page = OpenPage(S::Fermentation, kFermentationTitle);
    ReplaceText(page, F::LagTime, "24");
    ReplaceText(page, F::Og, "1.060");
    // The close box also drops the lag time, but the gravity typed before it stays, because
    // gravity edits are written straight into the session record.
    page->close();
    Settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(state.session.fermentation.lagHours, 12);
    EXPECT_FLOAT_EQ(state.session.measuredOg, 1.060f);
    EXPECT_EQ(ControlText(window, S::ActualOg), "1.060");

    // Closing the session closes its open pages.
    page = OpenPage(S::Fermentation, kFermentationTitle);
    // Both kinds of page are open when the session closes.
    QPointer<QWidget> efficiency = OpenPage(S::EfficiencyPage, kEfficiencyTitle);
    CloseSession();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(efficiency.isNull());
}

TEST_F(SessionReadingPagesTest, HydroCalcOpensTheHydrometerOverThePage)
{
    OpenSession();
    QPointer<QWidget> page = OpenPage(S::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    // The hydrometer dialog opens with the session's final gravity, 1.012. After the typed 1.014
    // is corrected at 60 F, the corrected gravity becomes the final gravity and the Fg field's
    // text.
    state.hydrometer.sampleTempF = 60.0f;
    ExpectModal([](QWidget* dialog) {
        EXPECT_NE(ControlText(dialog, HydrometerForm::Ctrl::Gravity).find("1.012"), std::string::npos);
        ReplaceText(dialog, HydrometerForm::Ctrl::Gravity, "1.014");
        Click(dialog, HydrometerForm::Ctrl::Ok);
    });
    Click(page, F::HydroFg);
    // The handler has run, so no modal expectation is left.
    EXPECT_EQ(PendingModals(), 0);
    // The hydrometer dialog was placed with the fermentation form's placement code.
    EXPECT_EQ(state.placementOwner, SessionFermentationForm::kPlacementCode);
    EXPECT_FLOAT_EQ(state.session.measuredFg, state.hydrometer.correctedSg);
    EXPECT_EQ(ControlText(page, F::Fg), SgFieldText(state.hydrometer.correctedSg, 6, state.liveSettings));
    Click(page, F::Ok);
    Settle();
    CloseSession();
}

TEST_F(SessionReadingPagesTest, TheEfficiencyPageFollowsTheWaterAndOkShowsTheFigureInTheWindow)
{
    OpenSession();
    // The session window shows no efficiency until the page's OK.
    EXPECT_EQ(ControlText(window, S::Efficiency), "");
    QPointer<QWidget> page = OpenPage(S::EfficiencyPage, kEfficiencyTitle);
    ASSERT_NE(page, nullptr);
    for (const int ctrl : {E::InKettle, E::InFermenter, E::HydroCalc, E::Refractometer, E::RecordedVolume,
                           E::RecordedOg, E::RecordedPlato, E::Note, E::RecordedVolumeLabel, E::LossesLabel,
                           E::TotalLabel, E::NeededVolumeLabel, E::RawVolumeLabel, E::PostBoilVolumeLabel,
                           E::ActualPointsLabel, E::Help, E::Ok, E::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The points labels have consecutive ids from FirstPointsLabel to LastPointsLabel.
    for (int ctrl = E::FirstPointsLabel; ctrl <= E::LastPointsLabel; ++ctrl)
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    for (const int ctrl : {E::RecipeEfficiency, E::NeededVolume, E::NeededSg, E::NeededPlato, E::RawVolume, E::RawSg,
                           E::RawPlato, E::PostBoilVolume, E::PostBoilSg, E::PostBoilPlato, E::Losses, E::Total,
                           E::PotentialPoints, E::PotentialMashPoints, E::PotentialFixedPoints, E::ExpectedPoints,
                           E::ExpectedMashPoints, E::ExpectedFixedPoints, E::ActualMashPoints, E::Efficiency}) {
        auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(page, ctrl));
        ASSERT_NE(edit, nullptr) << ctrl;
        EXPECT_TRUE(edit->isReadOnly()) << ctrl;
    }
    EXPECT_FALSE(IsControlEnabled(page, E::Print));
    EXPECT_FALSE(IsControlEnabled(page, E::Refractometer));

    // The recorded 1.048 counts as 48 points. Against this bill's potential points that reads 80
    // percent, and against the 72 of the changed bill it gives the 67 checked at the end.
    ReplaceText(page, E::RecordedVolume, "5");
    ReplaceText(page, E::RecordedOg, "1.048");
    EXPECT_EQ(ControlText(page, E::Efficiency), "80");
    // The recipe's efficiency changed and the water was worked out again.
    state.recipe.efficiency = 0.7f;
    // Opening and closing the ingredients window makes the open page take the new efficiency and
    // grain weight.
    state.recipe.grains[0].weight = 12.0f;
    Click(window, S::Ingredients);
    QPointer<QWidget> ingredients =
        VisibleWindowsTitled("Kettrel Brewing Session / Recipe Formulation and Modification").at(0);
    ingredients->close();
    Settle();
    // The recipe's efficiency of 0.7 is shown as a whole percent.
    EXPECT_EQ(ControlText(page, E::RecipeEfficiency), "70");
    EXPECT_EQ(ControlText(page, E::PotentialPoints), "72.0");

    Click(page, E::Ok);
    Settle();
    EXPECT_TRUE(page.isNull());
    // OK hands the page's figure to the session window.
    EXPECT_EQ(ControlText(window, S::Efficiency), "67");  // 48 of 72 points
    CloseSession();
}

}  // namespace
}  // namespace kettrel::testing
