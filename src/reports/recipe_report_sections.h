#pragma once
// The recipe's sections of the text reports, written once for the recipe
// report and the session report: style guidelines, specifics, pre-boil
// amounts, formulas, grain bill, hops, extras, yeast, water profile, mash
// schedule, notes and awards. The session report lays a few lines out
// differently (widths, unit words) and writes its own simple-mash form; the
// rest is line for line the same.

#include <array>
#include <cstdint>

#include "model/current_recipe.h"
#include "reports/recipe_report_values.h"
#include "reports/report_text.h"

namespace kettrel {

struct GrainBillValues;
struct LiveSettings;
struct PreBoilFigures;

// The competition entry forms write the sections of their report with a few
// lines left out or worded otherwise.
enum class RecipeSectionsFor : uint8_t { RecipeReport, SessionReport, RecipeEntryForm, SessionEntryForm };

class RecipeReportSections {
public:
    RecipeReportSections(CurrentRecipe& recipe, const GrainBillValues& grainBill, const LiveSettings& live,
                         uint8_t grainListView, uint8_t hopBitternessView, RecipeSectionsFor variant, ReportText& out);

    void Style();
    // Ends with the boil time line.
    void Specifics();
    // The figures are the caller's, worked out at its evaporation rate.
    void PreBoil(const PreBoilFigures& f);
    void Formulas();
    void Grains();
    void Hops();
    void Extras();
    void Yeast();
    void Water();
    // Each list section when its list has entries, the yeast always, the
    // water by its option.
    void Ingredients(bool water);
    // The mash section's forms (ReportMashForm says which): the recipe
    // report's simple form, and the step form.
    void SimpleMash();
    void StepMash();
    void NotesAndAwards();
    // From the grain bill to the mash section and the two line ends after it:
    // each list section when its list has entries, the yeast always, the
    // water by its option, the mash in the form given.
    void IngredientsWaterAndMash(bool water, ReportMash mash);

    // Pieces the session's simple form shares.
    // The water lines of the mash sections: `first` in quarts (gallons in US
    // professional, litres in metric professional), `second` in the larger unit.
    void WaterLines(float quarts, float gallons, const std::array<const char*, 4>& first,
                    const std::array<const char*, 4>& second);
    // The simple mash's grain weight and dough-in water lines.
    void SimpleMashGrainAndWater(float grainPounds, float doughInQuarts);
    void VolumeLine(float gallons, const std::array<const char*, 4>& formats);
    void TemperatureUnitLine();

private:
    bool Session() const
    {
        return variant_ == RecipeSectionsFor::SessionReport || variant_ == RecipeSectionsFor::SessionEntryForm;
    }
    bool EntryForm() const
    {
        return variant_ == RecipeSectionsFor::RecipeEntryForm || variant_ == RecipeSectionsFor::SessionEntryForm;
    }
    void StepLine(const MashStepRecord& step);
    void AfterInfusionTotals(float grainPounds);

    CurrentRecipe& r_;
    const GrainBillValues& grainBill_;
    const LiveSettings& live_;
    const uint8_t grainListView_;
    const uint8_t hopBitternessView_;
    const RecipeSectionsFor variant_;
    const ReportUnits units_;
    ReportText& out_;
};

}  // namespace kettrel
