#pragma once
// Laying out list lines whose columns are separated by tab characters. Tab
// stops are given in dialog units: quarters of the average character width
// of the list's font.

#include <span>
#include <vector>

namespace kettrel {

// Tabs fall every 32 dialog units when no stop is given.
inline constexpr int kDefaultTabInterval = 32;

// Pixels of a distance in dialog units for a font whose average character
// width is `averageCharWidth` pixels, rounded to the nearest pixel.
int DialogUnitsToPixels(int dialogUnits, int averageCharWidth);

// The x of each piece of a line split at its tabs, given each piece's width.
// With one stop, tabs fall at every multiple of it; with several, each tab
// goes to the next stop (in the given order) beyond the end of the text
// before it, skipping stops already passed; past the last stop, and when no
// stop is given, tabs fall at multiples of `defaultInterval`.
std::vector<int> TabbedPieceStarts(std::span<const int> pieceWidths, std::span<const int> stops,
                                   int defaultInterval);

// A piece of a line as a list cell: where it starts and how wide it may be
// shown. A piece wider than `room` is cut (with an ellipsis) so that it never
// pushes the pieces after it out of their columns.
struct TabbedCell {
    int start = 0;
    int room = 0;
};

// The cells of a line split at its tabs. Each piece but the last ends `gap`
// short of the tab position after its start (the stops as above); the last
// ends at `lineWidth`, and so does the last piece with any width when only
// empty pieces follow it (a line ending in a tab). So every piece after the
// first starts exactly at its column's tab position, however long the pieces
// before it are.
std::vector<TabbedCell> TabbedCells(std::span<const int> pieceWidths, std::span<const int> stops,
                                    int defaultInterval, int gap, int lineWidth);

}  // namespace kettrel
