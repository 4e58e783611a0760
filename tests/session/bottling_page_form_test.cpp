/*
 * Tests the bottling page form through a FormDriver, with fake ports in place of the date picker
 * and the two carbonation calculators. The fixture builds a ProgramState with default system
 * settings and a named ale recipe, then resets the session's bottling record for a 5 gallon batch.
 * Open creates a fresh form and driver over that record, so tests read the record to see what the
 * page stored. Settings changed through Live before Open decide the units and labels the page
 * shows. The calculator ports run the real calculator forms to OK or Cancel and log each request,
 * so tests can check both what the page sent and what it took back.
 */
#include "session/bottling_page_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "recipe/style_guideline.h"
#include "session/bottling_carbonation_form.h"
#include "session/session_dates.h"
#include "session/session_figures.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = BottlingPageForm::Ctrl;
// The controls of each bottling line; tests loop over it to check every line, or pick one line by
// index.
constexpr const auto& kLines = BottlingPageForm::kLines;

// The calculators run their own forms and end with OK, unless told to
// cancel; the calendar answers a day or Cancel.
class FakeBottlingPorts : public BottlingPagePorts {
public:
    // live_ is a reference, so the settings must outlive the ports; the fixture passes the
    // ProgramState's settings, and the state is built first because it is declared before ports.
    explicit FakeBottlingPorts(const LiveSettings& live) : live_(live) {}

    // Logs the date the page passed in. With no day set it answers Cancel and leaves the date
    // untouched; with a day it writes that day back and answers OK.
    bool PickBottlingDate(CalendarDate& date) override
    {
        starts.push_back(date);
        if (!day)
            return false;
        date = *day;
        return true;
    }
    // The request is logged as the page sent it, before the calculator form changes it; the page
    // gets the calculator's figures back through the same request.
    bool CalculateNaturalCarbonation(CarbonationRequest& request) override
    {
        requests.push_back(request);
        NaturalCarbonationForm form(request, live_);
        return Run(form);
    }
    bool CalculateForcedCarbonation(CarbonationRequest& request) override
    {
        requests.push_back(request);
        ForcedCarbonationForm form(request, live_);
        return Run(form);
    }

    std::optional<CalendarDate> day;
    std::vector<CalendarDate> starts;
    std::vector<CarbonationRequest> requests;
    bool cancel = false;

private:
    // The calculator counts as accepted only when the driver's end result is 1; cancel decides
    // which button ends the form.
    bool Run(Form& form)
    {
        FormDriver d(form);
        return (cancel ? d.Cancel() : d.Ok()) == 1;
    }
    const LiveSettings& live_;
};

// A session of a 5 gallon batch of an ale, its bottling record as a new
// session has it.
class BottlingPage : public ::testing::Test {
protected:
    // state is built before ports because it is declared first, and ports keeps a reference into
    // it. The recipe name and style give the header controls text, style type 0 shows as an ale,
    // and ResetBottlingDefaults for 5 gallons gives the record the defaults the first test checks.
    BottlingPage() : state(std::make_unique<ProgramState>()), ports(state->liveSettings)
    {
        DefaultSystemSettings(state->settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(*state), true);
        SetText(state->recipe.name, "Pale Ale");
        SetText(state->recipe.style.categoryName, "English Pale Ale");
        SetText(state->recipe.style.styleName, "Special Bitter");
        state->recipe.style.type = 0;
        ResetBottlingDefaults(state->session, 5.0f);
    }

