/*
 * Checks how the database tables are sorted: by a clicked column with its tie-break passes, into
 * storage order, and through the sort-state record that a heading click keeps. Each test builds a
 * table on the heap and appends records with Add, which writes at slot count and bumps the count.
 * It then sorts the table and reads the records in use back as one joined string through Used().
 * The randomized tests rebuild each column sort from a plain neighbour-exchange sort, ExchangeSort
 * driven by ChainByExchanges over a chain of Link keys. They match records by an index written
 * into a field that none of the chain's keys reads.
 */
#include "databases/database_sort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "databases/list_lines.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Put into the random value pool so that potentials, colours and stocks include NaN keys, which
// compare neither way.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Tables are large: each test makes its own on the heap.
template <typename Record>
std::unique_ptr<DatabaseTable<Record>> NewTable()
{
    return std::make_unique<DatabaseTable<Record>>();
}

template <typename Record>
Record& Add(DatabaseTable<Record>& table)
{
    // Writes at slot count and then increments it, so a test that lowers count by hand makes the
    // next Add overwrite from that slot; nothing checks the count against the number of slots.
    return table.slots[static_cast<std::size_t>(table.count++)];
}

// Sets only the fields that the malt sorts and the Malts helper read; the other fields keep what
// the slot held.
MaltRecord& AddMalt(MaltTable& t, const char* name, const char* origin, float potential, float colour, float stock)
{
    MaltRecord& m = Add(t);
    SetText(m.name, name);
    SetText(m.origin, origin);
    m.potential = potential;
    m.color = colour;
    m.stock = stock;
    return m;
}

// "name/origin" of the records in use, in table order.
std::string Malts(const MaltTable& t)
{
    std::string out;
    // Every entry, the last included, is followed by a space, which is why the expected strings
    // end in one.
    for (const MaltRecord& m : t.Used())
        out += std::string(TextOf(m.name)) + "/" + std::string(TextOf(m.origin)) + " ";
    return out;
}

// text is any callable that maps a record to something a std::string can be built from; each entry
// ends in a comma, the last included.
template <typename Record, typename Text>
std::string Column(const DatabaseTable<Record>& t, Text text)
{
    std::string out;
    for (const Record& r : t.Used())
        out += std::string(text(r)) + ",";
    return out;
}

template <typename Record>
std::vector<uint8_t> Bytes(const DatabaseTable<Record>& t)
{
    // The encoding covers the count and every slot, including those past the count, so equal bytes
    // before and after a sort mean nothing moved at all.
    std::vector<uint8_t> bytes = EncodeDatabaseFile(t);
    return bytes;
}

// ---- Small tables -----------------------------------------------------------

TEST(DatabaseSort, EmptyAndSingleRecordTablesAreLeftAsTheyAre)
{
    auto malts = NewTable<MaltRecord>();
    AddMalt(*malts, "Only", "UK", 1.03f, 2.0f, 1.0f);
    malts->count = 0;  // the record is stale now
    // Trace: Only went to slot 0 and the count was reset to 0, so Zed overwrites slot 0 and Abbey
    // lands in slot 1. With the count set back to 1, Zed is the single record in use, and Abbey
    // would come first in any name sort that read past the count.
    AddMalt(*malts, "Zed", "UK", 1.03f, 2.0f, 1.0f);
    AddMalt(*malts, "Abbey", "UK", 1.03f, 2.0f, 1.0f);  // stale, past the count of 1
    malts->count = 1;
    const std::vector<uint8_t> before = Bytes(*malts);
    // Every malt column in both directions, through the plain column sort and through the pass
    // form with a name guard.
    for (uint8_t column = 0; column < kMaltColumnCount; ++column) {
        for (uint8_t direction = 0; direction < 2; ++direction) {
            SortMaltColumn(*malts, static_cast<MaltColumn>(column), direction);
            SortMaltRecords(*malts, static_cast<MaltColumn>(column), direction, {MaltColumn::Name});
        }
    }
    SortMaltStorageOrder(*malts);
    EXPECT_EQ(Bytes(*malts), before);

    auto styles = NewTable<StyleRecord>();
    // An empty table: storage order and a column sort must leave its zero count and its slots
    // unchanged.
    const std::vector<uint8_t> empty = Bytes(*styles);
    SortStyleStorageOrder(*styles);
    SortStyleColumn(*styles, StyleColumn::Type, 1);
    EXPECT_EQ(Bytes(*styles), empty);
}

