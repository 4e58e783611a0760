#pragma once
// The alcohol calculator's values for the run, the figures it shows for a
// measured original and final gravity (the arithmetic is model/alcohol.h)
// and its printout.

#include <cstdint>

namespace kettrel {

class PrinterChooser;
struct LiveSettings;
struct PrintState;

// Gravities as SG; the Plato twins as derived or as typed. Reopening the
// calculator derives the twins from the gravities again.
struct AlcoholCalculatorState {
    float originalSg = 1.050f;
    float finalSg = 1.000f;
    float originalPlato = 0.0f;
    float finalPlato = 0.0f;
};

struct AlcoholFigures {
    float byWeight = 0.0f;        // percent
    float byVolume = 0.0f;        // percent
    float apparentDegree = 0.0f;  // percent
    float realDegree = 0.0f;      // percent
    float realExtract = 0.0f;     // degrees Plato
};

AlcoholFigures ComputeAlcoholFigures(float originalSg, float finalSg);

// One page of the figures; 0 when the printer dialog was cancelled.
int32_t PrintAlcoholCalculator(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                               const AlcoholCalculatorState& values);

}  // namespace kettrel
