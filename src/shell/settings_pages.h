#pragma once
// The settings pages for measurements, mash, efficiency, hops, instruments
// and beer colour, and the colour calibration page. The system settings
// dialog opens each with its page button, modal to itself.
//
// Every page edits ProgramState.settingsBlock in place as the user works (the
// live settings follow only when the settings dialog commits or applies the
// block). Its Cancel (or Escape) puts back the fields it edits; OK keeps them
// and remembers the page's position. Each function answers true when the page
// was confirmed with OK.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

class Prompts;
struct ProgramState;

// What the pages reach outside themselves.
struct SettingsPageHooks {
    // Opens the program's help at a topic; empty: the Help buttons do nothing.
    std::function<void(int32_t topic)> showHelp;
    // Runs the colour spectrum utility modal to `owner` and answers whether it
    // was closed with OK; the calibration page's "Color Spectrum Utility".
    // Empty: that button does nothing.
    std::function<bool(QWidget* owner)> runColourUtility;
};

// "Measurements, Sizes, Precision"
bool RunMeasurementsPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// "Mash System, Evaporation"
bool RunMashPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// "Brewhouse Efficiency" (with its advanced page)
bool RunEfficiencyPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// "Hop Calculations, Utilization and Storage" (with the Tinseth page)
bool RunHopPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// "Instrument Calibration"
bool RunInstrumentPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// "Beer and Malt Color" (opens the colour calibration page)
bool RunBeerColourPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks = {});
// The colour calibration page. Its Cancel also reloads the colour table from
// the colour file, dropping what the colour spectrum utility changed.
bool RunColourCalibrationPage(ProgramState& state, Prompts& prompts, QWidget* owner,
                              const SettingsPageHooks& hooks = {});

}  // namespace kettrel
