/*
 * Checks the tab-separated text lines and column headings that the grain, hop and extra lists
 * show, against a 5-gallon, 75 %, 60-minute recipe built by IngredientLinesFixture. Golden tests
 * render whole blocks over many views and units, changing the settings step by step, and compare
 * them with fixture files. Single-line tests pick one column by counting tabs and probe the edges:
 * cut names, out-of-range precisions and codes, indices outside the list, and counts beyond the 25
 * slots. Fill tests check that FillGrainList recomputes ogPoints and the total weight,
 * RefillGrainList only re-totals, and the gravity lock refits the mashed weights.
 */
#include "recipe/ingredient_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "recipe/ingredient_sort.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;

// ---- Helpers -----------------------------------------------------------------

std::string Fixture(const std::string& name)
{
    // Fixtures live under KETTREL_FIXTURES/recipe; a missing file yields placeholder text, so the
    // comparison fails with the file's name instead of stopping the run.
    const auto bytes = ReadWholeFile(std::string(KETTREL_FIXTURES) + "/recipe/" + name);
    if (!bytes)
        return "<missing fixture " + name + ">";
    // The bytes are copied unchanged, so line endings in the golden file must match the produced
    // text exactly.
    return std::string(bytes->begin(), bytes->end());
}

// Lines with their tabs shown as " | " so that the golden files read as columns.
std::string Shown(const std::string& line)
{
    // Each tab becomes " | ": "Cascade\tN/A" reads as "Cascade | N/A".
    std::string out;
    for (const char c : line) {
        if (c == '\t')
            out += " | ";
        else
            out += c;
    }
    return out;
}

void ExpectGolden(const std::string& actual, const std::string& name)
{
    const std::string expected = Fixture(name);
    EXPECT_EQ(actual, expected) << "golden file " << name;
    // On a mismatch the actual text is also written, in binary mode so its newlines stay as
    // produced, into the test temp directory under the golden file's name, ready to diff or to
    // copy over the fixture.
    if (actual != expected) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << actual;
        ADD_FAILURE() << "actual lines written to " << path;
    }
}

// American units, gravities by points with the fixed sucrose value.
LiveSettings AmericanSettings()
{
    // Grain units 1 and hop units 1 are pounds and ounces here; the tests below switch to 0 for
    // kilograms and grams.
    LiveSettings live;
    live.hardSucroseValue = SucrosePointsPerLbGal;
    live.concentrationFactor = 1.0f;
    live.grainUnits = 1;
    live.hopUnits = 1;
    return live;
}

// A 5-gallon recipe at 75 % efficiency, 60 minutes of boil.
struct IngredientLinesFixture : ::testing::Test {
    CurrentRecipe recipe;
    GrainBillValues values;
    LiveSettings live = AmericanSettings();

    IngredientLinesFixture()
    {
        recipe.batchSize = 5.0f;
        recipe.wortSize = 5.0f;
        recipe.efficiency = 0.75f;
        recipe.boilMinutes = 60;
    }

    // Each helper inserts at the current count, so successive calls append in call order.
    void Grain(const RecipeGrainEntry& e) { InsertGrainEntry(recipe, recipe.grainCount, e); }
    void Hop(const RecipeHopEntry& e) { InsertHopEntry(recipe, recipe.hopCount, e); }
    void Extra(const RecipeExtraEntry& e) { InsertExtraEntry(recipe, recipe.extraCount, e); }

    // The column of a line, counted from 0.
    static std::string Column(const std::string& line, int column)
    {
        // Skips column tabs from the left; too few tabs give "<no column>" so the failure shows.
        // For "a\tb\tc" and column 1, start ends at 2 and the next tab is at 3, giving "b"; for
        // the last column find returns npos and substr takes the rest of the line.
        std::size_t start = 0;
        for (int i = 0; i < column; ++i) {
            start = line.find('\t', start);
            if (start == std::string::npos)
                return "<no column>";
            ++start;
        }
        return line.substr(start, line.find('\t', start) - start);
    }
};

// ---- Golden lines --------------------------------------------------------------

