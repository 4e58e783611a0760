// A damaged database file: a record whose figure is not a number, infinite
// or beyond any field's reach comes in within what the record's entry or
// stock dialog takes, put at the nearer end (a figure that is no number, or
// infinite, is 0 put into the range). What shows the stock (the lists, the
// inventory analysis) and what uses it (its in-stock filter, finalizing)
// sees the held figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/numeric.h"
#include "databases/database_tables.h"
#include "databases/list_lines.h"
#include "databases/stock_rules.h"
#include "model/current_recipe.h"
#include "model/ingredient_records.h"
#include "model/settings.h"
#include "session/session_inventory.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The damage planted: a float field gets each of these, a whole number the
// extremes of its type.
constexpr float kDamage[] = {kNan, kInf, -kInf, -3.4e38f, 3.4e38f, -1.0f};

// What a read makes of a planted figure within [min, max].
double Held(double planted, double min, double max)
{
    const double finite = std::isfinite(planted) ? planted : 0.0;
    return std::clamp(finite, min, max);
}

// One figure of one database's record: how to plant it and read it back,
// and the range its dialog takes in the stored unit.
template <typename Record>
struct Figure {
    const char* name;
    std::function<void(Record&, double)> set;
    std::function<double(const Record&)> get;
    double min;
    double max;
};

template <typename Record, typename T>
Figure<Record> Of(const char* name, T Record::*field, double min, double max)
{
    return {name,
            [field](Record& r, double v) {
                if constexpr (std::is_floating_point_v<T>) {
                    r.*field = static_cast<T>(v);
                } else {
                    const double lo = std::numeric_limits<T>::min();
                    const double hi = std::numeric_limits<T>::max();
                    r.*field = static_cast<T>(std::isnan(v) ? 0.0 : std::clamp(v, lo, hi));
                }
            },
            [field](const Record& r) { return static_cast<double>(r.*field); }, min, max};
}

// The record read back from a database file that holds it in slot 1.
template <typename Record>
Record ReadBack(const Record& record)
{
    auto table = std::make_unique<DatabaseTable<Record>>();
    table->slots[1] = record;
    table->count = 2;
    const std::vector<uint8_t> bytes = EncodeDatabaseFile(*table);
    auto read = std::make_unique<DatabaseTable<Record>>();
    DecodeDatabaseFile(std::span<const uint8_t>(bytes), *read, "TEST.DAT");
    return read->slots[1];
}

template <typename Record>
void ExpectEveryFigureHeld(const std::vector<Figure<Record>>& figures)
{
    for (const Figure<Record>& figure : figures) {
        for (const float damage : kDamage) {
            Record record{};
            figure.set(record, damage);
            const double planted = figure.get(record);
            SCOPED_TRACE(std::string(figure.name) + " planted as " + std::to_string(planted));
            const double read = figure.get(ReadBack(record));
            EXPECT_EQ(read, Held(planted, figure.min, figure.max));
        }
    }
}

TEST(DamagedDatabase, EveryMaltFigureIsHeldWithinItsField)
{
    ExpectEveryFigureHeld<MaltRecord>({
        Of("potential", &MaltRecord::potential, 0.0, kMaltPotentialMax),
        Of("colour", &MaltRecord::color, 0.0, kIngredientColourMax),
        Of("moisture", &MaltRecord::moisture, 0.0, kMaltMoistureMax),
        Of("max in batch", &MaltRecord::maxInBatch, 0.0, kPercentFieldMax),
        Of("diastatic power", &MaltRecord::diastaticPower, 0.0, kMaltDiastaticPowerMax),
        Of("protein", &MaltRecord::protein, 0.0, kPercentFieldMax),
        Of("TSN", &MaltRecord::tsn, 0.0, kPercentFieldMax),
        Of("stock", &MaltRecord::stock, 0.0, kMaltStockHeld.max),
    });
}

