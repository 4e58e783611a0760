/*
 * Tests the conversions between stored quantities (gallons, ounces, quarts, Fahrenheit, colour,
 * potential gravity, actual extract) and the values the settings say to show or accept. The
 * helpers build a LiveSettings with only the switches a group reads, and each test runs
 * table-driven cases through the forward and backward forms with tolerances. Several families are
 * also shown to ignore a setting, by handing them the opposite value alongside the one they do
 * read. Each test builds its own settings, so no state is shared between tests.
 */
#include "model/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/ingredient_records.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Used only to check that GravityMatchesDisplay rejects a NaN display value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One flag sets all three American switches, so volumes, hops and grain always agree;
// professionalMode is the second switch, and every other field keeps its LiveSettings default.
LiveSettings Units(uint8_t american, uint8_t professional)
{
    LiveSettings live;
    live.usFluidUnits = american;
    live.hopUnits = american;
    live.grainUnits = american;
    live.professionalMode = professional;
    return live;
}

// yieldType defaults to 0, which the yield test shows gives the fine-grind dry-basis yield with no
// correction.
LiveSettings PotentialUnit(uint8_t unit, uint8_t yieldType = 0)
{
    LiveSettings live;
    live.potentialUnit = unit;
    live.yieldType = yieldType;
    return live;
}

// ---------------------------------------------------------------- volumes

struct ModeCase {
    // Each ModeCase row is one American/professional pair with the value expected on display for
    // the input its test uses; the same struct serves volumes, hops and mash water.
    uint8_t american;
    uint8_t professional;
    float expected;
};

TEST(Units, FiveGallonsInEachVolumeModeThroughEveryGallonFamily)
{
    // Worked values for 5 gallons: 5 / 31 = 0.16129 barrels, 5 × 3.7853 = 18.9265 litres, and a
    // hundredth of that is 0.189265 hectolitres.
    const ModeCase cases[] = {
        {1, 0, 5.0f},        // gallons
        {1, 1, 0.16129f},    // barrels of 31 gallons
        {0, 0, 18.9265f},    // litres
        {0, 1, 0.189265f},   // hectolitres
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "american " << int(c.american) << " professional " << int(c.professional));
        const LiveSettings live = Units(c.american, c.professional);
        EXPECT_NEAR(GallonsToDisplay(5.0f, live), c.expected, 5e-6f);
        // The As2 form takes both switches as arguments and reads no settings at all.
        EXPECT_NEAR(GallonsToDisplayAs2(5.0f, c.american, c.professional), c.expected, 5e-6f);

        // The other families take the American switch from elsewhere and
        // professionalMode from the settings: give the settings the opposite
        // American switch to show it is not read.
        LiveSettings other = Units(c.american == 0 ? 1 : 0, c.professional);
        WaterUnitSwitches water;
        water.waterNeededUsFluid = c.american;
        EXPECT_NEAR(GallonsToDisplayAs(5.0f, c.american, other), c.expected, 5e-6f);
        EXPECT_NEAR(GallonsToDisplayAlt(5.0f, water, other), c.expected, 5e-6f);
        // The backward forms are checked against DisplayToGallons instead of 5.0, because entry
        // does not exactly undo display (see the next test).
        EXPECT_NEAR(DisplayToGallonsAlt(c.expected, water, other), DisplayToGallons(c.expected, live), 1e-6f);
        EXPECT_NEAR(DisplayToGallonsAs(c.expected, c.american, other), DisplayToGallons(c.expected, live), 1e-6f);
    }
}

