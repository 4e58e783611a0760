/*
 * Reorders the records of the six database tables in place by a list column and keeps the caller's
 * sort state, which sets each click's direction. A heading click resets the other columns'
 * direction bytes, sorts by the clicked column's chain in that column's stored direction, then
 * flips the byte. A reshow repeats the last sort and leaves the state as it was. Each chain runs
 * as passes over one TableSorter's index order: the first pass sorts the whole used range, and
 * each later pass sorts only runs of neighbours equal in every earlier key, which gives a
 * lexicographic order. The records move once, in Apply, after the last pass.
 */
#include "databases/database_sort.h"

#include <cmath>
#include <compare>
#include <span>
#include <string_view>

#include "base/text_encoding.h"
#include "databases/list_lines.h"

namespace kettrel {

namespace {

// ---------------------------------------------------------------- keys

std::partial_ordering CompareNumber(float a, float b)
{
    // A NaN on either side gives unordered, which TableSorter treats as a record that keeps its
    // place; other pairs order as floats do, with -0 and +0 equivalent.
    return a <=> b;
}

// By display text; a yeast's type and package then by their bytes, which is
// how those guards compare (two bytes outside the names share the text).
std::partial_ordering CompareTextThenByte(std::string_view a, std::string_view b, uint8_t x, uint8_t y)
{
    const std::strong_ordering byText = CompareAsciiFolded(a, b);
    // Never unordered, so a yeast record never stays fixed in place when sorted by its type or
    // package.
    return byText != 0 ? byText : x <=> y;
}

// Each Compare orders two records in one column: text through CompareAsciiFolded, numbers through
// CompareNumber, and enumerated bytes by their display text.
std::partial_ordering Compare(const MaltRecord& a, const MaltRecord& b, MaltColumn key)
{
    switch (key) {
    case MaltColumn::Name: return CompareAsciiFolded(TextOf(a.name), TextOf(b.name));
    case MaltColumn::Origin: return CompareAsciiFolded(TextOf(a.origin), TextOf(b.origin));
    case MaltColumn::Potential: return CompareNumber(a.potential, b.potential);
    case MaltColumn::Color: return CompareNumber(a.color, b.color);
    case MaltColumn::Stock: return CompareNumber(a.stock, b.stock);
    }
    // Reached only for a column value outside the named ones; every pair is then equivalent, so a
    // pass by it leaves the order as it was.
    return std::partial_ordering::equivalent;
}

std::partial_ordering Compare(const HopRecord& a, const HopRecord& b, HopColumn key)
{
    switch (key) {
    case HopColumn::Name: return CompareAsciiFolded(TextOf(a.name), TextOf(b.name));
    case HopColumn::Origin: return CompareAsciiFolded(TextOf(a.origin), TextOf(b.origin));
    case HopColumn::Alpha: return CompareNumber(a.alpha, b.alpha);
    // No byte tie here, unlike the yeast columns: two hops whose type bytes show the same text are
    // equal and keep their order.
    case HopColumn::Type: return CompareAsciiFolded(HopTypeText(a.type), HopTypeText(b.type));
    case HopColumn::Stock: return CompareNumber(a.stock, b.stock);
    case HopColumn::Form: return CompareAsciiFolded(HopFormText(HopForm(a)), HopFormText(HopForm(b)));
    }
    return std::partial_ordering::equivalent;
}

std::partial_ordering Compare(const YeastRecord& a, const YeastRecord& b, YeastColumn key)
{
    switch (key) {
    case YeastColumn::Lab: return CompareAsciiFolded(TextOf(a.lab), TextOf(b.lab));
    case YeastColumn::Catalog: return CompareAsciiFolded(TextOf(a.catalogNumber), TextOf(b.catalogNumber));
    case YeastColumn::Name: return CompareAsciiFolded(TextOf(a.name), TextOf(b.name));
    case YeastColumn::Type: return CompareTextThenByte(YeastTypeText(a.type), YeastTypeText(b.type), a.type, b.type);
    case YeastColumn::Package:
        return CompareTextThenByte(YeastPackageText(a.package), YeastPackageText(b.package), a.package, b.package);
    case YeastColumn::Stock: return CompareNumber(a.stock, b.stock);
    }
    return std::partial_ordering::equivalent;
}

std::partial_ordering Compare(const WaterProfileRecord& a, const WaterProfileRecord& b, WaterProfileColumn key)
{
    switch (key) {
    case WaterProfileColumn::Name: return CompareAsciiFolded(TextOf(a.name), TextOf(b.name));
    case WaterProfileColumn::Calcium: return CompareNumber(a.calcium, b.calcium);
    case WaterProfileColumn::Magnesium: return CompareNumber(a.magnesium, b.magnesium);
    case WaterProfileColumn::Sodium: return CompareNumber(a.sodium, b.sodium);
    case WaterProfileColumn::Sulfate: return CompareNumber(a.sulfate, b.sulfate);
    case WaterProfileColumn::Chloride: return CompareNumber(a.chloride, b.chloride);
    case WaterProfileColumn::Bicarbonate: return CompareNumber(a.bicarbonate, b.bicarbonate);
    }
    return std::partial_ordering::equivalent;
}

std::partial_ordering Compare(const ExtraRecord& a, const ExtraRecord& b, ExtraColumn key)
{
    switch (key) {
    case ExtraColumn::Name: return CompareAsciiFolded(TextOf(a.name), TextOf(b.name));
    case ExtraColumn::Type: return CompareAsciiFolded(ExtraTypeText(a.type), ExtraTypeText(b.type));
    case ExtraColumn::UseIn: return CompareAsciiFolded(TextOf(a.useIn), TextOf(b.useIn));
    case ExtraColumn::Stock: return CompareNumber(a.stock, b.stock);
    }
    return std::partial_ordering::equivalent;
}

std::partial_ordering Compare(const StyleRecord& a, const StyleRecord& b, StyleColumn key)
{
    switch (key) {
    // The style number is compared as the text StyleNumberOf builds, not as a number.
    case StyleColumn::Number: return CompareAsciiFolded(StyleNumberOf(a).View(), StyleNumberOf(b).View());
    case StyleColumn::Category: return CompareAsciiFolded(TextOf(a.categoryName), TextOf(b.categoryName));
    case StyleColumn::Name: return CompareAsciiFolded(TextOf(a.styleName), TextOf(b.styleName));
    case StyleColumn::Type: return CompareAsciiFolded(StyleTypeText(a.type), StyleTypeText(b.type));
    }
    return std::partial_ordering::equivalent;
}

// The stock columns put the largest amount first with direction 0.
bool LargestFirstAtZero(MaltColumn key) { return key == MaltColumn::Stock; }
bool LargestFirstAtZero(HopColumn key) { return key == HopColumn::Stock; }
bool LargestFirstAtZero(YeastColumn key) { return key == YeastColumn::Stock; }
// Neither water profiles nor styles have a stock column, so direction 0 is always ascending for
// them.
bool LargestFirstAtZero(WaterProfileColumn) { return false; }
bool LargestFirstAtZero(ExtraColumn key) { return key == ExtraColumn::Stock; }
bool LargestFirstAtZero(StyleColumn) { return false; }

// ---------------------------------------------------------------- passes

// Sorts the records in use of one table through an index order, so that the
// records themselves move once, when the sort is done. Each pass gives the
// order a chain of neighbour exchanges would give: a record moves only within
// its run of neighbours equal in the guards, equal keys keep their order, and
// a key that compares with nothing (NaN) neither moves nor lets another
// record past it. Nothing here allocates.
template <typename Record, typename Column>
class TableSorter {
public:
    // Sorts slots 0 to UsedCount() - 1 only; the order starts as the identity, so a pass that
    // moves nothing leaves every record where it was.
    explicit TableSorter(DatabaseTable<Record>& table) : table_(table), count_(table.UsedCount())
    {
        for (std::size_t i = 0; i < count_; ++i)
            order_[i] = static_cast<uint16_t>(i);
    }

