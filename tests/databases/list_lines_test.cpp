#include "databases/list_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/numeric.h"
#include "databases/default_data.h"
#include "model/extract_yield.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

std::size_t Tabs(const std::string& line)
{
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
}

// ---- Golden lines ------------------------------------------------------------

MaltRecord PaleMalt()
{
    MaltRecord m;
    SetText(m.name, "Pale Ale Malt");
    SetText(m.supplier, "Maltings");
    SetText(m.origin, "UK");
    m.type = kMaltTypeGrain;
    m.mustMash = 1;
    m.potential = 1.038f;
    m.color = 3.0f;
    m.moisture = 4.0f;
    m.stock = 10.0f;
    m.fineGrindYield = 82.0f;
    m.coarseGrindYield = 80.5f;
    RecomputeMaltYields(m);  // fine 82.233, coarse 80.733, as a load leaves them
    return m;
}

TEST(MaltListLine, PotentialInEveryUnitAndPrecision)
{
    const MaltRecord malt = PaleMalt();
    struct Case {
        uint8_t unit;
        uint8_t precision;
        uint8_t yieldType;
        const char* potential;
    };
    const Case cases[] = {
        {0, 0, 0, "  1.038"}, {0, 1, 0, " 1.0380"}, {0, 2, 0, "1.03800"},
        {0, 7, 0, "  1.038"},  // a precision outside the list counts as 0
        {1, 0, 0, "   38.0"}, {1, 1, 0, "  38.00"}, {1, 2, 0, " 38.000"},
        {2, 0, 0, "  317.4"}, {2, 1, 0, " 317.42"}, {2, 2, 0, "317.420"},  // 82.233 % x 3.86
        {3, 0, 0, "    9.5"}, {3, 2, 0, "  9.501"},
        // percent yield by the yield type: fine dry, fine as is (4 % moisture),
        // coarse dry, coarse as is
        {4, 1, 0, "  82.23"}, {4, 1, 1, "  78.94"}, {4, 1, 2, "  80.73"}, {4, 1, 3, "  77.50"},
    };
    for (const Case& c : cases) {
        LiveSettings live;
        live.potentialUnit = c.unit;
        live.sgPrecision = c.unit == 0 ? c.precision : 0;
        live.platoPrecision = c.unit == 0 ? 0 : c.precision;
        live.yieldType = c.yieldType;
        live.grainUnits = 1;
        EXPECT_EQ(FormatMaltListLine(malt, live),
                  std::string("Pale Ale Malt\tUK\t") + c.potential + "\t    3\t  10.00")
            << "unit " << int(c.unit) << " precision " << int(c.precision) << " yield type " << int(c.yieldType);
    }
}

TEST(MaltListLine, ColourUnitsAndStockColumn)
{
    MaltRecord crystal = PaleMalt();
    SetText(crystal.name, "Crystal 40");
    crystal.color = 40.0f;
    LiveSettings live;  // SG, SRM, kilograms
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t   40\t   4.54");  // 10 lb x 0.4536
    live.colourUnit = 1;
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t   79\t   4.54");  // 78.8 EBC
    live.colourUnit = 2;
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t  105\t   4.54");  // 104.8 EBC
    live.colourUnit = 0;
    live.grainUnits = 1;
    crystal.stock = 0.0f;
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t   40\t     --");
    crystal.stock = -2.0f;
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t   40\t     --");
    crystal.stock = 1234.5f;
    EXPECT_EQ(FormatMaltListLine(crystal, live), "Crystal 40\tUK\t  1.038\t   40\t1234.50");
}

