#pragma once
// The mash chart window ("Mash Graph"): a modeless top-level window (no
// owner) over MashChartForm whose client area is the chart, painted through
// the canvas. The mash page that opens it keeps it, brings it forward on a
// second request and destroys it when the page itself goes. However the
// chart window closes, it calls `closed` once (the page's notice 12002).

#include <functional>

#include "mash/mash_chart_form.h"

class QWidget;

namespace kettrel {

struct WindowContext;

// The chart of the simple mash working copy or of the recipe's step mash,
// the session's when `forSession`, else the recipe's (or the designer's);
// placed over `opener` and shown by the caller.
QWidget* CreateMashChartWindow(const WindowContext& context, MashChartKind kind, bool forSession, QWidget* opener,
                               std::function<void()> closed);
// A second request: the open chart window shown, raised and activated.
void BringMashChartForward(QWidget* chart);

}  // namespace kettrel
