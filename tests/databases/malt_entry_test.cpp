#include "databases/malt_entry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "databases/database_tables.h"
#include "model/extract_yield.h"
#include "model/numeric.h"
#include "model/settings.h"
#include "model/units.h"
#include "support/byte_layout.h"

namespace kettrel {
namespace {

using testing::EncodeToBytes;
using testing::TextField;

EntryFieldText Untouched(std::string shown)
{
    return {shown, shown};
}

EntryFieldText Typed(std::string shown, std::string text)
{
    return {std::move(text), std::move(shown)};
}

std::vector<uint8_t> Bytes(const MaltRecord& malt)
{
    return EncodeToBytes(malt, EncodeMaltRecord);
}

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
    const Case cases[] = {
        {0, "as SG pppg", true, 100.0f, 0.001f},   {1, "as Points pppg", false, 100.0f, 1.0f},
        {2, "as IOB-HWE (L/kg)", false, 1000.0f, 1.0f}, {3, "as Plato pppg", false, 13.0f, 0.1f},
        {4, "as SG pppg", true, 100.0f, 0.001f},
    };
    for (const Case& c : cases) {
        const PotentialEntryRules rules = PotentialEntryRulesOf(c.unit);
        EXPECT_EQ(rules.label, c.label) << int{c.unit};
        EXPECT_EQ(rules.sgField, c.sg) << int{c.unit};
        EXPECT_EQ(rules.bounds.min, 0.0f) << int{c.unit};
        EXPECT_EQ(rules.bounds.max, c.max) << int{c.unit};
        EXPECT_EQ(rules.bounds.step, c.step) << int{c.unit};
    }
    EXPECT_EQ(ColourEntryRulesOf(0).label, "SRM Color (Lovibond)");
    EXPECT_EQ(ColourEntryRulesOf(1).label, "EBC Color (New Method)");
    EXPECT_EQ(ColourEntryRulesOf(2).label, "EBC Color (Traditional)");
    EXPECT_EQ(ColourEntryRulesOf(2).bounds.max, 2500.0f);

    // A unit the program cannot convert back from takes no value at all.
    for (const FieldBounds b : {PotentialEntryRulesOf(5).bounds, ColourEntryRulesOf(3).bounds}) {
        for (const float v : {0.0f, 1.04f, 20.0f})
            EXPECT_FALSE(b.min <= v && v <= b.max) << v;
    }
}

TEST(MaltEntry, YieldsFollowEachOtherAndThePotential)
{
    // 4 % moisture, fine 80 % dry, 1.5 points of coarse/fine difference.
    const float moisture = 4.0f;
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
        void (*set)(MaltYields&);
        bool potentialFollows;
        float fineDry, fineAsIs, coarseDry, coarseAsIs;
    };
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
        EXPECT_EQ(UpdateMaltYields(y, c.input, 0.0f, moisture), c.potentialFollows) << c.what;
        EXPECT_NEAR(y.fineDry, c.fineDry, 1e-4) << c.what;
        EXPECT_NEAR(y.fineAsIs, c.fineAsIs, 1e-4) << c.what;
        EXPECT_NEAR(y.coarseDry, c.coarseDry, 1e-4) << c.what;
        EXPECT_NEAR(y.coarseAsIs, c.coarseAsIs, 1e-4) << c.what;
    }

    MaltYields wetter = start();
    EXPECT_FALSE(UpdateMaltYields(wetter, MaltYieldInput::Moisture, 0.0f, 10.0f));
    EXPECT_NEAR(wetter.fineAsIs, 72.0f, 1e-4);
    EXPECT_NEAR(wetter.coarseAsIs, 70.65f, 1e-4);
    EXPECT_EQ(wetter.fineDry, 80.0f);

    MaltYields fromPotential = start();
    EXPECT_FALSE(UpdateMaltYields(fromPotential, MaltYieldInput::Potential, 1.037f, moisture));
    EXPECT_NEAR(fromPotential.fineDry, 80.069f, 1e-3);  // 37 / 46.21
    EXPECT_NEAR(fromPotential.coarseDry, 78.569f, 1e-3);
    EXPECT_NEAR(fromPotential.fineAsIs, 76.866f, 1e-3);

    MaltYields seventy = start();
    seventy.fineDry = 70.0f;
    EXPECT_FLOAT_EQ(PotentialOfYields(seventy), YieldPercentToPotential(70.0f));
}