TEST(HopListLine, StockInEveryHopUnitTypesAndForms)
{
    HopRecord hop;
    SetText(hop.name, "Cascade");
    SetText(hop.origin, "USA");
    hop.alpha = 5.75f;
    hop.type = kHopTypeAroma;
    hop.stock = 2.0f;
    SetHopForm(hop, kHopFormPellet);
    SetHopViability(hop, kHopViabilityPoor);  // the low half of the byte is not the form

    struct Case {
        uint8_t american;
        uint8_t professional;
        const char* stock;
    };
    const Case cases[] = {{1, 0, "   2.00"}, {1, 1, "   0.12"}, {0, 0, "  56.70"}, {0, 1, "   0.06"}};
    for (const Case& c : cases) {
        LiveSettings live;
        live.hopUnits = c.american;
        live.professionalMode = c.professional;
        EXPECT_EQ(FormatHopListLine(hop, live), std::string("Cascade\tUSA\t   5.75\tAroma\t") + c.stock + "\tPellet");
    }

    LiveSettings ounces;
    ounces.hopUnits = 1;
    hop.stock = 0.0f;
    const std::pair<uint8_t, const char*> types[] = {
        {0, "N/A"}, {1, "Bittering"}, {2, "Aroma"}, {3, "Bittering/Aroma"}, {9, "N/A"}};
    for (const auto& [type, text] : types) {
        hop.type = type;
        SetHopForm(hop, kHopFormWhole);
        EXPECT_EQ(FormatHopListLine(hop, ounces), std::string("Cascade\tUSA\t   5.75\t") + text + "\t     --\tWhole");
    }
    SetHopForm(hop, kHopFormPlug);
    EXPECT_EQ(FormatHopListLine(hop, ounces), "Cascade\tUSA\t   5.75\tN/A\t     --\tPlug");
    SetHopForm(hop, 12);  // a damaged form byte still gives its column
    EXPECT_EQ(FormatHopListLine(hop, ounces), "Cascade\tUSA\t   5.75\tN/A\t     --\tN/A");
}

TEST(YeastListLine, TypesPackagesAndStock)
{
    YeastRecord yeast;
    SetText(yeast.lab, "Wyeast");
    SetText(yeast.catalogNumber, "1056");
    SetText(yeast.name, "American Ale");
    yeast.type = kYeastTypeAle;
    yeast.package = kYeastPackageLiquid;
    yeast.stock = 3.0f;
    EXPECT_EQ(FormatYeastListLine(yeast), "Wyeast\t1056\tAmerican Ale\tAle\tLiquid\t   3.00");
    yeast.type = kYeastTypeChampagne;
    yeast.package = kYeastPackageAgar;
    yeast.stock = 0.0f;
    EXPECT_EQ(FormatYeastListLine(yeast), "Wyeast\t1056\tAmerican Ale\tChampagne\tAgar\t     --");
    yeast.type = kYeastTypeLager;
    yeast.package = kYeastPackageDry;
    EXPECT_EQ(FormatYeastListLine(yeast), "Wyeast\t1056\tAmerican Ale\tLager\tDry\t     --");
    yeast.type = kYeastTypeWine;
    yeast.package = 5;
    EXPECT_EQ(FormatYeastListLine(yeast), "Wyeast\t1056\tAmerican Ale\tWine\tN/A\t     --");
    yeast.type = 4;
    EXPECT_EQ(Tabs(FormatYeastListLine(yeast)), 5u);
}

TEST(WaterProfileListLine, IonsZeroPaddedToSixCharacters)
{
    WaterProfileRecord water;
    SetText(water.name, "Burton");
    water.calcium = 5.0f;
    water.magnesium = 45.0f;
    water.sodium = 55.0f;
    water.carbonate = 99.0f;  // never shown
    water.sulfate = 725.0f;
    water.chloride = 25.25f;
    water.bicarbonate = 1300.0f;
    EXPECT_EQ(FormatWaterProfileListLine(water), "Burton\t0005.0\t0045.0\t0055.0\t0725.0\t0025.2\t1300.0");
}

TEST(ExtraListLine, TypesAndStockInTheRecordsOwnMeasure)
{
    ExtraRecord extra;
    SetText(extra.name, "Irish Moss");
    SetText(extra.useIn, "Boil, last 15 min");
    extra.measure = kExtraMeasureTeaspoon;
    extra.stock = 1.5f;
    const char* types[] = {"Spice", "Fruit", "Coffee", "Other", "Fining", "Herb", "N/A"};
    for (uint8_t type = 0; type < 7; ++type) {
        extra.type = type;
        EXPECT_EQ(FormatExtraListLine(extra), std::string("Irish Moss\t") + types[type] + "\tBoil, last 15 min\t   1.50");
    }
    extra.stock = 0.0f;
    extra.type = kExtraTypeFining;
    EXPECT_EQ(FormatExtraListLine(extra), "Irish Moss\tFining\tBoil, last 15 min\t     --");
}

