// The session's fermentation, efficiency, bottling, notes and inventory
// pages as windows: the session window's buttons open each once, the
// templates hold every control the forms name, the calculators open over
// their pages, and each page's closing reaches the session. The pages' rules
// are their forms' tests.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "mash/hydrometer_form.h"
#include "model/current_session.h"
#include "model/numeric_fields.h"
#include "model/open_page_guard.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/style_guideline.h"
#include "session/bottling_carbonation_form.h"
#include "calculators/refractometer_forms.h"
#include "model/tool_form.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_figures.h"
#include "session/session_form.h"
#include "session/session_inventory_form.h"
#include "session/session_notes_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/document_visits_ui.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_needed_form.h"
#include "water/water_totals_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionForm::Ctrl;
using B = BottlingPageForm::Ctrl;
using N = SessionNotesForm::Ctrl;
using I = SessionInventoryForm::Ctrl;
using W = SessionWaterChemistryForm::Ctrl;
using T = WaterTotalsForm::Ctrl;

// Shows a session window over a small Pale Ale session with default system settings and bottling
// defaults for 5 gallons, so each test can open pages through the window's buttons.
class SessionPagesTest : public WindowTest {
protected:
    SessionPagesTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        // The fake clock fixes the current time the session reads, so the tests run the same each
        // time.
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        // A session as Open Session leaves it.
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
        ResetBottlingDefaults(state.session, 5.0f);
        state.recipe.documentOpenedFromFile = 1;
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        window = CreateSessionWindow(context, {}, clock);
        window->show();
    }
    void TearDown() override
    {
        if (window != nullptr) {
            // Pages still open over the window are closed first, and No answers a question the
            // close may ask, so TearDown's close neither waits on a page nor stalls on a prompt.
            CloseWindowsOver(window);
            prompts.messageAnswers = {MessageAnswer::No};
            window->close();
        }
        WindowTest::TearDown();
    }

    // Opens the page by its button (twice: it opens once) and answers it.
    QWidget* OpenPage(int button, const char* title)
    {
        Click(window, button);
        // The second click checks that a button whose page is already open does not open another;
        // exactly one window with that title must then be visible.
        Click(window, button);
        const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
        EXPECT_EQ(pages.size(), 1u) << title;
        return pages.empty() ? nullptr : pages[0];
    }
    static void Gone(QPointer<QWidget>& page)
    {
        // Closed pages are removed by deferred deletion; flushing the posted DeferredDelete events
        // destroys them now, so the QPointer can be checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
    }

    TempFolder folder;
    FakeClock clock;
    QPointer<QWidget> window;
};

