#pragma once
// Shared by the mash chart tests: the chart state, options and style a test
// draws with, and a reading of a recorded drawing as the chart's parts.

#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "mash/mash_chart.h"
#include "model/mash_records.h"
#include "support/recording_canvas.h"

namespace kettrel::testing {

// One family's drawing state with its own options and the screen style.
struct ChartFixture {
    MashChartState state;
    MashChartOptions options;
    MashChartStyle style = ScreenMashChartStyle();
    int32_t spikeLineWidth = 2;
    bool spikeLineSolid = true;

    ChartFixture() { SetMashChartScreenLayout(state); }

    MashChartView View(uint8_t fahrenheit = 1)
    {
        MashChartView view;
        view.state = &state;
        view.options = &options;
        view.style = &style;
        view.fahrenheit = fahrenheit;
        view.spikeLineWidth = spikeLineWidth;
        view.spikeLineSolid = spikeLineSolid;
        return view;
    }
};

// Each drawing as the part of the chart it belongs to, with runs of the same
// part made one: "fill", "frame-cyan", "area", "axis" (black grid lines and
// all texts), "fine", "spike" (red lines and markers), "frame-blue", "legend"
// (legend boxes).
inline std::vector<std::string> ChartParts(const std::vector<RecordedDrawing>& drawings)
{
    std::vector<std::string> parts;
    for (const RecordedDrawing& d : drawings) {
        std::string part = "other";
        switch (d.op) {
        case CanvasOp::FillRectangle: part = "fill"; break;
        case CanvasOp::Polygon: part = "area"; break;
        case CanvasOp::Rectangle: part = "legend"; break;
        case CanvasOp::Text: part = "axis"; break;
        case CanvasOp::Ellipse: part = "spike"; break;
        case CanvasOp::Polyline: part = d.pen.colour == kMashChartRed ? "spike" : "line"; break;
        case CanvasOp::Line:
            if (d.pen.width == 2 && d.pen.colour == kMashChartCyan)
                part = "frame-cyan";
            else if (d.pen.width == 2 && d.pen.colour == kMashChartDarkBlue)
                part = "frame-blue";
            else if (d.pen.colour == kMashChartRed)
                part = "spike";
            else if (d.pen.colour == 0)
                part = "axis";
            else
                part = "fine";
            break;
        default: break;
        }
        if (parts.empty() || parts.back() != part)
            parts.push_back(part);
    }
    return parts;
}

// The texts drawn, each with its position.
struct PlacedText {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    bool operator==(const PlacedText&) const = default;
};

inline std::vector<PlacedText> PlacedTexts(const DrawingLog& log)
{
    std::vector<PlacedText> texts;
    for (const RecordedDrawing& d : log.Of(CanvasOp::Text))
        texts.push_back({d.points[0].x, d.points[0].y, d.text});
    return texts;
}

// A step of a chart schedule in the default colours.
inline MashStepRecord MakeStep(const char* name, uint8_t heat, int32_t start, int32_t stop, int32_t heatTemp,
                        int32_t stepMinutes, int32_t restMinutes)
{
    MashStepRecord s;
    SetText(s.name, name);
    s.heatType = heat;
    s.startTemp = start;
    s.stopTemp = stop;
    s.heatTemp = heatTemp;
    s.stepMinutes = stepMinutes;
    s.restMinutes = restMinutes;
    s.rampColour = kDefaultMashRampColour;
    s.restColour = kDefaultMashRestColour;
    return s;
}

inline std::vector<CanvasPoint> Points(std::initializer_list<CanvasPoint> points)
{
    return points;
}

}  // namespace kettrel::testing