TEST(StyleListLine, NumberLetterAndTypeColumns)
{
    StyleRecord style;
    SetText(style.categoryName, "Light Lager");
    SetText(style.styleName, "Lite American Lager");
    style.categoryNumber = 1;
    SetText(style.subCategoryLetter, "a");
    style.type = kStyleTypeLager;
    EXPECT_EQ(FormatStyleListLine(style), "01-a\tLight Lager\tLite American Lager\tLager\t");
    style.subCategoryLetter[0] = '\0';
    style.type = kStyleTypeMixed;
    EXPECT_EQ(FormatStyleListLine(style), "01-?\tLight Lager\tLite American Lager\tAle/Lager\t");
    style.categoryNumber = 23;
    SetText(style.subCategoryLetter, "F");
    style.type = 7;
    EXPECT_EQ(FormatStyleListLine(style), "23-F\tLight Lager\tLite American Lager\tN/A\t");
}

TEST(StyleListLine, NumberTextIsThePrintfFormForEveryNumber)
{
    StyleRecord style;
    for (int number = std::numeric_limits<int16_t>::min(); number <= std::numeric_limits<int16_t>::max(); ++number) {
        style.categoryNumber = static_cast<int16_t>(number);
        style.subCategoryLetter[0] = static_cast<char>(number & 0xFF);
        const std::string expected = style.subCategoryLetter[0] == '\0'
                                         ? Format("%02d-?\t", number)
                                         : Format("%02d-%c\t", number, style.subCategoryLetter[0]);
        ASSERT_EQ(StyleNumberOf(style).View(), expected) << number;
    }
}

// Texts are taken up to their terminator and never past their field; no
// text is cut however long the line becomes.
TEST(ListLines, TextsAreBoundedByTheirFieldsAndNeverCut)
{
    MaltRecord malt = PaleMalt();
    std::memset(malt.name.data(), 'N', malt.name.size());  // no terminator
    std::memset(malt.origin.data(), 'O', malt.origin.size());
    const std::string line = FormatMaltListLine(malt, LiveSettings{});
    EXPECT_EQ(line.substr(0, 112), std::string(55, 'N') + "\t" + std::string(55, 'O') + "\t");
    EXPECT_EQ(Tabs(line), 4u);

    ExtraRecord extra;
    SetText(extra.name, "Orange peel");
    SetText(extra.useIn, std::string(254, 'u'));
    extra.useIn[254] = 'x';  // no terminator in the last byte either: all 255 bytes
    const std::string extraLine = FormatExtraListLine(extra);
    EXPECT_EQ(extraLine, "Orange peel\tSpice\t" + std::string(254, 'u') + "x\t     --");
    EXPECT_GT(extraLine.size(), 256u);

    // Bytes after a terminator are not shown.
    WaterProfileRecord water;
    SetText(water.name, "Soft");
    water.name[5] = 'Z';
    EXPECT_EQ(FormatWaterProfileListLine(water).substr(0, 5), "Soft\t");
}

// ---- Filling --------------------------------------------------------------

TEST(FillList, MaltTypeFiltersAndTheInStockFilter)
{
    MaltTable table;
    const struct {
        const char* name;
        uint8_t type;
        float stock;
    } malts[] = {{"Pils", 1, 5.0f}, {"DME", 2, 0.0f}, {"Candi", 3, -1.0f}, {"Rice", 4, 2.0f}, {"Odd", 0, 1.0f}};
    for (const auto& m : malts) {
        MaltRecord& r = table.slots[static_cast<std::size_t>(table.count++)];
        SetText(r.name, m.name);
        r.type = m.type;
        r.stock = m.stock;
    }
    const auto names = [&](int32_t filter, uint8_t inStock) {
        std::vector<std::string> lines = {"left over"};
        const int32_t added = FillMaltDatabaseList(lines, table, filter, inStock, LiveSettings{});
        EXPECT_EQ(added, static_cast<int32_t>(lines.size()));
        std::string joined;
        for (const std::string& line : lines)
            joined += line.substr(0, line.find('\t')) + ",";
        return joined;
    };
    EXPECT_EQ(names(1, 0), "Pils,DME,Candi,Rice,Odd,");
    EXPECT_EQ(names(1, 1), "Pils,Candi,Rice,Odd,");  // a negative stock is shown
    EXPECT_EQ(names(2, 0), "Pils,");
    EXPECT_EQ(names(3, 0), "DME,");
    EXPECT_EQ(names(3, 1), "");
    EXPECT_EQ(names(4, 0), "Candi,");
    EXPECT_EQ(names(5, 0), "Rice,");
    EXPECT_EQ(names(0, 0), "");
    EXPECT_EQ(names(6, 0), "");
    EXPECT_EQ(names(-1, 0), "");
}

