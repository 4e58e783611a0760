/*
 * Checks the default ingredient databases shipped as tab-separated text sources, and the parsers
 * that read them. The first tests load each real source from the resource folder, build its
 * fixed-size database file, and compare record counts and byte sizes against the source's own
 * lines. The middle tests check the data the way a brewer would: ordered ranges, one key per
 * record, list lines that lead back to their own record, texts that fit their list columns and
 * entry fields, and grain colours and mashing that match a table of malt families. The last tests
 * feed small hand-written sources to the parsers to check column order, choice mapping,
 * Windows-1252 conversion and the error text of refused sources.
 */
#include "databases/default_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/numeric.h"
#include "base/text_encoding.h"
#include "databases/database_tables.h"
#include "databases/entry_field_rules.h"
#include "databases/extra_entry_form.h"
#include "databases/hop_entry.h"
#include "databases/list_lines.h"
#include "databases/malt_entry.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "support/test_names.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// The folder is built from the source tree at compile time, so the tests read the very files that
// are shipped, not copies.
const std::string kDataFolder = std::string(KETTREL_SOURCE_DIR) + "/resources/data";

// Returns the raw bytes of a data source as a string, or an empty string when the file cannot be
// read. Callers test for empty to catch a missing file.
std::string SourceText(const char* name)
{
    // The bytes are taken as they are, with no decoding, so the parsers see exactly what the build
    // would see.
    const auto bytes = ReadWholeFile(JoinPath(kDataFolder, name));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The record lines of a source: every line that is neither blank nor a
// comment, less the header.
int DataLines(const std::string& text)
{
    // Counts lines the same way the parser skips them, so its result can be compared with the
    // parser's record count.
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline still counts: the end is set to the text's end.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // A line of only spaces, tabs or a carriage return counts as blank, so CRLF sources give
        // the same count as LF ones.
        if (!line.empty() && line[0] != '#' && line.find_first_not_of(" \t\r") != std::string::npos)
            ++lines;
    }
    // The first counted line is the header, so it is subtracted. Empty text gives -1, which can
    // never equal a record count.
    return lines - 1;
}

// ---- The shipped sources ------------------------------------------------

TEST(DefaultData, EverySourceLineBecomesARecord)
{
    // Both arrays are read by position, so their order must follow kDefaultDatabaseSources entry
    // for entry.
    const int minimum[] = {150, 80, 100, 15, 60, 80, 100};
    // Each entry is the size in bytes of one record slot in the built file for the source at the
    // same position.
    const std::size_t recordSize[] = {521, 614, 468, 222, 577, 1031, 1031};
    for (std::size_t i = 0; i < kDefaultDatabaseSources.size(); ++i) {
        const DefaultDatabaseSource& source = kDefaultDatabaseSources[i];
        const std::string text = SourceText(source.sourceFileName);
        ASSERT_FALSE(text.empty()) << source.sourceFileName;
        const DefaultDatabaseFile file = BuildDefaultDatabaseFile(source, kDataFolder);
        ASSERT_TRUE(file.error.empty()) << file.error;
        EXPECT_EQ(file.records, DataLines(text)) << source.sourceFileName;
        EXPECT_GE(file.records, minimum[i]) << source.sourceFileName;
        EXPECT_LE(file.records, kDatabaseRecordLimit);
        // The file always holds 1000 slots, however many records the source has, after a 4-byte
        // lead. The first source gives 4 + 1000 × 521 = 521004 bytes.
        EXPECT_EQ(file.bytes.size(), 4 + 1000 * recordSize[i]);
    }
}

TEST(DefaultData, MaltYieldsSurviveTheLoad)
{
    // Parses the source directly, without building a database file, so each record can be put
    // through the load's yield recomputation by itself.
    const auto malts = ParseMaltData(SourceText("malts.txt"), "malts.txt");
    ASSERT_TRUE(malts.Ok()) << malts.error;
    std::set<uint8_t> types;
    for (const MaltRecord& malt : malts.records) {
        types.insert(malt.type);
        // A coarse yield of 0 would make the load reset the moisture.
        MaltRecord loaded = malt;
        RecomputeMaltYields(loaded);
        EXPECT_EQ(loaded.moisture, malt.moisture) << TextOf(malt.name);
        // The recomputed yields may differ by float rounding but by no more than 0.01 from the
        // yields stored in the source.
        EXPECT_NEAR(loaded.fineGrindYield, malt.fineGrindYield, 0.01) << TextOf(malt.name);
        EXPECT_NEAR(loaded.coarseGrindYield, malt.coarseGrindYield, 0.01) << TextOf(malt.name);
        EXPECT_LE(malt.coarseGrindYield, malt.fineGrindYield) << TextOf(malt.name);
        EXPECT_GT(malt.potential, 1.0f) << TextOf(malt.name);
    }
    // Every one of the four malt types must appear at least once, so a data edit cannot silently
    // drop a whole kind of malt.
    EXPECT_EQ(types, (std::set<uint8_t>{kMaltTypeGrain, kMaltTypeExtract, kMaltTypeSugar, kMaltTypeOther}));
}

