#pragma once
// The recipe as a fixed-width plain-text report, to a text file or to the
// clipboard: heading, style guidelines, specifics, pre-boil amounts,
// formulas, grain bill, hops, extras, yeast, water, mash schedule, notes and
// awards, each optional section by its print option. The session's recipe
// page writes the same report under its own heading (origin 1).

#include <cstdint>
#include <string>

namespace kettrel {

class Clipboard;
class Prompts;
struct CurrentRecipe;
struct GrainBillValues;
struct LiveSettings;
struct RecipePrintOptions;

// Where the report is called from: the heading differs.
inline constexpr uint8_t kReportFromRecipeWindow = 0;
inline constexpr uint8_t kReportFromSessionRecipePage = 1;

// What the recipe reports read. The recipe's mashed grain weight is brought
// up to date by the report; nothing else in it changes.
struct RecipeReportSources {
    CurrentRecipe& recipe;
    // The per-grain figures of the last gravity computation (Extract view).
    const GrainBillValues& grainBill;
    const RecipePrintOptions& options;
    const LiveSettings& live;
    // The recipe window's list views: kGrainListPotentialView or
    // kGrainListExtractView, kHopBitternessIbuView or kHopBitternessHbuView.
    uint8_t grainListView = 1;
    uint8_t hopBitternessView = 1;
    // The water-needed defaults' evaporation rate: percent per hour, or US
    // gallons per hour with LiveSettings.evaporationAsVolume.
    float evaporationRate = 0.0f;
};

// Writes the report to the file at `path` (destination kReportToFile) or to
// the clipboard (kReportToClipboard). False, with nothing written, when the
// file or the clipboard cannot be had or the file could not be written
// whole: the file as it was, and the write-error message shown (a clipboard
// that cannot be had is not reported).
bool WriteRecipeTextReport(const RecipeReportSources& sources, uint8_t origin, const std::string& path,
                           uint8_t destination, Clipboard* clipboard, Prompts& prompts);

}  // namespace kettrel