TEST(Units, VolumeEntryUsesItsOwnFactorsNotTheInverseOfTheDisplay)
{
    // 0.264178125 is not exactly 1 / 3.7853: five gallons shown in litres
    // and typed back come out a little short.
    EXPECT_NEAR(DisplayToGallons(18.9265f, Units(0, 0)), 4.99997f, 5e-6f);
    // 18.9265 × 0.264178125 is about 4.9999673, so the shortfall is real and not inside the
    // tolerance.
    EXPECT_LT(DisplayToGallons(18.9265f, Units(0, 0)), 4.99998f);
    // One hectolitre is 100 litres × 0.264178125 = 26.4178125 gallons.
    EXPECT_NEAR(DisplayToGallons(1.0f, Units(0, 1)), 26.4178125f, 1e-5f);
    // In American professional mode the entry is barrels of 31 gallons: 2 × 31 = 62.
    EXPECT_FLOAT_EQ(DisplayToGallons(2.0f, Units(1, 1)), 62.0f);
    // American home mode takes gallons as typed.
    EXPECT_FLOAT_EQ(DisplayToGallons(7.25f, Units(1, 0)), 7.25f);
    EXPECT_NEAR(DisplayToGallonsAs2(18.9265f, 0, 0), 4.99997f, 5e-6f);
}

TEST(Units, HopWeightsFollowHopUnitsOrTheFluidSwitch)
{
    // 16 ounces is 1 pound; 16 × 28.35 = 453.6 grams, and a thousandth of that is 0.4536
    // kilograms.
    const ModeCase cases[] = {
        {1, 0, 16.0f},    // ounces
        {1, 1, 1.0f},     // pounds
        {0, 0, 453.6f},   // grams
        {0, 1, 0.4536f},  // kilograms
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "american " << int(c.american) << " professional " << int(c.professional));
        LiveSettings live = Units(c.american, c.professional);
        EXPECT_NEAR(OuncesToDisplay(16.0f, live), c.expected, 1e-4f);
        EXPECT_NEAR(DisplayToOunces(c.expected, live), 16.0f, 1e-4f);
        EXPECT_NEAR(OuncesToDisplayAs(16.0f, c.american, c.professional), c.expected, 1e-4f);
        EXPECT_NEAR(DisplayToOuncesAs(c.expected, c.american, c.professional), 16.0f, 1e-4f);

        // ByFluid reads usFluidUnits, not hopUnits.
        live.hopUnits = c.american == 0 ? 1 : 0;
        EXPECT_NEAR(OuncesToDisplayByFluid(16.0f, live), c.expected, 1e-4f);
        EXPECT_NEAR(DisplayToOuncesByFluid(c.expected, live), 16.0f, 1e-4f);
    }
    // One ounce is exactly 28.35 grams in metric home mode and 0.02835 kilograms in metric
    // professional mode.
    EXPECT_FLOAT_EQ(OuncesToDisplay(1.0f, Units(0, 0)), 28.35f);
    EXPECT_FLOAT_EQ(OuncesToDisplay(1.0f, Units(0, 1)), 0.02835f);
}

TEST(Units, MashWaterIsLitresInBothMetricModesAndGallonsOnlyForAmericanProfessional)
{
    // 16 quarts is 4 gallons or 4 × 3.7853 = 15.1412 litres; metric professional mode does not
    // step up to a larger unit.
    const ModeCase cases[] = {
        {1, 0, 16.0f},      // quarts
        {1, 1, 4.0f},       // gallons
        {0, 0, 15.1412f},   // litres
        {0, 1, 15.1412f},   // still litres
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "american " << int(c.american) << " professional " << int(c.professional));
        const LiveSettings live = Units(c.american, c.professional);
        EXPECT_NEAR(QuartsToDisplay(16.0f, live), c.expected, 1e-4f);
        const LiveSettings other = Units(c.american == 0 ? 1 : 0, c.professional);
        // QuartsToDisplayAs takes the American switch as an argument; the settings get the
        // opposite switch to show it is ignored.
        EXPECT_NEAR(QuartsToDisplayAs(16.0f, c.american, other), c.expected, 1e-4f);
    }
    EXPECT_NEAR(DisplayToQuarts(1.0f, Units(0, 0)), 1.05671f, 5e-6f);  // 33.8148 / 32
    EXPECT_NEAR(DisplayToQuarts(1.0f, Units(0, 1)), 1.05671f, 5e-6f);
    // American professional entry is gallons, so 4 becomes 16 quarts.
    EXPECT_FLOAT_EQ(DisplayToQuarts(4.0f, Units(1, 1)), 16.0f);
    // American home entry is already quarts and passes through.
    EXPECT_FLOAT_EQ(DisplayToQuarts(4.0f, Units(1, 0)), 4.0f);
    // The argument 0 wins over the American settings, giving the metric litre result.
    EXPECT_NEAR(DisplayToQuartsAs(1.0f, 0, Units(1, 1)), 1.05671f, 5e-6f);
}

