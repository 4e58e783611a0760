/*
 * Tests the brewing session's inventory report and the stock lookups behind it.
 * BuildInventoryAnalysis takes a recipe, the four stock tables bundled in InventoryStock, and the
 * live unit settings, and returns report lines: a title, then a tab-separated section for each
 * ingredient kind the recipe uses, with the bittering-unit section added when it is switched on.
 * The builders below make stock records that carry a chosen stock amount. Each test swaps the
 * fixture's empty tables for its own before calling Build. The Find*InStock tests check which
 * record an entry draws on: they return its index, or -1 when no record matches.
 */
#include "session/session_inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "support/recipe_builders.h"
#include "support/stock_tables.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;

// The recipe weight is left at zero because only the stock, potential and colour matter to a stock
// record, and potential and colour are what the matching rules compare.
MaltRecord Malt(const char* name, const char* origin, float stock, float potential = 1.037f, float color = 2.0f)
{
    MaltRecord m = MakeGrain(name, origin, 0.0f, potential, color).malt;
    m.stock = stock;
    return m;
}

HopRecord Hop(const char* name, const char* origin, uint8_t form, float stock)
{
    // MakeHop takes no origin, so the origin is set on the record afterwards; hop matching
    // compares it.
    HopRecord h = MakeHop(name, 0.0f, 60, 5.0f, form).hop;
    SetText(h.origin, origin);
    h.stock = stock;
    return h;
}

ExtraRecord Extra(const char* name, uint8_t type, float stock)
{
    ExtraRecord e = MakeExtra(name, type, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 0.0f).extra;
    e.stock = stock;
    return e;
}

YeastRecord Yeast(const char* name, uint8_t type, uint8_t package, float stock)
{
    // Lab and catalog number are the same for every yeast, so the matching tests differ only in
    // name, type and package.
    YeastRecord y;
    SetText(y.name, name);
    SetText(y.lab, "Lab A");
    SetText(y.catalogNumber, "1028");
    y.type = type;
    y.package = package;
    y.stock = stock;
    return y;
}

using testing::Table;

class InventoryAnalysis : public ::testing::Test {
protected:
    InventoryAnalysis()
    {
        live.grainUnits = 1;
        live.hopUnits = 1;
        // The recipe always has this yeast, so every report ends with a yeast section. With the
        // empty yeast table it is listed as missing.
        recipe->yeast = Yeast("London Ale", kYeastTypeAle, kYeastPackageLiquid, 0.0f);
    }

    // Build reads the tables the pointers hold at call time, so a test that reassigns one must do
    // so before calling Build.
    std::vector<std::string> Build() const
    {
        const InventoryStock stock{malts.get(), hops.get(), extras.get(), yeasts.get()};
        return BuildInventoryAnalysis(*recipe, stock, live);
    }
    // Entries are appended at the current count, which then goes up by one; each test starts from
    // an empty recipe.
    void AddGrain(const RecipeGrainEntry& entry) { recipe->grains[static_cast<std::size_t>(recipe->grainCount++)] = entry; }
    void AddHop(const RecipeHopEntry& entry) { recipe->hops[static_cast<std::size_t>(recipe->hopCount++)] = entry; }

    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    std::unique_ptr<MaltTable> malts = Table<MaltRecord>({});
    std::unique_ptr<HopTable> hops = Table<HopRecord>({});
    std::unique_ptr<ExtraTable> extras = Table<ExtraRecord>({});
    std::unique_ptr<YeastTable> yeasts = Table<YeastRecord>({});
};

