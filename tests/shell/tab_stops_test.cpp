#include "shell/tab_stops.h"

#include <gtest/gtest.h>

#include <vector>

namespace kettrel {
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

}  // namespace
}  // namespace kettrel
