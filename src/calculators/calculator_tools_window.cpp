/*
 * Registers the window factory of each calculator with the window registry under its main-tool
 * key. The last call adds the IBU calculator windows.
 */
#include "calculators/calculator_tools_window.h"

#include <utility>

#include "base/clock.h"
#include "calculators/alcohol_calculator_window.h"
#include "calculators/boil_off_calculator_window.h"
#include "calculators/carbonation_calculator_window.h"
#include "calculators/days_between_dates_window.h"
#include "calculators/dilution_calculator_window.h"
#include "calculators/hydrometer_window.h"
#include "calculators/ibu_calculator_window.h"
#include "calculators/refractometer_window.h"
#include "calculators/time_line_window.h"
#include "calculators/units_calculator_window.h"
#include "platform/tool_window.h"
#include "water/water_needed_window.h"

namespace kettrel {

void RegisterCalculatorWindows(WindowRegistry& registry)
{
    // One line per calculator, in the order of the Calculators menu.
    RegisterToolWindow(registry, MainTool::Alcohol, CreateAlcoholCalculatorWindow);
    RegisterToolWindow(registry, MainTool::BoilOff, CreateBoilOffCalculatorWindow);
    RegisterToolWindow(registry, MainTool::Carbonation, CreateCarbonationCalculatorWindow);
    RegisterToolWindow(registry, MainTool::Dilution, CreateDilutionCalculatorWindow);
    RegisterToolWindow(registry, MainTool::Hydrometer, CreateHydrometerWindow);
    RegisterToolWindow(registry, MainTool::Units, CreateUnitsCalculatorWindow);
    // The date window also needs a clock, so this lambda supplies the system clock and presents
    // the two-argument factory form the other calls use.
    RegisterToolWindow(registry, MainTool::DateCalculator,
                       [](const WindowContext& context, std::function<void()> closed) {
                           return CreateDaysBetweenDatesWindow(context, std::move(closed), SystemClock());
                       });
    RegisterToolWindow(registry, MainTool::TimeLine, CreateTimeLineWindow);
    RegisterToolWindow(registry, MainTool::WaterNeeded, CreateWaterNeededWindow);
    // The four refractometer tools each get their own key and factory.
    RegisterToolWindow(registry, MainTool::RefractometerCalibration, CreateRefractometerCalibrationWindow);
    RegisterToolWindow(registry, MainTool::RefractometerWort, CreateRefractWortGravityWindow);
    RegisterToolWindow(registry, MainTool::RefractometerFermenting, CreateRefractFermentingGravityWindow);
    RegisterToolWindow(registry, MainTool::RefractometerAlcohol, CreateRefractAlcoholWindow);
    // Modal over the hop pick, which the main window runs.
    RegisterIbuCalculatorWindows(registry);
}

}  // namespace kettrel