TEST(DamagedDatabase, EveryHopYeastAndExtraFigureIsHeldWithinItsField)
{
    ExpectEveryFigureHeld<HopRecord>({
        Of("alpha", &HopRecord::alpha, 0.0, kPercentFieldMax),
        Of("beta", &HopRecord::beta, 0.0, kPercentFieldMax),
        Of("cohumulone", &HopRecord::cohumulone, 0.0, kPercentFieldMax),
        Of("myrcene", &HopRecord::myrcene, 0.0, kPercentFieldMax),
        Of("humulene", &HopRecord::humulene, 0.0, kPercentFieldMax),
        Of("caryophyllene", &HopRecord::caryophyllene, 0.0, kPercentFieldMax),
        Of("storage factor", &HopRecord::storageFactor, 0.0, kHopStorageFactorMax),
        Of("stock", &HopRecord::stock, 0.0, kHopStockHeld.max),
    });
    ExpectEveryFigureHeld<YeastRecord>({
        Of("stock", &YeastRecord::stock, 0.0, kUnitStockHeld.max),
        Of("attenuation low", &YeastRecord::attenuationLow, 0.0, kYeastAttenuationMax),
        Of("attenuation high", &YeastRecord::attenuationHigh, 0.0, kYeastAttenuationMax),
        Of("optimum temperature", &YeastRecord::optimumTemp, 0.0, kYeastOptimumTempMaxF),
    });
    ExpectEveryFigureHeld<ExtraRecord>({
        Of("time", &ExtraRecord::time, 0.0, kRecipeExtraTimeMax),
        Of("stock", &ExtraRecord::stock, 0.0, kUnitStockHeld.max),
    });
}

TEST(DamagedDatabase, EveryWaterProfileAndStyleFigureIsHeldWithinItsField)
{
    std::vector<Figure<WaterProfileRecord>> water;
    for (auto ion : {&WaterProfileRecord::calcium, &WaterProfileRecord::magnesium, &WaterProfileRecord::sodium,
                     &WaterProfileRecord::sulfate, &WaterProfileRecord::chloride, &WaterProfileRecord::bicarbonate,
                     &WaterProfileRecord::ph})
        water.push_back(Of("ion or pH", ion, 0.0, kWaterIonMax));
    ExpectEveryFigureHeld(water);
    ExpectEveryFigureHeld<StyleRecord>({
        Of("OG low", &StyleRecord::ogMin, 0.0, kStyleGravityMax),
        Of("OG high", &StyleRecord::ogMax, 0.0, kStyleGravityMax),
        Of("FG low", &StyleRecord::fgMin, 0.0, kStyleGravityMax),
        Of("FG high", &StyleRecord::fgMax, 0.0, kStyleGravityMax),
        Of("alcohol low", &StyleRecord::alcoholMin, 0.0, kStylePercentMax),
        Of("alcohol high", &StyleRecord::alcoholMax, 0.0, kStylePercentMax),
        Of("IBU low", &StyleRecord::ibuMin, 0.0, kStylePercentMax),
        Of("IBU high", &StyleRecord::ibuMax, 0.0, kStylePercentMax),
        Of("colour low", &StyleRecord::colorMin, 0.0, kStyleColourMax),
        Of("colour high", &StyleRecord::colorMax, 0.0, kStyleColourMax),
        Of("category", &StyleRecord::categoryNumber, 0.0, kStyleCategoryMax),
    });
}

// A stock is held only where no brewery keeps one: each kind's ceiling,
// in the stored unit, is far above the largest single addition in every
// unit system, so any addition from an empty stock is taken whole.
TEST(StockCeiling, AnyOneAdditionFitsAnEmptyStock)
{
    for (const StockDatabase database :
         {StockDatabase::Malt, StockDatabase::Hop, StockDatabase::Extra, StockDatabase::Yeast}) {
        EXPECT_EQ(StockHeldMax(database), 1000000.0f);
        for (const uint8_t us : {uint8_t{0}, uint8_t{1}}) {
            for (const uint8_t professional : {uint8_t{0}, uint8_t{1}}) {
                LiveSettings live;
                live.grainUnits = live.hopUnits = us;
                live.professionalMode = professional;
                const float most = StockAmountMax(database);
                EXPECT_EQ(StockAfterOk(database, 0.0f, most, false, live),
                          (StockAfterOkResult{StockAfterOkResult::Refusal::None,
                                              AmountToStockUnit(database, most, live)}));
            }
        }
    }
}

// Near and at its ceiling, each kind takes an addition that reaches it,
// typed or spun, and refuses one that would pass it rather than cut it.
TEST(StockCeiling, AnAdditionPastTheCeilingIsRefusedNotCut)
{
    LiveSettings stored;  // pounds of malt, ounces of hops: the stored units shown
    stored.grainUnits = 1;
    stored.hopUnits = 1;
    struct Case {
        const char* what;
        float belowMax;  // the stock, this much under the ceiling
        float amount;
        bool subtract;
        std::optional<float> fromMax;  // the stock after, this much under it; nothing: refused
    };
    const Case cases[] = {
        {"reaches it", 500.0f, 500.0f, false, 0.0f},
        {"one past", 500.0f, 501.0f, false, std::nullopt},
        {"at it, one more", 0.0f, 1.0f, false, std::nullopt},
        {"at it, nothing", 0.0f, 0.0f, false, 0.0f},
        {"at it, taken off", 0.0f, 1.0f, true, 1.0f},
    };
    for (const StockDatabase database :
         {StockDatabase::Malt, StockDatabase::Hop, StockDatabase::Extra, StockDatabase::Yeast}) {
        const float max = StockHeldMax(database);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " of database " + std::to_string(static_cast<int>(database)));
            const float stock = max - c.belowMax;
            const StockAfterOkResult expected =
                c.fromMax ? StockAfterOkResult{StockAfterOkResult::Refusal::None, max - *c.fromMax}
                          : StockAfterOkResult{StockAfterOkResult::Refusal::PastHeldMax, stock};
            EXPECT_EQ(StockAfterOk(database, stock, c.amount, c.subtract, stored), expected);
        }
    }
}

