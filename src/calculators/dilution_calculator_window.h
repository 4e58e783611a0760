#pragma once
// The dilution calculator's window: a modeless top-level window (no owner)
// over DilutionCalculatorForm, which the main window opens and keeps. OK
// remembers where it stood; OK, Escape and the close box close it, and then
// `closed` is called once.

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace kettrel {

struct WindowContext;

QWidget* CreateDilutionCalculatorWindow(const WindowContext& context, std::function<void()> closed);

// "Hydro Calc" of the dilution and boil-off calculators: the hydrometer
// dialog over context.owner, started from `sg` at the calibration
// temperature and placed by the caller's placement code; the corrected
// gravity, or nothing when cancelled.
std::optional<float> CorrectGravityWithHydrometer(const WindowContext& context, float sg, int32_t placementCode);

}  // namespace kettrel