TEST(DatabaseSort, RecordsPastTheCountAreNeitherMovedNorSortedIn)
{
    auto hops = NewTable<HopRecord>();
    for (const char* name : {"Saaz", "Magnum", "Hallertau", "Amarillo", "Cascade"})
        SetText(Add(*hops).name, name);
    // Saaz, Magnum and Hallertau are in use; Amarillo and Cascade lie past the count and would
    // sort ahead of all three if they were read.
    hops->count = 3;
    // A damaged slot past the count: nothing may read it as a record in use.
    std::memset(&hops->slots[3].alpha, 0xFF, sizeof(float));
    // Copies are taken before the sort so that the slots past the count, the damaged float bytes
    // included, can be compared afterwards.
    const HopRecord stale3 = hops->slots[3];
    const HopRecord stale4 = hops->slots[4];
    SortHopStorageOrder(*hops);
    EXPECT_EQ(Column(*hops, [](const HopRecord& h) { return TextOf(h.name); }), "Hallertau,Magnum,Saaz,");
    EXPECT_EQ(std::memcmp(&hops->slots[3], &stale3, sizeof stale3), 0);
    EXPECT_EQ(TextOf(hops->slots[4].name), TextOf(stale4.name));

    // A damaged count is bounded to the slots.
    hops->count = 100000;
    // Whatever the bound, a descending name sort puts Saaz ahead of the other four names and the
    // empty names of unused slots, so Saaz in slot 0 shows the sort ran within the slots.
    SortHopColumn(*hops, HopColumn::Name, 1, DatabaseList::Pick);
    EXPECT_EQ(TextOf(hops->slots[0].name), "Saaz");
    // A negative count must sort nothing: an ascending sort over two or more slots would have
    // moved Magnum, Cascade, Amarillo or an empty name ahead of Saaz.
    hops->count = -3;
    SortHopColumn(*hops, HopColumn::Name, 0, DatabaseList::Pick);
    EXPECT_EQ(TextOf(hops->slots[0].name), "Saaz");
}

TEST(DatabaseSort, NamesDifferingOnlyInCaseAreEqual)
{
    auto t = NewTable<MaltRecord>();
    AddMalt(*t, "pale", "UK", 1.03f, 2.0f, 0.0f);
    AddMalt(*t, "Amber", "UK", 1.03f, 2.0f, 0.0f);
    AddMalt(*t, "Pale", "Belgium", 1.03f, 2.0f, 0.0f);
    AddMalt(*t, "PALE", "Austria", 1.03f, 2.0f, 0.0f);
    // One pass by name alone: the three spellings of pale compare equal and keep the order they
    // were added in.
    SortMaltRecords(*t, MaltColumn::Name, 0);
    EXPECT_EQ(Malts(*t), "Amber/UK pale/UK Pale/Belgium PALE/Austria ");
    // A tie pass guarded by name sees one run of three.
    SortMaltRecords(*t, MaltColumn::Origin, 0, {MaltColumn::Name});
    EXPECT_EQ(Malts(*t), "Amber/UK PALE/Austria Pale/Belgium pale/UK ");
}

TEST(DatabaseSort, TextsFoldOnlyPlainLettersAndAPrefixComesFirst)
{
    auto t = NewTable<ExtraRecord>();
    // '_' (0x5F) lies between 'Z' and 'a': it comes before every letter only
    // because letters fold to lower case. Accented letters keep their byte
    // value (0xC9 after every plain letter).
    for (const char* name : {"apple", "\xC9" "clair", "Applesauce", "_under", "Ezra", "APPLE"})
        SetText(Add(*t).name, name);
    SortExtraColumn(*t, ExtraColumn::Name, 0);
    // Trace: apple and APPLE fold equal and keep their input order. apple sorts before Applesauce
    // because a text that is a prefix of another comes first, and the lead byte 0xC9 of the last
    // name sorts after every plain letter.
    EXPECT_EQ(Column(*t, [](const ExtraRecord& e) { return TextOf(e.name); }),
              "_under,apple,APPLE,Applesauce,Ezra,\xC9" "clair,");
}

