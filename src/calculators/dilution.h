#pragma once
// Wort gravity by mass balance of extract: a wort diluted with water (or
// concentrated by taking water away, as a boil does) and two worts blended.
// Also what the dilution and boil-off calculators share: their volume and
// gravity fields, their printout lines, their "Save As Default" message and
// the hydrometer correction their "Hydro Calc" buttons ask for.

#include <optional>
#include <string>

#include "model/form_field.h"

namespace kettrel {

class Prompts;
struct LiveSettings;

// The gravity of `wortGallons` of `sg` after `waterGallons` of water are
// added; a negative amount takes water away. Never below 1.0.
float DiluteWithWater(float sg, float wortGallons, float waterGallons);
// The gravity of two worts blended; no volume at all gives 1.0.
float BlendWorts(float firstSg, float secondSg, float firstGallons, float secondGallons);

// The two units of a volume.
float LitresOfGallons(float gallons);
float GallonsOfLitres(float litres);

// A volume field, typed 0 to 50000 and stepped by 0.25 down to 0; in
// professional mode it shows barrels (gallons) or hectolitres (litres).
FormField GallonsField(int ctrl, const LiveSettings& live);
FormField LitresField(int ctrl, const LiveSettings& live);
// As GallonsField, but a typed minus sign is put back to 0.
FormField SignedGallonsField(int ctrl, const LiveSettings& live);
// A gravity, 1.0 to 5.0 by 0.001, and its Plato, 1 to 100 by 0.1.
FormField SgField(int ctrl);
FormField SgPlatoField(int ctrl);

// A volume result as shown: "%6.2f" of gallons or barrels, litres or
// hectolitres by the mode.
std::string ShownGallons(float gallons, const LiveSettings& live);
std::string ShownLitres(float litres, const LiveSettings& live);
// A gravity or Plato result as its field shows it.
std::string ShownSg(float sg, const LiveSettings& live);
std::string ShownPlato(float plato, const LiveSettings& live);

// The label of a volume by the mode: "<text> (GAL)" or "<text> (BBL)", and
// as the windows show it, with a colon.
std::string VolumeUnitLabel(const char* text, const LiveSettings& live);
std::string VolumeLabel(const char* text, const LiveSettings& live);
const char* LitresLabel(const LiveSettings& live);

// Printout lines: "<label>:\t<gallons>\tLiters:\t<litres>" (barrels and
// hectolitres in professional mode), and "<label>:\t<sg>\tPlato:\t<plato>"
// by the precisions.
std::string VolumePrintLine(const std::string& label, float gallons, float litres, const LiveSettings& live);
std::string GravityPrintLine(const char* label, float sg, const LiveSettings& live);

// "Save As Default": tells the brewer whether the file was written.
void ReportDefaultsSaved(Prompts& prompts, bool saved, const std::string& path);

// The hydrometer correction that "Hydro Calc" opens: the gravity corrected
// for its temperature, or nothing when the brewer cancelled.
class GravityCorrector {
public:
    virtual ~GravityCorrector() = default;
    virtual std::optional<float> CorrectGravity(float sg) = 0;
};

}  // namespace kettrel