TEST(MaltEntry, OpeningTakesTheDifferenceOfTheStoredYields)
{
    MaltRecord malt;
    malt.potential = 1.037f;
    malt.moisture = 4.0f;
    malt.fineGrindYield = 90.0f;  // stale yields: only their difference counts
    malt.coarseGrindYield = 87.0f;
    const MaltYields y = OpeningMaltYields(malt);
    EXPECT_EQ(y.difference, 3.0);
    EXPECT_EQ(y.fineDry, ExtractYieldPercent(1.037f));
    EXPECT_NEAR(y.coarseDry, y.fineDry - 3.0f, 1e-5);
    EXPECT_NEAR(y.coarseAsIs, y.coarseDry * 0.96f, 1e-4);

    // Damaged yields give no difference rather than one no field can show.
    for (const float coarse : {-3e38f, std::numeric_limits<float>::quiet_NaN()}) {
        malt.fineGrindYield = 3e38f;
        malt.coarseGrindYield = coarse;
        const MaltYields damaged = OpeningMaltYields(malt);
        EXPECT_EQ(damaged.difference, 0.0) << coarse;
        EXPECT_EQ(damaged.coarseDry, damaged.fineDry) << coarse;
    }
}

// OK after opening and touching nothing: every byte stays, also for figures
// the fields show rounded and yields whose difference is no round number.
TEST(MaltEntry, OkOnAnUntouchedRecordKeepsEveryByte)
{
    const float potentials[] = {1.0365f, 1.0f, 1.046f, 1.02517f, 1.3f};
    const float differences[] = {1.5f, 0.0f, 3.7f, 9.99f, 0.123457f};
    for (const uint8_t colourUnit : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        for (const float potential : potentials) {
            for (const float difference : differences) {
                MaltRecord malt;
                malt.name = TextField<55>("Maris Otter", 'x');
                malt.type = kMaltTypeGrain;
                malt.potential = potential;
                malt.color = 3.456f;
                malt.moisture = 3.3f;
                malt.maxInBatch = 33.333f;
                malt.diastaticPower = 120.125f;
                malt.fineGrindYield = 80.0f;
                malt.coarseGrindYield = 80.0f - difference;
                RecomputeMaltYields(malt);  // as the table loader leaves it
                const std::vector<uint8_t> before = Bytes(malt);

                LiveSettings live;
                live.colourUnit = colourUnit;
                MaltEntryTexts fields;
                fields.name = Untouched("Maris Otter");
                fields.colour = Untouched(Format("%0.2f", static_cast<double>(ColorToDisplay(3.456f, live))));
                fields.potential = Untouched(Format("%6.3f", static_cast<double>(potential)));
                fields.maxInBatch = Untouched("33.33");
                fields.diastaticPower = Untouched("120.13");
                StoreMaltEntry(fields, OpeningMaltYields(malt), live, malt);
                EXPECT_EQ(Bytes(malt), before) << potential << " " << difference << " unit " << int{colourUnit};
            }
        }
    }
}

TEST(MaltEntry, OkStoresTheColourOnlyWhenItsValueMoved)
{
    LiveSettings ebc;
    ebc.colourUnit = 1;
    struct Case {
        const char* what;
        uint8_t unit;
        EntryFieldText colour;
        float expected;
    };
    const Case cases[] = {
        {"untouched", 0, Untouched("3.46"), 3.456f},
        {"the shown value typed again", 0, Typed("3.46", "3.460"), 3.456f},
        {"a new SRM value", 0, Typed("3.46", "4"), 4.0f},
        {"a new EBC value", 1, Typed("6.81", "19.7"), DisplayToColor(19.7f, ebc)},
        {"beyond 2500", 0, Typed("3.46", "2600"), 3.456f},
        {"a letter", 0, Typed("3.46", "dark"), 3.456f},
    };
    for (const Case& c : cases) {
        LiveSettings live;
        live.colourUnit = c.unit;
        MaltRecord malt;
        malt.color = 3.456f;
        MaltEntryTexts fields;
        fields.colour = c.colour;
        StoreMaltEntry(fields, MaltYields{}, live, malt);
        EXPECT_EQ(malt.color, c.expected) << c.what;
    }
}