    void Pass(Column key, uint8_t direction, std::span<const Column> guards)
    {
        // Example: direction 0 sorts a stock column largest first and any other column smallest
        // first; direction 1 reverses both.
        const bool descending = LargestFirstAtZero(key) ? direction == 0 : direction != 0;
        std::size_t begin = 0;
        // Walks the current order in runs, a run being the longest stretch of neighbours whose
        // guard keys all compare equal; with no guards the whole range is one run.
        while (begin < count_) {
            std::size_t end = begin + 1;
            // Only neighbours are compared, so records equal in the guards must already be
            // adjacent, as earlier passes by those guards leave them. An unordered (NaN) guard
            // ends a run, since unordered is not equal to 0.
            while (end < count_ && GuardsEqual(order_[end - 1], order_[end], guards))
                ++end;
            // A record whose key is NaN splits its run: the stretch before it is sorted, it keeps
            // its position, and sorting resumes after it. Example: ascending keys 3, NaN, 2, 1
            // become 3, NaN, 1, 2.
            std::size_t segment = begin;
            for (std::size_t i = begin; i < end; ++i) {
                if (Unordered(order_[i], key)) {
                    SortSegment(segment, i, key, descending);
                    segment = i + 1;
                }
            }
            // Sorts the stretch after the run's last NaN, or the whole run when it holds none.
            SortSegment(segment, end, key, descending);
            begin = end;
        }
    }