TEST(DefaultData, RangesAreOrdered)
{
    for (const char* name : {"styles_aha.txt", "styles_bjcp.txt"}) {
        const auto styles = ParseStyleData(SourceText(name), name);
        ASSERT_TRUE(styles.Ok()) << styles.error;
        for (const StyleRecord& s : styles.records) {
            const std::string what = std::string(name) + " " + std::string(TextOf(s.styleName));
            EXPECT_LE(s.ogMin, s.ogMax) << what;
            EXPECT_LE(s.fgMin, s.fgMax) << what;
            // The lowest finishing gravity must lie below the lowest starting gravity, or the
            // style would describe a beer that gains gravity.
            EXPECT_LT(s.fgMin, s.ogMin) << what;
            EXPECT_LE(s.alcoholMin, s.alcoholMax) << what;
            EXPECT_LE(s.ibuMin, s.ibuMax) << what;
            EXPECT_LE(s.colorMin, s.colorMax) << what;
            // A style with no subcategory letter would give a list line such as "07-" followed by
            // a zero byte.
            EXPECT_NE(s.subCategoryLetter[0], '\0') << what;
        }
    }
    const auto bjcp = ParseStyleData(SourceText("styles_bjcp.txt"), "styles_bjcp.txt");
    std::set<int> categories;
    for (const StyleRecord& s : bjcp.records)
        categories.insert(s.categoryNumber);
    // The BJCP source must spread its styles over exactly 34 distinct category numbers.
    EXPECT_EQ(categories.size(), 34u);

    const auto yeasts = ParseYeastData(SourceText("yeasts.txt"), "yeasts.txt");
    ASSERT_TRUE(yeasts.Ok()) << yeasts.error;
    for (const YeastRecord& y : yeasts.records) {
        EXPECT_LE(y.attenuationLow, y.attenuationHigh) << TextOf(y.name);
        EXPECT_GT(y.optimumTemp, 32.0f) << TextOf(y.name);
    }
}

