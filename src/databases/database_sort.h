#pragma once
// Sorting the database tables by their list columns.
//
// A sort reorders the records 0 to count - 1 of a table in place (the slots
// past the count are never read or moved). Each column sorts by a chain of
// passes: the column's own key in the column's direction, then tie keys that
// order each group of records equal in every key before them. Records equal
// in every key keep their order.
//
// Direction 0 is ascending (A before Z, smaller first) except for the stock
// columns, where 0 puts the largest amount first; any other byte reverses.
// Texts compare with only the letters A to Z folded to lower case, byte by
// byte as unsigned values, a prefix first. Enumerated fields sort by their
// display text (list_lines.h), so hop forms run Pellet, Plug, Whole. Numbers
// compare as numbers; a number that is not a number (from a damaged file)
// keeps its record where it is, and no other record moves past it.
//
// The maintenance dialogs also put their table into its storage order (the
// order the database file is written in) before saving, importing and the
// change test, so that re-sorting alone never counts as a change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "databases/database_tables.h"

namespace kettrel {

// The two lists of a database: the maintenance dialog's and the pick
// dialog's. Each keeps its own sort state and sort-state file.
enum class DatabaseList : uint8_t { Maintenance, Pick };

// The sortable columns of each list, in the order of the list's columns and
// of the direction bytes of its sort state.
enum class MaltColumn : uint8_t { Name, Origin, Potential, Color, Stock };
enum class HopColumn : uint8_t { Name, Origin, Alpha, Type, Stock, Form };
enum class YeastColumn : uint8_t { Lab, Catalog, Name, Type, Package, Stock };
enum class WaterProfileColumn : uint8_t { Name, Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate };
enum class ExtraColumn : uint8_t { Name, Type, UseIn, Stock };
enum class StyleColumn : uint8_t { Number, Category, Name, Type };

inline constexpr std::size_t kMaltColumnCount = 5;
inline constexpr std::size_t kHopColumnCount = 6;
inline constexpr std::size_t kYeastColumnCount = 6;
inline constexpr std::size_t kWaterProfileColumnCount = 7;
inline constexpr std::size_t kExtraColumnCount = 4;
inline constexpr std::size_t kStyleColumnCount = 4;

// The sort state of one list: a direction byte per column and the current
// column (the one last clicked). A new state is all zero: every column
// ascending, largest stock first, current column 0.
template <std::size_t Columns>
struct DatabaseSortState {
    std::array<uint8_t, Columns> directions{};
    uint8_t currentColumn = 0;
    bool operator==(const DatabaseSortState&) const = default;
};

using MaltSortStateRecord = DatabaseSortState<kMaltColumnCount>;
using HopSortStateRecord = DatabaseSortState<kHopColumnCount>;
using YeastSortStateRecord = DatabaseSortState<kYeastColumnCount>;
using WaterProfileSortStateRecord = DatabaseSortState<kWaterProfileColumnCount>;
using ExtraSortStateRecord = DatabaseSortState<kExtraColumnCount>;
using StyleSortStateRecord = DatabaseSortState<kStyleColumnCount>;

// ---------------------------------------------------------------------------
// One pass: orders the records by `key` in `direction`, moving a record only
// among its neighbours that are equal to it in every guard (compared as the
// key would compare them, texts ignoring case; a yeast's type and package by
// their stored bytes). With no guards the whole table is sorted. For example
// SortMaltRecords(t, MaltColumn::Origin, 0, {MaltColumn::Name}) orders each
// run of equal names by origin.

void SortMaltRecords(MaltTable& table, MaltColumn key, uint8_t direction,
                     std::initializer_list<MaltColumn> guards = {});
void SortHopRecords(HopTable& table, HopColumn key, uint8_t direction, std::initializer_list<HopColumn> guards = {});
void SortYeastRecords(YeastTable& table, YeastColumn key, uint8_t direction,
                      std::initializer_list<YeastColumn> guards = {});
void SortWaterProfileRecords(WaterProfileTable& table, WaterProfileColumn key, uint8_t direction,
                             std::initializer_list<WaterProfileColumn> guards = {});
void SortExtraRecords(ExtraTable& table, ExtraColumn key, uint8_t direction,
                      std::initializer_list<ExtraColumn> guards = {});
void SortStyleRecords(StyleTable& table, StyleColumn key, uint8_t direction,
                      std::initializer_list<StyleColumn> guards = {});

// ---------------------------------------------------------------------------
// The column sorts: the column's chain of passes, its own key in `direction`
// and the tie keys ascending, except that malts of equal colour also run by
// name in the colour column's direction.
//   malt:  name (origin); origin (name); potential (name, origin);
//          colour (name, origin); stock (name, origin)
//   hop:   name (origin, alpha, and form in the maintenance list);
//          origin (name, alpha); alpha (name, origin); type (name, origin,
//          alpha); stock (name, origin, alpha); form (name, origin, alpha)
//   yeast: lab (catalogue number, name); catalogue number (lab, name);
//          name (lab); type, package and stock (lab, catalogue number)
//   water profile: name; each ion (name)
//   extra: name; type, use in and stock (name)
//   style: number; category, style name and type (number)

void SortMaltColumn(MaltTable& table, MaltColumn column, uint8_t direction);
void SortHopColumn(HopTable& table, HopColumn column, uint8_t direction, DatabaseList list);
void SortYeastColumn(YeastTable& table, YeastColumn column, uint8_t direction);
void SortWaterProfileColumn(WaterProfileTable& table, WaterProfileColumn column, uint8_t direction);
void SortExtraColumn(ExtraTable& table, ExtraColumn column, uint8_t direction);
void SortStyleColumn(StyleTable& table, StyleColumn column, uint8_t direction);

// The storage orders, all ascending: malts by name and origin; hops by name,
// origin, alpha and form; yeasts by lab, catalogue number and name; water
// profiles and extras by name; styles by number, category name, style name
// and type.
void SortMaltStorageOrder(MaltTable& table);
void SortHopStorageOrder(HopTable& table);
void SortYeastStorageOrder(YeastTable& table);
void SortWaterProfileStorageOrder(WaterProfileTable& table);
void SortExtraStorageOrder(ExtraTable& table);
void SortStyleStorageOrder(StyleTable& table);

// ---------------------------------------------------------------------------
// A click on a column heading: the other columns' direction bytes become 0,
// the table is sorted by the column with its byte, then the byte is inverted
// (0 to 1, anything else to 0) and the column becomes the current one, so a
// second click on the same heading reverses the order. The caller fills the
// list again and selects line 0. A column outside the list does nothing and
// answers false.

bool MaltHeadingClick(MaltSortStateRecord& state, uint8_t column, MaltTable& table);
bool HopHeadingClick(HopSortStateRecord& state, uint8_t column, HopTable& table, DatabaseList list);
bool YeastHeadingClick(YeastSortStateRecord& state, uint8_t column, YeastTable& table);
bool WaterProfileHeadingClick(WaterProfileSortStateRecord& state, uint8_t column, WaterProfileTable& table);
bool ExtraHeadingClick(ExtraSortStateRecord& state, uint8_t column, ExtraTable& table);
bool StyleHeadingClick(StyleSortStateRecord& state, uint8_t column, StyleTable& table);

// Shows the table in the order the list showed again (after the table was put
// into storage order): the current column's byte is inverted and its heading
// clicked, which sorts with the direction last used and inverts it back.
bool MaltReshowOrder(MaltSortStateRecord& state, MaltTable& table);
bool HopReshowOrder(HopSortStateRecord& state, HopTable& table, DatabaseList list);
bool YeastReshowOrder(YeastSortStateRecord& state, YeastTable& table);
bool WaterProfileReshowOrder(WaterProfileSortStateRecord& state, WaterProfileTable& table);
bool ExtraReshowOrder(ExtraSortStateRecord& state, ExtraTable& table);
bool StyleReshowOrder(StyleSortStateRecord& state, StyleTable& table);

// The state as a list leaves it for its sort-state file: the current column's
// byte inverted back, which is the direction the list is shown in, so the
// next opening's click shows the same order.
template <std::size_t Columns>
DatabaseSortState<Columns> SortStateAsShown(DatabaseSortState<Columns> state)
{
    if (state.currentColumn < Columns) {
        uint8_t& byte = state.directions[state.currentColumn];
        byte = byte == 0 ? 1 : 0;
    }
    return state;
}

}  // namespace kettrel