TEST_F(SessionPagesTest, TheBottlingPageEditsTheRecordAndOnlyOkKeepsIt)
{
    QPointer<QWidget> page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    // Every id the form names, the style controls included, must exist on the page's template.
    for (const int ctrl : {B::Name, B::BottlingDate, B::PickDate, B::Co2Volumes, B::Low, B::Medium, B::High,
                           B::FermentationTemp, B::FermentationTempUnit, B::Print, B::Help, B::Ok, B::Cancel,
                           kStyleCategoryId, kStyleNameId, kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId,
                           kStyleMeadRadioId, kStyleMixedRadioId})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The same check for every control of each bottling line in kLines.
    for (const BottlingPageForm::LineCtrls& l : BottlingPageForm::kLines) {
        for (const int ctrl : {l.inUse, l.amount, l.amountLabel, l.days, l.daysLabel, l.natural, l.forced,
                               l.naturalCalc, l.priming, l.primingLabel, l.liquid, l.liquidLabel, l.cornSugar,
                               l.dme, l.other, l.temperature, l.temperatureLabel, l.forcedCalc, l.pressure,
                               l.pressureLabel})
            EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    }
    EXPECT_EQ(ControlText(page, B::Name), "Pale Ale");
    EXPECT_TRUE(IsControlEnabled(page, B::Print));
    EXPECT_TRUE(IsControlChecked(page, B::Medium));

    const BottlingPageForm::LineCtrls& l = BottlingPageForm::kLines[0];
    EXPECT_FALSE(IsControlEnabled(page, l.naturalCalc));
    // Checking the line writes to the session at once and enables the line's natural carbonation
    // calculator.
    Click(page, l.inUse);
    EXPECT_EQ(state.session.bottling.bottledOn, 1);
    ASSERT_TRUE(IsControlEnabled(page, l.naturalCalc));
    // Typing 2.70 volumes moves the level radio from Medium to High; the value is set back to 2.3
    // before the calculator opens.
    ReplaceText(page, B::Co2Volumes, "2.70");
    EXPECT_TRUE(IsControlChecked(page, B::High));
    EXPECT_FALSE(IsControlChecked(page, B::Medium));
    ReplaceText(page, B::Co2Volumes, "2.3");

    std::string ounces;
    // The handler is registered before the click that opens the modal dialog, and it runs on that
    // dialog.
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), NaturalCarbonationForm::kCaption);
        ounces = ControlText(dialog, NaturalCarbonationForm::Ctrl::Ounces);
        Click(dialog, NaturalCarbonationForm::Ctrl::Ok);
    });
    Click(page, l.naturalCalc);
    // The ounces shown in the dialog when OK is clicked reach both the line's priming field, in
    // the same padded text, and the session's record.
    EXPECT_EQ(ounces, "  3.86");
    EXPECT_EQ(ControlText(page, l.priming), "  3.86");
    EXPECT_NEAR(state.session.bottling.primingOunces[0], 3.86f, 0.005f);

    // Cancel: the session's record as it was when the page opened.
    Click(page, B::Cancel);
    Gone(page);
    // The click already wrote to the session, yet Cancel restores the record the page opened with,
    // priming ounces included.
    EXPECT_EQ(state.session.bottling.bottledOn, 0);
    EXPECT_EQ(state.session.bottling.primingOunces[0], 0.0f);

    // OK keeps the edits; the page opens again.
    page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    Click(page, BottlingPageForm::kLines[1].inUse);
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), ForcedCarbonationForm::kCaption);
        Click(dialog, ForcedCarbonationForm::Ctrl::Cancel);
    });
    // Cancelling the forced carbonation calculator leaves the line's pressure at zero, while OK on
    // the page keeps the kegging line.
    Click(page, BottlingPageForm::kLines[1].forcedCalc);
    Click(page, B::Ok);
    Gone(page);
    EXPECT_EQ(state.session.bottling.keggedOn, 1);
    EXPECT_EQ(state.session.bottling.pressurePsi[1], 0.0f);

    // The close box counts as Cancel.
    page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    Click(page, BottlingPageForm::kLines[2].inUse);
    // On this page the close box acts as Cancel: the serving tank line is dropped, and the kegging
    // kept by the earlier OK stays.
    page->close();
    Gone(page);
    EXPECT_EQ(state.session.bottling.servingTanksOn, 0);
    EXPECT_EQ(state.session.bottling.keggedOn, 1);
}

TEST_F(SessionPagesTest, TheNotesPageKeepsLineBreaksAsCrLf)
{
    // The fermentation notes hold a CRLF before the page opens, so the test checks that the
    // control shows it unchanged.
    SetText(state.session.notes.slots[1], "Day one\r\nDay two");
    QPointer<QWidget> page = OpenPage(C::Notes, SessionNotesForm::kCaption);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(page, N::Name), "Pale Ale");
    EXPECT_TRUE(IsControlEnabled(page, N::Print));
    EXPECT_EQ(ControlText(page, N::FermentationNotes), "Day one\r\nDay two");
    SetControlText(page, N::TastingNotes, "Malty\r\nDry");
    // Unlike the bottling page, the notes page keeps typed text in the control until OK.
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "");
    Click(page, N::Ok);
    Gone(page);
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "Malty\r\nDry");

    page = OpenPage(C::Notes, SessionNotesForm::kCaption);
    ASSERT_NE(page, nullptr);
    SetControlText(page, N::TastingNotes, "Changed");
    // Cancel leaves the tasting notes exactly as the earlier OK kept them.
    Click(page, N::Cancel);
    Gone(page);
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "Malty\r\nDry");
}

