#pragma once
// The units conversion calculator's arithmetic and printout: six groups of
// measures (US fluid, Imperial fluid, weight, temperature, gravity,
// pressure), each recomputed whole from the value typed into any of its
// fields. The values last for the whole run in UnitsCalculatorState; they
// depend on no unit setting and not on the professional mode.

#include <string>

namespace kettrel {

class PrinterChooser;
struct LiveSettings;
struct PrintState;

// US fluid measures; US fluid ounces are the base of the group.
struct UsFluidMeasures {
    float ounces = 0.0f;
    float cups = 0.0f;
    float pints = 0.0f;
    float quarts = 0.0f;
    float gallons = 0.0f;
    float barrels = 0.0f;
    float millilitres = 0.0f;
    float litres = 0.0f;
    float hectolitres = 0.0f;
};

// Imperial fluid measures; Imperial fluid ounces are the base.
struct ImperialFluidMeasures {
    float ounces = 0.0f;
    float pints = 0.0f;
    float gallons = 0.0f;
    float usOunces = 0.0f;
    float usGallons = 0.0f;
    float barrels = 0.0f;
    float millilitres = 0.0f;
    float litres = 0.0f;
    float hectolitres = 0.0f;
};

// Weights; ounces are the base.
struct WeightMeasures {
    float ounces = 0.0f;
    float pounds = 0.0f;
    float kilograms = 0.0f;
    float grams = 0.0f;
    float grains = 0.0f;
};

enum class TemperatureScale { Fahrenheit, Celsius, Kelvin, Reaumur, Rankine };

// The scales other than Fahrenheit and Celsius are derived when the window
// first opens.
struct Temperatures {
    float fahrenheit = 60.0f;
    float celsius = 0.0f;
    float kelvin = 0.0f;
    float reaumur = 0.0f;
    float rankine = 0.0f;
};

struct UnitsCalculatorState {
    UsFluidMeasures us;
    ImperialFluidMeasures imperial;
    WeightMeasures weight;
    Temperatures temperature;
    float sg = 1.0f;
    float plato = 0.0f;
    float psi = 1.0f;
    float kpa = 0.0f;
};

inline constexpr float kKpaPerPsi = 6.8948f;

// Each recomputes the whole group from its base, the base itself untouched.
void ExpandUsFluidOunces(UsFluidMeasures& us);
void ExpandImperialFluidOunces(ImperialFluidMeasures& imperial);
void ExpandOunces(WeightMeasures& weight);

// The other scales from the one given (`from` holds the value typed); that
// one is left as it is.
void ConvertTemperature(Temperatures& t, TemperatureScale from);

// Two decimals cut toward zero after a small bias: 0.0009 below 1, else
// 0.0019 (so 3.7853 gives 3.78, and -17.7777 gives -17.77).
float RoundTo2DecimalsBiased(float x);
// A millilitre figure: whole millilitres from x + 0.6, as "N.00"; "0.00" for
// 0.01 or less.
std::string FormatTwoDecimals(float x);
// How a fluid, weight or temperature value shows: biased two decimals, "%4.2f".
std::string UnitsFigureText(float x);

// One page of every group as stored; nothing when the printer dialog is
// cancelled.
void PrintConversions(PrintState& print, PrinterChooser& printers, const UnitsCalculatorState& state,
                      const LiveSettings& live);

}  // namespace kettrel