// ---- Column sorts -------------------------------------------------------------

TEST(MaltDatabaseSort, ColourDescendingRunsEqualColoursByNameZToA)
{
    auto t = NewTable<MaltRecord>();
    AddMalt(*t, "Amber", "UK", 1.032f, 22.0f, 1.0f);
    AddMalt(*t, "Black", "UK", 1.025f, 500.0f, 1.0f);
    AddMalt(*t, "Crystal", "UK", 1.034f, 22.0f, 1.0f);
    AddMalt(*t, "Crystal", "Belgium", 1.034f, 22.0f, 1.0f);
    AddMalt(*t, "Pils", "Germany", 1.037f, 1.6f, 1.0f);
    // Descending colour puts Black (500) first. The three at 22 follow with the name running Z to
    // A, because the name link follows the column's direction, while the two Crystals keep origin
    // A to Z (Belgium before UK).
    SortMaltColumn(*t, MaltColumn::Color, 1);
    EXPECT_EQ(Malts(*t), "Black/UK Crystal/Belgium Crystal/UK Amber/UK Pils/Germany ");
    // Ascending turns the name back to A to Z; the origin order is the same either way.
    SortMaltColumn(*t, MaltColumn::Color, 0);
    EXPECT_EQ(Malts(*t), "Pils/Germany Amber/UK Crystal/Belgium Crystal/UK Black/UK ");
}

TEST(MaltDatabaseSort, PotentialDescendingKeepsEqualPotentialsAToZ)
{
    auto t = NewTable<MaltRecord>();
    AddMalt(*t, "Munich", "Germany", 1.035f, 9.0f, 0.0f);
    AddMalt(*t, "Amber", "UK", 1.035f, 22.0f, 0.0f);
    AddMalt(*t, "Pils", "Germany", 1.037f, 1.6f, 0.0f);
    AddMalt(*t, "Amber", "Belgium", 1.035f, 25.0f, 0.0f);
    // Descending potential: Pils (1.037) leads, and among the three at 1.035 the name and the
    // origin stay A to Z, since neither follows the column here.
    SortMaltColumn(*t, MaltColumn::Potential, 1);
    EXPECT_EQ(Malts(*t), "Pils/Germany Amber/Belgium Amber/UK Munich/Germany ");
}

TEST(DatabaseColumnSort, StockComesLargestFirstOnTheFirstClickAndSmallestFirstOnTheSecond)
{
    auto t = NewTable<MaltRecord>();
    AddMalt(*t, "Small", "UK", 1.03f, 2.0f, 1.0f);
    AddMalt(*t, "None", "UK", 1.03f, 2.0f, 0.0f);
    AddMalt(*t, "Large", "UK", 1.03f, 2.0f, 50.0f);
    AddMalt(*t, "Also none", "UK", 1.03f, 2.0f, 0.0f);
    MaltSortStateRecord state;
    // Column 4 is stock: the first click lists the largest stock first, and the two zero stocks
    // tie and fall back to name A to Z.
    ASSERT_TRUE(MaltHeadingClick(state, 4, *t));
    EXPECT_EQ(Malts(*t), "Large/UK Small/UK Also none/UK None/UK ");
    // The second click reverses only the stock order; the zero stocks still run by name A to Z.
    ASSERT_TRUE(MaltHeadingClick(state, 4, *t));
    EXPECT_EQ(Malts(*t), "Also none/UK None/UK Small/UK Large/UK ");

    // The same for the other stock columns.
    auto extras = NewTable<ExtraRecord>();
    for (float stock : {2.0f, 7.0f, 0.5f}) {
        ExtraRecord& e = Add(*extras);
        e.stock = stock;
        SetText(e.name, Format("%.1f", static_cast<double>(stock)));
    }
    ExtraSortStateRecord extraState;
    // Column 3 of the extras list is stock, and it too comes largest first on the first click.
    ASSERT_TRUE(ExtraHeadingClick(extraState, 3, *extras));
    EXPECT_EQ(Column(*extras, [](const ExtraRecord& e) { return TextOf(e.name); }), "7.0,2.0,0.5,");
}

