#pragma once
// The recipe's sections in their printed form, written once for the recipe
// printout and the session printout: style guidelines, specifics up to the
// boil time, formulas, grain bill, hops, extras, yeast, water profile, the
// step mash and the free texts. The session printout words a few lines
// differently (unit words, the water heading, the grain temperature); the
// rest is line for line the same.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/current_recipe.h"
#include "reports/recipe_report_values.h"

namespace kettrel {

struct ColorTable;
struct GrainBillValues;
struct LiveSettings;
struct PrintState;

// The competition entry forms print the sections of their printout with a
// few lines left out or worded otherwise.
enum class PrintedSectionsFor : uint8_t { RecipePrintout, SessionPrintout, RecipeEntryForm, SessionEntryForm };

// Tab stops in 640-unit page coordinates.
using PrintStops = std::array<int32_t, 8>;

// The simple mash's total mash volume line, in the recipe and the session
// printouts alike.
inline constexpr PrintStops kSimpleMashVolumeStops = {170, 225, 275, 325, 375, 435, 485, 560};
// A session's infusion spike: the step, then its amount with the unit (wider
// than one rest column, up to "10000.00 Qts of"), then the water's
// temperature; in the session printout and the mash details printout alike.
inline constexpr PrintStops kSimpleMashSpikeStops = {220, 340};

class RecipePrintedSections {
public:
    RecipePrintedSections(CurrentRecipe& recipe, const GrainBillValues& grainBill, const LiveSettings& live,
                          uint8_t grainListView, uint8_t hopBitternessView, const ColorTable& colorTable,
                          PrintedSectionsFor variant, PrintState& print);

    // A section heading in bold, then one blank line.
    void Heading(const char* text);
    void Style();
    // Ends with the boil time line.
    void Specifics();
    void Formulas();
    void Grains();
    void Hops();
    void Extras();
    void Yeast();
    void Water();
    // Each list section when its list has entries, the yeast always, the
    // water by its option.
    void Ingredients(bool water);
    void StepMash();
    // A free text under its heading; nothing for a text of one character or none.
    void TextBlock(const char* heading, std::string_view text);

    // Pieces the printouts' own sections share.
    void Columns(const PrintStops& stops, int count, const std::string& text);
    void Column(int32_t stop, const std::string& text);
    // One of four texts by the unit case.
    const char* ByUnits(const std::array<const char*, 4>& texts) const;
    // The evaporation rate in percent or in the volume unit per hour.
    void EvaporationLine(float rate, const PrintStops& stops, int count);
    // The simple mash's grain weight and dough-in water lines, the figures at
    // `figureStop`.
    void SimpleMashGrainAndWater(float grainPounds, float doughInQuarts, int32_t figureStop = 200);
    void TemperatureUnitLine();

private:
    bool Session() const
    {
        return variant_ == PrintedSectionsFor::SessionPrintout || variant_ == PrintedSectionsFor::SessionEntryForm;
    }
    bool EntryForm() const
    {
        return variant_ == PrintedSectionsFor::RecipeEntryForm || variant_ == PrintedSectionsFor::SessionEntryForm;
    }
    void WaterLines(const PrintStops& stops, float quarts, float gallons, const std::array<const char*, 4>& first,
                    const std::array<const char*, 4>& second);
    std::string StepLine(const MashStepRecord& step);
    void AfterInfusionTotals(float grainPounds);

    CurrentRecipe& r_;
    const GrainBillValues& grainBill_;
    const LiveSettings& live_;
    const uint8_t grainListView_;
    const uint8_t hopBitternessView_;
    const ColorTable& colorTable_;
    const PrintedSectionsFor variant_;
    const ReportUnits units_;
    PrintState& p_;
};

// Puts back how chart printouts are placed when a printout that embeds its
// charts ends, however it ends.
class KeptChartPlacement {
public:
    explicit KeptChartPlacement(PrintState& print);
    ~KeptChartPlacement();
    KeptChartPlacement(const KeptChartPlacement&) = delete;
    KeptChartPlacement& operator=(const KeptChartPlacement&) = delete;

private:
    PrintState& print_;
    const uint8_t ownPage_;
};

// The filled colour sample of a beer colour (SRM) beside the line just
// printed, from x (640-unit page coordinates) across 100 device units.
void PrintColourBox(PrintState& print, const ColorTable& colorTable, const LiveSettings& live, float srm,
                    int32_t x);

}  // namespace kettrel