TEST_F(SessionPagesTest, TheInventoryWindowShowsTheAnalysisOnce)
{
    QPointer<QWidget> page = OpenPage(C::Inventory, SessionInventoryForm::kCaption);
    ASSERT_NE(page, nullptr);
    auto* list = FindControl<TabListBox>(page, I::List);
    ASSERT_NE(list, nullptr);
    // No database files: everything is to be bought.
    ASSERT_GE(list->LineCount(), 6);
    EXPECT_EQ(list->Line(0), "Inventory Analysis For Brewing Session");
    EXPECT_EQ(list->Line(5), "Pale Malt - UK\t   9.00\t   0.00\t   9.00  *");
    EXPECT_EQ(list->TabStops(), (std::vector<int>{170, 220, 270, 245}));
    EXPECT_TRUE(IsControlEnabled(page, I::Print));
    Click(page, I::Ok);
    Gone(page);
    // After OK the page opens again, and its close box also closes it.
    page = OpenPage(C::Inventory, SessionInventoryForm::kCaption);
    ASSERT_NE(page, nullptr);
    page->close();
    Gone(page);
}


// ---------------------------------------------------------------- fermentation and efficiency

using F = SessionFermentationForm::Ctrl;
using E = SessionEfficiencyForm::Ctrl;

constexpr const char* kFermentationTitle = "Brewing Session - Fermentation Specifics";
constexpr const char* kEfficiencyTitle = "Efficiency Calculator";

// 10 lb of grain at 1.030 give 60 points in the 5 gallons; OG 1.050, FG 1.012.
void Brewed(ProgramState& state)
{
    state.liveSettings.fahrenheit = 1;
    state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 10.0f, 1.030f);
    state.session.measuredOg = 1.050f;
    state.session.measuredFg = 1.012f;
    state.session.fermentation.lagHours = 12;
    // Amount unit 1 is the one the fermentation page shows as "L".
    state.session.fermentation.amountUnit = 1;
}

// Each id must name a read-only QLineEdit; a missing control or one of another type fails the
// ASSERT for that id.
void ExpectReadOnly(QWidget* page, std::initializer_list<int> ctrls)
{
    for (const int ctrl : ctrls) {
        auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(page, ctrl));
        ASSERT_NE(edit, nullptr) << ctrl;
        EXPECT_TRUE(edit->isReadOnly()) << ctrl;
    }
}

TEST_F(SessionPagesTest, TheFermentationPageHoldsItsControlsAndOkGivesTheSessionItsRecord)
{
    Brewed(state);
    QPointer<QWidget> page = OpenPage(C::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    for (const int ctrl :
         {F::Starter, F::LiquidPack, F::Tube, F::DryPack, F::Slurry, F::AmountPitched, F::LagTime, F::PrimaryGlass,
          F::PrimaryStainless, F::PrimaryPlastic, F::PrimaryWood, F::PrimaryOther, F::PrimaryClosed, F::PrimaryOpen,
          F::PrimaryDays, F::PrimaryTemp, F::PrimaryTempUnit, F::SecondaryGlass, F::SecondaryStainless,
          F::SecondaryPlastic, F::SecondaryWood, F::SecondaryOther, F::SecondaryClosed, F::SecondaryOpen,
          F::SecondaryDays, F::SecondaryTemp, F::SecondaryTempUnit, F::Og, F::Fg, F::OgPlato, F::FgPlato,
          F::HydroOg, F::HydroFg, F::ByGravities, F::ByRefractometer, F::Help, F::Ok, F::Cancel, kStyleCategoryId,
          kStyleNameId, kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId, kStyleMeadRadioId,
          kStyleMixedRadioId})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The yeast, attenuation and alcohol figures are shown but cannot be typed into.
    ExpectReadOnly(page, {F::RecipeName, F::YeastLab, F::YeastName, F::Catalogue, F::YeastType, F::AttenuationLow,
                          F::AttenuationHigh, F::OptimumF, F::OptimumC, F::Adf, F::Rdf, F::AlcoholByWeight,
                          F::AlcoholByVolume});
    EXPECT_EQ(ControlText(page, F::RecipeName), "Pale Ale");
    EXPECT_TRUE(IsControlEnabled(page, F::Print));
    for (const int ctrl : {F::RefractOg, F::RefractFg, F::RefractAlcohol})
        EXPECT_TRUE(IsControlEnabled(page, ctrl)) << ctrl;

    auto* units = FindControl<QComboBox>(page, F::AmountUnit);
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->count(), 6);
    EXPECT_EQ(units->currentText(), "L");
    units->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to reach the page's handler.
    Q_EMIT units->activated(3);

    ReplaceText(page, F::LagTime, "24");
    ReplaceText(page, F::Fg, "1.010");
    // The typed gravity reaches the session before OK.
    EXPECT_FLOAT_EQ(state.session.measuredFg, 1.010f);
    Click(page, F::Ok);
    Gone(page);
    EXPECT_EQ(state.session.fermentation.lagHours, 24);
    // OK keeps the lag time and the unit index chosen in the combo box.
    EXPECT_EQ(state.session.fermentation.amountUnit, 3);
    // The session window shows the page's gravity.
    EXPECT_EQ(ControlText(window, C::ActualFg), "1.010");
}

