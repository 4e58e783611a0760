#pragma once
// The mash chart windows without their windows: the simple mash chart and
// the recipe's (or session's) step mash chart, each a picture of the
// schedule with the buttons that switch the shared chart options (minute
// grid, solid fill, fine temperature lines, the spikes), the temperature
// unit of the chart family, the JPEG export and the printout.
//
// The window only paints: Paint() draws the chart over the client area with
// the scale of the last computation, so a chart window does not follow
// later edits of the schedule until one of its own buttons recomputes it.
// The options are shared by every mash chart, the unit flag by the family.
// OK ends with 1 (the window remembers its place), Cancel, Escape and the
// close box with 0; either way the window then tells the mash page that
// opened it (kChartClosedNotice).

#include <cstddef>
#include <cstdint>
#include <string>

#include "mash/mash_chart.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;
struct MashState;
struct ProgramFolders;
class Prompts;

enum class MashChartKind : uint8_t {
    Simple,      // the simple mash window's chart
    RecipeStep,  // the step mash editor's chart, for the recipe or the session
    // The mash designer's chart: its schedule on the simple chart's state,
    // in the designer's temperature unit when it opens.
    DesignerStep,
};

// What a chart draws from. Read only, but for the family's unit flag.
struct MashChartSources {
    MashState& mash;  // the charts' shared state, the working copy
    const CurrentRecipe& recipe;  // its name and its step mash (the designer's is in `mash`)
    const SimpleMashInfusionSpikes& spikes;  // the session's
    // The family's "Fahrenheit" flag (MashUnitSwitches).
    uint8_t& fahrenheit;
    ProgramFolders& folders;  // where the JPEG file dialog starts
    // The simple or step mash is the session's, not the recipe's.
    bool forSession = false;
};

// What the form asks of its window.
class MashChartPorts {
public:
    // Paint the chart again (Paint() over the client area).
    virtual void RepaintChart() = 0;
    // The window whose client size a JPEG file takes.
    virtual SurfaceWindow& ChartSurface() = 0;

protected:
    ~MashChartPorts() = default;
};

// The chart-open flag a mash page keeps: the first request opens the chart
// window, later ones bring it forward, until the window says it closed.
class MashChartOpenFlag {
public:
    template <class Ports>
    void Request(Ports& ports)
    {
        if (open_) {
            ports.ShowChart();
        } else {
            open_ = true;
            ports.OpenChart();
        }
    }
    void Closed() { open_ = false; }

private:
    bool open_ = false;
};

class MashChartForm final : public Form {
public:
    struct Ctrl {
        static constexpr int MinuteGrid = 1200;
        static constexpr int Fahrenheit = 1203;
        static constexpr int Celsius = 1204;
        static constexpr int SolidFill = 1205;
        static constexpr int FineTemp = 1206;
        static constexpr int DecoctionSpikes = 1207;
        static constexpr int InfusionSpikes = 1208;
        static constexpr int Jpg = 416;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    // What the mash page hears when its chart window has closed.
    static constexpr int kChartClosedNotice = 12002;
    static constexpr int32_t kHelpTopic = 11112;
    static constexpr const char* kTitle = "Mash Graph";

    // The family's unit flag is set from the settings when the window opens.
    MashChartForm(MashChartKind kind, const MashChartSources& sources, const LiveSettings& live, Prompts& prompts,
                  MashChartPorts& ports);

    MashChartKind Kind() const { return kind_; }
    // The window's remembered place: the recipe's, the session's or the
    // designer's.
    std::size_t PositionSlot() const;
    // The JPEG file last chosen (empty until then); the next export
    // suggests it.
    const std::string& JpegFileName() const { return jpegFileName_; }

    // The window's picture, over a client area of this size.
    void Paint(Canvas& canvas, CanvasSize client) const;
    // The JPEG file's picture: the window's with the legend.
    void DrawImage(Canvas& canvas, CanvasSize size) const;

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    MashChartState& State() const;
    MashChartView View() const;
    SimpleMashChart SimpleChart() const;
    StepMashChart StepChart() const;
    // The plot rectangle of the window and the scale from the schedule.
    void ResetLayout();
    void ComputeScale();
    // Whether the spike buttons act: a session's spikes for the simple
    // chart; an infusion after the first step or a decoction for a step
    // chart.
    bool InfusionSpikesAvailable() const;
    bool DecoctionSpikesAvailable() const;
    void Toggle(int ctrl, uint8_t& flag, bool rescale, FormUpdate& update);

    const MashChartKind kind_;
    MashState& mash_;
    const CurrentRecipe& recipe_;
    const SimpleMashInfusionSpikes& spikes_;
    const bool forSession_;
    uint8_t& fahrenheit_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    MashChartPorts& ports_;
    const MashChartStyle style_ = ScreenMashChartStyle();
    std::string jpegFileName_;
};

}  // namespace kettrel