TEST(MaltEntry, OkTakesATypedPotentialInItsUnitAndTheYieldsFollowIt)
{
    struct Case {
        const char* what;
        uint8_t unit;
        EntryFieldText potential;
        float expected;
    };
    LiveSettings points;
    points.potentialUnit = 1;
    const Case cases[] = {
        {"SG", 0, Typed(" 1.037", "1.040"), 1.04f},
        {"points", 1, Typed("  37.0", "40"), GravityDisplayToPotential(40.0f, points)},
        {"points beyond 100", 1, Typed("  37.0", "140"), 1.037f},
        {"Plato beyond 13", 3, Typed("   9.2", "14"), 1.037f},
        {"untouched", 0, Untouched(" 1.037"), 1.037f},
    };
    for (const Case& c : cases) {
        LiveSettings live;
        live.potentialUnit = c.unit;
        MaltRecord malt;
        malt.potential = 1.037f;
        MaltYields yields;
        yields.difference = 1.5;
        MaltEntryTexts fields;
        fields.potential = c.potential;
        StoreMaltEntry(fields, yields, live, malt);
        EXPECT_FLOAT_EQ(malt.potential, c.expected) << c.what;
        EXPECT_EQ(malt.fineGrindYield, ExtractYieldPercent(malt.potential)) << c.what;
        EXPECT_FLOAT_EQ(malt.coarseGrindYield, malt.fineGrindYield - 1.5f) << c.what;
    }
}

TEST(MaltEntry, OkStoresTheFourPercentFieldsWithinTheirBounds)
{
    MaltRecord malt;
    malt.maxInBatch = 100.0f;
    malt.diastaticPower = 140.0f;
    malt.protein = 11.0f;
    malt.tsn = 4.0f;
    MaltEntryTexts fields;
    fields.maxInBatch = Typed("100.00", "25");
    fields.diastaticPower = Typed("140.00", "450.5");  // diastatic power runs to 500
    fields.protein = Typed("11.00", "101");           // beyond 100: kept
    fields.tsn = Typed("4.00", "4.5");
    StoreMaltEntry(fields, MaltYields{}, LiveSettings{}, malt);
    EXPECT_EQ(malt.maxInBatch, 25.0f);
    EXPECT_EQ(malt.diastaticPower, 450.5f);
    EXPECT_EQ(malt.protein, 11.0f);
    EXPECT_EQ(malt.tsn, 4.5f);
}

TEST(MaltEntry, OkKeepsUntouchedTextsWholeAndCutsEditedOnesToTheirField)
{
    MaltRecord malt;
    const std::string full54(54, 'n');
    malt.name = TextField<55>(full54, 'q');
    malt.supplier = TextField<55>("Crisp", 'q');
    const std::vector<uint8_t> tail(malt.supplier.begin() + 10, malt.supplier.end());

    MaltEntryTexts fields;
    fields.name = Untouched(full54);
    fields.supplier = Typed("Crisp", "Simpsons");
    fields.useFor = Typed("", std::string(200, 'u'));
    StoreMaltEntry(fields, MaltYields{}, LiveSettings{}, malt);
    EXPECT_EQ(TextOf(malt.name), full54);
    EXPECT_EQ(TextOf(malt.supplier), "Simpsons");
    EXPECT_EQ(std::vector<uint8_t>(malt.supplier.begin() + 10, malt.supplier.end()), tail);
    EXPECT_EQ(TextOf(malt.useFor), std::string(154, 'u'));
}

}  // namespace
}  // namespace kettrel