TEST_F(SessionPagesTest, TheFermentationPagesCancelAndCloseBoxLeaveTheRecord)
{
    Brewed(state);
    QPointer<QWidget> page = OpenPage(C::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    ReplaceText(page, F::LagTime, "24");
    ReplaceText(page, F::Og, "1.060");
    Click(page, F::Cancel);
    Gone(page);
    EXPECT_EQ(state.session.fermentation.lagHours, 12);
    // Cancel restores both the lag time and the gravity the page had already written.
    EXPECT_FLOAT_EQ(state.session.measuredOg, 1.050f);

    page = OpenPage(C::Fermentation, kFermentationTitle);
    ReplaceText(page, F::LagTime, "24");
    ReplaceText(page, F::Og, "1.060");
    // Unlike the bottling page, this page's close box keeps the edits, and the session window then
    // shows the new OG.
    page->close();
    Gone(page);
    EXPECT_EQ(state.session.fermentation.lagHours, 12);
    EXPECT_FLOAT_EQ(state.session.measuredOg, 1.060f);
    EXPECT_EQ(ControlText(window, C::ActualOg), "1.060");

    // Closing the session waits for its open pages, which keep what they hold.
    page = OpenPage(C::Fermentation, kFermentationTitle);
    QPointer<QWidget> efficiency = OpenPage(C::EfficiencyPage, kEfficiencyTitle);
    ReplaceText(page, F::LagTime, "30");
    prompts.messages.clear();
    // close() returns false: one message names the fermentation page's window, and both open pages
    // stay shown.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(kFermentationTitle));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(efficiency->isVisible());
    // Once they are closed, the session closes.
    Click(page, F::Ok);
    Click(efficiency, SessionEfficiencyForm::Ctrl::Cancel);
    Gone(page);
    Gone(efficiency);
    EXPECT_EQ(state.session.fermentation.lagHours, 30);
    // With the pages gone, No answers the close's question, and the window closes and is deleted.
    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    Gone(window);
}

TEST_F(SessionPagesTest, HydroCalcOpensTheHydrometerOverTheFermentationPage)
{
    Brewed(state);
    QPointer<QWidget> page = OpenPage(C::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    state.hydrometer.sampleTempF = 60.0f;
    // With remembered positions on, the hydrometer's placement is stored in its window position
    // slot, which the test sees as a non-zero right edge.
    state.liveSettings.rememberWindowPositions = 1;
    ExpectModal([](QWidget* dialog) {
        EXPECT_NE(ControlText(dialog, HydrometerForm::Ctrl::Gravity).find("1.012"), std::string::npos);
        ReplaceText(dialog, HydrometerForm::Ctrl::Gravity, "1.014");
        Click(dialog, HydrometerForm::Ctrl::Ok);
    });
    Click(page, F::HydroFg);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_NE(state.windowPositions.slots[kSlotBatchYeastHydrometerOther].right, 0);
    // The hydrometer's corrected gravity, not the typed text, becomes the session's FG and is
    // written back into the page's Fg field.
    EXPECT_FLOAT_EQ(state.session.measuredFg, state.hydrometer.correctedSg);
    EXPECT_EQ(ControlText(page, F::Fg), SgFieldText(state.hydrometer.correctedSg, 6, state.liveSettings));
    Click(page, F::Ok);
    Gone(page);
}

TEST_F(SessionPagesTest, TheRefractometerReadingsOpenOverTheirPages)
{
    Brewed(state);
    QPointer<QWidget> page = OpenPage(C::Fermentation, kFermentationTitle);
    ASSERT_NE(page, nullptr);
    // The finishing gravity passes through degrees Plato and comes back
    // unchanged after Cancel.
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Refractometer - Recorded Finishing Gravity");
        Click(dialog, RefractometerForm::kCancel);
    });
    Click(page, F::RefractFg);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(state.session.measuredFg, 1.012f);
    EXPECT_EQ(ControlText(page, F::Fg), SgFieldText(1.012f, 6, state.liveSettings));
    Click(page, F::Cancel);
    Gone(page);

    // The efficiency page's recorded OG, taken with OK.
    page = OpenPage(C::EfficiencyPage, kEfficiencyTitle);
    ASSERT_NE(page, nullptr);
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Refractometer - Recorded Efficiency OG");
        Click(dialog, kToolOk);
    });
    Click(page, E::Refractometer);
    EXPECT_EQ(PendingModals(), 0);
    // OK on the efficiency refractometer fills the session's refractometer memo and writes the
    // recorded OG back into the page's field.
    EXPECT_NE(state.session.recordedOgRefractMemo.netZeiss, 0.0f);
    EXPECT_EQ(ControlText(page, E::RecordedOg), SgFieldText(state.session.recordedOg, 0, state.liveSettings));
    Click(page, E::Ok);
    Gone(page);
}