TEST(DatabaseColumnSort, EnumerationsSortByTheirDisplayTexts)
{
    auto hops = NewTable<HopRecord>();
    for (uint8_t type : {3, 1, 2, 0, 7}) {
        HopRecord& h = Add(*hops);
        h.type = type;
        SetHopForm(h, type % 3);
        SetText(h.name, Format("hop %d", type));
    }
    // Each enumeration sorts by the text it is shown as, not by its stored byte.
    SortHopColumn(*hops, HopColumn::Type, 0, DatabaseList::Maintenance);
    // 0 and 7 are both "N/A": equal, so by name.
    EXPECT_EQ(Column(*hops, [](const HopRecord& h) { return HopTypeText(h.type); }),
              "Aroma,Bittering,Bittering/Aroma,N/A,N/A,");
    EXPECT_EQ(TextOf(hops->slots[3].name), "hop 0");
    SortHopColumn(*hops, HopColumn::Form, 0, DatabaseList::Maintenance);
    EXPECT_EQ(Column(*hops, [](const HopRecord& h) { return HopFormText(HopForm(h)); }),
              "Pellet,Plug,Plug,Whole,Whole,");

    auto extras = NewTable<ExtraRecord>();
    for (uint8_t type : {0, 1, 2, 3, 4, 5})
        Add(*extras).type = type;
    SortExtraColumn(*extras, ExtraColumn::Type, 0);
    EXPECT_EQ(Column(*extras, [](const ExtraRecord& e) { return ExtraTypeText(e.type); }),
              "Coffee,Fining,Fruit,Herb,Other,Spice,");

    auto yeasts = NewTable<YeastRecord>();
    for (uint8_t v : {0, 1, 2, 3}) {
        YeastRecord& y = Add(*yeasts);
        y.type = v;
        y.package = static_cast<uint8_t>(v % 3);
    }
    SortYeastColumn(*yeasts, YeastColumn::Type, 0);
    EXPECT_EQ(Column(*yeasts, [](const YeastRecord& y) { return YeastTypeText(y.type); }),
              "Ale,Champagne,Lager,Wine,");
    SortYeastColumn(*yeasts, YeastColumn::Package, 0);
    EXPECT_EQ(Column(*yeasts, [](const YeastRecord& y) { return YeastPackageText(y.package); }),
              "Agar,Dry,Dry,Liquid,");

    auto styles = NewTable<StyleRecord>();
    for (uint8_t type : {7, 4, 3, 1, 2, 5, 0}) {
        StyleRecord& s = Add(*styles);
        s.type = type;
        s.categoryNumber = type;
    }
    SortStyleColumn(*styles, StyleColumn::Type, 0);
    EXPECT_EQ(Column(*styles, [](const StyleRecord& s) { return StyleTypeText(s.type); }),
              "Ale,Ale/Lager,Cider,Lager,Mead,N/A,Sake,");
}

TEST(StyleDatabaseSort, NumbersSortAsTheirTextWithAMissingLetterFirst)
{
    auto t = NewTable<StyleRecord>();
    const struct {
        int16_t number;
        char letter;
    } styles[] = {{1, 'b'}, {10, 'A'}, {1, 0}, {1, 'A'}, {9, 'c'}};
    for (const auto& s : styles) {
        StyleRecord& r = Add(*t);
        r.categoryNumber = s.number;
        r.subCategoryLetter[0] = s.letter;
    }
    // StyleNumberOf writes the number with two digits, so 9 sorts before 10 as text. It shows a
    // missing letter as '?', whose byte comes before every letter, and letters fold case, which
    // puts 01-A before 01-b.
    SortStyleColumn(*t, StyleColumn::Number, 0);
    EXPECT_EQ(Column(*t, [](const StyleRecord& s) { return std::string(StyleNumberOf(s).View()); }),
              "01-?\t,01-A\t,01-b\t,09-c\t,10-A\t,");
}

