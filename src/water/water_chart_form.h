#pragma once
// The water profile chart window ("Water Profile Graph") without its window:
// the chart of one water chemistry work over the client area, its printout
// and its JPEG file. The chart's scale is its own: computed when the window
// opens and again after each printout, never by another chart, so the bars
// stand against the maxima of that moment. OK ends with 1, Cancel, Escape
// and the close box with 0; either way the window then tells the window that
// opened it.

#include <string>

#include "mash/mash_chart_form.h"
#include "model/form.h"
#include "water/water_chart.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;

// A chart window repaints and lends its client area to the JPEG file as the
// mash charts' do.
using WaterChartPorts = MashChartPorts;

class WaterChartForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
        static constexpr int Print = 414;
        static constexpr int Jpg = 415;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr const char* kTitle = "Water Profile Graph";

    WaterChartForm(const WaterChemistry& work, ProgramFolders& folders, Prompts& prompts, WaterChartPorts& ports,
                   const LiveSettings& live);

    const WaterChartScale& Scale() const { return scale_; }
    // The JPEG file last chosen while the window is open; the next export
    // suggests it.
    const std::string& JpegFileName() const { return jpegFileName_; }

    // The window's picture, of this size.
    void Paint(Canvas& canvas, CanvasSize picture) const;

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    const WaterChemistry& work_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    WaterChartPorts& ports_;
    WaterChartScale scale_;
    std::string jpegFileName_;
};

}  // namespace kettrel