RecipeGrainEntry Malted(RecipeGrainEntry e, float moisture, float fineYield, float coarseYield)
{
    // Moisture and the two grind yields feed the percent-yield potential views.
    e.malt.moisture = moisture;
    e.malt.fineGrindYield = fineYield;
    e.malt.coarseGrindYield = coarseYield;
    return e;
}

struct GoldenLinesFixture : IngredientLinesFixture {
    GoldenLinesFixture()
    {
        // The bill covers a mashed grain, one whose name and origin are too long, an extract and a
        // sugar, so each malt type appears in every view.
        Grain(Malted(MakeGrain("Pale Malt (2 Row) US", "US", 8.0f, 1.036f, 2.0f), 4.0f, 78.0f, 76.5f));
        // 32 and 14 characters: both cut in the list.
        Grain(Malted(MakeGrain("Crystal Malt 40L Extra Long Name", "United Kingdom", 1.0f, 1.034f, 40.0f), 5.0f,
                     73.6f, 72.0f));
        RecipeGrainEntry dme = MakeGrain("Dry Malt Extract - Light", "US", 1.5f, 1.044f, 8.0f);
        dme.malt.type = kMaltTypeExtract;
        Grain(dme);
        RecipeGrainEntry sugar = MakeGrain("Corn Sugar", "US", 0.5f, 1.046f, 0.0f);
        sugar.malt.type = kMaltTypeSugar;
        Grain(sugar);

        // Against the 60-minute boil, 61 shows as FW, 62 as MH, -5 as Dry and 0 as 0; the forms
        // cover pellet, plug and whole, and the last two hops carry zero IBU.
        Hop(MakeHop("Cascade", 1.0f, 60, 6.5f, kHopFormPellet, 20.34f));
        Hop(MakeHop("Hallertau Hersbrucker", 0.5f, 61, 4.0f, kHopFormPlug, 5.25f));
        Hop(MakeHop("Saaz", 1.0f, 62, 3.5f, kHopFormWhole, 1.1f));
        Hop(MakeHop("Fuggle", 0.75f, 15, 4.5f, kHopFormWhole, 4.67f));
        Hop(MakeHop("Amarillo", 2.0f, -5, 9.2f, kHopFormPellet, 0.0f));
        Hop(MakeHop("Northern Brewer", 0.25f, 0, 8.0f, kHopFormPellet, 0.0f));

        // The extras cover six types, minutes and days, and seven measures, each entry a different
        // measure.
        Extra(MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.0f));
        Extra(MakeExtra("Coriander Seed", kExtraTypeSpice, 5, kExtraTimeMinutes, kExtraMeasureGrams, 14.17f));
        Extra(MakeExtra("Sour Cherries", kExtraTypeFruit, 14, kExtraTimeDays, kExtraMeasurePounds, 3.0f));
        Extra(MakeExtra("Cold Brew Coffee", kExtraTypeCoffee, 0, kExtraTimeMinutes, kExtraMeasureCup, 2.0f));
        Extra(MakeExtra("Oak Chips", kExtraTypeOther, 120, kExtraTimeDays, kExtraMeasureOunces, 1.5f));
        Extra(MakeExtra("Chamomile", kExtraTypeHerb, 10, kExtraTimeMinutes, kExtraMeasureTablespoon, 0.5f));
        Extra(MakeExtra("Vanilla Bean", kExtraTypeSpice, 7, kExtraTimeDays, kExtraMeasureUnits, 2.0f));
    }

    // One block of the grain golden file: its settings, the heading, the
    // lines and the two gravity fields.
    std::string GrainBlock(const std::string& title, uint8_t view)
    {
        // FillGrainList recomputes the gravity and the per-grain values before the lines are read,
        // so each block shows the recipe under that block's settings.
        const GrainListFill fill = FillGrainList(recipe, values, view, live);
        std::string out = "[" + title + "]\n";
        out += "heading: " + GrainValueHeading(view, live) + "\n";
        for (const std::string& line : fill.lines)
            out += Shown(line) + "\n";
        // The gravity fields close each block, since their precision also follows the settings.
        out += "OG: " + fill.sgText + " SG, " + fill.platoText + " Plato\n\n";
        return out;
    }

    std::string HopBlock(const std::string& title, uint8_t view)
    {
        std::string out = "[" + title + "]\n";
        out += "heading: " + HopBitternessHeading(view, live) + "\n";
        // HopLines takes no values object; the hop lines depend only on the recipe, view and
        // settings.
        for (const std::string& line : HopLines(recipe, view, live))
            out += Shown(line) + "\n";
        return out + "\n";
    }
};

