#pragma once
// Charts on paper are sized from the sheet: on a turned page, on A4, or
// below a report's lines they can reach past the printable area. A chart
// printout measures its drawing first and shrinks its measures across and
// down until everything it draws ends inside.

#include <cstdint>
#include <functional>

#include "base/canvas.h"
#include "base/print_device.h"

namespace kettrel {

// What a chart's own measures across and down are multiplied by; the
// margins it takes from the page stay as they are.
struct ChartFit {
    float across = 1.0f;
    float down = 1.0f;
    // What the chart's texts shrink by: the smaller factor, so that a
    // label keeps within the room it had both across and down.
    float Text() const { return across < down ? across : down; }
};

// The fit that keeps all `draw` puts on a canvas left of `right` and above
// `bottom` (1 and 1 when the chart fits as it is). The chart is drawn only
// on a canvas that measures it, its text as wide as the device prints it.
ChartFit FitChartInside(PrintDevice& device, int32_t right, int32_t bottom,
                        const std::function<void(Canvas&, const ChartFit&)>& draw);

// The chart fitted to the device's printable area and drawn on its page.
void DrawChartInsidePage(PrintDevice& device, const std::function<void(Canvas&, const ChartFit&)>& draw);

}  // namespace kettrel