// Stock is handed out row by row. The first 6 lb of the 10 in stock show 10 on hand and 0 needed;
// the second row sees the 4 left and needs 2. A second Build gives the same lines, so the table's
// stock is not used up.
TEST_F(InventoryAnalysis, TwoEntriesOfOneMaltShareItsStockAndTheTableKeepsIt)
{
    malts = Table<MaltRecord>({Malt("Pale Malt", "UK", 10.0f)});
    AddGrain(MakeGrain("Pale Malt", "UK", 6.0f));
    AddGrain(MakeGrain("Pale Malt", "UK", 6.0f));
    const std::vector<std::string> lines = Build();
    const std::vector<std::string> expected = {
        "Inventory Analysis For Brewing Session",
        std::string(61, '-'),
        "",
        "Grain/Malt\tRecipe Lbs\tLbs In Stock\tLbs Needed",
        "-----------------------\t------------------\t------------------\t------------------",
        "Pale Malt - UK\t   6.00\t  10.00\t   0.00",
        "Pale Malt - UK\t   6.00\t   4.00\t   2.00",
        "",
        "Yeast\tRecipe\tIn Stock\tNeeded",
        "-----------------------\t------------------\t------------------\t------------------",
        "London Ale\t   1.00\t   0.00\t   1.00  *",
        "",
    };
    EXPECT_EQ(lines, expected);
    // The analysis used up its own copy of the stock.
    EXPECT_EQ(malts->slots[0].stock, 10.0f);
    EXPECT_EQ(Build(), expected);
}

// With kilograms, 12 lb shows as 5.44, the 10 lb on hand as 4.54 and the 2 lb short as 0.91.
// Vienna has no record, so its whole 5 lb (2.27 kg) is needed and the row is starred.
TEST_F(InventoryAnalysis, KilogramsConvertTheGrainFiguresButNotTheMissingStock)
{
    live.grainUnits = 0;
    malts = Table<MaltRecord>({Malt("Pale Malt", "UK", 10.0f)});
    AddGrain(MakeGrain("Pale Malt", "UK", 12.0f));
    AddGrain(MakeGrain("Vienna", "DE", 5.0f));
    const std::vector<std::string> lines = Build();
    EXPECT_EQ(lines[3], "Grain/Malt\tRecipe kg\tkg In Stock\tkg Needed");
    EXPECT_EQ(lines[5], "Pale Malt - UK\t   5.44\t   4.54\t   0.91");
    EXPECT_EQ(lines[6], "Vienna - DE\t   2.27\t   0.00\t   2.27  *");
}

// Origins must match exactly, including case. Potential matches within a tolerance: 1.0374 matches
// 1.037, but 1.044 does not. Colours are compared as whole SRM, so 3.9 and 3.2 both count as 3,
// while 4.0 and 3.9 do not match.
TEST(InventoryMatching, AGrainMatchesByNameOriginPotentialAndWholeSrm)
{
    struct Case {
        float recordColour;
        float entryColour;
        const char* origin;
        float potential;
        bool found;
    };
    const Case cases[] = {
        {3.9f, 3.2f, "UK", 1.037f, true},    // both 3 SRM
        {4.0f, 3.9f, "UK", 1.037f, false},   // 4 against 3
        {3.0f, 3.0f, "uk", 1.037f, false},   // origins compare exactly
        {3.0f, 3.0f, "UK", 1.0374f, true},   // within the gravity comparison
        {3.0f, 3.0f, "UK", 1.044f, false},
    };
    for (const Case& c : cases) {
        const auto table = Table<MaltRecord>({Malt("Pale Malt", c.origin, 1.0f, c.potential, c.recordColour)});
        const RecipeGrainEntry entry = MakeGrain("Pale Malt", "UK", 1.0f, 1.037f, c.entryColour);
        EXPECT_EQ(FindMaltInStock(*table, entry.malt) == 0, c.found) << c.recordColour << " " << c.origin;
    }
}