// The lists find a record from its line, so no two default records may show
// the same line: each must be found at its own index.
TEST(DefaultData, EveryRecordIsFoundByItsOwnListLine)
{
    const LiveSettings live{};  // SG potentials, SRM colours
    {
        MaltDatabase db;
        // An empty source name is enough here; it only labels parse errors, and the records are
        // checked below.
        db.live = TableOf(ParseMaltData(SourceText("malts.txt"), "").records);
        ASSERT_TRUE(db.live);
        for (int32_t i = 0; i < db.live->count; ++i) {
            const MaltRecord& m = db.live->slots[i];
            // Builds the line as the malt list would show it: name, origin, potential to three
            // decimals, colour with no decimals, and a stock column of dashes. FindMaltByListLine
            // must return this same index, so two records giving the same line would fail on the
            // second.
            const std::string line = Format("%s\t%s\t%7.3f\t%5.0f\t     --", std::string(TextOf(m.name)).c_str(),
                                            std::string(TextOf(m.origin)).c_str(), static_cast<double>(m.potential),
                                            static_cast<double>(m.color));
            EXPECT_EQ(FindMaltByListLine(db, line, false, live), i) << line;
        }
    }
    {
        HopDatabase db;
        db.live = TableOf(ParseHopData(SourceText("hops.txt"), "").records);
        ASSERT_TRUE(db.live);
        // Indexed by HopForm, so the order must match the form numbers: whole 0, plug 1, pellet 2.
        const char* forms[] = {"\tWhole", "\tPlug", "\tPellet"};
        for (int32_t i = 0; i < db.live->count; ++i) {
            const HopRecord& h = db.live->slots[i];
            // Alpha is shown to two decimals. Two hops that differ only in the third decimal would
            // give the same line.
            const std::string line = Format("%s\t%s\t%7.2f\tAroma\t     --%s", std::string(TextOf(h.name)).c_str(),
                                            std::string(TextOf(h.origin)).c_str(), static_cast<double>(h.alpha),
                                            forms[HopForm(h)]);
            EXPECT_EQ(FindHopByListLine(db, line, false), i) << line;
        }
    }
    {
        YeastDatabase db;
        db.live = TableOf(ParseYeastData(SourceText("yeasts.txt"), "").records);
        ASSERT_TRUE(db.live);
        // Both tables are indexed by the stored type and package numbers, so their order must
        // follow those numbers.
        const char* types[] = {"\tAle", "\tLager", "\tWine", "\tChampagne"};
        const char* packages[] = {"\tDry", "\tLiquid", "\tAgar"};
        for (int32_t i = 0; i < db.live->count; ++i) {
            const YeastRecord& y = db.live->slots[i];
            // The yeast line has no tab between the name and the type and package texts, because
            // each of those texts begins with its own tab.
            const std::string line = Format("%s\t%s\t%s%s%s\t     --", std::string(TextOf(y.lab)).c_str(),
                                            std::string(TextOf(y.catalogNumber)).c_str(),
                                            std::string(TextOf(y.name)).c_str(), types[y.type], packages[y.package]);
            EXPECT_EQ(FindYeastByListLine(db, line, false), i) << line;
        }
    }
    {
        WaterProfileDatabase db;
        db.live = TableOf(ParseWaterProfileData(SourceText("water_profiles.txt"), "").records);
        ASSERT_TRUE(db.live);
        for (int32_t i = 0; i < db.live->count; ++i) {
            // Only the name identifies a water profile here; the fixed "0050.0" stands in the
            // second column for every record.
            const std::string line = std::string(TextOf(db.live->slots[i].name)) + "\t0050.0";
            EXPECT_EQ(FindWaterProfileByListLine(db, line), i) << line;
        }
    }
    {
        ExtraDatabase db;
        db.live = TableOf(ParseExtraData(SourceText("extras.txt"), "").records);
        ASSERT_TRUE(db.live);
        // Indexed by the stored extra type, in the same order that ExtraTypeText uses.
        const char* types[] = {"Spice", "Fruit", "Coffee", "Other", "Fining", "Herb"};
        for (int32_t i = 0; i < db.live->count; ++i) {
            const ExtraRecord& e = db.live->slots[i];
            const std::string line = std::string(TextOf(e.name)) + "\t" + types[e.type] + "\t" +
                                     std::string(TextOf(e.useIn)) + "\t     --";
            EXPECT_EQ(FindExtraByListLine(db, line, false), i) << line;
        }
    }
    for (const char* name : {"styles_aha.txt", "styles_bjcp.txt"}) {
        StyleDatabase db;
        db.live = TableOf(ParseStyleData(SourceText(name), "").records);
        ASSERT_TRUE(db.live);
        const char* types[] = {"Ale", "Lager", "Cider", "Mead", "Sake", "Ale/Lager"};
        for (int32_t i = 0; i < db.live->count; ++i) {
            const StyleRecord& s = db.live->slots[i];
            // The code column pairs a two-digit category with the subcategory letter, so category
            // 7 with letter B gives "07-B".
            const std::string line = Format("%02d-%c\t%s\t%s\t%s\t", s.categoryNumber, s.subCategoryLetter[0],
                                            std::string(TextOf(s.categoryName)).c_str(),
                                            std::string(TextOf(s.styleName)).c_str(), types[s.type]);
            EXPECT_EQ(FindStyleByListLine(db, line, false), i) << name << ": " << line;
        }
    }
}

// ---- Checked as a brewer would --------------------------------------------

std::string Folded(std::string_view text)
{
    // Lowers case byte by byte with the Windows-1252 table, so accented letters stored in that
    // encoding fold too.
    std::string folded(text);
    for (char& ch : folded)
        ch = static_cast<char>(LowerCase1252(static_cast<unsigned char>(ch)));
    return folded;
}

// Keys joined by a byte no text holds, so "a" "bc" differs from "ab" "c".
std::string KeyOf(std::initializer_list<std::string_view> parts)
{
    // Every part, the last included, ends with the byte 1. For example, "a","bc" gives
    // "a\x01bc\x01" while "ab","c" gives "ab\x01c\x01".
    std::string key;
    for (std::string_view part : parts) {
        key += Folded(part);
        key += '\x01';
    }
    return key;
}

// Each record's key appears once in its database: an import matches records
// by their key, so a second record with the key of another would replace it.
// Keys differing only in case count as the same, as a brewer reads them.
template <typename Record, typename Key>
void ExpectUniqueKeys(const char* source, const std::vector<Record>& records, Key keyOf)
{
    // Maps each key to the first record that had it. emplace leaves an existing entry alone, so a
    // duplicate reports the earlier record's position, counted from 1.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto [at, inserted] = seen.emplace(keyOf(records[i]), i);
        EXPECT_TRUE(inserted) << source << ": record " << i + 1 << " has the key of record " << at->second + 1;
    }
}

