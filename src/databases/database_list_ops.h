#pragma once
// Each database's list operations under one set of names, for the pick and
// maintenance lists that serve all six databases with one piece of code: the
// list lines with the filters, the record a line shows, the heading click
// and the sort-state file.
// `list` says whose list it is where the two differ (the record lookup in a
// pick's own copy, the hop list's guards).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_sort.h"
#include "databases/database_tables.h"
#include "databases/list_lines.h"
#include "databases/sort_state_files.h"

namespace kettrel {

template <typename Record>
struct DatabaseListOps;

template <>
struct DatabaseListOps<MaltRecord> {
    static void Fill(std::vector<std::string>& lines, const MaltTable& table, int32_t filter, uint8_t inStock,
                     const LiveSettings& live)
    {
        FillMaltDatabaseList(lines, table, filter, inStock, live);
    }
    static int32_t Find(const MaltDatabase& d, std::string_view line, DatabaseList list, const LiveSettings& live)
    {
        return FindMaltByListLine(d, line, list == DatabaseList::Pick, live);
    }
    static bool Click(MaltSortStateRecord& state, uint8_t column, MaltTable& table, DatabaseList)
    {
        return MaltHeadingClick(state, column, table);
    }
    static constexpr auto LoadSort = LoadMaltSortState;
    static constexpr auto SaveSort = SaveMaltSortState;
};

template <>
struct DatabaseListOps<HopRecord> {
    static void Fill(std::vector<std::string>& lines, const HopTable& table, int32_t filter, uint8_t inStock,
                     const LiveSettings& live)
    {
        FillHopDatabaseList(lines, table, filter, inStock, live);
    }
    static int32_t Find(const HopDatabase& d, std::string_view line, DatabaseList list, const LiveSettings&)
    {
        return FindHopByListLine(d, line, list == DatabaseList::Pick);
    }
    static bool Click(HopSortStateRecord& state, uint8_t column, HopTable& table, DatabaseList list)
    {
        return HopHeadingClick(state, column, table, list);
    }
    static constexpr auto LoadSort = LoadHopSortState;
    static constexpr auto SaveSort = SaveHopSortState;
};

template <>
struct DatabaseListOps<YeastRecord> {
    static void Fill(std::vector<std::string>& lines, const YeastTable& table, int32_t filter, uint8_t inStock,
                     const LiveSettings&)
    {
        FillYeastDatabaseList(lines, table, filter, inStock);
    }
    static int32_t Find(const YeastDatabase& d, std::string_view line, DatabaseList list, const LiveSettings&)
    {
        return FindYeastByListLine(d, line, list == DatabaseList::Pick);
    }
    static bool Click(YeastSortStateRecord& state, uint8_t column, YeastTable& table, DatabaseList)
    {
        return YeastHeadingClick(state, column, table);
    }
    static constexpr auto LoadSort = LoadYeastSortState;
    static constexpr auto SaveSort = SaveYeastSortState;
};

template <>
struct DatabaseListOps<WaterProfileRecord> {
    // The water profile list has no filters.
    static void Fill(std::vector<std::string>& lines, const WaterProfileTable& table, int32_t, uint8_t,
                     const LiveSettings&)
    {
        FillWaterProfileDatabaseList(lines, table);
    }
    // Water profiles are looked up in the live table by either list.
    static int32_t Find(const WaterProfileDatabase& d, std::string_view line, DatabaseList, const LiveSettings&)
    {
        return FindWaterProfileByListLine(d, line);
    }
    static bool Click(WaterProfileSortStateRecord& state, uint8_t column, WaterProfileTable& table, DatabaseList)
    {
        return WaterProfileHeadingClick(state, column, table);
    }
    static constexpr auto LoadSort = LoadWaterProfileSortState;
    static constexpr auto SaveSort = SaveWaterProfileSortState;
};

template <>
struct DatabaseListOps<ExtraRecord> {
    static void Fill(std::vector<std::string>& lines, const ExtraTable& table, int32_t filter, uint8_t inStock,
                     const LiveSettings&)
    {
        FillExtraDatabaseList(lines, table, filter, inStock);
    }
    static int32_t Find(const ExtraDatabase& d, std::string_view line, DatabaseList list, const LiveSettings&)
    {
        return FindExtraByListLine(d, line, list == DatabaseList::Pick);
    }
    static bool Click(ExtraSortStateRecord& state, uint8_t column, ExtraTable& table, DatabaseList)
    {
        return ExtraHeadingClick(state, column, table);
    }
    static constexpr auto LoadSort = LoadExtraSortState;
    static constexpr auto SaveSort = SaveExtraSortState;
};

template <>
struct DatabaseListOps<StyleRecord> {
    // The style list has no filters.
    static void Fill(std::vector<std::string>& lines, const StyleTable& table, int32_t, uint8_t, const LiveSettings&)
    {
        FillStyleDatabaseList(lines, table);
    }
    static int32_t Find(const StyleDatabase& d, std::string_view line, DatabaseList list, const LiveSettings&)
    {
        return FindStyleByListLine(d, line, list == DatabaseList::Pick);
    }
    static bool Click(StyleSortStateRecord& state, uint8_t column, StyleTable& table, DatabaseList)
    {
        return StyleHeadingClick(state, column, table);
    }
    static constexpr auto LoadSort = LoadStyleSortState;
    static constexpr auto SaveSort = SaveStyleSortState;
};

// ---------------------------------------------------------------------------
// The steps every list over a table takes the same way.

// Records in use in the table, 0 when there is none.
template <typename Record>
int32_t RecordCountOf(const std::unique_ptr<DatabaseTable<Record>>& table)
{
    return table ? static_cast<int32_t>(table->UsedCount()) : 0;
}

// The direction byte of a column, 0 for a column the list does not have.
template <std::size_t Columns>
uint8_t SortDirectionOf(const DatabaseSortState<Columns>& state, uint8_t column)
{
    return column < Columns ? state.directions[column] : 0;
}

// Fills the lines from the table with the filters; an absent table lists
// nothing.
template <typename Record>
void FillListLines(std::vector<std::string>& lines, const std::unique_ptr<DatabaseTable<Record>>& table,
                   int32_t filter, bool inStockOnly, const LiveSettings& live)
{
    if (table)
        DatabaseListOps<Record>::Fill(lines, *table, filter, inStockOnly ? 1 : 0, live);
}

// Sorts the table by a heading click; false without a table.
template <typename Record, std::size_t Columns>
bool ClickListHeading(DatabaseSortState<Columns>& state, uint8_t column,
                      const std::unique_ptr<DatabaseTable<Record>>& table, DatabaseList list)
{
    return table && DatabaseListOps<Record>::Click(state, column, *table, list);
}

// The sort state a list last left in its sort-state file; without a file
// every column ascending, the first current (the bytes a short file lacks
// keep those values).
template <typename Record, std::size_t Columns>
void LoadListSortState(const std::string& programFolder, DatabaseList list, DatabaseSortState<Columns>& state)
{
    state = DatabaseSortState<Columns>{};
    DatabaseListOps<Record>::LoadSort(programFolder, list, state);
}

// Stores the sort state as the list shows it.
template <typename Record, std::size_t Columns>
void SaveListSortState(const std::string& programFolder, DatabaseList list, const DatabaseSortState<Columns>& state)
{
    DatabaseListOps<Record>::SaveSort(programFolder, list, SortStateAsShown(state));
}

}  // namespace kettrel
