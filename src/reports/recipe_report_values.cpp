/*
 * Works out the figures, texts and choices the recipe reports share, each from the recipe and the
 * live settings alone. Volumes are turned into the volume unit of each of the four ReportUnits
 * cases, temperatures into whole display degrees, and quotients are guarded against a zero divisor
 * or a non-finite result. ReportFormulaTexts builds on ReportFormulaLines, and the options
 * overload of ReportMashForm reduces to the bool one. Only ReportPreBoil writes to the recipe, and
 * a KeptGrainContributions guard puts the grain lines' pointsContribution values back before it
 * returns.
 */
#include "reports/recipe_report_values.h"

#include <array>
#include <cstddef>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "recipe/ingredient_sort.h"
#include "recipe/recipe_recompute.h"

namespace kettrel {

int ReportDegrees(float fahrenheit, const LiveSettings& live)
{
    // A conversion that gives no int32 value prints as 0 degrees.
    return TruncToInt32(FahrenheitToDisplay(fahrenheit, live)).value_or(0);
}

int ReportDegrees(int32_t fahrenheit, const LiveSettings& live)
{
    return ReportDegrees(static_cast<float>(fahrenheit), live);
}

float ReportQuotient(float a, float b)
{
    // Both a zero divisor and a non-finite quotient give 0: 10/4 is 2.5, while 10/0 is 0.
    return b != 0.0f && std::isfinite(a / b) ? a / b : 0.0f;
}

ReportUnits ReportUnitsOf(const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? ReportUnits::UsPro : ReportUnits::UsHome;
    return pro ? ReportUnits::MetricPro : ReportUnits::MetricHome;
}

// For 10 gallons this gives 10 at home in US units, about 0.32 barrels at 31 gallons each in US
// professional, 37.853 litres in metric home and 0.37853 hectolitres in metric professional.
float ReportVolume(float gallons, ReportUnits units)
{
    switch (units) {
    case ReportUnits::UsHome: return gallons;
    case ReportUnits::UsPro: return gallons / 31.0f;
    case ReportUnits::MetricHome: return gallons * kReportLitresPerGallon;
    case ReportUnits::MetricPro: break;
    }
    return gallons * kReportLitresPerGallon / 100.0f;
}

// Both home cases keep quarts. Professional cases go through gallons: 12 quarts is 3 gallons, or
// about 11.36 litres in metric professional.
float ReportMashWaterSmall(float quarts, ReportUnits units)
{
    switch (units) {
    case ReportUnits::UsPro: return quarts / 4.0f;
    case ReportUnits::MetricPro: return quarts / 4.0f * kReportLitresPerGallon;
    default: return quarts;
    }
}

// Unlike ReportMashWaterSmall, metric home also converts to litres here. Only US home keeps
// quarts.
float ReportStepWater(float quarts, ReportUnits units)
{
    switch (units) {
    case ReportUnits::UsHome: return quarts;
    case ReportUnits::UsPro: return quarts / 4.0f;
    default: return quarts / 4.0f * kReportLitresPerGallon;
    }
}

// The result is never below 0, so a negative pull prints as none.
float DecoctionPulled(const MashStepRecord& step)
{
    // A decoction below its start temperature computes a negative pull.
    return step.amount > 0.0f ? step.amount : 0.0f;
}

float DecoctionThickness(const MashStepRecord& step, const LiveSettings& live)
{
    return live.usFluidUnits != 0 ? step.ratio : step.ratio / kReportQuartsPerPoundInLitresPerKg;
}

// Copies the first kRecipeListCapacity grain lines' contributions, whether or not the lines are in
// use.
KeptGrainContributions::KeptGrainContributions(CurrentRecipe& recipe) : recipe_(recipe)
{
    for (std::size_t i = 0; i < contributions_.size(); ++i)
        contributions_[i] = recipe_.grains[i].pointsContribution;
}

// Writes every copied value back when the guard goes out of scope.
KeptGrainContributions::~KeptGrainContributions()
{
    for (std::size_t i = 0; i < contributions_.size(); ++i)
        recipe_.grains[i].pointsContribution = contributions_[i];
}

PreBoilFigures ReportPreBoil(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate)
{
    // The guard is destroyed after ComputePreBoil has produced the returned figures. The caller
    // therefore gets the new figures while the grain lines get their old contributions back.
    const KeptGrainContributions kept(recipe);
    return ComputePreBoil(recipe, live, evaporationRate);
}

FormulaLines ReportFormulaLines(const CurrentRecipe& recipe, const LiveSettings& live)
{
    bool plugOrPellet = false;
    bool firstWort = false;
    bool mashHop = false;
    // Only hops in use are scanned. A hop flags first wort when its boilMinutes is one past the
    // recipe's boil, and mash hop when it is two past: for a 60-minute boil that means 61 and 62.
    for (const RecipeHopEntry& hop : ListInUse(recipe.hops, recipe.hopCount)) {
        const uint8_t form = HopForm(hop.hop);
        plugOrPellet = plugOrPellet || form == kHopFormPlug || form == kHopFormPellet;
        firstWort = firstWort || hop.boilMinutes == recipe.boilMinutes + 1;
        mashHop = mashHop || hop.boilMinutes == recipe.boilMinutes + 2;
    }
    FormulaLines lines;
    // Efficiency methods 0 and 1 both count as method one.
    lines.methodOne = live.efficiencyMethod < 2;
    lines.plugAndPellet = live.plugPelletUtilisation != 0 && plugOrPellet;
    lines.firstWort = live.firstWortUtilisation != 0 && firstWort;
    lines.mashHop = live.mashHopUtilisation != 0 && mashHop;
    // The blank line comes only before plug/pellet or first-wort lines. A mash-hop line alone
    // follows without it.
    lines.utilisationBlank = lines.plugAndPellet || lines.firstWort;
    return lines;
}

// The lines are built in the section's order: efficiency method, gravity basis, yield type, a
// blank line, colour and IBU formulas, then the utilisation lines. A text that is only a tab or
// blanks label differs by `printed`.
std::vector<FormulaText> ReportFormulaTexts(const CurrentRecipe& recipe, const LiveSettings& live, bool printed)
{
    const FormulaLines lines = ReportFormulaLines(recipe, live);
    std::vector<FormulaText> out;
    const auto line = [&out](std::string text, bool utilisation = false) {
        out.push_back(FormulaText{std::move(text), utilisation});
    };
    if (lines.methodOne) {
        line("Brewhouse Efficiency and Predicted Gravity based on Method #1, Potential Used.");
    } else {
        line("Brewhouse Efficiency and Predicted Gravity based on Method #2, No Potential Used.");
        line("Grain Potential and Moisture Content are not applied.");
    }
    if (live.fgByMass != 0) {
        line("Final Gravity Calculation Based on Mass. Initial Sucrose Value not relative.");
    } else {
        line("Final Gravity Calculation Based on Points.");
        // The gravity arithmetic always takes the hard sucrose value.
        line(Format("Hard Value of Sucrose applied. Value for recipe: %0.4f ppppg", N(live.hardSucroseValue)));
    }
    if (lines.methodOne) {
        static constexpr std::array<const char*, 4> kYieldTypes = {
            "% Yield Type used in Gravity Prediction: Fine Grind Dry Basis.",
            "% Yield Type used in Gravity Prediction: Fine Grind As Is.",
            "% Yield Type used in Gravity Prediction: Coarse Grind Dry Basis.",
            "% Yield Type used in Gravity Prediction: Coarse Grind As Is."};
        // A yield type outside the table writes no line. The colour and IBU formula indexes below
        // work the same way.
        if (live.yieldType < kYieldTypes.size())
            line(kYieldTypes[live.yieldType]);
    }
    line("");
    static constexpr std::array<const char*, 3> kColourFormulas = {"Morey", "Mosher", "Daniels"};
    if (live.colourFormula < kColourFormulas.size())
        line(std::string(printed ? "Color Formula Used:\t" : "Color Formula Used:   ") +
             kColourFormulas[live.colourFormula]);
    static constexpr std::array<const char*, 4> kIbuFormulas = {"Rager", "Garetz", "Tinseth", "Daniels"};
    if (live.ibuFormula < kIbuFormulas.size())
        line(std::string(printed ? "Hop IBU Formula Used:\t" : "Hop IBU Formula Used: ") + kIbuFormulas[live.ibuFormula]);
    // The concentration factor line follows only IBU formula index 2, Tinseth in the table above.
    if (live.ibuFormula == 2)
        line(Format(printed ? "Tinseth Concentration Factor:\t%0.2f" : "Tinseth Concentration Factor: %0.2f",
                    N(live.concentrationFactor)));
    if (lines.utilisationBlank)
        line("");
    if (lines.plugAndPellet) {
        line(Format(printed ? "Additional Utilization Used For Plug Hops:\t%3.0f %%"
                            : "Additional Utilization Used For Plug Hops:       %3.0f %%",
                    N(live.plugUtilisationIncrease * 100.0f)),
             true);
        line(Format(printed ? "Additional Utilization Used For Pellet Hops:\t%3.0f %%"
                            : "Additional Utilization Used For Pellet Hops:     %3.0f %%",
                    N(live.pelletUtilisationIncrease * 100.0f)),
             true);
    }
    // The same setting that switches this line on is printed as the whole-number percent.
    if (lines.firstWort)
        line(Format(printed ? "Additional Utilization Used For First Wort Hops:\t%3d %%"
                            : "Additional Utilization Used For First Wort Hops: %3d %%",
                    live.firstWortUtilisation),
             true);
    if (lines.mashHop)
        line(Format(printed ? "Additional Utilization Used For Mash Hoppings:\t%3d %%"
                            : "Additional Utilization Used For Mash Hoppings:   %3d %%",
                    live.mashHopUtilisation),
             true);
    return out;
}

// The IBU view returns the stored IBU. Otherwise alpha used times amount is taken as is when
// hbuNotMbu is set, and scaled by 28.35 when it is not.
float HopBitternessValue(const RecipeHopEntry& hop, bool ibuView, const LiveSettings& live)
{
    if (ibuView)
        return hop.ibu;
    return hop.alphaUsed * hop.amount * (live.hbuNotMbu != 0 ? 1.0f : 28.35f);
}

// A category 10 with letter 'A' starts "10-A", and with no letter just "10". A negative blank
// count adds no blanks.
std::string ReportStyleLine(const StyleRecord& style, int blanks)
{
    const char letter = style.subCategoryLetter[0];
    std::string line = letter != 0 ? Format("%02d-%c", style.categoryNumber, letter)
                                   : Format("%02d", style.categoryNumber);
    line.append(static_cast<std::size_t>(blanks < 0 ? 0 : blanks), ' ');
    line += TextOf(style.categoryName);
    line += ", ";
    line += TextOf(style.styleName);
    return line;
}

// The potential view names the potential unit, where unit 4 takes its text from the yield type.
// The extract view names the extract unit, where unit 2 says pounds or kg by the grain units.
// Unknown units give an empty line.
std::string GrainFootnote(bool potentialView, const LiveSettings& live)
{
    if (potentialView) {
        static constexpr std::array<const char*, 4> kYields = {
            "Potential represented as % Yield, Fine Grind Dry Basis.",
            "Potential represented as % Yield, Fine Grind As Is.",
            "Potential represented as % Yield, Coarse Grind Dry Basis.",
            "Potential represented as % Yield, Coarse Grind As Is."};
        switch (live.potentialUnit) {
        case 0: return "Potential represented as SG per pound per gallon.";
        case 1: return "Potential represented as Points per pound per gallon.";
        case 2: return "Potential represented as IOB- HWE ( L / kg ).";
        case 3: return "Potential represented as Degrees Plato per pound per gallon.";
        case 4: return live.yieldType < kYields.size() ? kYields[live.yieldType] : "";
        default: return "";
        }
    }
    switch (live.actualExtractUnit) {
    case 0: return "Exract represented as SG.";
    case 1: return "Extract represented as Points.";
    case 2: return live.grainUnits != 0 ? "Extract represented as Pounds." : "Extract represented as kg.";
    case 3: return "Extract represented as Plato.";
    case 4: return "Extract represented as % of Total Extract.";
    default: return "";
    }
}

ReportMash ReportMashForm(const CurrentRecipe& recipe, const RecipePrintOptions& options)
{
    return ReportMashForm(recipe, options.options[kRecipeMashSchedule] != 0);
}

// A mash section needs the option on, mashable grain among the grain lines, and an all-grain or
// partial-mash recipe. The step form takes precedence over the simple form, and the simple form
// also needs a nonzero mashType.
ReportMash ReportMashForm(const CurrentRecipe& recipe, bool mashScheduleOn)
{
    const bool mashed = mashScheduleOn && HasMashableGrain(recipe, recipe.grainCount) &&
                        (recipe.recipeType == kRecipeAllGrain || recipe.recipeType == kRecipePartialMash);
    if (mashed && recipe.useStepMash != 0)
        return ReportMash::Step;
    if (mashed && recipe.simpleMash.mashType != 0)
        return ReportMash::Simple;
    return ReportMash::None;
}

}  // namespace kettrel