TEST(DefaultData, EveryRecordHasItsOwnKey)
{
    ExpectUniqueKeys("malts.txt", ParseMaltData(SourceText("malts.txt"), "").records,
                     [](const MaltRecord& r) { return KeyOf({TextOf(r.name), TextOf(r.origin)}); });
    ExpectUniqueKeys("hops.txt", ParseHopData(SourceText("hops.txt"), "").records,
                     [](const HopRecord& r) { return KeyOf({TextOf(r.name), TextOf(r.origin)}); });
    ExpectUniqueKeys("yeasts.txt", ParseYeastData(SourceText("yeasts.txt"), "").records, [](const YeastRecord& r) {
        return KeyOf({TextOf(r.name), TextOf(r.catalogNumber), TextOf(r.lab)});
    });
    ExpectUniqueKeys("water_profiles.txt", ParseWaterProfileData(SourceText("water_profiles.txt"), "").records,
                     [](const WaterProfileRecord& r) { return KeyOf({TextOf(r.name)}); });
    ExpectUniqueKeys("extras.txt", ParseExtraData(SourceText("extras.txt"), "").records,
                     [](const ExtraRecord& r) { return KeyOf({TextOf(r.name), ExtraTypeText(r.type)}); });
    for (const char* name : {"styles_aha.txt", "styles_bjcp.txt"}) {
        ExpectUniqueKeys(name, ParseStyleData(SourceText(name), "").records, [](const StyleRecord& r) {
            return KeyOf({TextOf(r.styleName), TextOf(r.categoryName), StyleTypeText(r.type)});
        });
    }
}

// The width in dialog units of a list column in both the maintenance and
// the pick list: from the later of their stops before it (the left edge for
// the first column) to the earlier of their own stops.
int ColumnUnits(std::span<const int> maintenance, std::span<const int> pick, std::size_t column)
{
    // Example: maintenance stops {100, 180} and pick stops {90, 200}. Column 1 starts at max(100,
    // 90) = 100 and ends at min(180, 200) = 180, giving 80 units. Column 0 gives min(100, 90) − 0
    // = 90.
    const int start = column == 0 ? 0 : std::max(maintenance[column - 1], pick[column - 1]);
    return std::min(maintenance[column], pick[column]) - start;
}

// A text a list shows in a column, and the characters its entry field takes.
template <typename Record>
struct ListedText {
    // Names the text in failure messages.
    const char* field;
    // Index into the tab stop arrays; the stop at this index is the column's right edge.
    std::size_t column;
    // The most characters the matching entry field accepts.
    std::size_t typedLimit;
    // A plain function pointer, so only captureless lambdas can be given.
    std::string_view (*text)(const Record&);
};

// A character takes about four dialog units (a dialog unit is a quarter of
// the average character width), and a column's text must end before the next
// column starts, or the list has to cut it. The text must also fit the
// entry field, so that editing the record does not cut it.
template <typename Record, std::size_t N>
void ExpectListedTextsFit(const char* source, const std::array<int, N>& maintenanceStops,
                          const std::array<int, N>& pickStops, std::initializer_list<ListedText<Record>> texts,
                          const std::vector<Record>& records)
{
    for (const ListedText<Record>& listed : texts) {
        const int units = ColumnUnits(maintenanceStops, pickStops, listed.column);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string_view text = listed.text(records[i]);
            // The check is strict: a 20-character text is 80 units and needs a column wider than
            // 80.
            EXPECT_LT(static_cast<int>(text.size()) * 4, units)
                << source << " record " << i + 1 << ": the " << listed.field << " \"" << text
                << "\" is wider than its list column";
            EXPECT_LE(text.size(), listed.typedLimit) << source << " record " << i + 1 << ": the " << listed.field
                                                      << " \"" << text << "\" is longer than its entry field takes";
        }
    }
}

TEST(DefaultData, ListedTextsFitTheirColumnsAndEntryFields)
{
    ExpectListedTextsFit<MaltRecord>(
        "malts.txt", kMaltListTabStops, kMaltPickListTabStops,
        {{"name", 0, kMaltNameLimit, [](const MaltRecord& r) { return TextOf(r.name); }},
         {"origin", 1, kMaltNameLimit, [](const MaltRecord& r) { return TextOf(r.origin); }}},
        ParseMaltData(SourceText("malts.txt"), "").records);
    ExpectListedTextsFit<HopRecord>(
        "hops.txt", kHopListTabStops, kHopPickListTabStops,
        {{"name", 0, kHopNameLimit, [](const HopRecord& r) { return TextOf(r.name); }},
         {"origin", 1, kHopNameLimit, [](const HopRecord& r) { return TextOf(r.origin); }}},
        ParseHopData(SourceText("hops.txt"), "").records);
    ExpectListedTextsFit<YeastRecord>(
        "yeasts.txt", kYeastListTabStops, kYeastPickListTabStops,
        {{"lab", 0, kYeastNameLimit, [](const YeastRecord& r) { return TextOf(r.lab); }},
         {"catalogue number", 1, kYeastCatalogLimit, [](const YeastRecord& r) { return TextOf(r.catalogNumber); }},
         {"name", 2, kYeastNameLimit, [](const YeastRecord& r) { return TextOf(r.name); }}},
        ParseYeastData(SourceText("yeasts.txt"), "").records);
    ExpectListedTextsFit<WaterProfileRecord>(
        "water_profiles.txt", kWaterProfileListTabStops, kWaterProfilePickListTabStops,
        {{"name", 0, kWaterNameLimit, [](const WaterProfileRecord& r) { return TextOf(r.name); }}},
        ParseWaterProfileData(SourceText("water_profiles.txt"), "").records);
    ExpectListedTextsFit<ExtraRecord>(
        "extras.txt", kExtraListTabStops, kExtraPickListTabStops,
        {{"name", 0, kExtraNameLimit, [](const ExtraRecord& r) { return TextOf(r.name); }},
         {"use", 2, kExtraUseLimit, [](const ExtraRecord& r) { return TextOf(r.useIn); }}},
        ParseExtraData(SourceText("extras.txt"), "").records);
    for (const char* name : {"styles_aha.txt", "styles_bjcp.txt"}) {
        ExpectListedTextsFit<StyleRecord>(
            name, kStyleListTabStops, kStylePickListTabStops,
            {{"category", 1, kStyleNameLimit, [](const StyleRecord& r) { return TextOf(r.categoryName); }},
             {"style name", 2, kStyleNameLimit, [](const StyleRecord& r) { return TextOf(r.styleName); }}},
            ParseStyleData(SourceText(name), "").records);
    }
}