// The hop form must match too. The whole-leaf record at 0 is passed over, and the first pellet
// record, at 1, wins over the one at 2. No record holds plug hops, so the plug entry finds
// nothing.
TEST(InventoryMatching, TheFirstRecordInUseMatchesAndSlotsPastTheCountAreNone)
{
    auto table = Table<HopRecord>({Hop("Fuggle", "UK", kHopFormWhole, 1.0f), Hop("Fuggle", "UK", kHopFormPellet, 2.0f),
                                   Hop("Fuggle", "UK", kHopFormPellet, 3.0f)});
    RecipeHopEntry pellet = MakeHop("Fuggle", 1.0f, 60, 4.5f, kHopFormPellet);
    SetText(pellet.hop.origin, "UK");
    EXPECT_EQ(FindHopInStock(*table, pellet.hop), 1);
    RecipeHopEntry plug = pellet;
    SetHopForm(plug.hop, kHopFormPlug);
    EXPECT_EQ(FindHopInStock(*table, plug.hop), -1);
    // A record deleted earlier may still stand past the count: it is no stock.
    table->count = 1;
    EXPECT_EQ(FindHopInStock(*table, pellet.hop), -1);

    const auto extraTable = Table<ExtraRecord>({Extra("Irish Moss", kExtraTypeHerb, 9.0f)});
    // Extras must also match on type, and yeasts on both type and package.
    EXPECT_EQ(FindExtraInStock(*extraTable, Extra("Irish Moss", kExtraTypeFining, 0.0f)), -1);
    EXPECT_EQ(FindExtraInStock(*extraTable, Extra("Irish Moss", kExtraTypeHerb, 0.0f)), 0);

    const auto yeastTable = Table<YeastRecord>({Yeast("London Ale", kYeastTypeAle, kYeastPackageDry, 2.0f)});
    EXPECT_EQ(FindYeastInStock(*yeastTable, Yeast("London Ale", kYeastTypeAle, kYeastPackageLiquid, 0.0f)), -1);
    EXPECT_EQ(FindYeastInStock(*yeastTable, Yeast("London Ale", kYeastTypeLager, kYeastPackageDry, 0.0f)), -1);
    EXPECT_EQ(FindYeastInStock(*yeastTable, Yeast("London Ale", kYeastTypeAle, kYeastPackageDry, 0.0f)), 0);
}

TEST_F(InventoryAnalysis, APackageOfYeastIsNeededOnlyWithNoneInStock)
{
    struct Case {
        float stock;
        const char* row;
    };
    // One package is needed only when the stock is zero or below. Any positive stock, even half a
    // package, covers the recipe. The rows carry no star because a record was found.
    const Case cases[] = {
        {0.5f, "London Ale\t   1.00\t   0.50\t   0.00"},
        {0.0f, "London Ale\t   1.00\t   0.00\t   1.00"},
        {3.0f, "London Ale\t   1.00\t   3.00\t   0.00"},
        {-1.0f, "London Ale\t   1.00\t  -1.00\t   1.00"},  // a damaged stock is none
    };
    for (const Case& c : cases) {
        yeasts = Table<YeastRecord>({Yeast("London Ale", kYeastTypeAle, kYeastPackageLiquid, c.stock)});
        const std::vector<std::string> lines = Build();
        // The last line is blank, so the yeast row is the one before it.
        EXPECT_EQ(lines[lines.size() - 2], c.row) << c.stock;
    }
}

