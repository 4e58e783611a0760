#pragma once
// Which row of the recipe's grain or hop list a command acts on, and where a
// picked item goes: the grain and hop editing of the recipe form share these.

#include <cstdint>
#include <optional>

namespace kettrel {

// The entry a command on the selection acts on: the selected row when it
// holds one.
inline std::optional<int32_t> SelectedEntry(int32_t selectedRow, int32_t count)
{
    if (selectedRow < 0 || selectedRow >= count)
        return std::nullopt;
    return selectedRow;
}

// Where a picked item goes: at the selected row, the rows from there moving
// down one place; after the last row when that row or none is selected.
inline int32_t InsertionRow(int32_t selectedRow, int32_t count)
{
    return selectedRow >= 0 && selectedRow < count - 1 ? selectedRow : count;
}

}  // namespace kettrel
