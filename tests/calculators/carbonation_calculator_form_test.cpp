// The carbonation calculator without its window: the figures of its start
// values, corn sugar and dry malt extract, the two units of volume and
// temperature following each other, the floors of the arrows, professional
// mode, the values kept for the run and the printout.

#include "calculators/carbonation_calculator_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using ::testing::IsSupersetOf;
using C = CarbonationCalculatorForm::Ctrl;

// Pairs a control id with the exact text that control should show, padding included.
struct Shown {
    int ctrl;
    const char* text;
};

class CarbonationCalculatorTest : public ::testing::Test {
protected:
    // A DME scalar of 2 makes every dry malt extract amount twice the corn sugar amount, for
    // example 124.49 g becomes 248.97 g.
    CarbonationCalculatorTest() { live.dmeScalar = 2.0f; }

    // A window opening over the values of the run.
    FormDriver& Open()
    {
        // Each Open builds a new form over the same inputs and live settings, so values typed in
        // one window are seen by the next, as a run would see them.
        form = std::make_unique<CarbonationCalculatorForm>(inputs, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    void ExpectShown(std::initializer_list<Shown> expected) const
    {
        // This reads through the driver, so Open must have been called first.
        for (const Shown& e : expected)
            EXPECT_EQ(driver->Text(e.ctrl), e.text) << e.ctrl;
    }
    // The text runs of the one-page printout, in order.
    std::vector<std::string> Printed()
    {
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        EXPECT_EQ(printers.Pages().size(), 1u);
        // If no page was recorded, an empty vector is returned, so the test fails on the size
        // check above rather than by indexing past the end.
        return printers.Pages().empty() ? std::vector<std::string>() : printers.Pages()[0].Texts();
    }

    // The form reads these settings at each computation, so changing them between steps takes
    // effect at the next recompute.
    LiveSettings live;
    // The form writes typed values straight into inputs, which is why a test can check them after
    // each keystroke.
    CarbonationInputs inputs;
    std::unique_ptr<CarbonationCalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(CarbonationCalculatorTest, StartValuesGiveTheSugarAndThePressure)
{
    FormDriver& d = Open();
    // Residual 0.8614872 volumes at 68 F; 15.195 x 5 x 1.6385128 = 124.486 g.
    ExpectShown({{C::BeerVolume, "5.00"},        {C::BeerVolumeLabel, "Gallons"}, {C::BeerLitres, "18.93"},
                 {C::BeerLitresLabel, "Liters"}, {C::FermentationTempF, "68.00"}, {C::FermentationTempC, "20.00"},
                 {C::DesiredVolumes, "2.50"},    {C::ForceTempF, "42.00"},        {C::ForceTempC, "5.56"},
                 {C::Grams, "124.49"},           {C::Ounces, "4.39"},             {C::Pounds, "0.27"},
                 {C::Kilograms, "0.12"},         {C::Psi, "13.31"},               {C::Kilopascals, "91.79"}});
    EXPECT_TRUE(d.Checked(C::CornSugar));
    EXPECT_FALSE(d.Checked(C::Dme));
    // Computing from the inputs directly checks the unrounded figures behind the shown text.
    const CarbonationFigures f = ComputeCarbonation(inputs);
    EXPECT_NEAR(f.residualVolumes, 0.8614872f, 1e-6f);
    EXPECT_NEAR(f.sugarGrams, 124.486f, 1e-3f);
}

TEST_F(CarbonationCalculatorTest, DryMaltExtractScalesTheAmountsButNotThePressure)
{
    FormDriver& d = Open();
    // The click writes the medium into inputs at once and switches the radio pair.
    d.Click(C::Dme);
    EXPECT_EQ(inputs.primingMedium, kPrimingDryMaltExtract);
    EXPECT_TRUE(d.Checked(C::Dme));
    EXPECT_FALSE(d.Checked(C::CornSugar));
    ExpectShown({{C::Grams, "248.97"},
                 {C::Ounces, "8.78"},
                 {C::Pounds, "0.55"},
                 {C::Kilograms, "0.25"},
                 {C::Psi, "13.31"},
                 {C::Kilopascals, "91.79"}});

    // The scalar of the settings, read at every computation.
    live.dmeScalar = 1.5f;
    // Retyping the same 2.5 only forces a recompute with the new scalar: 124.486 x 1.5 = 186.73 g.
    d.Replace(C::DesiredVolumes, "2.5");
    EXPECT_EQ(d.Text(C::Grams), "186.73");

    d.Click(C::CornSugar);
    EXPECT_EQ(inputs.primingMedium, kPrimingCornSugar);
    ExpectShown({{C::Grams, "124.49"}, {C::Ounces, "4.39"}, {C::Psi, "13.31"}});
}

TEST_F(CarbonationCalculatorTest, VolumeAndTemperaturesFollowTheirOtherUnit)
{
    FormDriver& d = Open();
    // Ten gallons doubles the sugar to 248.97 g. Typing 18.93 litres then gives 5.0009 gallons,
    // shown rounded as 5.00.
    d.Replace(C::BeerVolume, "10");
    ExpectShown({{C::BeerLitres, "37.85"}, {C::Grams, "248.97"}});
    d.Replace(C::BeerLitres, "18.93");
    // 18.93 x 33.8148 / 128. (Retyped over the 18.93 that 5 gallons show,
    // the field would keep the exact 5 gallons instead.)
    EXPECT_NEAR(inputs.beerGallons, 5.0009f, 5e-5f);
    EXPECT_EQ(d.Text(C::BeerVolume), "5.00");
    EXPECT_EQ(d.Text(C::BeerLitres), "18.93");

    // Going back to 10 gallons means the fermentation change below works on 10 gallons.
    d.Replace(C::BeerVolume, "10");

    d.Replace(C::FermentationTempC, "10");
    EXPECT_EQ(inputs.fermentationTempF, 50.0f);
    // Residual 1.1986 volumes: 15.195 x 10 x 1.3014.
    ExpectShown({{C::FermentationTempF, "50.00"}, {C::Grams, "197.75"}});

    // Force temperatures move only the pressure. 50 F gives 17.56 psi and 0 C gives 8.22 psi,
    // while the sugar amount is unchanged.
    d.Replace(C::ForceTempF, "50");
    ExpectShown({{C::ForceTempC, "10.00"}, {C::Psi, "17.56"}});
    d.Replace(C::ForceTempC, "0");
    ExpectShown({{C::ForceTempF, "32.00"}, {C::Psi, "8.22"}});

    // A level below the residual gives negative amounts, shown as they are.
    d.Replace(C::DesiredVolumes, "1");
    // With 10 gallons at 50 F the residual is 1.1986 volumes, so 15.195 x 10 x (1 - 1.1986) =
    // -30.17 g.
    EXPECT_EQ(d.Text(C::Grams), "-30.17");
}

// Each input, typed over the start values (5 gallons, 68 F, 2.5 volumes,
// 42 F): its other unit and the results follow. At the start the residual
// carbon dioxide R(68) = 0.8614872, 124.49 g, 13.31 psi.
TEST_F(CarbonationCalculatorTest, EachInputMovesTheFiguresThatFollowIt)
{
    // Each case gives one field, the text typed into it and the texts other fields must then show.
    const struct {
        int ctrl;
        const char* typed;
        std::vector<Shown> shown;
    } cases[] = {
        // 10 x 3.7853 = 37.85 l; 15.195 x 10 x 1.6385128 = 248.97 g,
        // / 28.3495 = 8.78 oz, / 16 = 0.55 lb.
        {C::BeerVolume, "10",
         {{C::BeerLitres, "37.85"}, {C::Grams, "248.97"}, {C::Ounces, "8.78"}, {C::Pounds, "0.55"},
          {C::Kilograms, "0.25"}, {C::Psi, "13.31"}}},
        // 37.85 x 33.8148 / 128 = 9.99914 gal: 15.195 x 9.99914 x 1.6385128
        // = 248.95 g.
        {C::BeerLitres, "37.85", {{C::BeerVolume, "10.00"}, {C::Grams, "248.95"}, {C::Ounces, "8.78"}}},
        // (50 - 32) / 1.8 = 10 C; R(50) = 3.0378 - 2.5031 + 0.663875
        // = 1.198575; 15.195 x 5 x 1.301425 = 98.88 g, 3.49 oz.
        {C::FermentationTempF, "50", {{C::FermentationTempC, "10.00"}, {C::Grams, "98.88"}, {C::Ounces, "3.49"}}},
        // 10 x 1.8 + 32 = 50 F, as above.
        {C::FermentationTempC, "10", {{C::FermentationTempF, "50.00"}, {C::Grams, "98.88"}}},
        // 15.195 x 5 x (3 - 0.8614872) = 162.47 g; -15.06817612
        // + 0.173354 x 42 x 3 + 4.24267 x 3 - 0.0684226 x 9 = 18.89 psi,
        // x 6.8948 = 130.22 kPa.
        {C::DesiredVolumes, "3",
         {{C::Grams, "162.47"}, {C::Ounces, "5.73"}, {C::Psi, "18.89"}, {C::Kilopascals, "130.22"}}},
        // 0 C; -16.699 - 0.3233888 + 1.19308288 + 0.173354 x 32 x 2.5
        // + 10.606675 - 0.42764125 = 8.22 psi, 56.66 kPa; the sugar stays.
        {C::ForceTempF, "32",
         {{C::ForceTempC, "0.00"}, {C::Psi, "8.22"}, {C::Kilopascals, "56.66"}, {C::Grams, "124.49"}}},
        // 50 F: -16.699 - 0.505295 + 2.91280 + 21.66925 + 10.606675
        // - 0.42764125 = 17.56 psi, 121.05 kPa.
        {C::ForceTempC, "10", {{C::ForceTempF, "50.00"}, {C::Psi, "17.56"}, {C::Kilopascals, "121.05"}}},
    };
    for (const auto& c : cases) {
        // The inputs are reset and a new form is opened per case, so every case starts from the
        // start values and none builds on the one before it.
        inputs = CarbonationInputs{};
        FormDriver& d = Open();
        d.Replace(c.ctrl, c.typed);
        for (const Shown& e : c.shown)
            EXPECT_EQ(d.Text(e.ctrl), e.text) << c.typed << " in " << c.ctrl << ", field " << e.ctrl;
    }
}

TEST_F(CarbonationCalculatorTest, LitresRetypedAfterAnotherEntryAreTakenAsTyped)
{
    FormDriver& d = Open();
    // 5 gallons open as 5 x 3.7853 = 18.9265 litres, shown "18.93":
    // retyped unchanged, the litres stay 18.9265, which are
    // 18.9265 x 33.8148 / 128 = 4.99997 gallons.
    d.Replace(C::BeerLitres, "18.93");
    d.Leave(C::BeerLitres);
    EXPECT_NEAR(inputs.beerGallons, 4.99997f, 1e-5f);

    d.Replace(C::BeerLitres, "10");
    d.Leave(C::BeerLitres);
    // 10 x 33.8148 / 128 = 2.6418 gallons.
    EXPECT_EQ(d.Text(C::BeerVolume), "2.64");
    d.Replace(C::BeerLitres, "18.93");
    // 18.93 x 33.8148 / 128 = 5.00089 gallons; the 18.9265 litres of the
    // opening would give 4.99997.
    EXPECT_NEAR(inputs.beerGallons, 5.00089f, 1e-5f);
    d.Leave(C::BeerLitres);
    EXPECT_NEAR(inputs.beerGallons, 5.00089f, 1e-5f);
    EXPECT_EQ(d.Text(C::BeerVolume), "5.00");
}

TEST_F(CarbonationCalculatorTest, TypedValuesOutsideTheirBoundsAreNotTaken)
{
    // 12 volumes is refused on leaving: the inputs keep 2.5 and the field shows 2.50 again.
    FormDriver& d = Open();
    d.Replace(C::DesiredVolumes, "12");
    d.Leave(C::DesiredVolumes);
    EXPECT_EQ(inputs.desiredVolumes, 2.5f);
    EXPECT_EQ(d.Text(C::DesiredVolumes), "2.50");

    // 213 F is refused the same way, and the fermentation temperature stays 68.
    d.Replace(C::FermentationTempF, "213");
    d.Leave(C::FermentationTempF);
    EXPECT_EQ(inputs.fermentationTempF, 68.0f);

    // No minus sign in a Celsius field.
    d.Replace(C::ForceTempC, "-5");
    d.Leave(C::ForceTempC);
    EXPECT_EQ(inputs.forceTempF, 42.0f);
    EXPECT_EQ(d.Text(C::ForceTempC), "5.56");
}

TEST_F(CarbonationCalculatorTest, ArrowsStopAtZeroAndAtZeroFahrenheit)
{
    FormDriver& d = Open();
    // Two steps down from 0.2 gallons stop at 0 rather than going negative, and litres and grams
    // follow to 0.00.
    d.Replace(C::BeerVolume, "0.2");
    d.Leave(C::BeerVolume);
    d.SpinDown(C::BeerVolume);
    d.SpinDown(C::BeerVolume);
    EXPECT_EQ(inputs.beerGallons, 0.0f);
    ExpectShown({{C::BeerVolume, "0.00"}, {C::BeerLitres, "0.00"}, {C::Grams, "0.00"}});

    // The litre arrows stop at 0 the same way.
    d.Replace(C::BeerLitres, "0.3");
    d.Leave(C::BeerLitres);
    d.SpinDown(C::BeerLitres);
    EXPECT_EQ(inputs.beerGallons, 0.0f);
    EXPECT_EQ(d.Text(C::BeerLitres), "0.00");

    // The desired volumes stop at 0 as well.
    d.Replace(C::DesiredVolumes, "0.05");
    d.Leave(C::DesiredVolumes);
    d.SpinDown(C::DesiredVolumes);
    EXPECT_EQ(inputs.desiredVolumes, 0.0f);
    EXPECT_EQ(d.Text(C::DesiredVolumes), "0.00");

    // The fermentation temperature stops at 0 F. Its Celsius twin, -17.777..., is shown as -17.77,
    // which is cut off rather than rounded.
    d.Replace(C::FermentationTempF, "0.5");
    d.Leave(C::FermentationTempF);
    d.SpinDown(C::FermentationTempF);
    EXPECT_EQ(inputs.fermentationTempF, 0.0f);
    ExpectShown({{C::FermentationTempF, "0.00"}, {C::FermentationTempC, "-17.77"}});

    // From -17.22 C (1 F) one step down stops at 0 F.
    d.Replace(C::ForceTempF, "1");
    d.Leave(C::ForceTempF);
    EXPECT_EQ(d.Text(C::ForceTempC), "-17.22");
    d.SpinDown(C::ForceTempC);
    d.SpinDown(C::ForceTempC);
    EXPECT_EQ(inputs.forceTempF, 0.0f);
    ExpectShown({{C::ForceTempC, "-17.77"}, {C::ForceTempF, "0.00"}});
    d.SpinUp(C::ForceTempC);
    // The step starts from the shown -17.77, and -16.77 x 1.8 + 32 = 1.81 F.
    ExpectShown({{C::ForceTempC, "-16.77"}, {C::ForceTempF, "1.81"}});
}

TEST_F(CarbonationCalculatorTest, ProfessionalModeShowsBarrelsAndHectolitres)
{
    live.professionalMode = 1;
    // At 31 gallons a barrel, 527 gallons shows 17.00 barrels, and 527 x 3.7853 / 100 = 19.95
    // hectolitres.
    inputs.beerGallons = 527.0f;
    FormDriver& d = Open();
    ExpectShown({{C::BeerVolume, "17.00"},
                 {C::BeerVolumeLabel, "Barrels"},
                 {C::BeerLitres, "19.95"},
                 {C::BeerLitresLabel, "Hectoliters"}});

    // 2 barrels are stored as 62 gallons.
    d.Replace(C::BeerVolume, "2");
    EXPECT_EQ(inputs.beerGallons, 62.0f);
    // 62 x 3.7853 / 100.
    EXPECT_EQ(d.Text(C::BeerLitres), "2.35");

    d.Leave(C::BeerVolume);
    // One step up from 2 barrels gives 77.5 gallons, which is 2.5 barrels.
    d.SpinUp(C::BeerVolume);
    EXPECT_EQ(inputs.beerGallons, 77.5f);

    // 1 hectolitre is 100 litres, 26.4178 gallons, or 0.85 of a 31-gallon barrel.
    d.Replace(C::BeerLitres, "1");
    // 100 litres.
    EXPECT_NEAR(inputs.beerGallons, 26.4178f, 1e-4f);
    EXPECT_EQ(d.Text(C::BeerVolume), "0.85");
}

TEST_F(CarbonationCalculatorTest, ValuesLastForTheRun)
{
    FormDriver& first = Open();
    first.Replace(C::DesiredVolumes, "2.8");
    first.Click(C::Dme);
    first.Replace(C::ForceTempC, "2");
    // Escape returns 0 and Ok returns 1. The values typed before Escape are kept all the same,
    // because the form wrote them into inputs as they were typed.
    EXPECT_EQ(first.Escape(), 0);

    FormDriver& second = Open();
    EXPECT_TRUE(second.Checked(C::Dme));
    // The 2 C kept from the first window shows as 2 x 1.8 + 32 = 35.60 F.
    ExpectShown({{C::DesiredVolumes, "2.80"}, {C::ForceTempC, "2.00"}, {C::ForceTempF, "35.60"}});
    EXPECT_EQ(second.Ok(), 1);
}

TEST_F(CarbonationCalculatorTest, PrintsTheInputsAndBothResults)
{
    FormDriver& d = Open();
    // The Print button only records a request with the driver. The page itself comes from
    // form->Print below.
    d.Click(C::Print);
    EXPECT_EQ(d.PrintRequests(), 1);

    RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    const testing::RecordedPage& page = printers.Pages()[0];
    std::vector<std::string> runs = page.Texts();
    EXPECT_THAT(runs, IsSupersetOf({"Kettrel Carbonation Calculator", "Desired Carbonation Level:",
                                    "2.50 CO2 Volumes", "Amount of Beer:", "5.00 Gallons", "18.93 Liters",
                                    "Temp During Fermentation:", "68.00 F", "20.00 C",
                                    "Temp During Force Carbonation:", "42.00 F", "5.56 C",
                                    "Pressure Needed For Forced Carbonation:", "13.31 Psi", "91.79 kPa",
                                    "Amount of Corn Sugar Needed For Natural Carbonation:", "4.39 Oz",
                                    "124.49 Grams", "0.27 Lbs", "0.12 Kilograms"}));
    // With corn sugar the DME scalar line is left off the page.
    EXPECT_EQ(page.FindText("DME Scalar:"), nullptr);
    EXPECT_TRUE(printers.recording.problems.empty());
    // The inputs' stops (245, 375), the pressure's (375, 490), the amounts'
    // (410, 490).
    const auto x = [&](const char* text) {
        const testing::RecordedText* run = page.FindText(text);
        // A missing run gives -1, so a column comparison fails visibly instead of dereferencing
        // null.
        return run != nullptr ? run->x : -1;
    };
    EXPECT_LT(x("2.50 CO2 Volumes"), x("18.93 Liters"));
    EXPECT_EQ(x("18.93 Liters"), x("13.31 Psi"));
    EXPECT_LT(x("13.31 Psi"), x("4.39 Oz"));
    EXPECT_EQ(x("91.79 kPa"), x("124.49 Grams"));
    EXPECT_EQ(x("0.27 Lbs"), x("4.39 Oz"));
}

TEST_F(CarbonationCalculatorTest, PrintsDryMaltExtractAndProfessionalUnits)
{
    live.professionalMode = 1;
    inputs.primingMedium = kPrimingDryMaltExtract;
    Open();
    // The default 5 gallons show as 5 / 31 = 0.16 barrels and 18.9265 / 100 = 0.19 hectolitres,
    // and the DME amounts are doubled by the scalar of 2.
    EXPECT_THAT(Printed(), IsSupersetOf({"0.16 Barrels", "0.19 Hectoliters", "DME Scalar:", "2.00",
                                         "Amount of DME Needed For Natural Carbonation:", "8.78 Oz",
                                         "248.97 Grams", "0.55 Lbs", "0.25 Kilograms", "13.31 Psi"}));

    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    PrintState print;
    // A cancelled printer choice makes the print call return 0 and leaves no document recorded.
    EXPECT_EQ(PrintCarbonationCalculator(print, cancelled, inputs, live), 0);
    EXPECT_TRUE(cancelled.recording.documents.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