TEST(Units, LargeUnitsOnlyInProfessionalMode)
{
    // The large-unit helpers divide by 16 (ounces to pounds), 1000 (grams to kilograms) or 4
    // (quarts to gallons), and multiply back, only when professionalMode is set.
    const LiveSettings home = Units(1, 0);
    const LiveSettings pro = Units(1, 1);
    EXPECT_FLOAT_EQ(LargeUnitsOzToLb(32.0f, pro), 2.0f);
    EXPECT_FLOAT_EQ(LargeUnitsGToKg(2500.0f, pro), 2.5f);
    EXPECT_FLOAT_EQ(LargeUnitsLbToOz(2.0f, pro), 32.0f);
    EXPECT_FLOAT_EQ(LargeUnitsKgToG(2.5f, pro), 2500.0f);
    EXPECT_FLOAT_EQ(LargeUnitsQtToGal(8.0f, pro), 2.0f);
    // Each helper returns its input unchanged in home mode, checked exactly.
    for (float (*f)(float, const LiveSettings&) :
         {LargeUnitsOzToLb, LargeUnitsGToKg, LargeUnitsLbToOz, LargeUnitsKgToG, LargeUnitsQtToGal})
        EXPECT_EQ(f(12.5f, home), 12.5f);
}

// ---------------------------------------------------------------- temperature

