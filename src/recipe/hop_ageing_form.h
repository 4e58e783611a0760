#pragma once
// The hop ageing dialog without its window: the hop's start alpha, the age
// in months, the storage temperature in F and C and the packaging, with the
// alpha acid left shown as each changes and the chart of the loss drawn
// again. Its JPG button saves the chart with the hop's data, its Print
// button prints them on a page of their own.
//
// The form works on its own copy of the hop entry. OK writes the alpha left
// into the copy's alpha used and hands it back through Record(); Cancel
// drops the copy. The temperature the dialog starts with is the entry's
// own, as its opener set it. The packaging multiplier is kept for the run
// (HopAgeingState): an entry whose storage kind is none of the three opens
// with the last one chosen.

#include <cstdint>
#include <string>

#include "model/current_recipe.h"
#include "model/form.h"
#include "model/hop_ageing.h"
#include "recipe/hop_ageing_chart.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;
class SurfaceWindow;

// What the form asks of its window.
class HopAgeingPorts {
public:
    // Draw the chart again (Paint()).
    virtual void RepaintChart() = 0;
    // The window the JPEG image's surface belongs to.
    virtual SurfaceWindow& ChartSurface() = 0;

protected:
    ~HopAgeingPorts() = default;
};

class HopAgeingForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 3309;
        static constexpr int Alpha = 3308;
        static constexpr int TempF = 3304;
        static constexpr int TempC = 3306;
        static constexpr int Months = 3301;
        static constexpr int NoSeal = 3312;
        static constexpr int Barrier = 3310;
        static constexpr int Vacuum = 3311;
        static constexpr int Result = 3303;
        static constexpr int Jpg = 416;
        static constexpr int Print = 414;
        static constexpr int Help = 1187;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 2001;
    static constexpr const char* kTitle = "Hop Time Degradation Calculator";

    // `captionColour`: the colour of the chart's frame.
    HopAgeingForm(const RecipeHopEntry& entry, HopAgeingState& state, const LiveSettings& live,
                  ProgramFolders& folders, Prompts& prompts, HopAgeingPorts& ports, uint32_t captionColour);

    // The entry as edited so far; after OK with the alpha left as its
    // alpha used.
    const RecipeHopEntry& Record() const { return entry_; }
    // The chart as the window shows it.
    HopAgeingChart Chart() const;
    // The window's picture of the chart, drawn at the top left of the canvas.
    void Paint(Canvas& canvas) const;
    // The JPEG file last chosen; the next export suggests it.
    const std::string& JpegFileName() const { return jpegFileName_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    float AlphaLeft() const;
    // The result shown and the chart drawn again.
    void Recompute(FormUpdate& update);

    RecipeHopEntry entry_;
    HopAgeingState& state_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    HopAgeingPorts& ports_;
    uint32_t captionColour_;
    float tempF_ = 0.0f;
    float tempC_ = 0.0f;
    int32_t months_ = 0;
    float adjustedAlpha_ = 0.0f;
    std::string jpegFileName_;
};

}  // namespace kettrel