TEST(FillList, HopFormYeastTypeAndExtraTypeFilters)
{
    HopTable hops;
    for (uint8_t form = 0; form < 3; ++form) {
        HopRecord& h = hops.slots[form];
        SetText(h.name, std::string(1, static_cast<char>('A' + form)));
        SetHopForm(h, form);
        h.type = form;  // the type is not what the filter reads
    }
    hops.count = 3;
    std::vector<std::string> lines;
    for (int32_t filter = 2; filter <= 4; ++filter) {
        ASSERT_EQ(FillHopDatabaseList(lines, hops, filter, 0, LiveSettings{}), 1);
        EXPECT_EQ(lines[0][0], 'A' + (filter - 2));
    }
    EXPECT_EQ(FillHopDatabaseList(lines, hops, 5, 0, LiveSettings{}), 0);

    YeastTable yeasts;
    for (uint8_t type = 0; type < 4; ++type) {
        SetText(yeasts.slots[type].lab, std::string(1, static_cast<char>('A' + type)));
        yeasts.slots[type].type = type;
    }
    yeasts.count = 4;
    for (int32_t filter = 2; filter <= 5; ++filter) {
        ASSERT_EQ(FillYeastDatabaseList(lines, yeasts, filter, 0), 1);
        EXPECT_EQ(lines[0][0], 'A' + (filter - 2));
    }
    EXPECT_EQ(FillYeastDatabaseList(lines, yeasts, 6, 0), 0);

    // The extra filters number fining before other.
    ExtraTable extras;
    for (uint8_t type = 0; type < 6; ++type) {
        SetText(extras.slots[type].name, std::string(ExtraTypeText(type)));
        extras.slots[type].type = type;
    }
    extras.count = 6;
    const char* byFilter[] = {"Spice", "Fruit", "Coffee", "Fining", "Other", "Herb"};
    for (int32_t filter = 2; filter <= 7; ++filter) {
        ASSERT_EQ(FillExtraDatabaseList(lines, extras, filter, 0), 1);
        EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), byFilter[filter - 2]);
    }
    EXPECT_EQ(FillExtraDatabaseList(lines, extras, 8, 0), 0);
    EXPECT_EQ(FillExtraDatabaseList(lines, extras, 1, 1), 0);  // none in stock
}

TEST(FillList, OnlyTheRecordsInUseAndWaterAndStyleFillsAppend)
{
    WaterProfileTable waters;
    SetText(waters.slots[0].name, "Pilsen");
    SetText(waters.slots[1].name, "Stale");  // past the count
    waters.count = 1;
    std::vector<std::string> lines = {"kept"};
    EXPECT_EQ(FillWaterProfileDatabaseList(lines, waters), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "kept");
    EXPECT_EQ(lines[1].substr(0, 7), "Pilsen\t");

    StyleTable styles;
    styles.count = 2;
    SetText(styles.slots[0].styleName, "Witbier");
    SetText(styles.slots[1].styleName, "Gose");
    SetText(styles.slots[2].styleName, "Stale");
    EXPECT_EQ(FillStyleDatabaseList(lines, styles), 2);
    EXPECT_EQ(lines.size(), 4u);

    // Damaged counts are bounded: a negative one lists nothing, a huge one
    // every slot.
    MaltTable malts;
    malts.count = -5;
    EXPECT_EQ(FillMaltDatabaseList(lines, malts, 1, 0, LiveSettings{}), 0);
    EXPECT_TRUE(lines.empty());
    malts.count = 5000;
    EXPECT_EQ(FillMaltDatabaseList(lines, malts, 1, 0, LiveSettings{}), kDatabaseSlotCount);
}

// ---- Every line finds its own record --------------------------------------

