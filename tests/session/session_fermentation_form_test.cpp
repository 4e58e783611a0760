/*
 * Tests for the fermentation page of a brewing session. The fixture fills a program state with a
 * lager recipe, measured gravities of 1.050 and 1.012 and a stored fermentation record. Start
 * copies that record into a working copy and builds the page over the copy, the live session, the
 * recipe, the live settings and fake readings, then wraps it in a driver that types, clicks and
 * reads controls. Each test then checks three places: the working copy, which the page edits; the
 * session's measured gravities, which it edits in place; and the stored record, which the page
 * leaves as it was. Anything a test wants the page to open with must be set before Start, because
 * Start copies the record at that moment.
 */
#include "session/session_fermentation_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "recipe/style_guideline.h"
#include "session/session_figures.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_session_readings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeSessionReadings;
using testing::FormDriver;
using C = SessionFermentationForm::Ctrl;

// A session of a lager brewed with a named yeast, OG 1.050 and FG 1.012, its
// record as a page finds it, and the page over a working copy of it.
class FermentationPage : public ::testing::Test {
protected:
    // Builds the default settings and applies them, then overrides single live settings afterwards
    // so that the defaults do not replace the overrides.
    FermentationPage() : state(std::make_unique<ProgramState>())
    {
        DefaultSystemSettings(state->settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(*state), true);
        // Fahrenheit on, so the temperature fields show the stored whole Fahrenheit values as they
        // are ("68", "F") and no conversion comes into the opening checks.
        state->liveSettings.fahrenheit = 1;
        CurrentRecipe& recipe = state->recipe;
        SetText(recipe.name, "Helles");
        YeastRecord& yeast = recipe.yeast;
        SetText(yeast.name, "Munich Lager");
        SetText(yeast.lab, "Wyeast");
        SetText(yeast.catalogNumber, "2308");
        // Type 1 is the one the page shows as "Lager".
        yeast.type = 1;
        yeast.attenuationLow = 73;
        yeast.attenuationHigh = 77;
        // 50 F shows as "50.00" beside "10.00" C, since (50 - 32) / 1.8 = 10.
        yeast.optimumTemp = 50.0f;
        CurrentSession& session = state->session;
        session.measuredOg = 1.050f;
        session.measuredFg = 1.012f;
        SessionFermentationRecord& r = session.fermentation;
        // From 2 checks the Tube box; clicking Slurry later stores 4.
        r.pitchedFrom = 2;
        r.amountPitched = 2.0f;
        r.lagHours = 12;
        // Unit row 1 is "L" in the list ML, L, GR, OZ, LBS, QTS.
        r.amountUnit = 1;
        // Material 1 shows as stainless for the primary, and material 0 shows as glass for the
        // secondary; open flag 1 checks Open and 0 checks Closed.
        r.primaryMaterial = 1;
        r.secondaryMaterial = 0;
        r.primaryOpen = 1;
        r.secondaryOpen = 0;
        r.primaryDays = 14;
        r.secondaryDays = 28;
        r.primaryTempF = 68;
        r.secondaryTempF = 65;
    }

    // Each call copies the session's record again and replaces the form and the driver. A test can
    // therefore change the stored record and reopen the page over it. The form and driver members
    // come after the objects they refer to, so they are destroyed first.
    FormDriver& Start()
    {
        copy = state->session.fermentation;
        form = std::make_unique<SessionFermentationForm>(copy, state->session, state->recipe, state->liveSettings,
                                                         readings);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }

    // Expected texts go through the same field formatters, at width 6, that the page uses, so the
    // tests follow any change in the gravity or Plato format.
    std::string Sg(float sg) const { return SgFieldText(sg, 6, state->liveSettings); }
    std::string Plato(float plato) const { return PlatoFieldText(plato, 6, state->liveSettings); }

    std::unique_ptr<ProgramState> state;
    SessionFermentationRecord copy{};
    FakeSessionReadings readings;
    std::unique_ptr<SessionFermentationForm> form;
    std::unique_ptr<FormDriver> driver;
};