TEST(YeastDatabaseSort, TypesStayGroupedWithLabsAndCataloguesOrderedWithin)
{
    auto t = NewTable<YeastRecord>();
    const struct {
        const char* lab;
        const char* catalog;
        uint8_t type;
    } yeasts[] = {{"Wyeast", "2124", 1}, {"White Labs", "WLP001", 0}, {"Wyeast", "1056", 0},
                  {"Wyeast", "1028", 0}, {"Wyeast", "1007", 1}};
    for (const auto& y : yeasts) {
        YeastRecord& r = Add(*t);
        SetText(r.lab, y.lab);
        SetText(r.catalogNumber, y.catalog);
        r.type = y.type;
    }
    // The last ale and the first lager share their lab: the catalogue order
    // still stops at the type.
    SortYeastColumn(*t, YeastColumn::Type, 0);
    EXPECT_EQ(Column(*t, [](const YeastRecord& y) { return TextOf(y.catalogNumber); }), "WLP001,1028,1056,1007,2124,");
    // Descending turns only the type round: labs and catalogue numbers still run ascending within
    // each type.
    SortYeastColumn(*t, YeastColumn::Type, 1);
    EXPECT_EQ(Column(*t, [](const YeastRecord& y) { return TextOf(y.catalogNumber); }), "1007,2124,WLP001,1028,1056,");
}

TEST(HopDatabaseSort, TheMaintenanceListAlsoOrdersEqualHopsByForm)
{
    auto t = NewTable<HopRecord>();
    for (uint8_t form : {kHopFormWhole, kHopFormPellet}) {
        HopRecord& h = Add(*t);
        SetText(h.name, "Cascade");
        SetText(h.origin, "USA");
        h.alpha = 5.5f;
        SetHopForm(h, form);
    }
    // For the pick list the two hops tie on every key, so they keep their input order with the
    // whole one first.
    SortHopColumn(*t, HopColumn::Name, 0, DatabaseList::Pick);
    EXPECT_EQ(HopForm(t->slots[0]), kHopFormWhole);
    // The maintenance list adds the form as a further key, which brings the pellet hop first.
    SortHopColumn(*t, HopColumn::Name, 0, DatabaseList::Maintenance);
    EXPECT_EQ(HopForm(t->slots[0]), kHopFormPellet);
}

TEST(DatabaseStorageOrder, StylesRunByNumberCategoryNameAndType)
{
    auto t = NewTable<StyleRecord>();
    const struct {
        int16_t number;
        const char* category;
        const char* name;
        uint8_t type;
    } styles[] = {{2, "B", "x", 0}, {1, "B", "y", 1}, {1, "A", "z", 0}, {1, "B", "y", 0}, {1, "B", "a", 3}};
    for (const auto& s : styles) {
        StyleRecord& r = Add(*t);
        r.categoryNumber = s.number;
        SetText(r.categoryName, s.category);
        SetText(r.styleName, s.name);
        r.type = s.type;
    }
    // Ordered by category number, then category name, then style name, then type: 1Az0 leads on
    // its category A, and 1By0 comes before 1By1 on the type.
    SortStyleStorageOrder(*t);
    EXPECT_EQ(Column(*t,
                     [](const StyleRecord& s) {
                         return Format("%d%s%s%d", s.categoryNumber, TextOf(s.categoryName).data(),
                                       TextOf(s.styleName).data(), s.type);
                     }),
              "1Az0,1Ba3,1By0,1By1,2Bx0,");
}

// ---- The passes give the order of the neighbour exchanges they stand for --------

// The exchange sort the passes are defined by: count - 1 sweeps, each
// exchanging neighbours whose guards are all equal and whose keys are
// strictly out of order.
template <typename Record>
void ExchangeSort(std::vector<Record>& r, const std::function<bool(const Record&, const Record&)>& nextFirst,
                  const std::function<bool(const Record&, const Record&)>& guardsEqual)
{
    // Because only strictly out-of-order neighbours are exchanged, equal records keep their input
    // order, and count - 1 sweeps finish any input; quadratic time is fine for the at most 41
    // records the tests use.
    for (std::size_t sweep = 1; sweep < r.size(); ++sweep) {
        for (std::size_t j = 0; j + 1 < r.size(); ++j) {
            // nextFirst is asked whether the later record belongs before the earlier one;
            // guardsEqual keeps every exchange inside a run that all earlier keys call equal.
            if (guardsEqual(r[j + 1], r[j]) && nextFirst(r[j + 1], r[j]))
                std::swap(r[j], r[j + 1]);
        }
    }
}

