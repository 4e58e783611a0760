#pragma once
// What a pick list and a maintenance list of a database keep alike: the lines
// shown, the selected line and the record it shows, the count that tells the
// window to reload, the type (or form) filter with the in-stock box, heading
// clicks and the end. Each list says how its table is read, listed, searched
// and sorted; this class runs those steps in one order for both.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kettrel {

class DatabaseListState {
public:
    virtual ~DatabaseListState();
    DatabaseListState(const DatabaseListState&) = delete;
    DatabaseListState& operator=(const DatabaseListState&) = delete;

    // The list as it should be shown, and the selection. The selected line
    // may lie past the end of the list; the selected record is the index in
    // the table of the record the selected line shows, -1 when none.
    const std::vector<std::string>& Lines() const { return lines_; }
    int32_t SelectedLine() const { return selectedLine_; }
    int32_t SelectedRecord() const { return selectedRecord_; }
    // Records in the table (0 when there is none).
    virtual int32_t RecordCount() const = 0;
    // Bumped whenever Lines() changes, so the window knows to reload its
    // list box and selection.
    uint32_t FillCount() const { return fillCount_; }

    // The user selected a line (-1: none).
    void SelectLine(int32_t line);

    // A heading click on the column: sorts the table (database_sort.h) and
    // refills the list with no line selected. False for a column the list
    // does not have.
    bool ClickHeading(uint8_t column);
    virtual uint8_t CurrentSortColumn() const = 0;
    // The direction byte of a column as it is now (0 for a column the list
    // does not have).
    virtual uint8_t SortDirection(uint8_t column) const = 0;

    // The filters (malts, hops, yeasts and extras; the other lists have none
    // and ignore these).
    bool HasFilters() const { return filter_ != nullptr; }
    int32_t Filter() const { return filter_ != nullptr ? *filter_ : 0; }
    bool InStockOnly() const { return inStockOnly_ != nullptr && *inStockOnly_ != 0; }
    // A filter radio button: the filter takes the value and the list is
    // refilled in the table's present order, with no line selected.
    void SetFilter(int32_t value);
    // The in-stock box: the in-stock filter flips and the list is refilled,
    // with no line selected.
    void ToggleInStockOnly();

    bool Ended() const { return ended_; }

protected:
    // `filter` and `inStockOnly` are where the filters live (the program
    // state's for a pick, which keeps them between openings); nullptr for
    // both in a list without filters.
    DatabaseListState(int32_t* filter, uint8_t* inStockOnly);

    virtual void LoadTable() = 0;
    // Sets the sort state as the list was last left (sort_state_files.h).
    virtual void LoadSortState() = 0;
    // Fills `lines` from the table with the present filters.
    virtual void FillLines(std::vector<std::string>& lines) const = 0;
    virtual int32_t FindRecord(std::string_view line) const = 0;
    virtual bool SortByHeading(uint8_t column) = 0;

    // Reads the table and the sort state and clicks the heading of its
    // current column, which sorts as the list was last shown and fills the
    // list; then selects line 0, as a list opens. False when the click was
    // refused (the list is then not filled).
    bool LoadSorted();
    // Refills the list with no line selected: the line the selection stood
    // on now shows another record, or none, which the user did not choose.
    void Refill();
    // Whether the selected record is one of the table's.
    bool SelectedRecordInTable() const;
    // Sets the filters without refilling (a list without filters has none
    // to set).
    void PutFilters(int32_t filter, uint8_t inStockOnly);

    // The lines patched by a command.
    void InsertLine(std::size_t at, std::string line);
    void ReplaceLine(std::size_t at, std::string line);
    void RemoveLine(std::size_t at);
    void EmptyLines();

    void MarkEnded() { ended_ = true; }

private:
    int32_t* filter_;
    uint8_t* inStockOnly_;

    std::vector<std::string> lines_;
    int32_t selectedLine_ = 0;
    int32_t selectedRecord_ = -1;
    uint32_t fillCount_ = 0;
    bool ended_ = false;
};

}  // namespace kettrel
