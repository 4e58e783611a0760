/*
 * Tests the logic behind the malt entry form. It covers which labels and sections each malt type
 * shows, and how the potential and colour fields are set up for each display unit. It also covers
 * how fine and coarse yields, moisture and potential stay consistent when one of them is edited.
 * UpdateMaltYields is tested by editing one field of a consistent MaltYields set and checking the
 * recomputed rest, while OpeningMaltYields builds the starting set from a stored MaltRecord.
 */
#include "databases/malt_entry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "databases/database_tables.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// The extract layout turns the must-mash choice into an LME/DME choice and hides the yields; sugar
// hides the choice altogether and keeps the yields hidden too.
TEST(MaltEntry, TheLayoutFollowsTheType)
{
    const MaltTypeLayout grain = MaltTypeLayoutOf(kMaltTypeGrain);
    EXPECT_TRUE(grain.showMustMash);
    EXPECT_EQ(grain.mustMashLabel, "Must Mash?");
    EXPECT_EQ(grain.yesText, "Yes");
    EXPECT_EQ(grain.noText, "No");
    EXPECT_EQ(grain.labels[0], "Diast Power");
    EXPECT_EQ(grain.labels[1], "% Protein");
    EXPECT_EQ(grain.labels[2], "% TSN");
    EXPECT_TRUE(grain.yieldsShown);

    const MaltTypeLayout extract = MaltTypeLayoutOf(kMaltTypeExtract);
    EXPECT_TRUE(extract.showMustMash);
    EXPECT_EQ(extract.mustMashLabel, "Extract Type:");
    EXPECT_EQ(extract.yesText, "LME");
    EXPECT_EQ(extract.noText, "DME");
    EXPECT_EQ(extract.labels[0], "pH");
    EXPECT_EQ(extract.labels[1], "% Nitrogen");
    EXPECT_EQ(extract.labels[2], "% Hop Rate");
    EXPECT_FALSE(extract.yieldsShown);

    const MaltTypeLayout sugar = MaltTypeLayoutOf(kMaltTypeSugar);
    EXPECT_FALSE(sugar.showMustMash);
    EXPECT_EQ(sugar.labels[2], "% Rdx Sugar");
    EXPECT_FALSE(sugar.yieldsShown);

    // Other, and a type no button stands for, lay out as Grain.
    for (const uint8_t type : {kMaltTypeOther, uint8_t{0}, uint8_t{9}}) {
        // Types 0 and 9 match none of the named type constants and still get the full Grain
        // layout, yields included.
        const MaltTypeLayout other = MaltTypeLayoutOf(type);
        EXPECT_TRUE(other.showMustMash) << int{type};
        EXPECT_EQ(other.mustMashLabel, "Must Mash?") << int{type};
        EXPECT_EQ(other.labels[0], "Diast Power") << int{type};
        EXPECT_TRUE(other.yieldsShown) << int{type};
    }
}

