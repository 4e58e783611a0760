#pragma once
// Shared by the fuzz targets that send a decoded recipe or session through
// every output of its Print / Export command: a program state with the
// program's settings, a printer that checks every job (checking_printer.h),
// a clipboard in memory, and the choices an input makes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/clipboard.h"
#include "checking_printer.h"
#include "fuzz_scratch.h"
#include "model/colour_table.h"
#include "model/settings.h"
#include "output/html_theme.h"
#include "recipe/ingredient_sort.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"

namespace kettrel::fuzz {

// The choices an input makes besides its document (settings, print
// options, which output it goes through): the bytes of each of four words
// XORed over the whole input, so that any change to a document may change
// them too and every kind of document meets every choice. One output for
// each input: all of them for every input would keep the run to a few dozen
// inputs a second.
struct OutputVariant {
    OutputVariant(const uint8_t* data, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            bits ^= static_cast<uint32_t>(data[i]) << (8 * (i % 4));
    }
    bool Bit(int n) const { return (bits >> n & 1) != 0; }
    // One of `count` outputs, from the bits above those Bit() hands out.
    int Output(int count) const { return static_cast<int>((bits >> 8) % static_cast<uint32_t>(count)); }
    uint32_t bits = 0;
};

// Recipe or session print options with every section on and the report
// (not the entry form or labels) chosen; the four chart drawing flags from
// `fineTempLines` on (fine temperature lines, solid fill, decoction and
// infusion spikes) as the input picks them.
template <class PrintOptions>
PrintOptions EverySectionOn(const OutputVariant& variant, std::size_t asCompetitionForm,
                            std::size_t asCompetitionLabels, std::size_t fineTempLines)
{
    PrintOptions options;
    options.options.fill(1);
    options.options[asCompetitionForm] = 0;
    options.options[asCompetitionLabels] = 0;
    for (int flag = 0; flag < 4; ++flag)
        options.options[fineTempLines + static_cast<std::size_t>(flag)] = variant.Bit(1 + flag);
    return options;
}

// A fresh program state for one input, made in place in storage kept for
// the run (allocating the large state anew for every input would cost more
// than the outputs) and destroyed with the input: libFuzzer takes memory an
// input leaves allocated for a leak and runs the input again to find it.
// The settings are US home or metric professional, the grain and hop lists'
// views either, as the input picks.
class FreshState {
public:
    explicit FreshState(const OutputVariant& variant) : state_(Storage().emplace())
    {
        const bool metric = variant.Bit(0);
        state_.programFolder = Scratch().Path();
        SettingsBlock& block = state_.settingsBlock;
        DefaultSystemSettings(block);
        SetText(block.brewerName, "Head Brewer");
        SetText(block.assistantBrewerName, "Assistant");
        if (metric) {
            block.usFluidUnits = 0;
            block.hopUnits = 0;
            block.grainUnits = 0;
            block.professionalMode = 1;
            block.fahrenheit = 0;
            block.colourUnit = 1;
            block.potentialUnit = 1;
            block.ibuFormula = 2;
        }
        ApplySystemSettings(SystemSettingsPartsOf(state_), true);
        state_.recipeWindow.grainListView = variant.Bit(6) ? kGrainListExtractView : kGrainListPotentialView;
        state_.recipeWindow.hopBitternessView = variant.Bit(7) ? kHopBitternessHbuView : kHopBitternessIbuView;
        InitBuiltinColorTable(state_.colorTable.entries);
        SetMintHtmlTheme(state_.currentHtmlTheme);
        SetText(state_.competitionSettings.address, "1 Main Street\r\nSpringfield");
        SetText(state_.competitionSettings.brewClub, "Brew Club");
        state_.competitionEntry.competitionName = "Fall Classic";
        state_.competitionEntry.competitionStyle = "10A";
    }
    ~FreshState() { Storage().reset(); }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

    ProgramState& operator*() const { return state_; }

private:
    static std::optional<ProgramState>& Storage()
    {
        static std::optional<ProgramState> storage;
        return storage;
    }

    ProgramState& state_;
};

// A clipboard that keeps the text in memory.
class MemoryClipboard final : public Clipboard {
public:
    bool OpenAndEmpty() override
    {
        text_.clear();
        return true;
    }
    void SetTextAndClose(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

// The ports every output writes through, for one input.
struct OutputPorts {
    CheckingPrinterChooser printers;
    MemoryClipboard clipboard;
    SilentPrompts prompts;

    static std::unique_ptr<SurfaceWindow> ChartWindow(CanvasSize size)
    {
        return std::make_unique<BlankChartWindow>(size);
    }
};

// The scratch folder's page of the given name; a page that could not be
// written there is a finding.
inline std::string PagePath(const char* name)
{
    return Scratch().Path() + name;
}

inline void RequireWritten(bool written)
{
    if (!written)
        std::abort();
}

}  // namespace kettrel::fuzz