// Opening fills every control from the record, the recipe's yeast and the session's gravities,
// with no user input.
TEST_F(FermentationPage, OpensWithTheRecordTheGravitiesTheFiguresAndTheRecipesYeast)
{
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::RecipeName), "Helles");
    EXPECT_EQ(d.Text(C::YeastName), "Munich Lager");
    EXPECT_EQ(d.Text(C::YeastLab), "Wyeast");
    EXPECT_EQ(d.Text(C::Catalogue), "2308");
    EXPECT_EQ(d.Text(C::YeastType), "Lager");
    EXPECT_EQ(d.Text(C::AttenuationLow), "73");
    EXPECT_EQ(d.Text(C::AttenuationHigh), "77");
    EXPECT_EQ(d.Text(C::OptimumF), "50.00");
    EXPECT_EQ(d.Text(C::OptimumC), "10.00");

    EXPECT_TRUE(d.Checked(C::Tube));
    EXPECT_FALSE(d.Checked(C::Starter));
    EXPECT_TRUE(d.Checked(C::PrimaryStainless));
    EXPECT_TRUE(d.Checked(C::SecondaryGlass));
    EXPECT_TRUE(d.Checked(C::PrimaryOpen));
    EXPECT_TRUE(d.Checked(C::SecondaryClosed));
    EXPECT_TRUE(d.Checked(C::ByGravities));
    // The unit list keeps this order because the stored amountUnit is an index into it.
    EXPECT_EQ(d.Lines(C::AmountUnit), (std::vector<std::string>{"ML", "L", "GR", "OZ", "LBS", "QTS"}));
    EXPECT_EQ(d.SelectedRow(C::AmountUnit), 1);

    EXPECT_EQ(d.Text(C::AmountPitched), "2.00");
    EXPECT_EQ(d.Text(C::LagTime), "12");
    EXPECT_EQ(d.Text(C::PrimaryDays), "14");
    EXPECT_EQ(d.Text(C::SecondaryDays), "28");
    EXPECT_EQ(d.Text(C::PrimaryTemp), "68");
    EXPECT_EQ(d.Text(C::SecondaryTemp), "65");
    EXPECT_EQ(d.Text(C::PrimaryTempUnit), "F");
    EXPECT_EQ(d.Text(C::SecondaryTempUnit), "F");

    EXPECT_EQ(d.Text(C::Og), Sg(1.050f));
    EXPECT_EQ(d.Text(C::Fg), Sg(1.012f));
    EXPECT_EQ(d.Text(C::OgPlato), Plato(SgToPlato(1.050f)));
    // The hydrometer formulas of the measured gravities.
    float abw = 0.0f;
    // The expected alcohol comes from the same session formula and gravities, with weight returned
    // through abw, so the test checks that the page is wired to the formula rather than checking
    // fixed numbers.
    const float abv = SessionAlcoholByVolume(state->session, 1.050f, 1.012f, abw, state->liveSettings);
    EXPECT_EQ(d.Text(C::AlcoholByVolume), FloatFieldText("%0.2f", abv));
    EXPECT_EQ(d.Text(C::AlcoholByWeight), FloatFieldText("%0.2f", abw));
    EXPECT_EQ(d.Text(C::Adf), "75.2");

    // No printout handed in: Print stays disabled.
    EXPECT_FALSE(d.Enabled(C::Print));
    // The refractometer buttons are enabled even while the figures come from the gravities.
    for (const int ctrl : {C::RefractOg, C::RefractFg, C::RefractAlcohol})
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
}

