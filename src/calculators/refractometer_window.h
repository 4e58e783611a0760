#pragma once
// The refractometer tools of the main window: the wort gravity, gravity
// during fermentation and alcohol calculators and the temporary calibration
// window, each a modeless tool window over its form. The calibration window
// tells the calculators that are open (of the same program state) which
// calibration value changed, in the order wort gravity, fermentation,
// alcohol; each has shown the change before the next hears of it.

#include <functional>

class QWidget;

namespace kettrel {

struct ProgramState;
struct WindowContext;

QWidget* CreateRefractWortGravityWindow(const WindowContext& context, std::function<void()> closed);
QWidget* CreateRefractFermentingGravityWindow(const WindowContext& context, std::function<void()> closed);
QWidget* CreateRefractAlcoholWindow(const WindowContext& context, std::function<void()> closed);
QWidget* CreateRefractometerCalibrationWindow(const WindowContext& context, std::function<void()> closed);

// Sends a calibration notice (kRefractNotice...) to the open calculators of
// `state`.
void SendRefractometerNotice(const ProgramState& state, int notice);

}  // namespace kettrel
