#pragma once
// What the printouts of StepMashInFluidUnits show on their step lines: the
// infusion ratios as the step editor keeps and shows them, in the unit the
// closing note names.

#include <array>

#include <gtest/gtest.h>

#include "support/recording_print_device.h"

namespace kettrel::testing {

struct PrintedStepRatios {
    bool us;
    const char* doughIn;
    const char* mashOut;
    const char* note;
};

// 592 qt on 500 lb, then 80 qt more: 1.184 and 1.344 qt/lb, or 2.470 and
// 2.804 L/kg (see StepMashInFluidUnits).
inline constexpr std::array<PrintedStepRatios, 2> kPrintedStepRatios = {{
    {true, "1.18", "1.34", "All infusion ratios are Quarts/Lbs."},
    {false, "2.47", "2.80", "All infusion ratios are Liters/Kilograms."},
}};

// The last figure of the two infusion steps' lines, and the closing note.
inline void ExpectPrintedStepRatios(const RecordingPrinterChooser& printers, const PrintedStepRatios& expected)
{
    EXPECT_EQ(LastRunOfLine(printers, "Dough In\t"), expected.doughIn);
    EXPECT_EQ(LastRunOfLine(printers, "Mash Out\t"), expected.mashOut);
    EXPECT_EQ(LastRunOfLine(printers, expected.note), expected.note);
}

}  // namespace kettrel::testing
