#pragma once
// The settings pages for measurements, mash, efficiency, hops, instruments
// and beer colour, and the colour calibration page. The system settings
// dialog opens each with its page button, modal to itself.
//
// Every page edits the settings block in place as the user works (the
// live settings follow only when the settings dialog commits or applies the
// block). Its Cancel (or Escape) puts back the fields it edits; OK keeps them
// and remembers the page's position. Each function answers true when the page
// was confirmed with OK.

namespace kettrel {

struct WindowContext;

// Each runs over context.owner.
// "Measurements, Sizes, Precision"
bool RunMeasurementsPage(const WindowContext& context);
// "Mash System, Evaporation"
bool RunMashPage(const WindowContext& context);
// "Brewhouse Efficiency" (with its advanced page)
bool RunEfficiencyPage(const WindowContext& context);
// "Hop Calculations, Utilization and Storage" (with the Tinseth page)
bool RunHopPage(const WindowContext& context);
// "Instrument Calibration"
bool RunInstrumentPage(const WindowContext& context);
// "Beer and Malt Color" (opens the colour calibration page)
bool RunBeerColourPage(const WindowContext& context);
// The colour calibration page; its "Color Spectrum Utility" opens the
// utility over it. Its Cancel also reloads the colour table from the colour
// file, dropping what the colour spectrum utility changed.
bool RunColourCalibrationPage(const WindowContext& context);

}  // namespace kettrel