// Final gravity 0.990 is refused when the field is left. The field returns to the stored 1.012,
// and the Plato and ADF fields stay as they were.
TEST_F(FermentationPage, AGravityBelowOneIsNotTakenAndPlatoSetsTheGravity)
{
    FormDriver& d = Start();
    const std::string fgPlato = d.Text(C::FgPlato);
    const std::string adf = d.Text(C::Adf);
    d.Replace(C::Fg, "0.990");
    d.Leave(C::Fg);
    EXPECT_FLOAT_EQ(state->session.measuredFg, 1.012f);
    EXPECT_EQ(d.Text(C::Fg), Sg(1.012f));
    EXPECT_EQ(d.Text(C::FgPlato), fgPlato);
    EXPECT_EQ(d.Text(C::Adf), adf);

    // A Plato entry sets the gravity through PlatoToSg. The Plato field keeps the typed "12.0",
    // and the changed OG moves the ADF.
    d.Replace(C::OgPlato, "12.0");
    d.Leave(C::OgPlato);
    EXPECT_FLOAT_EQ(state->session.measuredOg, PlatoToSg(12.0f));
    EXPECT_EQ(d.Text(C::Og), Sg(PlatoToSg(12.0f)));
    EXPECT_EQ(d.Text(C::OgPlato), "12.0");
    EXPECT_NE(d.Text(C::Adf), adf);

    // And a typed gravity gives its mirror.
    d.Replace(C::Fg, "1.010");
    // A valid gravity is taken while it is typed, with no Leave needed.
    EXPECT_FLOAT_EQ(state->session.measuredFg, 1.010f);
    EXPECT_EQ(d.Text(C::FgPlato), Plato(SgToPlato(1.010f)));
}

TEST_F(FermentationPage, CancelRestoresTheGravitiesAndTheCloseBoxKeepsThem)
{
    // Both passes reset the gravities first, because the page writes them into the session
    // directly and the first pass changes them.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "close box");
        state->session.measuredOg = 1.050f;
        state->session.measuredFg = 1.012f;
        FormDriver& d = Start();
        // One spin step moves the final gravity from 1.012 to 1.013.
        d.SpinUp(C::Fg);
        d.Replace(C::Og, "1.055");
        d.Replace(C::AmountPitched, "5");
        d.Click(C::Starter);
        EXPECT_FLOAT_EQ(state->session.measuredFg, 1.013f);
        if (cancel) {
            // Cancel returns 0 and puts back the gravities the page opened with. The close box
            // also returns 0 but keeps the edited 1.055 and 1.013.
            EXPECT_EQ(d.Cancel(), 0);
            EXPECT_FLOAT_EQ(state->session.measuredOg, 1.050f);
            EXPECT_FLOAT_EQ(state->session.measuredFg, 1.012f);
        } else {
            d.Click(C::CloseBox);
            EXPECT_EQ(d.End(), 0);
            EXPECT_FLOAT_EQ(state->session.measuredOg, 1.055f);
            EXPECT_FLOAT_EQ(state->session.measuredFg, 1.013f);
        }
        // The record is the session's only through OK: the stored one is as
        // it was.
        EXPECT_FLOAT_EQ(state->session.fermentation.amountPitched, 2.0f);
        EXPECT_EQ(state->session.fermentation.pitchedFrom, 2);
    }
}

// OK returns 1 and copies every field into the working copy. A value outside its field's bounds is
// dropped silently, and the old value stays.
TEST_F(FermentationPage, OkTakesTheTypedFieldsWithinTheirBoundsIntoTheWorkingCopy)
{
    FormDriver& d = Start();
    d.Replace(C::AmountPitched, "3.5");
    d.Replace(C::LagTime, "0");
    d.Replace(C::PrimaryDays, "10");
    d.Replace(C::SecondaryDays, "361");
    d.Replace(C::SecondaryTemp, "300");
    d.Click(C::Slurry);
    d.Click(C::PrimaryPlastic);
    d.Click(C::SecondaryWood);
    d.Click(C::PrimaryClosed);
    d.Click(C::SecondaryOpen);
    d.SelectRow(C::AmountUnit, 3);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_FLOAT_EQ(copy.amountPitched, 3.5f);
    // 0 hours and 361 days are out of bounds: the values stay.
    EXPECT_EQ(copy.lagHours, 12);
    EXPECT_EQ(copy.primaryDays, 10);
    EXPECT_EQ(copy.secondaryDays, 28);
    // The secondary fermenter takes temperatures up to 360.
    EXPECT_EQ(copy.secondaryTempF, 300);
    // Slurry stores 4; plastic stores 2 and wood stores 3 as materials; unit row 3 is "OZ".
    EXPECT_EQ(copy.pitchedFrom, 4);
    EXPECT_EQ(copy.primaryMaterial, 2);
    EXPECT_EQ(copy.secondaryMaterial, 3);
    EXPECT_EQ(copy.primaryOpen, 0);
    EXPECT_EQ(copy.secondaryOpen, 1);
    EXPECT_EQ(copy.amountUnit, 3);
    // The stored record still has 2.0, because OK reaches only the working copy.
    EXPECT_FLOAT_EQ(state->session.fermentation.amountPitched, 2.0f);
}