// What the name of a grain tells of its colour and of whether it must be
// mashed: the first family whose word the name holds (ignoring case), with
// the colour range its maltsters publish, in degrees Lovibond (which the
// colours are stored as, as brewers take SRM and Lovibond alike for malt).
struct MaltFamily {
    std::string_view nameHas;
    // The lowest and highest colour accepted for a grain of this family whose name gives no colour
    // of its own.
    float lowest;
    float highest;
    // Crystal, caramel and roasted grains give their sugars and colour when
    // steeped; every other grain needs a mash to convert its starch.
    bool steeped;
};

// Order matters, because FamilyOf takes the first word found anywhere in the name. Longer or more
// particular words come before the words they contain. "Caramunich" precedes "Munich", "Crystal
// Rye" precedes "Crystal" and "Rye", "Dark Wheat" and "Buckwheat" precede "Wheat", and "Roasted
// Barley" precedes "Barley". The trailing space in "Cara " keeps it from matching "Carafa" or
// "Caramel".
constexpr MaltFamily kMaltFamilies[] = {
    // Dextrin, crystal and caramel malts, lightest first.
    {"Carapils", 1, 4, true},
    {"Carafoam", 1, 4, true},
    {"Dextrin", 1, 4, true},
    {"Caramel Pils", 1, 4, true},
    {"Toffee", 1.5f, 4, true},
    {"Golden Naked Oats", 4, 12, true},
    {"Carahell", 8, 14, true},
    {"Carabelge", 10, 16, true},
    {"Caramalt", 10, 20, true},
    {"Carared", 16, 24, true},
    {"Cara Ruby", 15, 25, true},
    {"Caraamber", 23, 35, true},
    {"Caramunich", 30, 65, true},
    {"Caramel Wheat", 35, 55, true},
    {"Cara Gold", 40, 55, true},
    {"Pale Crystal", 20, 40, true},
    {"Crystal Rye", 70, 100, true},
    {"Caraaroma", 110, 180, true},
    {"Special B", 110, 180, true},
    {"Special X", 110, 180, true},
    {"Crystal", 10, 180, true},
    {"Caramel", 10, 180, true},
    {"Cara ", 1, 180, true},
    // Roasted grains.
    {"Coffee", 130, 200, true},
    {"Cafe", 150, 250, true},
    {"Chocolat", 180, 500, true},
    {"Carafa", 300, 600, true},
    {"Roasted Barley", 300, 650, true},
    {"Black", 400, 650, true},
    {"Midnight", 500, 600, true},
    // Kilned specialty malts.
    {"Smoked", 1, 10, false},
    {"Peated", 1, 5, false},
    {"Acidulated", 1, 4, false},
    {"Chit", 1, 3, false},
    {"Honey", 18, 30, false},
    {"Melanoidin", 18, 35, false},
    {"Aromatic", 15, 30, false},
    {"Munich", 5, 12, false},
    {"Vienna", 2.5f, 5, false},
    {"Abbey", 12, 25, false},
    {"Biscuit", 18, 30, false},
    {"Victory", 20, 30, false},
    {"Special Roast", 40, 60, false},
    {"Amber", 20, 50, false},
    {"Brown", 50, 150, false},
    {"Mild", 3, 6, false},
    // Wheat, other grains, flaked and raw grains.
    {"Buckwheat", 1, 4, false},
    {"Dark Wheat", 5, 10, false},
    {"Wheat", 1, 4, false},
    {"Rye", 2, 5, false},
    {"Spelt", 1.5f, 4, false},
    {"Oat", 0.5f, 3, false},
    {"Millet", 1, 4, false},
    {"Rice", 0.5f, 3, false},
    {"Corn", 0.5f, 2, false},
    {"Barley", 1, 3, false},
    // Base malts.
    {"Pils", 1, 2.5f, false},
    {"Heidelberg", 1, 2.5f, false},
    {"2-Row", 1.5f, 2.5f, false},
    {"6-Row", 1.5f, 2.5f, false},
    {"Golden Promise", 1.5f, 3.5f, false},
    {"Maris Otter", 1.5f, 4, false},
    {"Pale", 1.5f, 4, false},
    {"Ale Malt", 2, 4, false},
};