    // Each call builds a new form and driver over the current record and settings, so anything set
    // through Record or Live before the call shows in the page opened.
    FormDriver& Open()
    {
        form = std::make_unique<BottlingPageForm>(Record(), state->recipe, state->liveSettings, ports);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    SessionBottlingRecord& Record() { return state->session.bottling; }
    LiveSettings& Live() { return state->liveSettings; }

    std::unique_ptr<ProgramState> state;
    FakeBottlingPorts ports;
    std::unique_ptr<BottlingPageForm> form;
    std::unique_ptr<FormDriver> driver;
};

// All of a line's controls except its in-use box, which stays enabled while the line is off; tests
// expect every one of these disabled when the line is off.
std::vector<int> LineControls(const BottlingPageForm::LineCtrls& l)
{
    return {l.amount,   l.amountLabel,  l.days,         l.daysLabel, l.natural,     l.forced,
            l.naturalCalc, l.priming,   l.primingLabel, l.liquid,    l.liquidLabel, l.cornSugar,
            l.dme,      l.other,        l.temperature,  l.temperatureLabel, l.forcedCalc, l.pressure,
            l.pressureLabel};
}

TEST_F(BottlingPage, ANewSessionsDefaultsShowWithEveryLineOff)
{
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(C::Name), "Pale Ale");
    EXPECT_EQ(d.Text(kStyleCategoryId), "English Pale Ale");
    EXPECT_EQ(d.Text(kStyleNameId), "Special Bitter");
    EXPECT_TRUE(d.Checked(kStyleAleRadioId));
    EXPECT_FALSE(d.Checked(kStyleLagerRadioId));
    // A new session has no bottling day, so the date text is empty.
    EXPECT_EQ(d.Text(C::BottlingDate), "");
    EXPECT_EQ(d.Text(C::Co2Volumes), "2.30");
    EXPECT_TRUE(d.Checked(C::Medium));
    EXPECT_FALSE(d.Checked(C::Low));
    EXPECT_FALSE(d.Checked(C::High));
    EXPECT_EQ(d.Text(C::FermentationTemp), "68");
    EXPECT_EQ(d.Text(C::FermentationTempUnit), "F");
    // The page's 68 fermentation temperature matches the session's primary temperature in
    // Fahrenheit.
    EXPECT_EQ(state->session.fermentation.primaryTempF, 68);
    EXPECT_FALSE(d.Enabled(C::Print));
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const BottlingPageForm::LineCtrls& l = kLines[i];
        EXPECT_FALSE(d.Checked(l.inUse)) << i;
        EXPECT_TRUE(d.Enabled(l.inUse)) << i;
        for (const int ctrl : LineControls(l))
            EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
        EXPECT_EQ(d.Checked(l.natural), i == 0) << i;
        EXPECT_EQ(d.Checked(l.forced), i != 0) << i;
        EXPECT_TRUE(d.Checked(l.cornSugar)) << i;
        EXPECT_EQ(d.Text(l.amount), "  5.00") << i;
        EXPECT_EQ(d.Text(l.liquid), "  0.14") << i;
        EXPECT_EQ(d.Text(l.temperature), "    42") << i;
        EXPECT_EQ(d.Text(l.pressure), "  0.00") << i;
        EXPECT_EQ(d.Text(l.days), "  0") << i;
        EXPECT_EQ(d.Text(l.amountLabel), "Gallons");
        EXPECT_EQ(d.Text(l.liquidLabel), "Liquid Amnt (GAL)");
        EXPECT_EQ(d.Text(l.primingLabel), "Priming Ounces");
        EXPECT_EQ(d.Text(l.temperatureLabel), "Degrees F");
        EXPECT_EQ(d.Text(l.pressureLabel), "Pressure Psi");
    }
}