    // Moves the records into the order: slot k receives the record that was
    // in slot order_[k], following each cycle with one spare record.
    void Apply()
    {
        // Marks slots already filled so that each cycle of the permutation is walked once; fixed
        // points are skipped without being marked.
        std::array<bool, kDatabaseSlotCount> placed{};
        for (std::size_t i = 0; i < count_; ++i) {
            if (placed[i] || order_[i] == i)
                continue;
            // Holds the cycle's first record, whose slot is overwritten first. Example: order {2,
            // 0, 1} fills slot 0 from slot 2, slot 2 from slot 1, then slot 1 from the spare,
            // leaving records 2, 0, 1.
            const Record spare = table_.slots[i];
            std::size_t j = i;
            while (true) {
                placed[j] = true;
                const std::size_t from = order_[j];
                // The cycle closes when the next source is its starting slot, whose old record now
                // exists only in the spare.
                if (from == i) {
                    table_.slots[j] = spare;
                    break;
                }
                table_.slots[j] = table_.slots[from];
                j = from;
            }
        }
    }

private:
    // Reads slots by their index before Apply; every pass relies on no record moving until Apply
    // runs.
    const Record& At(uint16_t index) const { return table_.slots[index]; }

    bool GuardsEqual(uint16_t a, uint16_t b, std::span<const Column> guards) const
    {
        for (const Column guard : guards) {
            if (Compare(At(a), At(b), guard) != 0)
                return false;
        }
        return true;
    }

    bool Unordered(uint16_t index, Column key) const
    {
        // Only a float NaN compares unordered even with itself; text and byte keys never do, so
        // this is false for them.
        return Compare(At(index), At(index), key) == std::partial_ordering::unordered;
    }

    bool Before(uint16_t a, uint16_t b, Column key, bool descending) const
    {
        // Strict comparisons: equivalent keys are never before each other, which keeps the merge
        // stable in both directions.
        return descending ? Compare(At(a), At(b), key) > 0 : Compare(At(a), At(b), key) < 0;
    }