// Spin arrows write straight into the working copy. Setting copy here has no effect because Start
// copies from the session, which is why the session's record is set too.
TEST_F(FermentationPage, TheSpinArrowsKeepTheirBounds)
{
    copy.amountPitched = 1.5f;
    state->session.fermentation.amountPitched = 1.5f;
    state->session.fermentation.primaryTempF = 212;
    state->session.fermentation.lagHours = 5;
    FormDriver& d = Start();
    d.SpinDown(C::AmountPitched);
    // One step down from 1.5 gives 0.5; the next step stops at the floor of 0.1 instead of going
    // to -0.5.
    EXPECT_FLOAT_EQ(copy.amountPitched, 0.5f);
    d.SpinDown(C::AmountPitched);
    EXPECT_FLOAT_EQ(copy.amountPitched, 0.1f);
    EXPECT_EQ(d.Text(C::AmountPitched), "0.10");
    d.SpinUp(C::PrimaryTemp);
    // The primary temperature stays at 212 when spun up, whereas the secondary field accepted 300
    // when typed.
    EXPECT_EQ(copy.primaryTempF, 212);
    d.SpinDown(C::LagTime);
    // From 5, a step down of 10 would give -5, which is raised to the floor of 1. From 1, a step
    // up gives 11.
    EXPECT_EQ(copy.lagHours, 1);
    d.SpinUp(C::LagTime);
    EXPECT_EQ(copy.lagHours, 11);
}

// In Celsius the field shows whole degrees. OK converts back only the fields the user changed, so
// an unchanged rounded value cannot drift the stored Fahrenheit figure.
TEST_F(FermentationPage, CelsiusShowsWholeDegreesAndOnlyAChangedTemperatureIsConvertedBack)
{
    state->liveSettings.fahrenheit = 0;
    state->session.fermentation.secondaryTempF = 0;
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::PrimaryTempUnit), "C");
    // 68 F is (68 - 32) / 1.8 = 20 C; a stored 0 shows as "0".
    EXPECT_EQ(d.Text(C::PrimaryTemp), "20");
    EXPECT_EQ(d.Text(C::SecondaryTemp), "0");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(copy.primaryTempF, 68);
    EXPECT_EQ(copy.secondaryTempF, 0);

    // 65 F shows as 18 C and stays 65 F unless the user changes it.
    state->session.fermentation.primaryTempF = 65;
    FormDriver& again = Start();
    // 65 F is 18.3 C, shown as "18". Typing the same "18" again is not a change, so the record
    // keeps 65 instead of 18 x 1.8 + 32 = 64.4.
    EXPECT_EQ(again.Text(C::PrimaryTemp), "18");
    again.Replace(C::PrimaryTemp, "18");
    EXPECT_EQ(again.Ok(), 1);
    EXPECT_EQ(copy.primaryTempF, 65);

    FormDriver& typed = Start();
    typed.Replace(C::PrimaryTemp, "19");
    typed.SpinUp(C::SecondaryTemp);
    EXPECT_EQ(typed.Ok(), 1);
    EXPECT_EQ(copy.primaryTempF, 66);  // 19 x 1.8 + 32 = 66.2
    // One spin step from 0 C gives 1 C. 1 x 1.8 + 32 = 33.8 is stored as 33, so the conversion
    // drops the fraction.
    EXPECT_EQ(copy.secondaryTempF, 33);  // 1 C
}

