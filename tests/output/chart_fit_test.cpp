#include "output/chart_fit.h"

#include <gtest/gtest.h>

#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::PrintRecording;
using testing::RecordingPrintDevice;

// A chart with a fixed margin of 100 and measures of 1000 across and 2000
// down, a five-letter label (20 units a letter, 50 high) at its far corner.
void DrawCorner(Canvas& canvas, const ChartFit& fit)
{
    const int32_t x = 100 + static_cast<int32_t>(1000.0f * fit.across);
    const int32_t y = 100 + static_cast<int32_t>(2000.0f * fit.down);
    canvas.Line(100, 100, x, y);
    canvas.SetFont(CanvasFont{"Arial", 50, 20, 400, false});
    canvas.Text(x, y, "Label");
}

TEST(ChartFit, AChartThatFitsKeepsItsMeasures)
{
    PrintRecording recording;
    RecordingPrintDevice device(recording);
    // Reaches 100 + 1000 + 5 x 20 = 1200 across, 100 + 2000 + 50 = 2150 down.
    const ChartFit fit = FitChartInside(device, 1200, 2150, DrawCorner);
    EXPECT_EQ(fit.across, 1.0f);
    EXPECT_EQ(fit.down, 1.0f);
}

TEST(ChartFit, AChartTooLargeShrinksEachWayToEndAtTheLimit)
{
    PrintRecording recording;
    RecordingPrintDevice device(recording);
    // Across: 100 + 1000 a + 100 <= 1000 gives a = 0.8; down: 100 + 2000 d
    // + 50 <= 1500 gives d = 0.675. The margin and label do not shrink.
    const ChartFit fit = FitChartInside(device, 1000, 1500, DrawCorner);
    EXPECT_NEAR(fit.across, 0.8f, 0.001f);
    EXPECT_NEAR(fit.down, 0.675f, 0.001f);
    // Drawn with it, the label's corner is inside, at most a unit short.
    const int32_t x = 100 + static_cast<int32_t>(1000.0f * fit.across);
    const int32_t y = 100 + static_cast<int32_t>(2000.0f * fit.down);
    EXPECT_LE(x + 100, 1000);
    EXPECT_GE(x + 100, 999);
    EXPECT_LE(y + 50, 1500);
    EXPECT_GE(y + 50, 1499);
    // Only one way too large: the other keeps its measure.
    const ChartFit across = FitChartInside(device, 1000, 2150, DrawCorner);
    EXPECT_EQ(across.down, 1.0f);
    EXPECT_LT(across.across, 1.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