// Every setting that changes how a malt line shows its potential and colour.
std::vector<LiveSettings> DisplaySettings()
{
    std::vector<LiveSettings> all;
    for (uint8_t unit = 0; unit < 5; ++unit) {
        for (uint8_t precision = 0; precision < 3; ++precision) {
            for (uint8_t yieldType = 0; yieldType < (unit == 4 ? 4 : 1); ++yieldType) {
                for (uint8_t colour = 0; colour < 3; ++colour) {
                    LiveSettings live;
                    live.potentialUnit = unit;
                    live.sgPrecision = precision;
                    live.platoPrecision = precision;
                    live.yieldType = yieldType;
                    live.colourUnit = colour;
                    live.grainUnits = precision % 2;
                    live.hopUnits = colour % 2;
                    live.professionalMode = yieldType % 2;
                    all.push_back(live);
                }
            }
        }
    }
    return all;
}

// The live table of a database holding the records, as a load leaves it.
template <typename Record>
Database<Record> DatabaseOf(const std::vector<Record>& records)
{
    Database<Record> db;
    AllocateDatabase(db);
    for (const Record& r : records)
        db.live->slots[static_cast<std::size_t>(db.live->count++)] = r;
    if constexpr (std::is_same_v<Record, MaltRecord>)
        RecomputeMaltYields(*db.live);
    return db;
}

template <typename Record, typename Find>
void ExpectEveryLineFindsItsRecord(const Database<Record>& db, Find find, const char* what)
{
    for (int32_t i = 0; i < db.live->count; ++i) {
        const int32_t found = find(db.live->slots[static_cast<std::size_t>(i)]);
        ASSERT_EQ(found, i) << what << " record " << i;
    }
}

void ExpectAllFound(const Database<MaltRecord>& malts, const Database<HopRecord>& hops,
                    const Database<YeastRecord>& yeasts, const Database<WaterProfileRecord>& waters,
                    const Database<ExtraRecord>& extras, const Database<StyleRecord>& styles)
{
    for (const LiveSettings& live : DisplaySettings()) {
        SCOPED_TRACE(Format("potential unit %d, precision %d, yield type %d, colour unit %d", live.potentialUnit,
                            live.sgPrecision, live.yieldType, live.colourUnit));
        ExpectEveryLineFindsItsRecord(
            malts, [&](const MaltRecord& m) { return FindMaltByListLine(malts, FormatMaltListLine(m, live), false, live); },
            "malt");
        ExpectEveryLineFindsItsRecord(
            hops, [&](const HopRecord& h) { return FindHopByListLine(hops, FormatHopListLine(h, live), false); },
            "hop");
    }
    ExpectEveryLineFindsItsRecord(
        yeasts, [&](const YeastRecord& y) { return FindYeastByListLine(yeasts, FormatYeastListLine(y), false); },
        "yeast");
    ExpectEveryLineFindsItsRecord(
        waters, [&](const WaterProfileRecord& w) { return FindWaterProfileByListLine(waters, FormatWaterProfileListLine(w)); },
        "water profile");
    ExpectEveryLineFindsItsRecord(
        extras, [&](const ExtraRecord& e) { return FindExtraByListLine(extras, FormatExtraListLine(e), false); },
        "extra");
    ExpectEveryLineFindsItsRecord(
        styles, [&](const StyleRecord& s) { return FindStyleByListLine(styles, FormatStyleListLine(s), false); },
        "style");
}

float Uniform(std::mt19937& rng, float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(rng);
}

uint8_t Pick(std::mt19937& rng, int low, int high)
{
    return static_cast<uint8_t>(std::uniform_int_distribution<int>(low, high)(rng));
}