TEST_F(GoldenLinesFixture, GrainLinesInEveryViewAndUnit)
{
    std::string out;
    // Each block changes only some settings, so later blocks inherit earlier ones: the kilogram
    // and EBC choices made for the points block still hold for the HWE and yield blocks.
    out += GrainBlock("potential SG, 3 decimals, pounds", kGrainListPotentialView);
    live.sgPrecision = 2;
    out += GrainBlock("potential SG, 5 decimals", kGrainListPotentialView);
    live.potentialUnit = 1;
    live.platoPrecision = 0;
    live.grainUnits = 0;
    live.colourUnit = 1;
    out += GrainBlock("potential points, 1 decimal, kilograms, EBC", kGrainListPotentialView);
    live.potentialUnit = 2;
    live.platoPrecision = 2;
    out += GrainBlock("potential HWE, 3 decimals", kGrainListPotentialView);
    live.potentialUnit = 4;
    live.platoPrecision = 1;
    out += GrainBlock("potential percent yield, fine dry basis", kGrainListPotentialView);
    // Yield type 3 selects coarse as-is, the fourth yield heading; potential unit 4 stays set from
    // the block before.
    live.yieldType = 3;
    out += GrainBlock("potential percent yield, coarse as is", kGrainListPotentialView);
    // Restoring the American settings keeps the extract-view blocks independent of the
    // potential-view changes; the loop covers extract units 0 to 4.
    live = AmericanSettings();
    for (uint8_t unit = 0; unit < 5; ++unit) {
        live.actualExtractUnit = unit;
        out += GrainBlock("extract unit " + std::to_string(unit), kGrainListExtractView);
    }
    ExpectGolden(out, "grain_lines.txt");
}

TEST_F(GoldenLinesFixture, HopLinesInEveryBitternessView)
{
    std::string out;
    out += HopBlock("IBU, ounces", kHopBitternessIbuView);
    // Both flags are set so the HBU view shows HBU; clearing hbuNotMbu next gives MBU.
    live.showHbu = 1;
    live.hbuNotMbu = 1;
    out += HopBlock("HBU, ounces", kHopBitternessHbuView);
    live.hbuNotMbu = 0;
    live.hopUnits = 0;
    out += HopBlock("MBU, grams", kHopBitternessHbuView);
    live.professionalMode = 1;
    // Hop units stay at 0 from the MBU block, so the professional-mode block shows kilograms.
    out += HopBlock("IBU, kilograms", kHopBitternessIbuView);
    ExpectGolden(out, "hop_lines.txt");
}

TEST_F(GoldenLinesFixture, ExtraLines)
{
    std::string out;
    // Extra lines take no settings, so one block covers them.
    for (const std::string& line : ExtraLines(recipe))
        out += Shown(line) + "\n";
    ExpectGolden(out, "extra_lines.txt");
}

// ---- Single lines: the cases at the edges ---------------------------------------

