#include "base/tab_stops.h"

#include <algorithm>
#include <cstdint>

namespace kettrel {

int DialogUnitsToPixels(int dialogUnits, int averageCharWidth)
{
    const int64_t product = int64_t{dialogUnits} * averageCharWidth;
    // Rounded half away from zero.
    return static_cast<int>(product >= 0 ? (product + 2) / 4 : (product - 2) / 4);
}

namespace {

// The tab positions along a line, walked from left to right.
class TabWalk {
public:
    TabWalk(std::span<const int> stops, int defaultInterval)
        : interval_(defaultInterval > 0 ? defaultInterval : 1), remaining_(stops)
    {
        if (stops.size() == 1) {
            if (stops[0] > 0)
                interval_ = stops[0];
            remaining_ = {};
        }
    }

    // The first tab position beyond x; x never moves back between calls.
    int Next(int x)
    {
        while (!remaining_.empty() && remaining_.front() <= x)
            remaining_ = remaining_.subspan(1);
        if (!remaining_.empty())
            return remaining_.front();
        return (x / interval_ + 1) * interval_;
    }

private:
    int interval_;
    std::span<const int> remaining_;
};

}  // namespace

std::vector<int> TabbedPieceStarts(std::span<const int> pieceWidths, std::span<const int> stops,
                                   int defaultInterval)
{
    TabWalk tabs(stops, defaultInterval);
    std::vector<int> starts;
    starts.reserve(pieceWidths.size());
    int x = 0;
    for (std::size_t i = 0; i < pieceWidths.size(); ++i) {
        if (i > 0)
            x = tabs.Next(x);
        starts.push_back(x);
        x += pieceWidths[i];
    }
    return starts;
}

std::vector<TabbedCell> TabbedCells(std::span<const int> pieceWidths, std::span<const int> stops,
                                    int defaultInterval, int gap, int lineWidth)
{
    TabWalk tabs(stops, defaultInterval);
    std::vector<TabbedCell> cells;
    cells.reserve(pieceWidths.size());
    // The last piece with anything in it takes the rest of the line: a tab
    // that ends a line carries no column that could need the room.
    std::size_t lastShown = 0;
    for (std::size_t i = 0; i < pieceWidths.size(); ++i) {
        if (pieceWidths[i] > 0)
            lastShown = i;
    }
    int x = 0;
    for (std::size_t i = 0; i < pieceWidths.size(); ++i) {
        const bool last = i + 1 == pieceWidths.size();
        // A piece cut short of the next tab position sends the tab there.
        const int end = last ? lineWidth : tabs.Next(x) - gap;
        const bool rest = i >= lastShown;
        const int room = rest ? lineWidth - x : end - x;
        cells.push_back({x, std::clamp(pieceWidths[i], 0, std::max(0, room))});
        if (!last)
            x = rest ? tabs.Next(x + cells.back().room) : end + gap;
    }
    return cells;
}

}  // namespace kettrel