TEST(MaltEntry, PotentialAndColourEntryFollowTheUnits)
{
    struct Case {
        uint8_t unit;
        const char* label;
        bool sg;
        float max;
        float step;
    };
    // Units 0 and 4 both enter as SG with a 0.001 step; every other unit enters as a Plato-kind
    // field whose range and step come from this table, e.g. unit 2 up to 1000 in steps of 1.
    const Case cases[] = {
        {0, "as SG pppg", true, 100.0f, 0.001f},   {1, "as Points pppg", false, 100.0f, 1.0f},
        {2, "as IOB-HWE (L/kg)", false, 1000.0f, 1.0f}, {3, "as Plato pppg", false, 13.0f, 0.1f},
        {4, "as SG pppg", true, 100.0f, 0.001f},
    };
    for (const Case& c : cases) {
        const FormField field = PotentialEntryField(1, c.unit);
        EXPECT_EQ(PotentialEntryLabel(c.unit), c.label) << int{c.unit};
        // Gravity is chosen only for the SG units; points, HWE and Plato all use the Plato kind,
        // whatever their own scale.
        EXPECT_EQ(field.kind, c.sg ? FieldKind::Gravity : FieldKind::Plato) << int{c.unit};
        EXPECT_EQ(field.typedMin, 0.0f) << int{c.unit};
        EXPECT_EQ(field.typedMax, c.max) << int{c.unit};
        EXPECT_EQ(field.spinMax, c.max) << int{c.unit};
        EXPECT_EQ(field.step, c.step) << int{c.unit};
        EXPECT_EQ(field.width, 6) << int{c.unit};
    }
    EXPECT_EQ(ColourEntryLabel(0), "SRM Color (Lovibond)");
    EXPECT_EQ(ColourEntryLabel(1), "EBC Color (New Method)");
    EXPECT_EQ(ColourEntryLabel(2), "EBC Color (Traditional)");
    EXPECT_EQ(ColourEntryField(1, 2).typedMax, 2500.0f);
    EXPECT_EQ(ColourEntryField(1, 2).format, std::string("%0.2f"));

    // A unit the program cannot convert back from takes no value at all.
    const LiveSettings live;
    // Potential unit 5 and colour unit 3 lie past the labelled units; their fields refuse every
    // typed value, zero included.
    for (const FormField& f : {PotentialEntryField(1, 5), ColourEntryField(1, 3)}) {
        EXPECT_EQ(PotentialEntryLabel(5), "");
        for (const char* typed : {"0", "1.04", "20"})
            EXPECT_FALSE(CompleteTypedValue(f, typed, live)) << typed;
    }
}

