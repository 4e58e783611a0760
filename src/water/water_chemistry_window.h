#pragma once
// The water profile tool's window ("Water Profile Calculator"): a modeless
// top-level window (no owner) over WaterChemistryForm, which the main window
// opens and keeps. It opens the water pick and its chart window; the chart
// goes with it. OK remembers where it stood; once it has closed (OK,
// Escape, the close box, the program's shutdown, each after the save
// question of a changed work), `closed` is called once.

#include <functional>

#include "water/water_work.h"

class QWidget;

namespace kettrel {

struct WindowContext;

QWidget* CreateWaterChemistryWindow(const WindowContext& context, std::function<void()> closed);

// What the tool and the session's water page share: the water profile pick
// centred over `window` (true with the chosen water), and the chart of
// `work`, opened over `window` and shown, telling `closed` when it goes.
bool PickWaterProfileOver(const WindowContext& context, QWidget* window, WaterProfileRecord& picked);
QWidget* ShowWaterChartOver(const WindowContext& context, const WaterChemistry& work, QWidget* window,
                            std::function<void()> closed);

}  // namespace kettrel