// A database with stocks far beyond one addition (a malt bought by the
// tonne, an extra kept in grams) reads, and so saves, as it is.
TEST(StockCeiling, LargeStocksAreReadAsTheyAre)
{
    const float stocks[] = {25000.0f, 50000.0f, 220462.25f, 999999.5f, 1000000.0f, 0.25f};
    for (const float stock : stocks) {
        SCOPED_TRACE(stock);
        const auto readBack = [stock](auto record) {
            record.stock = stock;
            return ReadBack(record).stock;
        };
        EXPECT_EQ(readBack(MaltRecord{}), stock);
        EXPECT_EQ(readBack(HopRecord{}), stock);
        EXPECT_EQ(readBack(ExtraRecord{}), stock);
        EXPECT_EQ(readBack(YeastRecord{}), stock);
    }
}

// The malt database as a damaged file brings it: one malt at each stock.
class DamagedMaltStock : public ::testing::Test {
protected:
    DamagedMaltStock()
    {
        auto table = std::make_unique<MaltTable>();
        const char* names[] = {"Nan", "Infinite", "Below", "Beyond"};
        const float stocks[] = {kNan, kInf, -3.4e38f, 3.4e38f};
        for (std::size_t i = 0; i < std::size(stocks); ++i) {
            MaltRecord malt = MakeGrain(names[i], "US", 0.0f).malt;
            malt.stock = stocks[i];
            table->slots[i] = malt;
        }
        table->count = 4;
        EXPECT_TRUE(WriteFileSafely(MaltDatabasePath(folder.Path()), EncodeDatabaseFile(*table)));
        live.grainUnits = 1;
        live.hopUnits = 1;
    }

    // No figure beyond what a field takes (at most seven digits before
    // the point), no "nan" and no "inf".
    static void ExpectNoRunawayFigure(const std::string& text)
    {
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]{8}"))) << text;
    }

    TempFolder folder;
    LiveSettings live;
};

TEST_F(DamagedMaltStock, ListsShowTheHeldStockAndOnlyTheBeyondOneIsInStock)
{
    auto table = std::make_unique<MaltTable>();
    ReadDatabaseFile(MaltDatabasePath(folder.Path()), *table);
    ASSERT_EQ(table->count, 4);
    for (int i = 0; i < 4; ++i) {
        const MaltRecord& malt = table->slots[static_cast<std::size_t>(i)];
        const std::string line = FormatMaltListLine(malt, live);
        SCOPED_TRACE(line);
        ExpectNoRunawayFigure(line);
        EXPECT_EQ(MaltShownByFilters(malt, 1, 1), i == 3);
    }
    EXPECT_EQ(table->slots[0].stock, 0.0f);
    EXPECT_EQ(table->slots[1].stock, 0.0f);
    EXPECT_EQ(table->slots[2].stock, 0.0f);
    EXPECT_EQ(table->slots[3].stock, kMaltStockHeld.max);
}

TEST_F(DamagedMaltStock, TheInventoryAnalysisShowsTheHeldStock)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    const char* names[] = {"Nan", "Infinite", "Below", "Beyond"};
    for (int i = 0; i < 4; ++i)
        recipe->grains[static_cast<std::size_t>(i)] = MakeGrain(names[i], "US", 2.0f);
    recipe->grainCount = 4;
    DatabaseProblemsReported reported;
    ScriptedPrompts prompts;
    const InventoryTables tables(*recipe, folder.Path(), reported, prompts);
    const std::vector<std::string> lines = BuildInventoryAnalysis(*recipe, tables.Stock(), live);
    ASSERT_GE(lines.size(), 9u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(5 + i)], std::string(names[i]) + " - US\t   2.00\t   0.00\t   2.00");
    ExpectNoRunawayFigure(lines[8]);
    EXPECT_EQ(lines[8].find("Beyond - US\t   2.00\t"), 0u) << lines[8];
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
