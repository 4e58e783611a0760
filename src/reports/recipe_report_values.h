#pragma once
// The figures and choices the three recipe outputs (text, printout, HTML
// page) share: each output lays them out its own way, but a value, a unit
// case or the condition of a line is worked out here once.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/current_recipe.h"
#include "model/units.h"
#include "recipe/pre_boil_form.h"

namespace kettrel {

struct LiveSettings;
struct RecipePrintOptions;

inline constexpr float kReportLitresPerGallon = 3.7853f;
// Quarts per pound to litres per kilogram, as the decoction thickness goes.
inline constexpr float kReportQuartsPerPoundInLitresPerKg = 0.47932f;

// A figure as printed: one read from a damaged file prints 0, never "nan".
inline double N(float value)
{
    return std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

// A temperature as whole degrees of the temperature unit.
int ReportDegrees(float fahrenheit, const LiveSettings& live);
int ReportDegrees(int32_t fahrenheit, const LiveSettings& live);

// a / b, or 0 where the quotient is no number (no grain, no water).
float ReportQuotient(float a, float b);

inline float Kilograms(float pounds)
{
    return pounds * kGramsPerPoundF / 1000.0f;
}

// The four unit cases of volumes: US or metric fluid units, home or professional.
enum class ReportUnits { UsHome, UsPro, MetricHome, MetricPro };
ReportUnits ReportUnitsOf(const LiveSettings& live);

// A volume in US gallons in the unit case's volume unit (gallons, barrels,
// litres, hectolitres).
float ReportVolume(float gallons, ReportUnits units);
// The first water line of a mash section: quarts at home, gallons in US
// professional, litres in metric professional (the second line is the
// water's ReportVolume).
float ReportMashWaterSmall(float quarts, ReportUnits units);
// A step's water in the unit of the infusion amounts (quarts, gallons, litres).
float ReportStepWater(float quarts, ReportUnits units);
// The water a decoction pulls: none below its start temperature.
float DecoctionPulled(const MashStepRecord& step);
// A decoction's thickness (kept in quarts per pound) in the ratio unit.
float DecoctionThickness(const MashStepRecord& step, const LiveSettings& live);

// The grain lines' gravity contributions as they were, put back when this
// ends: the pre-boil estimates rewrite them, and a report changes nothing it
// does not own.
class KeptGrainContributions {
public:
    explicit KeptGrainContributions(CurrentRecipe& recipe);
    ~KeptGrainContributions();
    KeptGrainContributions(const KeptGrainContributions&) = delete;
    KeptGrainContributions& operator=(const KeptGrainContributions&) = delete;

private:
    CurrentRecipe& recipe_;
    std::array<float, kRecipeListCapacity> contributions_{};
};

// The pre-boil figures of the report. The wort-size estimate rewrites the
// grain lines' contributions; the report leaves the recipe as it found it.
PreBoilFigures ReportPreBoil(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate);

// Which conditional lines the "Formulas Used" section has.
struct FormulaLines {
    bool methodOne = true;
    // The blank line before the utilisation lines.
    bool utilisationBlank = false;
    bool plugAndPellet = false;
    bool firstWort = false;
    bool mashHop = false;
};
FormulaLines ReportFormulaLines(const CurrentRecipe& recipe, const LiveSettings& live);

// One line of "Formulas Used" as it reads (a "%" in it is a percent sign);
// an empty text is an empty line.
struct FormulaText {
    std::string text;
    // A utilisation line (the printout sets it at its own stop).
    bool utilisation = false;
};
// The lines in order, up to the two empty lines that end the section. The
// printed form separates a label from its value by a tab, the text forms by
// blanks.
std::vector<FormulaText> ReportFormulaTexts(const CurrentRecipe& recipe, const LiveSettings& live, bool printed);

// The HBU, MBU or IBU column of a hop line.
float HopBitternessValue(const RecipeHopEntry& hop, bool ibuView, const LiveSettings& live);

// The style's number (with its letter), category and name: "10-A  American
// Ale, American Pale Ale"; the session's competition labels leave one blank
// after the number.
std::string ReportStyleLine(const StyleRecord& style, int blanks = 2);

// The line under the grain table that names what its value column shows
// (a "%" in it is a percent sign); empty for a unit outside the known ones.
std::string GrainFootnote(bool potentialView, const LiveSettings& live);

// The mash section: the step form, the simple form, or none.
enum class ReportMash { None, Simple, Step };
ReportMash ReportMashForm(const CurrentRecipe& recipe, const RecipePrintOptions& options);
// The same with the mash schedule option given (the session's options).
ReportMash ReportMashForm(const CurrentRecipe& recipe, bool mashScheduleOn);

}  // namespace kettrel
