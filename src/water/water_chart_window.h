#pragma once
// The water profile chart window ("Water Profile Graph"): a modeless
// top-level window (no owner) over WaterChartForm whose client area above
// its buttons is the chart, painted through the canvas. The window that
// opens it keeps it, brings it forward on a second request and destroys it
// when it goes itself. However the chart closes, it calls `closed` once.

#include <functional>

#include "water/water_work.h"

class QWidget;

namespace kettrel {

struct WindowContext;

// The chart of `work`, centred over `opener` and shown by the caller.
QWidget* CreateWaterChartWindow(const WindowContext& context, const WaterChemistry& work, QWidget* opener,
                                std::function<void()> closed);

}  // namespace kettrel
