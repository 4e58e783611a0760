#include "databases/stock_rules.h"

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

std::string Shown(float value)
{
    return Format("%0.2f", static_cast<double>(value));
}

StockAfterOkResult Taken(float stock)
{
    return {StockAfterOkResult::Refusal::None, stock};
}

LiveSettings Units(uint8_t grainUnits, uint8_t hopUnits, uint8_t professional)
{
    LiveSettings live;
    live.grainUnits = grainUnits;
    live.hopUnits = hopUnits;
    live.professionalMode = professional;
    return live;
}

TEST(StockRules, MaltStockInKilogramsWithMetricGrainUnits)
{
    const LiveSettings metric = Units(0, 0, 0);
    EXPECT_EQ(Shown(StockToDisplay(StockDatabase::Malt, 10.0f, metric)), "4.54");
    EXPECT_EQ(StockUnitLabel(StockDatabase::Malt, metric, 0), "Kg");
    const float after = StockAfterOk(StockDatabase::Malt, 10.0f, 1.0f, false, metric).stock;
    EXPECT_EQ(Format("%0.4f", static_cast<double>(after)), "12.2046");

    const LiveSettings us = Units(1, 1, 0);
    EXPECT_EQ(Shown(StockToDisplay(StockDatabase::Malt, 10.0f, us)), "10.00");
    EXPECT_EQ(StockUnitLabel(StockDatabase::Malt, us, 0), "Lbs");
    EXPECT_EQ(StockAfterOk(StockDatabase::Malt, 10.0f, 1.0f, false, us), Taken(11.0f));
}

TEST(StockRules, HopStockFollowsTheHopUnits)
{
    struct Case {
        uint8_t hopUnits, professional;
        const char* label;
        const char* shown16Oz;
    };
    const Case cases[] = {{1, 0, "Oz", "16.00"}, {1, 1, "Lbs", "1.00"}, {0, 0, "g", "453.60"}, {0, 1, "Kg", "0.45"}};
    for (const Case& c : cases) {
        const LiveSettings live = Units(1, c.hopUnits, c.professional);
        EXPECT_EQ(StockUnitLabel(StockDatabase::Hop, live, 0), c.label);
        EXPECT_EQ(Shown(StockToDisplay(StockDatabase::Hop, 16.0f, live)), c.shown16Oz) << c.label;
    }
    // One pound added in professional US units is sixteen ounces.
    EXPECT_EQ(StockAfterOk(StockDatabase::Hop, 16.0f, 1.0f, false, Units(1, 1, 1)), Taken(32.0f));
}

TEST(StockRules, ExtraAndYeastUnits)
{
    const LiveSettings live;
    const char* const measures[] = {"Oz", "Grams", "Lbs", "Tsp(s)", "Tbsp(s)", "Cup(s)", "Units", ""};
    for (uint8_t m = 0; m < 8; ++m)
        EXPECT_EQ(StockUnitLabel(StockDatabase::Extra, live, m), measures[m]);
    EXPECT_EQ(StockUnitLabel(StockDatabase::Yeast, live, 3), "Units");
    EXPECT_EQ(StockToDisplay(StockDatabase::Yeast, 2.5f, live), 2.5f);
    EXPECT_EQ(StockToDisplay(StockDatabase::Extra, 2.5f, live), 2.5f);
}

TEST(StockRules, OkAddsSubtractsAndNeverGoesBelowZero)
{
    const LiveSettings live;
    EXPECT_EQ(StockAfterOk(StockDatabase::Yeast, 3.0f, 5.0f, true, live), Taken(0.0f));
    EXPECT_EQ(StockAfterOk(StockDatabase::Yeast, 3.0f, 2.0f, true, live), Taken(1.0f));
    EXPECT_EQ(StockAfterOk(StockDatabase::Yeast, 3.0f, 2.0f, false, live), Taken(5.0f));
    // Nothing to add: the stock stays, even a negative one.
    EXPECT_EQ(StockAfterOk(StockDatabase::Yeast, -1.0f, 0.0f, true, live), Taken(-1.0f));
}

// One entry takes as much as the arrows reach, typed or spun; one past it
// is refused, added or subtracted, and the stock stays.
TEST(StockRules, OneEntryTakesUpToTheArrowsLimit)
{
    struct Case {
        StockDatabase database;
        float max;
    };
    const Case cases[] = {{StockDatabase::Malt, 100000.0f},
                          {StockDatabase::Hop, 10000.0f},
                          {StockDatabase::Extra, 10000.0f},
                          {StockDatabase::Yeast, 10000.0f}};
    const LiveSettings live = Units(1, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.database));
        EXPECT_EQ(StockAmountMax(c.database), c.max);
        EXPECT_EQ(StockAfterOk(c.database, 4.0f, c.max, false, live), Taken(4.0f + c.max));
        for (const bool subtract : {false, true})
            EXPECT_EQ(StockAfterOk(c.database, 4.0f, c.max + 1.0f, subtract, live),
                      (StockAfterOkResult{StockAfterOkResult::Refusal::PastOneEntry, 4.0f}));
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