TEST_F(SessionPagesTest, TheEfficiencyPageFollowsTheWaterAndOkShowsTheFigureInTheWindow)
{
    Brewed(state);
    QPointer<QWidget> page = OpenPage(C::EfficiencyPage, kEfficiencyTitle);
    ASSERT_NE(page, nullptr);
    for (const int ctrl : {E::InKettle, E::InFermenter, E::HydroCalc, E::Refractometer, E::RecordedVolume,
                           E::RecordedOg, E::RecordedPlato, E::Note, E::RecordedVolumeLabel, E::LossesLabel,
                           E::TotalLabel, E::NeededVolumeLabel, E::RawVolumeLabel, E::PostBoilVolumeLabel,
                           E::ActualPointsLabel, E::Help, E::Ok, E::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    // The points labels form one contiguous id range from FirstPointsLabel to LastPointsLabel.
    for (int ctrl = E::FirstPointsLabel; ctrl <= E::LastPointsLabel; ++ctrl)
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    ExpectReadOnly(page, {E::RecipeEfficiency, E::NeededVolume, E::NeededSg, E::NeededPlato, E::RawVolume, E::RawSg,
                          E::RawPlato, E::PostBoilVolume, E::PostBoilSg, E::PostBoilPlato, E::Losses, E::Total,
                          E::PotentialPoints, E::PotentialMashPoints, E::PotentialFixedPoints, E::ExpectedPoints,
                          E::ExpectedMashPoints, E::ExpectedFixedPoints, E::ActualMashPoints, E::Efficiency});
    EXPECT_TRUE(IsControlEnabled(page, E::Print));
    EXPECT_TRUE(IsControlEnabled(page, E::Refractometer));

    ReplaceText(page, E::RecordedVolume, "5");
    ReplaceText(page, E::RecordedOg, "1.048");
    // 10 lb at 1.030 give 300 points, 60 a gallon in 5 gallons; 5 gallons at 1.048 hold 48 a
    // gallon, and 48 of 60 gives 80.
    EXPECT_EQ(ControlText(page, E::Efficiency), "80");
    // The recipe changed and the water was worked out again.
    state.recipe.efficiency = 0.7f;
    state.recipe.grains[0].weight = 12.0f;
    // Leaving the Ingredients page makes the open efficiency page take the changed recipe: 12 lb
    // at 1.030 in 5 gallons give 72.0 potential points, and the recipe efficiency shows 70.
    Click(window, C::Ingredients);
    QPointer<QWidget> ingredients =
        VisibleWindowsTitled("Kettrel Brewing Session / Recipe Formulation and Modification").at(0);
    ingredients->close();
    Gone(ingredients);
    EXPECT_EQ(ControlText(page, E::RecipeEfficiency), "70");
    EXPECT_EQ(ControlText(page, E::PotentialPoints), "72.0");

    Click(page, E::Ok);
    Gone(page);
    EXPECT_EQ(ControlText(window, C::Efficiency), "67");  // 48 of 72 points
}

TEST_F(SessionPagesTest, TheWaterProfilePageWorksOnTheSessionsWater)
{
    SetText(state.recipe.water.name, "Burton");
    state.recipe.water.calcium = 275.0f;
    state.recipe.mash.doughInWater = 12.0f;
    state.session.waterUsage.spargeAmount = 4.0f;
    QPointer<QWidget> page = OpenPage(C::WaterProfile, "Brewing Session - Water Profile Calculator");
    ASSERT_NE(page, nullptr);
    for (const int ctrl : {W::PickOwn, W::Name, W::Dilution, W::Gypsum, W::BakingSoda, W::Ph, W::Calc, W::Totals,
                           W::Load, W::Save, W::Reset, W::Graph, W::Print, W::Help, W::Ok, W::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_EQ(ControlText(page, W::Name), "Burton");
    EXPECT_EQ(ControlText(page, 1073), "275.0");
    ReplaceText(page, W::Gypsum, "1.00");
    EXPECT_EQ(ControlText(page, 1114), "61.5");

    // The salt totals over the session's mash and sparge water.
    ExpectModal([](QWidget* totals) {
        EXPECT_EQ(totals->windowTitle(), "Brewing Session Water and Salt Totals");
        // The mash's 12 quarts show as 3.00 gallons, and the 4 gallons of sparge show as 16.00
        // quarts.
        EXPECT_EQ(ControlText(totals, T::MashFirst), "3.00");
        EXPECT_EQ(ControlText(totals, T::SpargeSecond), "16.00");
        // With showGrams set before the click and one gram of gypsum a gallon, the first mash
        // quantity equals the 3.00 mash gallons.
        EXPECT_EQ(ControlText(totals, WaterTotalsForm::kMashQuantities[0]), "3.00");
        Click(totals, T::Ok);
    });
    state.waterWork.showGrams = 1;
    Click(page, W::Totals);
    EXPECT_EQ(PendingModals(), 0);

    // Cancel puts the session's salts back.
    Click(page, W::Cancel);
    Gone(page);
    // Cancel puts the session's gypsum back to the zero the page opened with.
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltGypsum], 0.0f);
    page = OpenPage(C::WaterProfile, "Brewing Session - Water Profile Calculator");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, W::Gypsum, "2.00");
    Click(page, W::Ok);
    Gone(page);
    // OK keeps the typed 2.00 grams.
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltGypsum], 2.0f);
}