TEST_F(BottlingPage, TheCarbonationLevelFollowsTheVolumesTyped)
{
    EXPECT_EQ(CarbonationLevelOf(1.9f), CarbonationLevel::Low);
    // 2.7 in single precision lies above 2.7.
    EXPECT_EQ(CarbonationLevelOf(2.7f), CarbonationLevel::High);
    struct Case {
        const char* typed;
        int checked;
    };
    // Boundaries traced: 1.90 is low and 1.91 medium; 2.69 is medium and 2.70 high, since the
    // float 2.7 lies above 2.7 as noted above.
    const Case cases[] = {{"1.90", C::Low}, {"2.70", C::High}, {"2.69", C::Medium}, {"1.91", C::Medium}};
    for (const Case& c : cases) {
        FormDriver& d = Open();
        d.Replace(C::Co2Volumes, c.typed);
        for (const int radio : {C::Low, C::Medium, C::High})
            EXPECT_EQ(d.Checked(radio), radio == c.checked) << c.typed << " " << radio;
    }
    // Set before Open so the page opens showing 2.30, the value the out-of-bounds entry must fall
    // back to.
    Record().co2Volumes = 2.3f;
    FormDriver& d = Open();
    d.Replace(C::Co2Volumes, "11");  // out of bounds: the value before stands
    // Leaving the field commits it; an out-of-bounds entry restores both the record and the text.
    d.Leave(C::Co2Volumes);
    EXPECT_FLOAT_EQ(Record().co2Volumes, 2.3f);
    EXPECT_EQ(d.Text(C::Co2Volumes), "2.30");

    // Clicking a level radio sets the volumes to that level's figure, 1.8 for low and 2.8 for
    // high, and rewrites the text.
    d.Click(C::Low);
    EXPECT_EQ(Record().co2Volumes, 1.8f);
    EXPECT_EQ(d.Text(C::Co2Volumes), "1.80");
    EXPECT_TRUE(d.Checked(C::Low));
    d.Click(C::High);
    EXPECT_EQ(Record().co2Volumes, 2.8f);
    EXPECT_TRUE(d.Checked(C::High));
    EXPECT_FALSE(d.Checked(C::Low));
}

TEST_F(BottlingPage, NaturalCarbonationPrimesWithCornSugarOrDme)
{
    FormDriver& d = Open();
    const BottlingPageForm::LineCtrls& l = kLines[0];
    d.Click(l.inUse);
    EXPECT_TRUE(Record().bottledOn);
    EXPECT_TRUE(d.Enabled(l.naturalCalc));
    EXPECT_FALSE(d.Enabled(l.forcedCalc));

    // 5 gallons, 2.3 volumes, fermented at 68 F.
    CarbonationRequest request{68.0f, 5.0f, 2.3f, kLinePrimingCornSugar};
    NaturalCarbonationForm calculator(request, Live());
    FormDriver c(calculator);
    EXPECT_EQ(c.Text(NaturalCarbonationForm::Ctrl::Grams), "109.29");
    EXPECT_EQ(c.Text(NaturalCarbonationForm::Ctrl::Ounces), "  3.86");
    EXPECT_EQ(c.Text(NaturalCarbonationForm::Ctrl::Heading), "You Will Need The Following Amount Of Priming Sugar:");

    // The page sends the line's temperature and gallons, and on OK shows the calculator's ounces
    // in the priming field.
    d.Click(l.naturalCalc);
    ASSERT_EQ(ports.requests.size(), 1u);
    EXPECT_EQ(ports.requests[0].temperatureF, 68.0f);
    EXPECT_EQ(ports.requests[0].beerGallons, 5.0f);
    EXPECT_EQ(d.Text(l.priming), "  3.86");

    // DME: the calculator shows the scaled amounts, the page stores them.
    d.Click(l.dme);
    EXPECT_EQ(Record().primingKind[0], kLinePrimingDme);
    EXPECT_TRUE(d.Checked(l.dme));
    EXPECT_FALSE(d.Checked(l.cornSugar));
    request.primingKind = kLinePrimingDme;
    NaturalCarbonationForm dme(request, Live());
    FormDriver dd(dme);
    // For DME the calculator shows 7.71 oz against 3.86 oz of corn sugar for the same beer, and
    // the page stores that figure.
    EXPECT_EQ(dd.Text(NaturalCarbonationForm::Ctrl::Ounces), "  7.71");
    EXPECT_EQ(dd.Text(NaturalCarbonationForm::Ctrl::Heading), "You Will Need The Following Amount Of DME:");
    d.Click(l.naturalCalc);
    EXPECT_EQ(d.Text(l.priming), "  7.71");
    EXPECT_NEAR(Record().primingOunces[0], 7.71f, 0.005f);

    // Cancel changes nothing.
    ports.cancel = true;
    // With the port set to cancel, switching back to corn sugar and running the calculator leaves
    // the DME amount shown.
    d.Click(l.cornSugar);
    d.Click(l.naturalCalc);
    EXPECT_EQ(d.Text(l.priming), "  7.71");
}