TEST_F(IngredientLinesFixture, GrainColumnsFollowTheSettings)
{
    // The name has 29 characters and the origin 13, so the list cuts them to 27 and 12; the second
    // grain weighs nothing.
    Grain(MakeGrain("A Malt Name Of Thirty Chars!!", "Thirteen Char", 10.0f, 1.037f, 3.0f));
    Grain(MakeGrain("Wheat", "DE", 0.0f, 1.037f, 3.0f));
    // The percent column is a weight's share of recipe.totalGrainWeight, so the total is set
    // first: 10 of 10 lb gives 100.0.
    TotalGrainWeight(recipe);
    struct Case {
        const char* what;
        std::function<void(LiveSettings&)> set;
        int column;
        const char* shown;
    };
    // Colour 3 SRM shows as 6 in EBC; 10 lb shows as 4.54 kg; the percent stays 100.0 in
    // kilograms, as the share is taken from the stored pounds.
    const Case cases[] = {
        {"name cut to 27", [](LiveSettings&) {}, 0, "A Malt Name Of Thirty Chars"},
        {"origin cut to 12", [](LiveSettings&) {}, 1, "Thirteen Cha"},
        {"SG at 5 decimals", [](LiveSettings& l) { l.sgPrecision = 2; }, 2, "1.03700"},
        {"SG precision out of range shows 3", [](LiveSettings& l) { l.sgPrecision = 7; }, 2, "  1.037"},
        {"points follow the Plato precision", [](LiveSettings& l) { l.potentialUnit = 1; l.sgPrecision = 2; },
         2, "   37.0"},
        {"unknown potential unit shows 0", [](LiveSettings& l) { l.potentialUnit = 9; }, 2, "    0.0"},
        {"colour in SRM", [](LiveSettings&) {}, 3, "     3"},
        {"colour in EBC", [](LiveSettings& l) { l.colourUnit = 1; }, 3, "     6"},
        {"pounds", [](LiveSettings&) {}, 4, " 10.00"},
        {"kilograms", [](LiveSettings& l) { l.grainUnits = 0; }, 4, "  4.54"},
        {"percent from pounds", [](LiveSettings&) {}, 5, "100.0"},
        {"percent in kilograms still from pounds", [](LiveSettings& l) { l.grainUnits = 0; }, 5, "100.0"},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy, so no setting leaks into the next case.
        LiveSettings l = live;
        c.set(l);
        const std::string line = GrainLine(recipe, values, 0, kGrainListPotentialView, l);
        EXPECT_EQ(Column(line, c.column), c.shown) << c.what << ": " << Shown(line);
    }
    // The weightless second grain shows a 0.0 share of the 10-lb total.
    EXPECT_EQ(Column(GrainLine(recipe, values, 1, kGrainListPotentialView, live), 5), "  0.0");
}

TEST_F(IngredientLinesFixture, GrainBillThatWeighsNothingShowsNoShares)
{
    // With a zero total the shares show 0.0 rather than dividing by zero, and the gravity stays at
    // 1.000.
    Grain(MakeGrain("Pale", "US", 0.0f));
    Grain(MakeGrain("Munich", "DE", 0.0f));
    const GrainListFill fill = FillGrainList(recipe, values, kGrainListPotentialView, live);
    ASSERT_EQ(fill.lines.size(), 2u);
    for (const std::string& line : fill.lines)
        EXPECT_EQ(Column(line, 5), "  0.0") << Shown(line);
    EXPECT_EQ(fill.sgText, "1.000");
}

TEST_F(IngredientLinesFixture, LinesOutsideTheListAreEmpty)
{
    Grain(MakeGrain("Pale", "US", 1.0f));
    Hop(MakeHop("Cascade", 1.0f, 60));
    Extra(MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.0f));
    // Negative indices, the count itself, the 25-slot limit and far beyond all give an empty line
    // for each list.
    for (const int32_t index : {-1, 1, 25, 1000}) {
        EXPECT_EQ(GrainLine(recipe, values, index, kGrainListExtractView, live), "") << index;
        EXPECT_EQ(FormatHopLine(recipe, index, kHopBitternessIbuView, live), "") << index;
        EXPECT_EQ(FormatExtraLine(recipe, index), "") << index;
    }
    // A count beyond the 25 slots (a damaged file) lists the slots only.
    recipe.hopCount = 400;
    // A count of 400 lists only the 25 slots.
    EXPECT_EQ(HopLines(recipe, kHopBitternessIbuView, live).size(), 25u);
    // A negative count lists nothing.
    recipe.extraCount = -3;
    EXPECT_TRUE(ExtraLines(recipe).empty());
}

