#include "databases/database_list_state.h"

#include <algorithm>

namespace kettrel {

DatabaseListState::DatabaseListState(int32_t* filter, uint8_t* inStockOnly)
    : filter_(filter), inStockOnly_(inStockOnly)
{
}

DatabaseListState::~DatabaseListState() = default;

void DatabaseListState::SelectLine(int32_t line)
{
    selectedLine_ = line;
    selectedRecord_ = line >= 0 && static_cast<std::size_t>(line) < lines_.size() ? FindRecord(lines_[line]) : -1;
}

bool DatabaseListState::ClickHeading(uint8_t column)
{
    if (ended_ || !SortByHeading(column))
        return false;
    Refill();
    return true;
}

void DatabaseListState::SetFilter(int32_t value)
{
    if (filter_ == nullptr || ended_)
        return;
    *filter_ = value;
    Refill();
}

void DatabaseListState::ToggleInStockOnly()
{
    if (inStockOnly_ == nullptr || ended_)
        return;
    *inStockOnly_ = *inStockOnly_ != 0 ? 0 : 1;
    Refill();
}

bool DatabaseListState::LoadSorted()
{
    LoadTable();
    LoadSortState();
    if (!ClickHeading(CurrentSortColumn()))
        return false;
    SelectLine(0);
    return true;
}

void DatabaseListState::Refill()
{
    lines_.clear();
    FillLines(lines_);
    ++fillCount_;
    // The count is bumped before the selection is cleared, so the window that reloads sees -1 as
    // the selected line.
    SelectLine(-1);
}

bool DatabaseListState::SelectedRecordInTable() const
{
    return selectedRecord_ >= 0 && selectedRecord_ < RecordCount();
}

void DatabaseListState::PutFilters(int32_t filter, uint8_t inStockOnly)
{
    if (filter_ != nullptr)
        *filter_ = filter;
    if (inStockOnly_ != nullptr)
        *inStockOnly_ = inStockOnly;
}

void DatabaseListState::InsertLine(std::size_t at, std::string line)
{
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(at, lines_.size())), std::move(line));
    ++fillCount_;
}

void DatabaseListState::ReplaceLine(std::size_t at, std::string line)
{
    if (at < lines_.size()) {
        lines_[at] = std::move(line);
        ++fillCount_;
    }
}

void DatabaseListState::RemoveLine(std::size_t at)
{
    if (at < lines_.size()) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
        ++fillCount_;
    }
}

void DatabaseListState::EmptyLines()
{
    lines_.clear();
    ++fillCount_;
}

}  // namespace kettrel