// Folds only the plain letters A to Z to lower case, compares the shared length bytewise as
// unsigned values with memcmp, and then puts the shorter text first. Example: "Pale" against "pale
// ale" folds to "pale" and "pale ale", ties on 4 bytes and returns -1.
int Folded(std::string_view a, std::string_view b)
{
    std::string x(a), y(b);
    for (std::string* s : {&x, &y})
        for (char& c : *s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    const int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    if (c != 0)
        return c;
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

template <typename Record>
struct Link {
    // -1, 0 or 1 for a < b, a == b, a > b; NaN keys compare neither way.
    std::function<std::partial_ordering(const Record&, const Record&)> compare;
    // A direction of 0 sorts this key descending, as the stock key does.
    bool largestFirstAtZero = false;
    // Marks a later key that takes the column's direction instead of always running ascending.
    bool followsColumn = false;
};

template <typename Record>
std::vector<Record> ChainByExchanges(std::vector<Record> records, const std::vector<Link<Record>>& chain,
                                     uint8_t direction)
{
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The first link and any link that follows the column use the given direction, and every
        // other link sorts ascending. Example: colour with direction 1 sorts colour and name
        // descending and origin ascending.
        const uint8_t d = i == 0 || chain[i].followsColumn ? direction : 0;
        // Any nonzero direction counts as reverse, so 200 behaves like 1.
        const bool descending = chain[i].largestFirstAtZero ? d == 0 : d != 0;
        const auto& compare = chain[i].compare;
        ExchangeSort<Record>(
            records,
            [&](const Record& next, const Record& current) {
                // An unordered result (a NaN on either side) is neither above nor below 0, so this
                // pass never exchanges a record with a neighbour when either key is NaN.
                return descending ? compare(next, current) > 0 : compare(next, current) < 0;
            },
            [&](const Record& a, const Record& b) {
                for (std::size_t g = 0; g < i; ++g)
                    if (chain[g].compare(a, b) != 0)
                        return false;
                return true;
            });
    }
    return records;
}

TEST(DatabaseSort, ColumnSortsGiveTheOrderOfTheExchangePassesWithTiesCaseAndNaNs)
{
    using M = MaltRecord;
    const Link<M> name{[](const M& a, const M& b) { return Folded(TextOf(a.name), TextOf(b.name)) <=> 0; }};
    const Link<M> origin{[](const M& a, const M& b) { return Folded(TextOf(a.origin), TextOf(b.origin)) <=> 0; }};
    const Link<M> potential{[](const M& a, const M& b) { return a.potential <=> b.potential; }};
    const Link<M> colour{[](const M& a, const M& b) { return a.color <=> b.color; }};
    const Link<M> stock{[](const M& a, const M& b) { return a.stock <=> b.stock; }, true};
    Link<M> nameFollowing = name;
    nameFollowing.followsColumn = true;
    // The test indexes chains by the column number, pairing entry k with MaltColumn k: name,
    // origin, potential, colour, stock.
    const std::vector<std::vector<Link<M>>> chains = {{name, origin},
                                                      {origin, name},
                                                      {potential, name, origin},
                                                      {colour, nameFollowing, origin},
                                                      {stock, name, origin}};

    std::mt19937 rng(7);
    const char* names[] = {"Pale", "pale", "Amber", "Black", "Pale Ale"};
    const char* origins[] = {"UK", "uk", "USA", ""};
    // Pale and pale fold equal, Pale Ale has Pale as a prefix, 2.0 appears twice and -0.0 compares
    // equal to 0.0, so every key meets ties as well as NaN.
    const float numbers[] = {1.0f, 2.0f, 2.0f, -0.0f, 0.0f, 30.0f, kNaN};
    const auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 60; ++round) {
        // Between 2 and 41 records.
        const int count = 2 + any(40);
        auto table = NewTable<MaltRecord>();
        for (int i = 0; i < count; ++i) {
            MaltRecord& m = AddMalt(*table, names[any(5)], origins[any(4)], numbers[any(7)], numbers[any(7)],
                                    numbers[any(7)]);
            // reserved carries the record's index so the two orders can be matched record for
            // record.
            m.reserved = static_cast<float>(i);  // identity
        }
        const std::vector<MaltRecord> records(table->slots.begin(), table->slots.begin() + count);
        for (uint8_t column = 0; column < kMaltColumnCount; ++column) {
            // Directions 0, 1 and 200 cover ascending, reverse, and a nonzero byte other than 1.
            for (uint8_t direction : {0, 1, 200}) {
                // Each sort works on its own copy, so every column and direction starts from the
                // same unsorted table.
                auto sorted = std::make_unique<MaltTable>(*table);
                SortMaltColumn(*sorted, static_cast<MaltColumn>(column), direction);
                const std::vector<MaltRecord> expected = ChainByExchanges(records, chains[column], direction);
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(sorted->slots[static_cast<std::size_t>(i)].reserved, expected[static_cast<std::size_t>(i)].reserved)
                        << "round " << round << " column " << int(column) << " direction " << int(direction)
                        << " position " << i;
            }
        }
    }
}