TEST_F(IngredientLinesFixture, HopTimeColumn)
{
    struct Case {
        int32_t boil;
        int16_t minutes;
        const char* shown;
    };
    // The FW and MH labels are tied to boil+1 and boil+2, so they follow the boil time; any
    // negative time is Dry.
    const Case cases[] = {
        {60, 60, " 60"}, {60, 61, "FW"}, {60, 62, "MH"}, {60, -1, "Dry"}, {60, -5, "Dry"}, {60, 0, "  0"},
        {90, 61, " 61"},  // the boil grew: the first wort hop is now a 61-minute addition
        {60, 63, " 63"},  // the boil shrank: beyond mash hop the minutes show
        {30, 120, "120"},
        {2147483647, 100, "100"},  // a boil time no window allows
    };
    for (const Case& c : cases) {
        recipe.boilMinutes = c.boil;
        // Resetting the count makes each case's hop the only entry, at index 0.
        recipe.hopCount = 0;
        Hop(MakeHop("Cascade", 1.0f, c.minutes));
        const std::string line = FormatHopLine(recipe, 0, kHopBitternessIbuView, live);
        EXPECT_EQ(Column(line, 5), c.shown) << c.boil << " / " << c.minutes;
    }
}

TEST_F(IngredientLinesFixture, HopBitternessColumn)
{
    Hop(MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormPellet, 17.25f));
    struct Case {
        const char* what;
        uint8_t view;
        uint8_t hbu;
        uint8_t hopUnits;
        const char* bitterness;
        const char* amount;
    };
    // From 1 oz at 5 % alpha and 17.25 IBU: IBU shows 17.2, HBU is 5 x 1 = 5.0, MBU is 5 x 28.35 g
    // = 141.75, shown as 141.8, and in grams the amount is 28.35.
    const Case cases[] = {
        {"IBU", kHopBitternessIbuView, 1, 1, "17.2", "   1.00"},
        {"HBU", kHopBitternessHbuView, 1, 1, " 5.0", "   1.00"},
        {"MBU", kHopBitternessHbuView, 0, 1, "141.8", "   1.00"},
        {"HBU with grams", kHopBitternessHbuView, 1, 0, " 5.0", "  28.35"},
        {"MBU with grams", kHopBitternessHbuView, 0, 0, "141.8", "  28.35"},
    };
    for (const Case& c : cases) {
        live.hbuNotMbu = c.hbu;
        live.hopUnits = c.hopUnits;
        const std::string line = FormatHopLine(recipe, 0, c.view, live);
        EXPECT_EQ(Column(line, 3), c.bitterness) << c.what;
        EXPECT_EQ(Column(line, 4), c.amount) << c.what;
    }
    // A form code no dialog makes keeps its column.
    SetHopForm(recipe.hops[0].hop, 7);
    EXPECT_EQ(Shown(FormatHopLine(recipe, 0, kHopBitternessIbuView, live)),
              "Cascade | N/A |    5.00 | 17.2 |   28.35 |  60");
}

TEST_F(IngredientLinesFixture, ExtraColumns)
{
    Extra(MakeExtra("Coriander", kExtraTypeSpice, 5, kExtraTimeDays, kExtraMeasureTeaspoon, 2.0f));
    // Columns are name, type, time with its unit, and amount with its measure.
    EXPECT_EQ(Shown(FormatExtraLine(recipe, 0)), "Coriander | Spice |   5 Day(s) | 2.00 Tsp");
    // Codes no dialog makes: the column stays, empty or without a unit.
    recipe.extras[0].extra.type = 6;
    recipe.extras[0].extra.timeUnit = 2;
    recipe.extras[0].extra.measure = 7;
    recipe.extras[0].amount = 12.5f;
    EXPECT_EQ(Shown(FormatExtraLine(recipe, 0)), "Coriander |  |   5 | 12.50");
}

// ---- Fills -------------------------------------------------------------------------