// Two 1 oz pellet entries share the 1.5 oz pellet record: the first shows 1.5 on hand and needs
// nothing, the second sees 0.5 and needs 0.5. The fining Irish Moss record (1.0) matches the
// recipe's fining entry, so 0.5 is needed; the herb record is ignored.
TEST_F(InventoryAnalysis, HopsExtrasAndBitteringUnits)
{
    live.showHbu = 1;
    live.hbuNotMbu = 1;
    hops = Table<HopRecord>({Hop("Fuggle", "United Kingdom", kHopFormWhole, 3.0f),
                             Hop("Fuggle", "United Kingdom", kHopFormPellet, 1.5f)});
    extras = Table<ExtraRecord>({Extra("Irish Moss", kExtraTypeHerb, 9.0f), Extra("Irish Moss", kExtraTypeFining, 1.0f)});
    RecipeHopEntry pellet = MakeHop("Fuggle", 1.0f, 60, 4.0f, kHopFormPellet);
    SetText(pellet.hop.origin, "United Kingdom");
    AddHop(pellet);
    AddHop(pellet);
    RecipeHopEntry cascade = MakeHop("Cascade", 0.5f, 5, 6.0f, kHopFormPlug);
    SetText(cascade.hop.origin, "US");
    AddHop(cascade);
    recipe->extras[0] = MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.5f);
    recipe->extraCount = 1;
    yeasts = Table<YeastRecord>({Yeast("London Ale", kYeastTypeAle, kYeastPackageLiquid, 2.0f)});

    const std::string rule = "-----------------------\t------------------\t------------------\t------------------";
    // In the HBU section, figures are the entry's alpha times ounces: 4 % × 1 oz = 4 in the
    // recipe, 4 × 1.5 = 6 on hand, then 4 × 0.5 = 2 left for the second row, which needs 2.
    // Cascade is 6 × 0.5 = 3.
    const std::vector<std::string> expected = {
        "Inventory Analysis For Brewing Session",
        std::string(61, '-'),
        "",
        "Hops\tRecipe Oz\tOz In Stock\tOz Needed",
        rule,
        // The origin is cut to 12 characters; the pellet record is the pellets' stock.
        "Fuggle - United Kingd - Pellet\t   1.00\t   1.50\t   0.00",
        "Fuggle - United Kingd - Pellet\t   1.00\t   0.50\t   0.50",
        "Cascade - US - Plug\t   0.50\t   0.00\t   0.50  *",
        "",
        "Extras\tRecipe\tIn Stock\tNeeded",
        rule,
        "Irish Moss\t   1.50\t   1.00\t   0.50",
        "",
        "Yeast\tRecipe\tIn Stock\tNeeded",
        rule,
        "London Ale\t   1.00\t   2.00\t   0.00",
        "",
        "",
        "Hop HBU's\tIn Recipe\tIn Stock\tNeeded",
        rule,
        // From the full stock again, in alpha percent times ounces.
        "Fuggle - United Kingd - Pellet\t   4.00\t   6.00\t   0.00",
        "Fuggle - United Kingd - Pellet\t   4.00\t   2.00\t   2.00",
        "Cascade - US - Plug\t   3.00\t   0.00\t   3.00  *",
        "",
        "",
    };
    EXPECT_EQ(Build(), expected);

    // MBU: grams times alpha percent; hops in grams.
    live.hbuNotMbu = 0;
    live.hopUnits = 0;
    // In grams, 1 oz is 28.35 and 1.5 oz is 42.53. MBU is 28.35 × 4 = 113.40, and 42.525 × 4 =
    // 170.10 on hand. The MBU header is at index 18, after the yeast section and two blank lines.
    const std::vector<std::string> metric = Build();
    EXPECT_EQ(metric[3], "Hops\tRecipe g\tg In Stock\tg Needed");
    EXPECT_EQ(metric[5], "Fuggle - United Kingd - Pellet\t  28.35\t  42.53\t   0.00");
    EXPECT_EQ(metric[18], "Hop MBU's\tIn Recipe\tIn Stock\tNeeded");
    EXPECT_EQ(metric[20], "Fuggle - United Kingd - Pellet\t 113.40\t 170.10\t   0.00");
}

TEST_F(InventoryAnalysis, WithoutReadableDatabasesEveryIngredientIsMissing)
{
    AddGrain(MakeGrain("Pale Malt", "UK", 6.0f));
    AddHop(MakeHop("Fuggle", 1.0f, 60, 4.0f, 7));  // a form no text stands for
    // A default InventoryStock holds no tables, so every row shows nothing on hand, needs its full
    // amount and is starred. Because the hop has no origin and its form has no text, its row shows
    // "Fuggle - " with nothing after the dash.
    const std::vector<std::string> lines = BuildInventoryAnalysis(*recipe, InventoryStock{}, live);
    EXPECT_EQ(lines[5], "Pale Malt - UK\t   6.00\t   0.00\t   6.00  *");
    EXPECT_EQ(lines[9], "Fuggle - \t   1.00\t   0.00\t   1.00  *");
    EXPECT_EQ(lines[13], "London Ale\t   1.00\t   0.00\t   1.00  *");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