TEST(DatabaseSort, YeastTieGuardsCompareTheStoredBytes)
{
    using Y = YeastRecord;
    const Link<Y> type{[](const Y& a, const Y& b) { return YeastTypeText(a.type).compare(YeastTypeText(b.type)) <=> 0; }};
    const Link<Y> lab{[](const Y& a, const Y& b) { return Folded(TextOf(a.lab), TextOf(b.lab)) <=> 0; }};
    const Link<Y> catalog{
        [](const Y& a, const Y& b) { return Folded(TextOf(a.catalogNumber), TextOf(b.catalogNumber)) <=> 0; }};
    // The exchange form with the byte guard, given records whose type bytes
    // all have names (so the text and the byte agree).
    std::mt19937 rng(11);
    const auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 40; ++round) {
        auto table = NewTable<YeastRecord>();
        const int count = 2 + any(30);
        for (int i = 0; i < count; ++i) {
            YeastRecord& y = Add(*table);
            // Labs a, b, A and B fold into two values and catalogue numbers take two, so runs of
            // equal guards are common.
            SetText(y.lab, std::string(1, "abAB"[any(4)]));
            SetText(y.catalogNumber, std::string(1, "12"[any(2)]));
            // Bytes 0 to 3 only, so no two type bytes here share a text.
            y.type = static_cast<uint8_t>(any(4));
            // attenuationLow holds the index that the two orders are matched by.
            y.attenuationLow = i;
        }
        const std::vector<YeastRecord> records(table->slots.begin(), table->slots.begin() + count);
        SortYeastColumn(*table, YeastColumn::Type, 1);
        // Direction 1 reverses only the type; lab and catalogue run ascending, since neither link
        // follows the column.
        const std::vector<YeastRecord> expected = ChainByExchanges<Y>(records, {type, lab, catalog}, 1);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(table->slots[static_cast<std::size_t>(i)].attenuationLow,
                      expected[static_cast<std::size_t>(i)].attenuationLow);
    }

    // Two type bytes outside the names share the text "N/A" but stay apart,
    // so the lab order within each holds.
    auto t = NewTable<YeastRecord>();
    const std::pair<uint8_t, const char*> odd[] = {{9, "B"}, {8, "A"}, {9, "A"}, {8, "C"}};
    for (const auto& [typeByte, labText] : odd) {
        YeastRecord& y = Add(*t);
        y.type = typeByte;
        SetText(y.lab, labText);
    }
    // Both bytes read N/A, yet records with byte 8 and records with byte 9 form separate runs, and
    // each run is ordered by lab.
    SortYeastColumn(*t, YeastColumn::Type, 0);
    EXPECT_EQ(Column(*t, [](const YeastRecord& y) { return Format("%d%s", y.type, TextOf(y.lab).data()); }),
              "8A,8C,9A,9B,");
}

// ---- Heading clicks -------------------------------------------------------------