TEST(Units, CelsiusCarriesAHalfForTheCallersTruncationAndClampsBelowFreezing)
{
    // Celsius is (F − 32) × 5 / 9 plus 0.5, so the caller's truncation to int rounds: 152 °F gives
    // 66.667 + 0.5 = 67.167, shown as 67.
    LiveSettings live;
    live.fahrenheit = 0;
    struct Case {
        float fahrenheit;
        float expected;
        // shown is the integer the caller gets after truncating.
        int shown;
    };
    const Case cases[] = {
        {152.0f, 67.16667f, 67},
        {212.0f, 100.5f, 100},
        {32.0f, 0.5f, 0},
        {31.0f, -0.0555556f, 0},  // truncates to 0, so it is not clamped
        {20.0f, 0.0f, 0},
        {-40.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        const float shown = FahrenheitToDisplay(c.fahrenheit, live);
        EXPECT_NEAR(shown, c.expected, 1e-5f) << c.fahrenheit;
        // The cast truncates toward zero, so −0.0556 shows as 0, while 20 °F (−6.17 after the
        // half) must be clamped to 0.
        EXPECT_EQ(static_cast<int>(shown), c.shown) << c.fahrenheit;
    }
    // With fahrenheit set the value passes through unchanged, with no clamp even at −40.
    live.fahrenheit = 1;
    EXPECT_EQ(FahrenheitToDisplay(152.0f, live), 152.0f);
    EXPECT_EQ(FahrenheitToDisplay(-40.0f, live), -40.0f);
}

// ---------------------------------------------------------------- colour

TEST(Units, ColourInEachUnitAndBack)
{
    // Unit 0 is the stored colour scale itself, so both directions are identity.
    LiveSettings live;
    live.colourUnit = 0;
    EXPECT_EQ(ColorToDisplay(10.0f, live), 10.0f);
    EXPECT_EQ(DisplayToColor(10.0f, live), 10.0f);

    live.colourUnit = 1;  // EBC, new method
    // Unit 1 scales by 1.97 each way: 10 × 1.97 = 19.7.
    EXPECT_FLOAT_EQ(ColorToDisplay(10.0f, live), 19.7f);
    EXPECT_FLOAT_EQ(DisplayToColor(19.7f, live), 10.0f);

    live.colourUnit = 2;  // EBC, traditional
    // Unit 2 is 10 × 2.65 − 1.2 = 25.3, and entry undoes it as (25.3 + 1.2) / 2.65 = 10.
    EXPECT_FLOAT_EQ(ColorToDisplay(10.0f, live), 25.3f);
    EXPECT_FLOAT_EQ(DisplayToColor(25.3f, live), 10.0f);
    EXPECT_EQ(ColorToDisplay(0.3f, live), 0.0f);   // 0.795 - 1.2 clamps
    // Entry −2 gives (−2 + 1.2) / 2.65, below zero, so it clamps to 0 like the display side.
    EXPECT_EQ(DisplayToColor(-2.0f, live), 0.0f);

    live.colourUnit = 3;  // no such unit
    // An unknown unit yields 0 in both directions, not the input.
    EXPECT_EQ(ColorToDisplay(10.0f, live), 0.0f);
    EXPECT_EQ(DisplayToColor(10.0f, live), 0.0f);
}

// ---------------------------------------------------------------- extract potential

TEST(Units, PotentialOf1037InEachPotentialUnit)
{
    // Rows show 1.037 as SG, as 37 points, as points per pound per gallon, as Plato per pound and
    // as percent yield, where 37 / 46.21 × 100 = 80.069.
    struct Case {
        uint8_t unit;
        float plain;  // PotentialToGravityDisplay
        float entry;  // PotentialToGravityDisplayRefr of a grain, fine grind dry basis
    };
    const Case cases[] = {
        {0, 1.037f, 1.037f},
        {1, 37.000f, 37.000f},
        {2, 309.066f, 309.066f},  // needs 1.037 stored single precision before the points
        {3, 9.250f, 9.250f},
        {4, 1.037f, 80.069122f},  // only the entry forms know a yield
        {5, 0.0f, 0.0f},          // no such unit
    };
    for (const Case& c : cases) {
        const LiveSettings live = PotentialUnit(c.unit);
        EXPECT_FLOAT_EQ(PotentialToGravityDisplay(1.037f, live), c.plain) << int(c.unit);
        // The arguments after the potential are moisture 4 %, coarse-grind yield 78 %, the malt
        // type and a flag that the yield test shows marks an Other malt as mashed.
        EXPECT_FLOAT_EQ(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeGrain, 0, live), c.entry)
            << int(c.unit);
        EXPECT_FLOAT_EQ(PotentialToGravityDisplayRefrMalt(1.037f, 4.0f, 78.0f, kMaltTypeGrain, 0, live), c.entry)
            << int(c.unit);
    }
}

TEST(Units, PercentYieldFollowsTheYieldTypeForMashedEntriesOnly)
{
    // Potential 1.037 is 80.069 % fine grind dry basis; moisture 4 %, coarse grind 78 %.
    struct Case {
        uint8_t yieldType;
        float mashed;
    };
    // Fine as is: 80.069122 × 0.96 = 76.866; coarse dry basis is the 78 passed in; coarse as is is
    // 78 × 0.96 = 74.88.
    const Case cases[] = {
        {0, 80.069122f},  // fine grind, dry basis
        {1, 76.866356f},  // fine grind, as is
        {2, 78.0f},       // coarse grind, dry basis
        {3, 74.88f},      // coarse grind, as is
        {9, 80.069122f},  // no such type: no correction
    };
    for (const Case& c : cases) {
        const LiveSettings live = PotentialUnit(4, c.yieldType);
        EXPECT_NEAR(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeGrain, 0, live), c.mashed, 1e-4f)
            << int(c.yieldType);
        // An Other malt with the flag set gets the same correction as a grain.
        EXPECT_NEAR(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeOther, 1, live), c.mashed, 1e-4f)
            << int(c.yieldType);
        // SgToGravityDisplay gives the same percent as the Refr form under unit 4.
        EXPECT_NEAR(SgToGravityDisplay(1.037f, 4.0f, 78.0f, kMaltTypeGrain, 0, live), c.mashed, 1e-4f)
            << int(c.yieldType);
        // Extracts, sugars and unmashed others show the plain yield.
        EXPECT_NEAR(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeExtract, 1, live), 80.069122f, 1e-4f);
        EXPECT_NEAR(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeSugar, 0, live), 80.069122f, 1e-4f);
        EXPECT_NEAR(PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeOther, 0, live), 80.069122f, 1e-4f);
    }
}