TEST(MaltEntry, YieldsFollowEachOtherAndThePotential)
{
    // 4 % moisture, fine 80 % dry, 1.5 points of coarse/fine difference.
    const float moisture = 4.0f;
    // One consistent set at 4 % moisture: each as-is yield is its dry yield times 0.96 (80 × 0.96
    // = 76.8), and coarse dry is fine dry minus the difference (80 − 1.5 = 78.5, 78.5 × 0.96 =
    // 75.36).
    const auto start = [] {
        MaltYields y;
        y.fineDry = 80.0f;
        y.fineAsIs = 76.8f;
        y.coarseDry = 78.5f;
        y.coarseAsIs = 75.36f;
        y.difference = 1.5;
        return y;
    };
    struct Case {
        const char* what;
        MaltYieldInput input;
        // Edits only the field named by input, leaving the others stale for UpdateMaltYields to
        // recompute.
        void (*set)(MaltYields&);
        // Expected true when the edit moves fine dry yield, which the potential follows; a new
        // difference moves only the coarse yields and reports false.
        bool potentialFollows;
        float fineDry, fineAsIs, coarseDry, coarseAsIs;
    };
    // Every yield edit leads to the same set: fine dry 70, 70 × 0.96 = 67.2, 70 − 1.5 = 68.5, 68.5
    // × 0.96 = 65.76; a difference of 2 gives 80 − 2 = 78 and 78 × 0.96 = 74.88.
    const Case cases[] = {
        {"fine dry", MaltYieldInput::FineDry, [](MaltYields& y) { y.fineDry = 70.0f; }, true, 70.0f, 67.2f, 68.5f,
         65.76f},
        {"fine as is", MaltYieldInput::FineAsIs, [](MaltYields& y) { y.fineAsIs = 67.2f; }, true, 70.0f, 67.2f,
         68.5f, 65.76f},
        {"coarse dry", MaltYieldInput::CoarseDry, [](MaltYields& y) { y.coarseDry = 68.5f; }, true, 70.0f, 67.2f,
         68.5f, 65.76f},
        {"coarse as is", MaltYieldInput::CoarseAsIs, [](MaltYields& y) { y.coarseAsIs = 65.76f; }, true, 70.0f,
         67.2f, 68.5f, 65.76f},
        {"difference", MaltYieldInput::Difference, [](MaltYields& y) { y.difference = 2.0; }, false, 80.0f, 76.8f,
         78.0f, 74.88f},
    };
    for (const Case& c : cases) {
        MaltYields y = start();
        c.set(y);
        // These inputs are passed a potential of 0, and their expected yields are derived without
        // it.
        EXPECT_EQ(UpdateMaltYields(y, c.input, 0.0f, moisture), c.potentialFollows) << c.what;
        EXPECT_NEAR(y.fineDry, c.fineDry, 1e-4) << c.what;
        EXPECT_NEAR(y.fineAsIs, c.fineAsIs, 1e-4) << c.what;
        EXPECT_NEAR(y.coarseDry, c.coarseDry, 1e-4) << c.what;
        EXPECT_NEAR(y.coarseAsIs, c.coarseAsIs, 1e-4) << c.what;
    }

    MaltYields wetter = start();
    // Moisture 10 recomputes only the as-is yields from the unchanged dry ones: 80 × 0.9 = 72 and
    // 78.5 × 0.9 = 70.65.
    EXPECT_FALSE(UpdateMaltYields(wetter, MaltYieldInput::Moisture, 0.0f, 10.0f));
    EXPECT_NEAR(wetter.fineAsIs, 72.0f, 1e-4);
    EXPECT_NEAR(wetter.coarseAsIs, 70.65f, 1e-4);
    EXPECT_EQ(wetter.fineDry, 80.0f);

    MaltYields fromPotential = start();
    // The potential sets fine dry, and the rest follow with the kept difference of 1.5: 80.069 −
    // 1.5 = 78.569 and 80.069 × 0.96 = 76.866.
    EXPECT_FALSE(UpdateMaltYields(fromPotential, MaltYieldInput::Potential, 1.037f, moisture));
    EXPECT_NEAR(fromPotential.fineDry, 80.069f, 1e-3);  // 37 / 46.21
    EXPECT_NEAR(fromPotential.coarseDry, 78.569f, 1e-3);
    EXPECT_NEAR(fromPotential.fineAsIs, 76.866f, 1e-3);

    MaltYields seventy = start();
    seventy.fineDry = 70.0f;
    // The potential is taken from fine dry yield alone; the other fields of the set do not enter.
    EXPECT_FLOAT_EQ(PotentialOfYields(seventy), YieldPercentToPotential(70.0f));
}

TEST(MaltEntry, OpeningTakesTheDifferenceOfTheStoredYields)
{
    MaltRecord malt;
    malt.potential = 1.037f;
    malt.moisture = 4.0f;
    malt.fineGrindYield = 90.0f;  // stale yields: only their difference counts
    malt.coarseGrindYield = 87.0f;
    // Fine dry comes from the potential, not the stored 90; the stored pair only gives 90 − 87 = 3
    // as the difference.
    const MaltYields y = OpeningMaltYields(malt);
    EXPECT_EQ(y.difference, 3.0);
    EXPECT_EQ(y.fineDry, ExtractYieldPercent(1.037f));
    EXPECT_NEAR(y.coarseDry, y.fineDry - 3.0f, 1e-5);
    // Coarse as-is applies the record's 4 % moisture, a factor of 0.96.
    EXPECT_NEAR(y.coarseAsIs, y.coarseDry * 0.96f, 1e-4);

    // Damaged yields give no difference rather than one no field can show.
    for (const float coarse : {-3e38f, std::numeric_limits<float>::quiet_NaN()}) {
        // The gap between 3e38 and −3e38 lies beyond any float, and NaN yields no number; either
        // way the difference falls back to 0 and coarse dry equals fine dry.
        malt.fineGrindYield = 3e38f;
        malt.coarseGrindYield = coarse;
        const MaltYields damaged = OpeningMaltYields(malt);
        EXPECT_EQ(damaged.difference, 0.0) << coarse;
        EXPECT_EQ(damaged.coarseDry, damaged.fineDry) << coarse;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