TEST(DatabaseHeadingClick, SortsWithTheColumnsByteThenInvertsItAndZeroesTheOthers)
{
    auto t = NewTable<MaltRecord>();
    AddMalt(*t, "Black", "UK", 1.025f, 500.0f, 1.0f);
    AddMalt(*t, "Amber", "UK", 1.032f, 22.0f, 1.0f);
    AddMalt(*t, "Pils", "Germany", 1.037f, 1.6f, 1.0f);
    MaltSortStateRecord state;
    state.directions = {1, 1, 1, 0, 1};
    // Column 3 is colour, with byte 0. The click sorts colour ascending, then stores 1 for that
    // column, zeroes every other byte and records 3 as the column last clicked.
    ASSERT_TRUE(MaltHeadingClick(state, 3, *t));
    EXPECT_EQ(Malts(*t), "Pils/Germany Amber/UK Black/UK ");
    EXPECT_EQ(state, (MaltSortStateRecord{{0, 0, 0, 1, 0}, 3}));
    // This click sorts with byte 1, colour descending, and inverts the byte back to 0.
    ASSERT_TRUE(MaltHeadingClick(state, 3, *t));
    EXPECT_EQ(Malts(*t), "Black/UK Amber/UK Pils/Germany ");
    EXPECT_EQ(state, (MaltSortStateRecord{{0, 0, 0, 0, 0}, 3}));
    // Any nonzero byte is the reverse direction, and inverts to 0.
    state.directions[0] = 7;
    // Byte 7 on name reverses it, giving Z to A: Pils, Black, Amber.
    ASSERT_TRUE(MaltHeadingClick(state, 0, *t));
    EXPECT_EQ(Malts(*t), "Pils/Germany Black/UK Amber/UK ");
    EXPECT_EQ(state, (MaltSortStateRecord{{0, 0, 0, 0, 0}, 0}));

    // A column the list does not have changes nothing.
    const std::string order = Malts(*t);
    // Malt has columns 0 to 4, so column 5 returns false and leaves table and state untouched.
    EXPECT_FALSE(MaltHeadingClick(state, 5, *t));
    EXPECT_EQ(Malts(*t), order);
    EXPECT_EQ(state, (MaltSortStateRecord{{0, 0, 0, 0, 0}, 0}));
}

TEST(DatabaseHeadingClick, ReshowingAfterStorageOrderGivesTheSameOrderAndState)
{
    auto t = NewTable<WaterProfileRecord>();
    const std::pair<const char*, float> waters[] = {
        {"Pilsen", 7.0f}, {"Burton", 295.0f}, {"Dublin", 118.0f}, {"Vienna", 200.0f}};
    for (const auto& [name, calcium] : waters) {
        WaterProfileRecord& w = Add(*t);
        SetText(w.name, name);
        w.calcium = calcium;
    }
    WaterProfileSortStateRecord state;
    // Two clicks on column 1, calcium: the second one lists it highest first.
    ASSERT_TRUE(WaterProfileHeadingClick(state, 1, *t));
    ASSERT_TRUE(WaterProfileHeadingClick(state, 1, *t));  // calcium, highest first
    const auto names = [&] { return Column(*t, [](const WaterProfileRecord& w) { return TextOf(w.name); }); };
    EXPECT_EQ(names(), "Burton,Vienna,Dublin,Pilsen,");
    const WaterProfileSortStateRecord shown = state;
    // Storage order puts the waters by name, losing the shown order.
    SortWaterProfileStorageOrder(*t);
    EXPECT_EQ(names(), "Burton,Dublin,Pilsen,Vienna,");
    // Reshowing re-sorts by the state's last column without inverting its byte, so the calcium
    // order comes back and the state is unchanged.
    ASSERT_TRUE(WaterProfileReshowOrder(state, *t));
    EXPECT_EQ(names(), "Burton,Vienna,Dublin,Pilsen,");
    EXPECT_EQ(state, shown);

    // The state a list leaves for its file is the direction it shows.
    EXPECT_EQ(SortStateAsShown(state), (WaterProfileSortStateRecord{{0, 1, 0, 0, 0, 0, 0}, 1}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