TEST(Units, PlatoPerPoundIsCappedAtOnePoundOfSucrose)
{
    const LiveSettings live = PotentialUnit(3);
    EXPECT_FLOAT_EQ(PotentialToGravityDisplay(1.050f, live), 11.553f);
    // Entries above the Plato per pound of the cap give 1.04621, so 11.554 and 20 both land on the
    // cap while 11.553 stays just under it.
    EXPECT_FLOAT_EQ(GravityDisplayToPotential(11.554f, live), 1.04621f);
    EXPECT_FLOAT_EQ(GravityDisplayToPotential(20.0f, live), 1.04621f);
    EXPECT_NEAR(GravityDisplayToPotential(11.553f, live), 1.0462075f, 2e-7f);
    EXPECT_NEAR(GravityDisplayToPotential(9.250f, live), 1.0369965f, 2e-7f);
    // SgToGravityDisplay shows a gravity's own Plato instead.
    EXPECT_FLOAT_EQ(SgToGravityDisplay(1.050f, 0.0f, 0.0f, kMaltTypeGrain, 0, live), 12.387f);
}

TEST(Units, PotentialEntryBackToSg)
{
    // potential and sg differ only where the unit is Plato per pound or percent yield, as the rows
    // show.
    struct Case {
        uint8_t unit;
        float value;
        float potential;  // GravityDisplayToPotential
        float sg;         // GravityDisplayToSg
    };
    const Case cases[] = {
        {0, 1.0370049f, 1.037f, 1.037f},
        {1, 37.0f, 1.037f, 1.037f},
        {2, 309.066f, 1.0369998f, 1.037f},  // the SG form also rounds to 5 decimals
        {3, 12.387f, 1.04621f, 1.05f},      // Plato per pound against a gravity's Plato
        {4, 80.0f, 80.0f, 1.03696f},        // a plain SG against a percent yield
        {5, 37.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const LiveSettings live = PotentialUnit(c.unit);
        // An SG entry of 1.0370049 comes back as 1.037 from the potential form too, so the SG
        // entry is rounded there as well.
        EXPECT_NEAR(GravityDisplayToPotential(c.value, live), c.potential, 2e-7f) << int(c.unit);
        EXPECT_FLOAT_EQ(GravityDisplayToSg(c.value, live), c.sg) << int(c.unit);
    }
}

TEST(Units, PotentialResultsBelowZeroBecomeZero)
{
    // A gravity under 1.0 has negative points, and every potential unit shows it as 0 rather than
    // below zero.
    EXPECT_EQ(PotentialToGravityDisplay(0.99f, PotentialUnit(1)), 0.0f);
    EXPECT_EQ(PotentialToGravityDisplay(0.99f, PotentialUnit(2)), 0.0f);
    EXPECT_EQ(PotentialToGravityDisplay(0.99f, PotentialUnit(3)), 0.0f);
    EXPECT_EQ(PotentialToGravityDisplay(-1.0f, PotentialUnit(0)), 0.0f);
    // A very negative points entry gives 0 from both backward forms.
    EXPECT_EQ(GravityDisplayToPotential(-2000.0f, PotentialUnit(1)), 0.0f);
    EXPECT_EQ(GravityDisplayToSg(-2000.0f, PotentialUnit(1)), 0.0f);
    // Negative points give 0 HWE; the 37-point value is compared with 309.066 shown elsewhere.
    EXPECT_EQ(PointsToHwe(-5.0f), 0.0f);
    EXPECT_NEAR(PointsToHwe(37.0f), 309.0673f, 1e-4f);  // unrounded
    EXPECT_EQ(PointsToHwe(0.0f), 0.0f);
}

TEST(Units, GravityMatchesDisplayWithinOnePointInEachUnit)
{
    // Rows test the edge of the match window: a display value must be less than one point from
    // 1.037 in the chosen unit.
    struct Case {
        uint8_t unit;
        uint8_t yieldType;
        uint8_t maltType;
        float value;
        bool matches;
    };
    const Case cases[] = {
        {1, 0, kMaltTypeGrain, 37.4f, true},
        {1, 0, kMaltTypeGrain, 38.0f, false},  // ten tenths apart
        {1, 0, kMaltTypeGrain, 36.1f, true},
        {1, 0, kMaltTypeGrain, 36.0f, false},
        {0, 0, kMaltTypeGrain, 1.0375f, true},
        {0, 0, kMaltTypeGrain, 1.038f, false},
        {2, 0, kMaltTypeGrain, 309.066f, true},
        {2, 0, kMaltTypeGrain, 300.0f, false},
        {3, 0, kMaltTypeGrain, 9.250f, true},
        {3, 0, kMaltTypeGrain, 11.553f, false},
        {4, 0, kMaltTypeGrain, 80.069f, true},
        {4, 1, kMaltTypeGrain, 76.866f, true},      // as is, back to dry basis with 4 % moisture
        {4, 1, kMaltTypeGrain, 80.069f, false},
        {4, 1, kMaltTypeExtract, 80.069f, true},    // not mashed: no moisture correction
        {4, 1, kMaltTypeExtract, 76.866f, false},
        {5, 0, kMaltTypeGrain, 37.0f, false},       // no such unit
        {1, 0, kMaltTypeGrain, kNaN, false},
    };
    for (const Case& c : cases) {
        const LiveSettings live = PotentialUnit(c.unit, c.yieldType);
        // 1.037 is the record's potential; moisture 4 and coarse yield 78 feed the percent-yield
        // rows.
        EXPECT_EQ(GravityMatchesDisplay(1.037f, c.value, 4.0f, 78.0f, c.maltType, 0, live), c.matches)
            << "unit " << int(c.unit) << " yield type " << int(c.yieldType) << " value " << c.value;
    }
}

TEST(Units, CoarseYieldShownMatchesWhenTheGapIsTakenFromTheFineYield)
{
    // Under the coarse-grind yield types the list shows the coarse yield; the
    // way back adds the gap to the yield passed in, so the malt matching gives
    // the record's fine-grind yield there.
    for (const uint8_t yieldType : {uint8_t{2}, uint8_t{3}}) {
        const LiveSettings live = PotentialUnit(4, yieldType);
        const float shown = PotentialToGravityDisplayRefr(1.037f, 4.0f, 78.0f, kMaltTypeGrain, 0, live);
        // Here 80.069 is passed as the yield where the display call used 78, so the shown coarse
        // yield maps back to 1.037.
        EXPECT_TRUE(GravityMatchesDisplay(1.037f, shown, 4.0f, 80.069f, kMaltTypeGrain, 0, live)) << int(yieldType);
        // 1.045 is eight points away and fails against the same shown value.
        EXPECT_FALSE(GravityMatchesDisplay(1.045f, shown, 4.0f, 80.069f, kMaltTypeGrain, 0, live)) << int(yieldType);
    }
}

// ---------------------------------------------------------------- actual extract

TEST(Units, ActualExtractInEachUnit)
{
    // Each row gives the unit, the grain switch that picks pounds or kilograms, and the value the
    // entry shows.
    struct Case {
        uint8_t unit;
        uint8_t grainUnits;
        float expected;
    };
    // An entry giving 11.1 points and 2.5 pounds of a 10-pound total, in a
    // recipe of 50 points.
    const Case cases[] = {
        {0, 1, 1.0111f},
        {1, 1, 11.1f},
        {2, 1, 2.5f},
        {2, 0, 1.134f},  // kilograms
        {4, 1, 25.0f},
        {5, 1, 0.0f},    // no such unit
    };
    // Unit 2 shows the entry's weight, 2.5 pounds or 2.5 × 0.4536 = 1.134 kilograms; unit 4 shows
    // 2.5 of 10 pounds as 25 %.
    for (const Case& c : cases) {
        LiveSettings live;
        live.grainUnits = c.grainUnits;
        live.actualExtractUnit = c.unit;
        EXPECT_FLOAT_EQ(PotentialToYieldDisplay(1.0111f, 2.5f, 50.0f, 10.0f, live), c.expected) << int(c.unit);
        // The unit given overrides the setting.
        live.actualExtractUnit = c.unit == 0 ? 1 : 0;
        // The As form takes the unit as an argument; the setting is flipped to show it is not
        // read.
        EXPECT_FLOAT_EQ(PotentialToYieldDisplayAs(1.0111f, 2.5f, c.unit, 50.0f, 10.0f, live), c.expected)
            << int(c.unit);
    }
}

TEST(Units, ActualExtractInPlatoSharesTheRecipesPlatoByPoints)
{
    LiveSettings live;
    // Unit 3 shares the recipe's Plato by points: 25 of 50 points of a 1.050 recipe is half of
    // 12.387.
    live.actualExtractUnit = 3;
    // Half the points of a 1.050 recipe: half of 12.387 degrees Plato.
    EXPECT_FLOAT_EQ(PotentialToYieldDisplay(1.025f, 0.0f, 50.0f, 0.0f, live), 6.193f);
    // A recipe with no points has no extract to share: the entry's own Plato.
    EXPECT_FLOAT_EQ(PotentialToYieldDisplay(1.025f, 0.0f, 0.0f, 0.0f, live), 6.324f);
    // A gravity below 1.0 gives 0 even with recipe points to share.
    EXPECT_EQ(PotentialToYieldDisplay(0.99f, 0.0f, 50.0f, 0.0f, live), 0.0f);
}

TEST(Units, ActualExtractNeverDividesByAZeroTotalOrGoesNegative)
{
    LiveSettings live;
    live.actualExtractUnit = 4;
    // A zero total weight under the percent unit gives 0 instead of a division by zero.
    EXPECT_EQ(PotentialToYieldDisplay(1.0111f, 2.5f, 50.0f, 0.0f, live), 0.0f);
    // An entry of exactly 1.0 with no recipe points gives 0.
    EXPECT_EQ(PotentialToYieldDisplay(1.0f, 0.0f, 0.0f, 0.0f, live), 0.0f);
    live.actualExtractUnit = 1;
    // Negative points under the points unit become 0.
    EXPECT_EQ(PotentialToYieldDisplay(0.99f, 0.0f, 50.0f, 10.0f, live), 0.0f);
    live.actualExtractUnit = 2;
    // A negative weight under the weight unit becomes 0.
    EXPECT_EQ(PotentialToYieldDisplay(1.0f, -1.0f, 50.0f, 10.0f, live), 0.0f);
}

TEST(Units, ExtractPerGallonOfWort)
{
    // Water alone, 1.0, carries no extract per gallon, so the result is exactly 0.
    EXPECT_NEAR(SgToExtractLbPerGal(1.050f), 1.08348f, 1e-5f);
    EXPECT_EQ(SgToExtractLbPerGal(1.0f), 0.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