// The water profile page stays open while the sparge water is changed on
// Water Needed: its salt totals, opened after Water Needed is left, work on
// the sparge water that page kept (the typed one after OK and the close box,
// the one it opened with after Cancel).
TEST_F(SessionPagesTest, TheWaterProfilePagesTotalsFollowTheSpargeWaterLeftOnWaterNeeded)
{
    using N = WaterNeededForm::Ctrl;
    state.recipe.mash.doughInWater = 12.0f;
    state.session.waterUsage.spargeAmount = 4.0f;
    state.waterWork.showGrams = 1;
    QPointer<QWidget> page = OpenPage(C::WaterProfile, "Brewing Session - Water Profile Calculator");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, W::Gypsum, "1.00");

    struct Leaving {
        const char* how;
        const char* typed;
        int button;  // 0: the close box
        const char* spargeGallons;
        const char* spargeQuarts;
    };
    // Each row gives the sparge typed on Water Needed, how that page is left, and the gallons and
    // quarts (gallons times 4) the totals should show: Cancel keeps 4.00, while OK and the close
    // box keep the typed value.
    const Leaving leavings[] = {
        {"Cancel", "5.00", N::Cancel, "4.00", "16.00"},
        {"OK", "5.00", N::Ok, "5.00", "20.00"},
        {"close box", "6.50", 0, "6.50", "26.00"},
    };
    for (const Leaving& leaving : leavings) {
        SCOPED_TRACE(leaving.how);
        QWidget* needed = OpenPage(C::WaterNeeded, "Brewing Session - Water Needed");
        ASSERT_NE(needed, nullptr);
        ReplaceText(needed, N::SpargeAmount, leaving.typed);
        // A button of 0 makes LeaveWindow use the close box.
        LeaveWindow(needed, leaving.button);
        ExpectModal([&leaving](QWidget* totals) {
            EXPECT_EQ(ControlText(totals, T::MashFirst), "3.00");
            EXPECT_EQ(ControlText(totals, T::SpargeFirst), leaving.spargeGallons);
            EXPECT_EQ(ControlText(totals, T::SpargeSecond), leaving.spargeQuarts);
            // One gram of gypsum a gallon.
            EXPECT_EQ(ControlText(totals, WaterTotalsForm::kSpargeQuantities[0]), leaving.spargeGallons);
            Click(totals, T::Ok);
        });
        // The profile page stayed open through every Water Needed visit, yet its totals show the
        // sparge that visit left.
        Click(page, W::Totals);
        EXPECT_EQ(PendingModals(), 0);
    }
    Click(page, W::Ok);
    Gone(page);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