    // A stable merge sort of order_[begin, end).
    void SortSegment(std::size_t begin, std::size_t end, Column key, bool descending)
    {
        // Bottom-up: sorted runs of width 1, 2, 4 and so on are merged in pairs until one run
        // covers the segment; a segment of 0 or 1 entries does no work.
        for (std::size_t width = 1; begin + width < end; width *= 2) {
            // A trailing run with no partner stays as it is for this width. Example: 5 entries
            // merge {0,1} and {2,3} at width 1, {0..3} at width 2, then {0..3} with {4} at width
            // 4.
            for (std::size_t low = begin; low + width < end; low += 2 * width) {
                const std::size_t middle = low + width;
                // The right run is cut short at the segment's end.
                const std::size_t high = middle + width < end ? middle + width : end;
                std::size_t left = low;
                std::size_t right = middle;
                std::size_t out = low;
                while (left < middle && right < high) {
                    // Only a strictly earlier right-hand record goes first.
                    if (Before(order_[right], order_[left], key, descending))
                        scratch_[out++] = order_[right++];
                    else
                        scratch_[out++] = order_[left++];
                }
                while (left < middle)
                    scratch_[out++] = order_[left++];
                while (right < high)
                    scratch_[out++] = order_[right++];
                // Copies the merged range back so that the next width reads from the order.
                for (std::size_t k = low; k < high; ++k)
                    order_[k] = scratch_[k];
            }
        }
    }