TEST_F(IngredientLinesFixture, EmptyGrainBillShowsGravityOne)
{
    // The stale 45 points show that filling an empty bill resets ogPoints to 0.
    recipe.ogPoints = 45.0f;
    const GrainListFill fill = FillGrainList(recipe, values, kGrainListPotentialView, live);
    EXPECT_TRUE(fill.lines.empty());
    EXPECT_EQ(recipe.ogPoints, 0.0f);
    EXPECT_EQ(fill.sgText, "1.000");
    EXPECT_EQ(fill.platoText, " 0.0");
    // SG precision 1 gives four decimals; Plato precision 2 gives three.
    live.sgPrecision = 1;
    live.platoPrecision = 2;
    const GrainListFill finer = FillGrainList(recipe, values, kGrainListPotentialView, live);
    EXPECT_EQ(finer.sgText, "1.0000");
    EXPECT_EQ(finer.platoText, "0.000");
}

TEST_F(IngredientLinesFixture, FillRecomputesTheGravityAndShowsItAsTheFieldsDo)
{
    Grain(MakeGrain("Pale", "US", 10.0f, 1.037f));
    const GrainListFill fill = FillGrainList(recipe, values, kGrainListPotentialView, live);
    // 10 lb x 37 points x 75 % in 5 gallons.
    EXPECT_EQ(Format("%.2f", recipe.ogPoints), "55.50");
    EXPECT_EQ(recipe.totalGrainWeight, 10.0f);
    EditField sg;
    // The fill's SG text must match what the SG edit field would show for the same gravity: 1.0555
    // shows as 1.056.
    SetFieldSg(sg, 1.0555f, 4, live);
    EXPECT_EQ(fill.sgText, sg.text);
    EXPECT_EQ(fill.sgText, "1.056");
    EXPECT_EQ(fill.platoText, "13.7");
    ASSERT_EQ(fill.lines.size(), 1u);
    EXPECT_EQ(Column(fill.lines[0], 5), "100.0");
}

TEST_F(IngredientLinesFixture, GravityLockKeepsTheGravityAndRaisesTheMashedWeights)
{
    Grain(MakeGrain("Pale", "US", 8.0f, 1.037f));
    Grain(MakeGrain("Munich", "DE", 2.0f, 1.035f));
    RecipeGrainEntry sugar = MakeGrain("Corn Sugar", "US", 1.0f, 1.046f, 0.0f);
    sugar.malt.type = kMaltTypeSugar;
    Grain(sugar);
    const GrainListFill before = FillGrainList(recipe, values, kGrainListPotentialView, live);

    // Locking at 0.75 while efficiency drops to 0.70 forces the mashed grains to grow to keep the
    // gravity; the lock then takes the new efficiency, as does values.previousEfficiency.
    float lockEfficiency = 0.75f;
    recipe.efficiency = 0.70f;
    const GrainListFill after = FillGrainListWithGravityLock(recipe, values, lockEfficiency,
                                                             kGrainListPotentialView, live);
    EXPECT_EQ(after.sgText, before.sgText);
    EXPECT_EQ(after.platoText, before.platoText);
    EXPECT_EQ(lockEfficiency, 0.70f);
    EXPECT_EQ(values.previousEfficiency, 0.70f);
    EXPECT_GT(recipe.grains[0].weight, 8.0f);
    EXPECT_GT(recipe.grains[1].weight, 2.0f);
    EXPECT_EQ(recipe.grains[2].weight, 1.0f);  // sugar is not mashed
    // The list shows the refitted weights and their shares of the new total.
    EXPECT_EQ(Column(after.lines[0], 4), Format("%6.2f", static_cast<double>(recipe.grains[0].weight)));
    EXPECT_EQ(recipe.totalGrainWeight, recipe.grains[0].weight + recipe.grains[1].weight + 1.0f);
    // The sugar keeps its weight, but the total grows, so its share falls.
    EXPECT_NE(Column(after.lines[2], 5), Column(before.lines[2], 5));
    // Recomputing afterwards finds the same gravity the lock kept.
    EXPECT_EQ(FillGrainList(recipe, values, kGrainListPotentialView, live).sgText, before.sgText);
}

