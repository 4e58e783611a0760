#include "shell/tab_stops.h"

#include <cstdint>

namespace kettrel {

int DialogUnitsToPixels(int dialogUnits, int averageCharWidth)
{
    const int64_t product = int64_t{dialogUnits} * averageCharWidth;
    // Rounded half away from zero.
    return static_cast<int>(product >= 0 ? (product + 2) / 4 : (product - 2) / 4);
}

std::vector<int> TabbedPieceStarts(std::span<const int> pieceWidths, std::span<const int> stops,
                                   int defaultInterval)
{
    int interval = defaultInterval > 0 ? defaultInterval : 1;
    std::span<const int> remaining = stops;
    if (stops.size() == 1) {
        if (stops[0] > 0)
            interval = stops[0];
        remaining = {};
    }
    std::vector<int> starts;
    starts.reserve(pieceWidths.size());
    int x = 0;
    for (std::size_t i = 0; i < pieceWidths.size(); ++i) {
        if (i > 0) {
            while (!remaining.empty() && remaining.front() <= x)
                remaining = remaining.subspan(1);
            if (!remaining.empty()) {
                x = remaining.front();
            } else {
                x = (x / interval + 1) * interval;
            }
        }
        starts.push_back(x);
        x += pieceWidths[i];
    }
    return starts;
}

}  // namespace kettrel