TEST_F(BottlingPage, ForcedCarbonationGivesThePressureInPsiOrKilopascals)
{
    // 38 F at 2.5 volumes; the calculator shows the pressure in both psi and kPa.
    CarbonationRequest request{38.0f, 5.0f, 2.5f, 0};
    ForcedCarbonationForm calculator(request, Live());
    FormDriver c(calculator);
    EXPECT_EQ(c.Text(ForcedCarbonationForm::Ctrl::Psi), " 11.25");
    EXPECT_EQ(c.Text(ForcedCarbonationForm::Ctrl::Kilopascals), " 77.55");
    // OK writes the psi figure back into the request.
    EXPECT_EQ(c.Ok(), 1);
    EXPECT_NEAR(request.pressurePsi, 11.25f, 0.005f);

    // Pressure units 0 makes the page show kPa; it is set before Open so the labels read it.
    Live().co2PressureUnits = 0;
    FormDriver& d = Open();
    const BottlingPageForm::LineCtrls& l = kLines[1];
    EXPECT_EQ(d.Text(l.pressureLabel), "Pressure kPa");
    d.Click(l.inUse);
    EXPECT_TRUE(d.Enabled(l.forcedCalc));
    EXPECT_TRUE(d.Enabled(l.temperature));
    EXPECT_FALSE(d.Enabled(l.priming));
    d.Replace(l.temperature, "38");
    d.Replace(C::Co2Volumes, "2.5");
    // The request carries the typed 38, and the page shows the calculator's pressure in kPa while
    // storing psi.
    d.Click(l.forcedCalc);
    ASSERT_EQ(ports.requests.size(), 1u);
    EXPECT_EQ(ports.requests[0].temperatureF, 38.0f);
    EXPECT_EQ(d.Text(l.pressure), " 77.55");
    EXPECT_NEAR(Record().pressurePsi[1], 11.25f, 0.005f);
    // A kPa entry is stored in psi.
    d.Replace(l.pressure, "68.948");
    // 68.948 kPa at about 6.8948 kPa per psi is stored as 10 psi.
    EXPECT_NEAR(Record().pressurePsi[1], 10.0f, 1e-4f);
}

TEST_F(BottlingPage, CelsiusAndMetricEntriesAreStoredInFahrenheitAndGallons)
{
    // Both settings off switch the page to Celsius and liters, set before Open.
    Live().fahrenheit = 0;
    Live().usFluidUnits = 0;
    FormDriver& d = Open();
    const BottlingPageForm::LineCtrls& l = kLines[2];
    // The stored 68 F shows as 20 C.
    EXPECT_EQ(d.Text(C::FermentationTemp), "20");
    EXPECT_EQ(d.Text(C::FermentationTempUnit), "C");
    EXPECT_EQ(d.Text(l.temperatureLabel), "Degrees C");
    EXPECT_EQ(d.Text(l.amountLabel), "Liters");
    EXPECT_EQ(d.Text(l.liquidLabel), "Liquid Amnt (L)");
    EXPECT_EQ(d.Text(l.primingLabel), "Priming Grams");
    d.Click(l.inUse);

    d.Replace(l.temperature, "4");
    d.Leave(l.temperature);
    // 4 C is 39.2 F, stored as 39; the out-of-range 400 then leaves 39 in place.
    EXPECT_EQ(Record().forceTempF[2], 39);
    d.Replace(l.temperature, "400");
    d.Leave(l.temperature);
    EXPECT_EQ(Record().forceTempF[2], 39);

    // Retyping the temperature shown keeps the stored one.
    d.Replace(C::FermentationTemp, "20");
    d.Leave(C::FermentationTemp);
    // 20 C converts back to exactly 68 F, so the stored figure is unchanged.
    EXPECT_EQ(Record().fermentationTempF, 68);

    d.Replace(l.amount, "19");
    d.Leave(l.amount);
    // 19 liters at about 3.785 liters per gallon is stored as 5.02 gallons.
    EXPECT_NEAR(Record().beerGallons[2], 5.02f, 0.005f);
    d.Click(l.natural);
    d.Replace(l.priming, "28.35");
    d.Leave(l.priming);
    // 28.35 grams is stored as one ounce.
    EXPECT_NEAR(Record().primingOunces[2], 1.0f, 0.001f);
}