TEST_F(IngredientLinesFixture, RefillShowsTheEntriesAsTheyStand)
{
    Grain(MakeGrain("Pale", "US", 8.0f));
    Grain(MakeGrain("Munich", "DE", 2.0f));
    FillGrainList(recipe, values, kGrainListPotentialView, live);
    const float og = recipe.ogPoints;
    // The entries are swapped and reweighed without a fill, as if edited elsewhere.
    std::swap(recipe.grains[0], recipe.grains[1]);
    recipe.grains[0].weight = 6.0f;  // changed behind the list's back
    // The refill re-totals to 6 + 8 = 14 lb, so Munich's share is 6 / 14 = 42.9 %, but the gravity
    // is not recomputed.
    const auto lines = RefillGrainList(recipe, values, kGrainListPotentialView, live);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Column(lines[0], 0), "Munich");
    EXPECT_EQ(recipe.totalGrainWeight, 14.0f);  // totalled again
    EXPECT_EQ(Column(lines[0], 5), " 42.9");
    EXPECT_EQ(recipe.ogPoints, og);  // not recomputed
}

// ---- Headings ------------------------------------------------------------------------

TEST(IngredientListHeadings, GrainValueColumn)
{
    LiveSettings live;
    live.grainUnits = 1;
    const char* const potential[] = {"Potential SG pppg", "Potential Pts pppg", "Potential IOB-HWE",
                                     "Potential Plato pppg"};
    // Potential units 0 to 3 each have their own heading; unit 4 defers to the yield type.
    for (uint8_t unit = 0; unit < 4; ++unit) {
        live.potentialUnit = unit;
        EXPECT_EQ(GrainValueHeading(kGrainListPotentialView, live), potential[unit]);
    }
    live.potentialUnit = 4;
    const char* const yield[] = {"Potential % Yield - FDB", "Potential % Yield - FAI", "Potential % Yield - CDB",
                                 "Potential% Yield - CAI"};
    for (uint8_t type = 0; type < 4; ++type) {
        live.yieldType = type;
        EXPECT_EQ(GrainValueHeading(kGrainListPotentialView, live), yield[type]);
    }
    // An unknown yield type, or an unknown potential unit, leaves the bare "Potential".
    live.yieldType = 9;
    EXPECT_EQ(GrainValueHeading(kGrainListPotentialView, live), "Potential");
    live.potentialUnit = 5;
    EXPECT_EQ(GrainValueHeading(kGrainListPotentialView, live), "Potential");

    const char* const extract[] = {" Extract  SG", " Extract  Points", " Extract  Pounds", " Extract  Plato",
                                   " Extract  % Extract"};
    for (uint8_t unit = 0; unit < 5; ++unit) {
        live.actualExtractUnit = unit;
        EXPECT_EQ(GrainValueHeading(kGrainListExtractView, live), extract[unit]);
    }
    // The pounds extract heading follows the grain units: kilograms when they are 0. Unit 5 has no
    // suffix.
    live.actualExtractUnit = 2;
    live.grainUnits = 0;
    EXPECT_EQ(GrainValueHeading(kGrainListExtractView, live), " Extract  kg");
    live.actualExtractUnit = 5;
    EXPECT_EQ(GrainValueHeading(kGrainListExtractView, live), " Extract ");
}

TEST(IngredientListHeadings, HopBitternessColumn)
{
    LiveSettings live;
    live.hbuNotMbu = 1;
    // The IBU view ignores hbuNotMbu; only the HBU view switches between HBU and MBU.
    EXPECT_EQ(HopBitternessHeading(kHopBitternessIbuView, live), "IBU");
    EXPECT_EQ(HopBitternessHeading(kHopBitternessHbuView, live), "HBU");
    live.hbuNotMbu = 0;
    EXPECT_EQ(HopBitternessHeading(kHopBitternessIbuView, live), "IBU");
    EXPECT_EQ(HopBitternessHeading(kHopBitternessHbuView, live), "MBU");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