// The hydrometer correction runs from the current gravity. When the fake gives a corrected value,
// the page stores it and refreshes both fields; when it gives none, the gravity stays.
TEST_F(FermentationPage, HydroCalcCorrectsTheGravityItStartsFrom)
{
    FormDriver& d = Start();
    readings.corrected = 1.046f;
    d.Click(C::HydroOg);
    EXPECT_FLOAT_EQ(state->session.measuredOg, 1.046f);
    EXPECT_EQ(d.Text(C::Og), Sg(1.046f));
    EXPECT_EQ(d.Text(C::OgPlato), Plato(SgToPlato(1.046f)));
    readings.corrected.reset();
    d.Click(C::HydroFg);
    EXPECT_FLOAT_EQ(state->session.measuredFg, 1.012f);
    // The starting values recorded are the gravities at each click, 1.050 before its correction
    // and 1.012.
    EXPECT_EQ(readings.hydrometerStarts, (std::vector<float>{1.050f, 1.012f}));
}

TEST_F(FermentationPage, TheRefractometerFiguresComeFromTheEstimateAndNegativeAlcoholShowsAsZero)
{
    // The refractometer flag is set before Start, so the page opens with By Refractometer checked
    // and the figures estimated from the refractometer.
    state->session.useRefractometer = 1;
    FormDriver& d = Start();
    EXPECT_TRUE(d.Checked(C::ByRefractometer));
    CurrentSession& session = state->session;
    float abv = 0.0f;
    // The expected figures come from the same estimate run on the session after the page has
    // opened. Alcohol by weight is the return value here, and volume comes back through abv.
    EstimateSessionRefractReading(session, state->liveSettings);
    const float abw = SessionEstimatedRefractAlcohol(session, abv, state->liveSettings);
    EXPECT_EQ(d.Text(C::AlcoholByWeight), FloatFieldText("%0.2f", abw));
    EXPECT_EQ(d.Text(C::AlcoholByVolume), FloatFieldText("%0.2f", abv));

    // By the gravities, a final gravity above the original one gives no
    // alcohol rather than a negative one.
    d.Click(C::ByGravities);
    // Choosing By Gravities clears the session's refractometer flag at once.
    EXPECT_EQ(session.useRefractometer, 0);
    // A final gravity of 1.060 above the original 1.050 would give negative alcohol; both fields
    // show 0.00 instead.
    d.Replace(C::Fg, "1.060");
    EXPECT_EQ(d.Text(C::AlcoholByWeight), "0.00");
    EXPECT_EQ(d.Text(C::AlcoholByVolume), "0.00");
}

TEST_F(FermentationPage, RefractometerReadingsRefreshTheGravitiesTheyPassedThrough)
{
    FormDriver& d = Start();
    // The finishing-gravity dialog, cancelled, leaves the gravity slightly
    // moved by its trip through degrees Plato: the page shows what is there.
    readings.refractDialog = [this](SessionRefractometerDialog) {
        state->session.measuredFg = 1.0121f;
        return false;
    };
    d.Click(C::RefractFg);
    EXPECT_EQ(d.Text(C::Fg), Sg(1.0121f));
    readings.refractDialog = [this](SessionRefractometerDialog) {
        state->session.measuredOg = 1.048f;
        return true;
    };
    d.Click(C::RefractOg);
    EXPECT_EQ(d.Text(C::Og), Sg(1.048f));
    d.Click(C::RefractAlcohol);
    // Each button opens the fake dialog with its own kind, in click order.
    EXPECT_EQ(readings.refractReadings,
              (std::vector<SessionRefractometerDialog>{SessionRefractometerDialog::FinishingGravity,
                                                       SessionRefractometerDialog::OriginalGravity,
                                                       SessionRefractometerDialog::Alcohol}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