TEST(FindOwnListLine, EveryGeneratedRecordInEveryPotentialAndColourUnit)
{
    std::mt19937 rng(20240611);
    const char* origins[] = {"UK", "USA", "Germany", "Belgium", ""};
    std::vector<MaltRecord> malts;
    std::vector<HopRecord> hops;
    std::vector<YeastRecord> yeasts;
    std::vector<WaterProfileRecord> waters;
    std::vector<ExtraRecord> extras;
    std::vector<StyleRecord> styles;
    for (int i = 0; i < 150; ++i) {
        const std::string name = Format("Record %d", i);
        MaltRecord m;
        SetText(m.name, name);
        SetText(m.origin, origins[i % 5]);
        m.type = Pick(rng, 1, 4);
        m.mustMash = Pick(rng, 0, 1);
        // Sugars reach the sucrose potential; every type may lie above or
        // below the yield range.
        m.potential = i % 10 == 0 ? Uniform(rng, 1.0f, 1.05f) : Uniform(rng, 1.02f, 1.046f);
        m.moisture = Uniform(rng, 0.0f, 12.0f);
        m.color = i % 7 == 0 ? static_cast<float>(i) + 0.5f : Uniform(rng, 0.0f, 600.0f);
        m.stock = Uniform(rng, -5.0f, 500.0f);
        // Some never had a coarse yield: a load gives them one.
        m.fineGrindYield = Uniform(rng, 60.0f, 85.0f);
        m.coarseGrindYield = i % 4 == 0 ? 0.0f : m.fineGrindYield - Uniform(rng, 0.0f, 4.0f);
        malts.push_back(m);

        HopRecord h;
        SetText(h.name, name);
        SetText(h.origin, origins[i % 5]);
        // Alpha as the entry dialog keeps it, or with more decimals (imports).
        h.alpha = i % 3 == 0 ? Uniform(rng, 0.0f, 20.0f) : static_cast<float>(i % 2000) / 100.0f;
        h.type = Pick(rng, 0, 3);
        SetHopForm(h, Pick(rng, 0, 2));
        SetHopViability(h, Pick(rng, 0, 3));
        h.stock = Uniform(rng, -1.0f, 100.0f);
        hops.push_back(h);

        YeastRecord y;
        SetText(y.lab, origins[i % 5]);
        SetText(y.catalogNumber, Format("%d", 1000 + i % 40));
        SetText(y.name, name);
        y.type = Pick(rng, 0, 3);
        y.package = Pick(rng, 0, 2);
        y.stock = Uniform(rng, -1.0f, 10.0f);
        yeasts.push_back(y);

        WaterProfileRecord w;
        SetText(w.name, name);
        w.calcium = Uniform(rng, 0.0f, 400.0f);
        waters.push_back(w);

        ExtraRecord e;
        SetText(e.name, Format("Extra %d", i / 6));  // the type tells them apart
        e.type = static_cast<uint8_t>(i % 6);
        SetText(e.useIn, "Boil");
        e.stock = Uniform(rng, -1.0f, 10.0f);
        extras.push_back(e);

        StyleRecord s;
        SetText(s.categoryName, Format("Category %d", i / 6));
        SetText(s.styleName, Format("Style %d", i / 3));
        s.type = static_cast<uint8_t>(i % 6);
        s.categoryNumber = static_cast<int16_t>(i / 6);
        s.subCategoryLetter[0] = static_cast<char>(i % 3 == 0 ? 0 : 'A' + i % 26);
        styles.push_back(s);
    }
    ExpectAllFound(DatabaseOf(malts), DatabaseOf(hops), DatabaseOf(yeasts), DatabaseOf(waters), DatabaseOf(extras),
                   DatabaseOf(styles));
}

template <typename Record>
Database<Record> LoadDefault(DefaultDatabase which, const char* source)
{
    const std::string folder = std::string(KETTREL_SOURCE_DIR) + "/resources/data";
    const DefaultDatabaseFile file = BuildDefaultDatabaseFile({which, source, ""}, folder);
    EXPECT_TRUE(file.error.empty()) << file.error;
    Database<Record> db;
    AllocateDatabase(db);
    ReadDatabaseBytes(std::span<const uint8_t>(file.bytes), *db.live, source);
    return db;
}

TEST(FindOwnListLine, EveryRecordOfTheDefaultDatabases)
{
    using D = DefaultDatabase;
    const auto malts = LoadDefault<MaltRecord>(D::Malts, "malts.txt");
    const auto hops = LoadDefault<HopRecord>(D::Hops, "hops.txt");
    const auto yeasts = LoadDefault<YeastRecord>(D::Yeasts, "yeasts.txt");
    const auto waters = LoadDefault<WaterProfileRecord>(D::WaterProfiles, "water_profiles.txt");
    const auto extras = LoadDefault<ExtraRecord>(D::Extras, "extras.txt");
    ASSERT_GT(malts.live->count, 50);
    ExpectAllFound(malts, hops, yeasts, waters, extras, LoadDefault<StyleRecord>(D::AhaStyles, "styles_aha.txt"));
    const auto bjcp = LoadDefault<StyleRecord>(D::BjcpStyles, "styles_bjcp.txt");
    ExpectEveryLineFindsItsRecord(
        bjcp, [&](const StyleRecord& s) { return FindStyleByListLine(bjcp, FormatStyleListLine(s), false); },
        "BJCP style");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