// Folds both the name and each family word, then looks for the word anywhere inside the name. It
// returns nullptr when no word fits, as for "Sourdough".
const MaltFamily* FamilyOf(std::string_view name)
{
    const std::string folded = Folded(name);
    for (const MaltFamily& family : kMaltFamilies)
        if (folded.find(Folded(family.nameHas)) != std::string::npos)
            return &family;
    return nullptr;
}

// The colour a name gives in Lovibond ("Caramel Malt 60L", "Cara 45"), or 0.
float ColourInName(const std::string& name)
{
    // Digits directly followed by an L that ends a word, so "77L" gives 77 while "2RS" gives
    // nothing. The pattern is built once, on the first call.
    static const std::regex kLovibond(R"((\d+)L\b)");
    // Matches only "Cara" followed by a space and a number, so names such as "Carabelge" give 0.
    static const std::regex kCara(R"(\bCara (\d+)\b)");
    std::smatch match;
    // The Lovibond form is tried first. The digits of whichever pattern matched are in the first
    // capture group.
    if (std::regex_search(name, match, kLovibond) || std::regex_search(name, match, kCara))
        return std::stof(match[1].str());
    return 0;
}

TEST(DefaultData, GrainColoursAndMashingFollowTheirFamily)
{
    // The first family that fits wins, so the more particular come first.
    const auto familyWord = [](std::string_view name) {
        const MaltFamily* family = FamilyOf(name);
        return family != nullptr ? family->nameHas : std::string_view("none");
    };
    EXPECT_EQ(familyWord("Caramunich Type 2"), "Caramunich");
    // "Goldpils" holds "pils", but "Vienna" comes earlier in the table and so wins.
    EXPECT_EQ(familyWord("Goldpils Vienna Malt"), "Vienna");
    // "Chocolat" without the final e still matches "Chocolate", and it comes before "Wheat".
    EXPECT_EQ(familyWord("Chocolate Wheat Malt"), "Chocolat");
    EXPECT_EQ(familyWord("Beech Smoked Barley Malt"), "Smoked");
    EXPECT_EQ(familyWord("Brown Malt"), "Brown");
    EXPECT_EQ(familyWord("Sourdough"), "none");
    EXPECT_EQ(ColourInName("Crystal Malt 77L"), 77.0f);
    EXPECT_EQ(ColourInName("Cara 8"), 8.0f);
    EXPECT_EQ(ColourInName("Carabelge"), 0.0f);
    EXPECT_EQ(ColourInName("Chateau Pilsen 2RS"), 0.0f);

    int grains = 0;
    for (const MaltRecord& malt : ParseMaltData(SourceText("malts.txt"), "").records) {
        // Extracts and sugars are skipped, since the family table covers only grains.
        if (malt.type != kMaltTypeGrain && malt.type != kMaltTypeOther)
            continue;
        ++grains;
        const std::string name(TextOf(malt.name));
        const MaltFamily* family = FamilyOf(name);
        if (family == nullptr) {
            // Every grain must fall into some family, so a new grain whose name fits none needs a
            // new table entry.
            ADD_FAILURE() << name << ": no family of grains known by its name";
            continue;
        }
        // A colour in the name is the maltster's own figure: allow the
        // usual tolerance of a batch around it.
        if (const float named = ColourInName(name); named > 0) {
            // Allows ±20% around the named figure. A name with "60L" accepts colours from 48 to
            // 72.
            EXPECT_GE(malt.color, named * 0.8f) << name << " (" << family->nameHas << ")";
            EXPECT_LE(malt.color, named * 1.2f) << name << " (" << family->nameHas << ")";
        } else {
            EXPECT_GE(malt.color, family->lowest) << name << " (" << family->nameHas << ")";
            EXPECT_LE(malt.color, family->highest) << name << " (" << family->nameHas << ")";
        }
        // The stored flag is the reverse of the family's steeped flag: a steeped family expects 0
        // and any other family expects 1.
        EXPECT_EQ(malt.mustMash, family->steeped ? 0 : 1)
            << name << " (" << family->nameHas << ") " << (family->steeped ? "can be steeped" : "must be mashed");
    }
    // Guards against a source that parses but holds almost no grains, which would make the loop
    // check nothing.
    EXPECT_GT(grains, 100);
}

