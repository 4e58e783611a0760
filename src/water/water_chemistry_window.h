#pragma once
// The water profile tool's window ("Water Profile Calculator"): a modeless
// top-level window (no owner) over WaterChemistryForm, which the main window
// opens and keeps. It opens the water pick and its chart window; the chart
// goes with it. OK remembers where it stood; once it has closed (OK,
// Escape, the close box, the program's shutdown, each after the save
// question of a changed work), `closed` is called once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

QWidget* CreateWaterChemistryWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