TEST_F(BottlingPage, ProfessionalLabels)
{
    // Professional mode switches the labels to barrels and pounds; with US units off as well, the
    // second Open reads the changed settings and shows hectoliters and kilograms.
    Live().professionalMode = 1;
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(kLines[0].amountLabel), "Barrels");
    EXPECT_EQ(d.Text(kLines[0].liquidLabel), "Liquid Amnt (BBL)");
    EXPECT_EQ(d.Text(kLines[0].primingLabel), "Priming Pounds");
    Live().usFluidUnits = 0;
    FormDriver& metric = Open();
    EXPECT_EQ(metric.Text(kLines[0].amountLabel), "Hectoliters");
    EXPECT_EQ(metric.Text(kLines[0].liquidLabel), "Liquid Amnt (hL)");
    EXPECT_EQ(metric.Text(kLines[0].primingLabel), "Priming Kilograms");
}

TEST_F(BottlingPage, ALineSwitchedOffAndOnKeepsItsValues)
{
    FormDriver& d = Open();
    const BottlingPageForm::LineCtrls& l = kLines[0];
    // Values typed while the line is on stay in the record when it is switched off, so switching
    // it back on restores them.
    d.Click(l.inUse);
    d.Replace(l.days, "14");
    d.Replace(l.priming, "4.5");
    d.Click(l.other);
    d.Click(l.inUse);
    EXPECT_EQ(Record().bottledOn, 0);
    for (const int ctrl : LineControls(l))
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    d.Click(l.inUse);
    EXPECT_EQ(Record().bottledOn, 1);
    EXPECT_EQ(Record().daysConditioned[0], 14);
    EXPECT_EQ(Record().primingOunces[0], 4.5f);
    EXPECT_EQ(Record().primingKind[0], kLinePrimingOther);
    EXPECT_TRUE(d.Enabled(l.priming));

    // Forced: the priming goes off, the pressure on.
    d.Click(l.forced);
    EXPECT_EQ(Record().natural[0], 0);
    EXPECT_TRUE(d.Checked(l.forced));
    EXPECT_FALSE(d.Checked(l.natural));
    EXPECT_FALSE(d.Enabled(l.priming));
    EXPECT_FALSE(d.Enabled(l.other));
    EXPECT_TRUE(d.Enabled(l.pressure));
    EXPECT_TRUE(d.Enabled(l.days));
}

TEST_F(BottlingPage, PickItStoresTheDayChosen)
{
    FormDriver& d = Open();
    // The port answers this day when the picker runs.
    ports.day = CalendarDate{2005, 3, 15};
    d.Click(C::PickDate);
    ASSERT_EQ(ports.starts.size(), 1u);
    // A record with no bottling day hands the picker a zero date.
    EXPECT_EQ(ports.starts[0], (CalendarDate{0, 0, 0}));
    EXPECT_EQ(Record().bottlingDay, 15);
    EXPECT_EQ(Record().bottlingMonth, 3);
    EXPECT_EQ(Record().bottlingYear, 2005);
    // The day is stored as separate day, month and year fields and shown with its weekday.
    EXPECT_EQ(d.Text(C::BottlingDate), "Tuesday March 15, 2005");

    // With no day set the picker cancels; the second call starts from the stored date and leaves
    // it as it was.
    ports.day.reset();
    d.Click(C::PickDate);
    EXPECT_EQ(ports.starts[1], (CalendarDate{2005, 3, 15}));
    EXPECT_EQ(Record().bottlingDay, 15);
}

TEST_F(BottlingPage, OkEndsWithOneAndEveryOtherCloseWithZero)
{
    // OK ends the form with 1, while Cancel, Escape and the close box all end it with 0.
    EXPECT_EQ(Open().Ok(), 1);
    EXPECT_EQ(Open().Cancel(), 0);
    EXPECT_EQ(Open().Escape(), 0);
    FormDriver& d = Open();
    d.Click(C::CloseBox);
    EXPECT_EQ(d.End(), 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