// ---- The parser ---------------------------------------------------------

TEST(DefaultDataParser, TakesColumnsInAnyOrderWithTextsAndChoices)
{
    // The header lists the hop fields in an unusual order, and the comment and blank lines with
    // CRLF endings must be skipped. The last line ends with a bare LF. The first name is UTF-8,
    // and the second is 54 characters long, which is exactly the width of the name field.
    const std::string text =
        "# a comment\r\n"
        "\r\n"
        "substitutes\tbestFor\ttastes\tstorageFactor\tviability\tform\ttype\tcaryophyllene\thumulene\tmyrcene\t"
        "cohumulone\tnoble\tbeta\talpha\torigin\tname\r\n"
        "Spalt\tLagers\tSpicy\t45\tGood\tPellet\tBoth\t10\t25\t20\t25\tYes\t4.5\t4.25\tGermany\tHallertau Mittelfr\xC3\xBCh\r\n"
        "\tAle\t\t0\t3\t2\tBittering\t0\t0\t0\t0\tNo\t0\t12\tUSA\t"
        "012345678901234567890123456789012345678901234567890123\n";
    const auto parsed = ParseHopData(text, "hops.txt");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_EQ(parsed.records.size(), 2u);
    const HopRecord& h = parsed.records[0];
    // The parser stores the name in Windows-1252, so the two-byte UTF-8 letter in the source
    // becomes one byte.
    EXPECT_EQ(TextOf(h.name), "Hallertau Mittelfr\xFC" "h");  // Windows-1252
    EXPECT_EQ(TextOf(h.origin), "Germany");
    EXPECT_EQ(h.alpha, 4.25f);
    // The choice "Yes" is stored as 1.
    EXPECT_EQ(h.noble, 1);
    EXPECT_EQ(h.type, kHopTypeBoth);
    // Together with the second record, the expectations show the form in the high nibble (pellet
    // is 2) and the viability in the low nibble ("Good" is 1, the number 3 stays 3).
    EXPECT_EQ(h.viabilityAndForm, 0x21);  // pellet, good
    EXPECT_EQ(h.storageFactor, 45.0f);
    EXPECT_EQ(TextOf(h.substitutes), "Spalt");
    // Stock is not a source column, so it starts at zero.
    EXPECT_EQ(h.stock, 0.0f);
    const HopRecord& g = parsed.records[1];
    EXPECT_EQ(TextOf(g.name).size(), 54u);  // fills its field
    EXPECT_EQ(g.viabilityAndForm, 0x23);    // choices by number too
    EXPECT_EQ(TextOf(g.substitutes), "");
}

TEST(DefaultDataParser, StylesAndMaltsMapTheirChoices)
{
    // The second style leaves the subcategory and notes empty and gives the gravity as "1", to
    // show that both are accepted.
    const std::string styles =
        "categoryNumber\tsubCategoryLetter\tcategoryName\tstyleName\ttype\togMin\togMax\tfgMin\tfgMax\t"
        "alcoholMin\talcoholMax\tibuMin\tibuMax\tcolorMin\tcolorMax\tcolorNote\tmaltNote\thopNote\tyeastNote\t"
        "examples\n"
        "7\tB\tGerman Ale\tAltbier\tAle/Lager\t1.044\t1.052\t1.008\t1.014\t4.3\t5.5\t25\t50\t9\t17\tc\tm\th\ty\te\n"
        "50\t\tCider\tCider\tCider\t1.045\t1.065\t1\t1.02\t5\t8\t0\t0\t1\t10\t\t\t\t\t\n";
    const auto parsed = ParseStyleData(styles, "styles.txt");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.records[0].categoryNumber, 7);
    // One letter fills the first byte of the three-byte field, and the rest is zeros.
    EXPECT_EQ(parsed.records[0].subCategoryLetter, (FixedText<3>{'B', 0, 0}));
    // "Ale/Lager" maps to the mixed style type.
    EXPECT_EQ(parsed.records[0].type, kStyleTypeMixed);
    EXPECT_EQ(parsed.records[0].ogMax, 1.052f);
    EXPECT_EQ(parsed.records[1].subCategoryLetter, (FixedText<3>{}));
    EXPECT_EQ(parsed.records[1].type, kStyleTypeCider);

    std::string malts;
    // The header is built from kMaltDataColumns in their own order, so the values on the data line
    // below must follow that order.
    for (std::string_view column : kMaltDataColumns)
        malts += std::string(malts.empty() ? "" : "\t") + std::string(column);
    malts += "\nDME\tBriess\tUSA\tExtract\tDME\t1.044\t4\t3\t100\t5.5\t1.9\t0\t95.22\t95.22\tAles\t\n";
    const auto malt = ParseMaltData(malts, "malts.txt");
    ASSERT_TRUE(malt.Ok()) << malt.error;
    EXPECT_EQ(malt.records[0].type, kMaltTypeExtract);
    // An extract needs no mash, so the parser sets mustMash to 0 from its type.
    EXPECT_EQ(malt.records[0].mustMash, 0);
    EXPECT_EQ(malt.records[0].potential, 1.044f);
}