    DatabaseTable<Record>& table_;
    std::size_t count_;
    // Entry k is the slot index of the record that belongs at sorted position k.
    std::array<uint16_t, kDatabaseSlotCount> order_{};
    // Holds one merge's output before it is copied back into the order.
    std::array<uint16_t, kDatabaseSlotCount> scratch_{};
};

template <typename Record, typename Column>
void SortPass(DatabaseTable<Record>& table, Column key, uint8_t direction, std::initializer_list<Column> guards)
{
    // Fewer than two records leave nothing to reorder, and no sorter is built.
    if (table.UsedCount() < 2)
        return;
    TableSorter<Record, Column> sorter(table);
    sorter.Pass(key, direction, std::span<const Column>(guards.begin(), guards.size()));
    sorter.Apply();
}

// One link of a chain: its key, and whether it runs in the clicked column's
// direction (else ascending).
template <typename Column>
struct ChainLink {
    Column key;
    bool followsColumn = false;
};

// Runs the links in order, each guarded by the keys of all links before it.
template <typename Record, typename Column, std::size_t N>
void SortChain(DatabaseTable<Record>& table, const std::array<ChainLink<Column>, N>& chain, std::size_t length,
               uint8_t direction)
{
    if (table.UsedCount() < 2)
        return;
    // Holds the links' columns so that pass i can be guarded by the first i of them.
    std::array<Column, N> keys{};
    for (std::size_t i = 0; i < length; ++i)
        keys[i] = chain[i].key;
    TableSorter<Record, Column> sorter(table);
    for (std::size_t i = 0; i < length; ++i) {
        // The first link always takes the column's direction; a later link takes it only when
        // followsColumn is set, and otherwise gets direction 0.
        const uint8_t linkDirection = i == 0 || chain[i].followsColumn ? direction : 0;
        // Example: malt Potential with direction 1 sorts every record by potential, largest first,
        // then by name ascending within equal potentials, then by origin ascending within equal
        // potential and name.
        sorter.Pass(chain[i].key, linkDirection, std::span<const Column>(keys.data(), i));
    }
    sorter.Apply();
}

// A chain of up to four links, the first in the column's direction.
template <typename Column>
struct Chain {
    // At most three ties fit after the first link; the maintenance hop name chain and the style
    // storage order each use all four links.
    std::array<ChainLink<Column>, 4> links;
    std::size_t length;
};

template <typename Column>
Chain<Column> ChainOf(Column first, std::initializer_list<Column> ties)
{
    Chain<Column> chain{};
    // The first link follows the column's direction; each tie starts ascending.
    chain.links[0] = {first, true};
    chain.length = 1;
    for (const Column tie : ties)
        chain.links[chain.length++] = {tie, false};
    return chain;
}

template <typename Record, typename Column>
void SortByChain(DatabaseTable<Record>& table, const Chain<Column>& chain, uint8_t direction)
{
    SortChain(table, chain.links, chain.length, direction);
}

// ---------------------------------------------------------------- clicks

template <std::size_t Columns, typename Sort>
bool HeadingClick(DatabaseSortState<Columns>& state, uint8_t column, Sort sortColumn)
{
    // A column at or beyond Columns changes no state and sorts nothing.
    if (column >= Columns)
        return false;
    // Resetting the other columns means a return to one of them starts again from direction 0.
    for (std::size_t i = 0; i < Columns; ++i) {
        if (i != column)
            state.directions[i] = 0;
    }
    // Sorts with the byte as it was before the flip. Example: clicking column 1 twice sorts it in
    // direction 0, then 1; clicking column 2 next sorts it in 0 and resets column 1 to 0.
    sortColumn(column, state.directions[column]);
    state.directions[column] = state.directions[column] == 0 ? 1 : 0;
    // Recorded so that ReshowOrder can repeat this sort.
    state.currentColumn = column;
    return true;
}

template <std::size_t Columns, typename Sort>
bool ReshowOrder(DatabaseSortState<Columns>& state, Sort sortColumn)
{
    // A current column out of range leaves the table and state as they are and returns false.
    if (state.currentColumn >= Columns)
        return false;
    uint8_t& byte = state.directions[state.currentColumn];
    // Undoes the last click's flip, so HeadingClick sorts again in the direction last used and
    // flips the byte back; the state ends as it began.
    byte = byte == 0 ? 1 : 0;
    return HeadingClick(state, state.currentColumn, sortColumn);
}

Chain<MaltColumn> MaltChain(MaltColumn column)
{
    using C = MaltColumn;
    switch (column) {
    case C::Name: return ChainOf(C::Name, {C::Origin});
    case C::Origin: return ChainOf(C::Origin, {C::Name});
    case C::Potential: return ChainOf(C::Potential, {C::Name, C::Origin});
    case C::Color: {
        // Malts of one colour run by name in the colour's direction.
        Chain<C> chain = ChainOf(C::Color, {C::Name, C::Origin});
        chain.links[1].followsColumn = true;
        return chain;
    }
    case C::Stock: return ChainOf(C::Stock, {C::Name, C::Origin});
    }
    // A column outside the named values sorts by itself alone.
    return ChainOf(column, {});
}

Chain<HopColumn> HopChain(HopColumn column, DatabaseList list)
{
    using C = HopColumn;
    switch (column) {
    // Only the maintenance list adds the form as a fourth tie, so there hops equal in name, origin
    // and alpha run by form.
    case C::Name:
        return list == DatabaseList::Maintenance ? ChainOf(C::Name, {C::Origin, C::Alpha, C::Form})
                                                 : ChainOf(C::Name, {C::Origin, C::Alpha});
    case C::Origin: return ChainOf(C::Origin, {C::Name, C::Alpha});
    case C::Alpha: return ChainOf(C::Alpha, {C::Name, C::Origin});
    case C::Type: return ChainOf(C::Type, {C::Name, C::Origin, C::Alpha});
    case C::Stock: return ChainOf(C::Stock, {C::Name, C::Origin, C::Alpha});
    case C::Form: return ChainOf(C::Form, {C::Name, C::Origin, C::Alpha});
    }
    return ChainOf(column, {});
}

Chain<YeastColumn> YeastChain(YeastColumn column)
{
    using C = YeastColumn;
    switch (column) {
    case C::Lab: return ChainOf(C::Lab, {C::Catalog, C::Name});
    case C::Catalog: return ChainOf(C::Catalog, {C::Lab, C::Name});
    case C::Name: return ChainOf(C::Name, {C::Lab});
    case C::Type: return ChainOf(C::Type, {C::Lab, C::Catalog});
    case C::Package: return ChainOf(C::Package, {C::Lab, C::Catalog});
    case C::Stock: return ChainOf(C::Stock, {C::Lab, C::Catalog});
    }
    return ChainOf(column, {});
}

Chain<WaterProfileColumn> WaterProfileChain(WaterProfileColumn column)
{
    // The name alone; every other column ties by name ascending.
    if (column == WaterProfileColumn::Name)
        return ChainOf(column, {});
    return ChainOf(column, {WaterProfileColumn::Name});
}

Chain<ExtraColumn> ExtraChain(ExtraColumn column)
{
    if (column == ExtraColumn::Name)
        return ChainOf(column, {});
    return ChainOf(column, {ExtraColumn::Name});
}

Chain<StyleColumn> StyleChain(StyleColumn column)
{
    // The number alone, unlike the storage order, which also ties by category, name and type.
    if (column == StyleColumn::Number)
        return ChainOf(column, {});
    return ChainOf(column, {StyleColumn::Number});
}

}  // namespace

// ---------------------------------------------------------------- passes

void SortMaltRecords(MaltTable& table, MaltColumn key, uint8_t direction, std::initializer_list<MaltColumn> guards)
{
    // One pass whose guards come from the caller; with no guards it sorts the whole used range,
    // and with guards only within runs equal in them.
    SortPass(table, key, direction, guards);
}

void SortHopRecords(HopTable& table, HopColumn key, uint8_t direction, std::initializer_list<HopColumn> guards)
{
    SortPass(table, key, direction, guards);
}

void SortYeastRecords(YeastTable& table, YeastColumn key, uint8_t direction,
                      std::initializer_list<YeastColumn> guards)
{
    SortPass(table, key, direction, guards);
}

void SortWaterProfileRecords(WaterProfileTable& table, WaterProfileColumn key, uint8_t direction,
                             std::initializer_list<WaterProfileColumn> guards)
{
    SortPass(table, key, direction, guards);
}

void SortExtraRecords(ExtraTable& table, ExtraColumn key, uint8_t direction,
                      std::initializer_list<ExtraColumn> guards)
{
    SortPass(table, key, direction, guards);
}

void SortStyleRecords(StyleTable& table, StyleColumn key, uint8_t direction,
                      std::initializer_list<StyleColumn> guards)
{
    SortPass(table, key, direction, guards);
}

// ---------------------------------------------------------------- columns

void SortMaltColumn(MaltTable& table, MaltColumn column, uint8_t direction)
{
    // The direction applies to the chain's first link and to any link that follows it; the other
    // ties run ascending.
    SortByChain(table, MaltChain(column), direction);
}

void SortHopColumn(HopTable& table, HopColumn column, uint8_t direction, DatabaseList list)
{
    SortByChain(table, HopChain(column, list), direction);
}

void SortYeastColumn(YeastTable& table, YeastColumn column, uint8_t direction)
{
    SortByChain(table, YeastChain(column), direction);
}

void SortWaterProfileColumn(WaterProfileTable& table, WaterProfileColumn column, uint8_t direction)
{
    SortByChain(table, WaterProfileChain(column), direction);
}

void SortExtraColumn(ExtraTable& table, ExtraColumn column, uint8_t direction)
{
    SortByChain(table, ExtraChain(column), direction);
}

void SortStyleColumn(StyleTable& table, StyleColumn column, uint8_t direction)
{
    SortByChain(table, StyleChain(column), direction);
}

// ---------------------------------------------------------------- storage orders

// The first column's ascending chain of the maintenance list, except for the
// styles, whose order runs through all four columns.
void SortMaltStorageOrder(MaltTable& table) { SortMaltColumn(table, MaltColumn::Name, 0); }
void SortHopStorageOrder(HopTable& table) { SortHopColumn(table, HopColumn::Name, 0, DatabaseList::Maintenance); }
void SortYeastStorageOrder(YeastTable& table) { SortYeastColumn(table, YeastColumn::Lab, 0); }
void SortWaterProfileStorageOrder(WaterProfileTable& table)
{
    SortWaterProfileColumn(table, WaterProfileColumn::Name, 0);
}
void SortExtraStorageOrder(ExtraTable& table) { SortExtraColumn(table, ExtraColumn::Name, 0); }
void SortStyleStorageOrder(StyleTable& table)
{
    using C = StyleColumn;
    // All four links ascending, so styles equal in number run by category, then name, then type.
    SortByChain(table, ChainOf(C::Number, {C::Category, C::Name, C::Type}), 0);
}

// ---------------------------------------------------------------- clicks

bool MaltHeadingClick(MaltSortStateRecord& state, uint8_t column, MaltTable& table)
{
    // The lambda turns the byte into the table's column type; HeadingClick has already checked it
    // against the column count.
    return HeadingClick(state, column,
                        [&](uint8_t c, uint8_t d) { SortMaltColumn(table, static_cast<MaltColumn>(c), d); });
}

bool HopHeadingClick(HopSortStateRecord& state, uint8_t column, HopTable& table, DatabaseList list)
{
    // The captured list decides the chain, so the form tie applies only to clicks in the
    // maintenance list.
    return HeadingClick(state, column,
                        [&](uint8_t c, uint8_t d) { SortHopColumn(table, static_cast<HopColumn>(c), d, list); });
}

bool YeastHeadingClick(YeastSortStateRecord& state, uint8_t column, YeastTable& table)
{
    return HeadingClick(state, column,
                        [&](uint8_t c, uint8_t d) { SortYeastColumn(table, static_cast<YeastColumn>(c), d); });
}

bool WaterProfileHeadingClick(WaterProfileSortStateRecord& state, uint8_t column, WaterProfileTable& table)
{
    return HeadingClick(state, column, [&](uint8_t c, uint8_t d) {
        SortWaterProfileColumn(table, static_cast<WaterProfileColumn>(c), d);
    });
}

bool ExtraHeadingClick(ExtraSortStateRecord& state, uint8_t column, ExtraTable& table)
{
    return HeadingClick(state, column,
                        [&](uint8_t c, uint8_t d) { SortExtraColumn(table, static_cast<ExtraColumn>(c), d); });
}

bool StyleHeadingClick(StyleSortStateRecord& state, uint8_t column, StyleTable& table)
{
    return HeadingClick(state, column,
                        [&](uint8_t c, uint8_t d) { SortStyleColumn(table, static_cast<StyleColumn>(c), d); });
}

bool MaltReshowOrder(MaltSortStateRecord& state, MaltTable& table)
{
    // Sorts again by the current column in its last direction and leaves the sort state unchanged;
    // false when no column in range is current.
    return ReshowOrder(state, [&](uint8_t c, uint8_t d) { SortMaltColumn(table, static_cast<MaltColumn>(c), d); });
}

bool HopReshowOrder(HopSortStateRecord& state, HopTable& table, DatabaseList list)
{
    return ReshowOrder(state,
                       [&](uint8_t c, uint8_t d) { SortHopColumn(table, static_cast<HopColumn>(c), d, list); });
}

bool YeastReshowOrder(YeastSortStateRecord& state, YeastTable& table)
{
    return ReshowOrder(state,
                       [&](uint8_t c, uint8_t d) { SortYeastColumn(table, static_cast<YeastColumn>(c), d); });
}

bool WaterProfileReshowOrder(WaterProfileSortStateRecord& state, WaterProfileTable& table)
{
    return ReshowOrder(state, [&](uint8_t c, uint8_t d) {
        SortWaterProfileColumn(table, static_cast<WaterProfileColumn>(c), d);
    });
}

bool ExtraReshowOrder(ExtraSortStateRecord& state, ExtraTable& table)
{
    return ReshowOrder(state,
                       [&](uint8_t c, uint8_t d) { SortExtraColumn(table, static_cast<ExtraColumn>(c), d); });
}

bool StyleReshowOrder(StyleSortStateRecord& state, StyleTable& table)
{
    return ReshowOrder(state,
                       [&](uint8_t c, uint8_t d) { SortStyleColumn(table, static_cast<StyleColumn>(c), d); });
}

}  // namespace kettrel
