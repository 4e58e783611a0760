#include "base/tab_stops.h"

#include <gtest/gtest.h>

#include <vector>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(TabStops, DialogUnitsAreQuartersOfTheAverageCharacter)
{
    EXPECT_EQ(DialogUnitsToPixels(65, 7), 114);  // 113.75
    EXPECT_EQ(DialogUnitsToPixels(32, 6), 48);
    EXPECT_EQ(DialogUnitsToPixels(1, 6), 2);     // 1.5 rounds up
    EXPECT_EQ(DialogUnitsToPixels(0, 6), 0);
}

TEST(TabStops, PiecesGoToTheStops)
{
    struct Case {
        std::vector<int> widths;
        std::vector<int> stops;
        std::vector<int> starts;
    };
    const Case cases[] = {
        // Several stops: each tab to the next stop beyond the text before it.
        {{30, 20, 10, 5}, {50, 100, 150}, {0, 50, 100, 150}},
        // A piece running past a stop skips it.
        {{120, 20, 10}, {50, 100, 150}, {0, 150, 176}},
        // Past the last stop: multiples of the default interval (16 here).
        {{10, 10, 10, 10}, {50, 100}, {0, 50, 100, 112}},
        // One stop: every multiple of it.
        {{10, 45, 10}, {40}, {0, 40, 120}},
        // No stop: the default interval.
        {{10, 10, 10}, {}, {0, 16, 32}},
        // A stop lower than the one before it is passed over (as the yeast
        // lists set them: ..., 315, 280).
        {{10, 10, 10, 10}, {100, 200, 180}, {0, 100, 200, 224}},
        // Empty pieces: consecutive tabs still move stop by stop.
        {{0, 0, 5}, {50, 100}, {0, 50, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabbedPieceStarts(c.widths, c.stops, 16), c.starts);
}

TEST(TabStops, CellsAreCutShortOfTheNextColumn)
{
    struct Case {
        std::vector<int> widths;
        std::vector<int> stops;
        std::vector<TabbedCell> cells;
    };
    // Gap 2, line 300 wide, default interval 16.
    const Case cases[] = {
        // Pieces that fit keep their width and their stops.
        {{30, 20, 10}, {50, 100, 150}, {{0, 30}, {50, 20}, {100, 10}}},
        // A piece running past its column is cut 2 short of it; the rest stay put.
        {{120, 60, 10}, {50, 100, 150}, {{0, 48}, {50, 48}, {100, 10}}},
        // The last piece takes the rest of the line and no more.
        {{10, 500}, {50}, {{0, 10}, {50, 250}}},
        // Past the last stop the columns are the default interval's.
        {{10, 10, 40, 10}, {50, 100}, {{0, 10}, {50, 10}, {100, 10}, {112, 10}}},
        // A stop lower than the one before it is passed over.
        {{10, 300, 10, 10}, {100, 200, 180}, {{0, 10}, {100, 98}, {200, 6}, {208, 10}}},
        // Empty pieces, and a column starting past the line's end.
        {{0, 0, 5}, {50, 400}, {{0, 0}, {50, 0}, {400, 0}}},
        // A line ending in a tab: its last piece with text takes the rest of
        // the line, though the stops after it lie behind it (a style line:
        // "Ale/Lager" in the type column).
        {{20, 60, 80, 30, 0}, {35, 140, 260, 175, 0}, {{0, 20}, {35, 60}, {140, 80}, {260, 30}, {304, 0}}},
        {{10, 500, 0}, {50, 100}, {{0, 10}, {50, 250}, {304, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<TabbedCell> cells = TabbedCells(c.widths, c.stops, 16, 2, 300);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].start, c.cells[i].start) << i;
            EXPECT_EQ(cells[i].room, c.cells[i].room) << i;
        }
        // Where nothing is cut, the cells start where the tabs put the pieces.
        bool cut = false;
        for (std::size_t i = 0; i + 1 < cells.size(); ++i)
            cut = cut || cells[i].room < c.widths[i];
        if (!cut) {
            std::vector<int> starts;
            for (const TabbedCell& cell : cells)
                starts.push_back(cell.start);
            EXPECT_EQ(starts, TabbedPieceStarts(c.widths, c.stops, 16));
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
