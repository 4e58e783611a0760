#pragma once
// The refractometer tools' values for the run and their printouts. The three
// calculators (wort gravity, gravity during fermentation, alcohol) keep what
// they showed last, so that reopening one starts from it; the session's
// reading dialogs fill the same records from the session at every opening.
// The conversions are calculators/refractometer.h.

#include <cstdint>
#include <string>

namespace kettrel {

class PrinterChooser;
struct LiveSettings;
struct PrintState;

// A sample read on the three scales; raw readings as the instruments show
// them.
struct RefractReadings {
    float rawBrix = 0.0f;
    float rawZeiss = 0.0f;
    float rawRi = 0.0f;
};

// The net readings: less the water readings, the index shifted so that
// water reads kRiOfWater.
RefractReadings NetReadings(const RefractReadings& raw, const LiveSettings& live);

// Unfermented wort: its true extract (degrees Plato) and gravity.
struct RefractWortValues {
    float sg = 1.010f;
    float trueBrix = 0.0f;
    RefractReadings readings{};
};

// Fermenting wort of a known original gravity: its current gravity.
struct RefractFermentingValues {
    RefractReadings readings{8.0f, 0.0f, 0.0f};
    float og = 1.050f;
    float ogPlato = 0.0f;
    float sg = 0.0f;
    float plato = 0.0f;
};

// Finished beer with a hydrometer final gravity: alcohol and extracts.
// Alcohol in percent, extracts in degrees Plato, degrees of fermentation in
// percent.
struct RefractAlcoholValues {
    RefractReadings readings{8.0f, 0.0f, 0.0f};
    float finalSg = 1.020f;
    float finalPlato = 0.0f;
    float abw = 0.0f;
    float abv = 0.0f;
    float og = 0.0f;
    float originalExtract = 0.0f;
    float realExtract = 0.0f;
    float adf = 0.0f;
    float rdf = 0.0f;
};

struct RefractometerToolsState {
    RefractWortValues wort;
    RefractFermentingValues fermenting;
    RefractAlcoholValues alcohol;
};

// What a session's reading dialog adds to its printout: its own title (empty:
// the calculator's) and the session's brewing date and recipe name.
struct RefractPrintSession {
    std::string title;
    std::string dateAndRecipe;
};

// One page each; 0 when the printer dialog was cancelled. `session` null: the
// calculator's own printout, without session lines.
int32_t PrintRefractWortGravity(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                const RefractWortValues& values, const RefractPrintSession* session = nullptr);
int32_t PrintRefractFermentingGravity(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                      const RefractFermentingValues& values,
                                      const RefractPrintSession* session = nullptr);
int32_t PrintRefractAlcohol(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                            const RefractAlcoholValues& values, const RefractPrintSession* session = nullptr);

}  // namespace kettrel