// One source that must be refused, with a short description used for the test's name.
struct BadSource {
    const char* what;
    std::string text;
    const char* error;  // part of the error text
};

// Lets gtest print a failing case by its description instead of by its bytes.
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.what; }

class BadWaterSource : public ::testing::TestWithParam<BadSource> {};

// A source that does not fit is refused whole, and the error names the
// source, the line and what is wrong.
TEST_P(BadWaterSource, IsRefusedWithItsLine)
{
    // The error must name the source given here, "water.txt", which is why several expected texts
    // start with it.
    const auto parsed = ParseWaterProfileData(GetParam().text, "water.txt");
    EXPECT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
}

// The nine water fields, in the order the bad cases below use.
const std::string kWaterHeader = "name\tcalcium\tmagnesium\tsodium\tsulfate\tchloride\tbicarbonate\tph\tknownFor\n";

// Every row has nine columns, the last one empty. A call with n gives the header plus n valid
// records.
std::string ManyWaters(int n)
{
    std::string text = kWaterHeader;
    for (int i = 0; i < n; ++i)
        text += "W" + std::to_string(i) + "\t1\t2\t3\t4\t5\t6\t7\t\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadWaterSource,
    ::testing::Values(
        BadSource{"no header", "# only a comment\n", "water.txt: no header"},
        BadSource{"unknown field", "name\tcalcium\tmagnesium\tsodium\tsulfate\tchloride\tbicarbonate\tph\tknownFor\tzinc\n",
                  "line 1: \"zinc\" is not a field"},
        BadSource{"field twice", "name\tname\n", "named twice"},
        BadSource{"field missing", "name\tcalcium\tmagnesium\tsodium\tsulfate\tchloride\tbicarbonate\tph\n",
                  "lacks the field \"knownFor\""},
        BadSource{"too few columns", kWaterHeader + "Burton\t295\t45\n", "line 2: has 3 columns, the header 9"},
        BadSource{"not a number", kWaterHeader + "Burton\t29x\t45\t55\t725\t25\t300\t7.5\t\n",
                  "line 2: calcium: \"29x\" is not a number"},
        BadSource{"empty number", kWaterHeader + "Burton\t\t45\t55\t725\t25\t300\t7.5\t\n", "calcium"},
        BadSource{"name too long", kWaterHeader + "Burton-upon-Trent in Staffs\t1\t2\t3\t4\t5\t6\t7\t\n",
                  "27 bytes, more than the 26"},
        BadSource{"not Windows-1252", kWaterHeader + "\xE6\xB0\xB4\t1\t2\t3\t4\t5\t6\t7\t\n", "Windows-1252"},
        BadSource{"too many records", ManyWaters(1000), "line 1001: a database holds at most 999"}),
    [](const ::testing::TestParamInfo<BadSource>& info) {
        // Turns each case's description into the suffix of its parameterised test name.
        return testing::TestNameOf(info.param.what);
    });

TEST(DefaultDataParser, ChoicesOutsideTheirListAreRefused)
{
    std::string text;
    for (std::string_view column : kExtraDataColumns)
        text += std::string(text.empty() ? "" : "\t") + std::string(column);
    // Choice texts must match exactly, so "Finings" is refused even though "Fining" is valid.
    const auto bad = ParseExtraData(text + "\nMoss\tFinings\tBoil\t15\tMinutes\tTeaspoon\t\t\n", "extras.txt");
    EXPECT_NE(bad.error.find("type: \"Finings\" is none of"), std::string::npos) << bad.error;
    // The time range is inclusive at both ends, so 200 would pass and 201 fails.
    const auto late = ParseExtraData(text + "\nMoss\tFining\tBoil\t201\tMinutes\tTeaspoon\t\t\n", "extras.txt");
    EXPECT_NE(late.error.find("time: 201 is outside 0 to 200"), std::string::npos) << late.error;
    // The same line with a valid type and time parses, which shows that the two refusals above
    // came only from the changed values.
    EXPECT_TRUE(ParseExtraData(text + "\nMoss\tFining\tBoil\t15\tMinutes\tTeaspoon\t\t\n", "extras.txt").Ok());
}

TEST(DefaultDataParser, TableOfRefusesMoreThanADatabaseHolds)
{
    // 1000 records give no table at all rather than a cut-off one, and 999 is the largest size
    // accepted.
    EXPECT_EQ(TableOf(std::vector<WaterProfileRecord>(1000)), nullptr);
    const auto table = TableOf(std::vector<WaterProfileRecord>(999));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->count, 999);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
