#pragma once
// The grain-bill arithmetic: yields, extract, gravity and efficiency.
//
// Every operation reads the grain entries of the recipe in list order and the
// live settings (efficiency method, yield type, gravity by points or by
// extract mass, sucrose value, concentration factor). Nothing here allocates:
// scratch lists are fixed arrays of the 25 grain slots.
//
// A batch or wort size of 0 (or below) can come from a file; every division by
// such a volume gives "no result", 0, instead of an infinity.

#include <array>
#include <cstdint>
#include <span>

#include "model/current_recipe.h"

namespace kettrel {

struct LiveSettings;

// The working results of the last gravity calculation, kept for the grain
// list, its detail dialog, its column sorts and the reports. Lives for the
// whole run.
struct GrainBillValues {
    // One value per grain entry, in the order of CurrentRecipe.grains. The
    // calculation fills the first `count` slots (and zeroes them first);
    // whoever reorders the grain entries reorders these with them.
    std::array<double, kRecipeListCapacity> extractPounds{};  // pounds of extract
    // The entry's share of the total that divides into the gravity: gravity
    // points x gallons by points, pounds of extract by mass.
    std::array<double, kRecipeListCapacity> extractTerm{};
    // The entry's gravity contribution as an SG.
    std::array<double, kRecipeListCapacity> gravity{};
    // Slots the last calculation filled; one empty slot before the first.
    int32_t count = 1;
    float totalExtractPounds = 0.0f;  // sum of extractPounds
    double sucroseValueUsed = 0.0;    // the sucrose value the last calculation used
    // Gravity points of the grain bill's extract in the concentrated batch
    // volume: the boil gravity of the Tinseth bitterness.
    float tinsethGravityPoints = 1.0f;
    // The efficiency the grain weights were last fitted to (gravity lock).
    float previousEfficiency = 0.75f;
};

// Pounds of extract in one US gallon of wort of the given SG.
double ExtractPerGallon(double sg);

// Gravity points of a wort holding the given pounds of extract per gallon,
// found by bisection between SG 1.0 and 2.0: 0 for no extract, -1 when no
// gravity in that range holds that much (or the amount is negative or not a
// number).
float GravityFromExtract(float extractPerGallon);

// Gravity points per pound per gallon of sucrose in a wort of the given
// strength (degrees Plato).
double SucroseValue(double plato);

// The sucrose value at the strength of the wort that the given pounds of
// extract make in `gallons`. A volume of 0 counts as a wort without extract.
double WortSucroseValue(std::span<const double> extractPounds, double gallons);

// CurrentRecipe.totalGrainWeight = the sum of the grain weights in list order
// (a single-precision running sum).
void TotalGrainWeight(CurrentRecipe& recipe);

// CurrentRecipe.mashedGrainWeight = the same sum over the entries that are
// mashed (grains, and "other" ingredients that must be mashed).
void TotalMashGrainWeight(CurrentRecipe& recipe);

// The original gravity points of the first `count` grain entries in the batch
// size, with the brewhouse efficiency. Writes each entry's pointsContribution,
// fills `values` (lists, total extract, sucrose value used),
// `tinsethPoints` (the same extract in batch size x concentration factor) and
// CurrentRecipe.totalGrainWeight. An empty bill gives 0 and 0 Tinseth points.
float ComputeRecipeGravity(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                           float& tinsethPoints, int32_t count);

// CurrentRecipe.ogPoints = ComputeRecipeGravity with the Tinseth points going
// to values.tinsethGravityPoints.
void UpdateRecipeOriginalGravity(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                                 int32_t count);

// The original gravity points of the grain bill in the wort size. Overwrites
// each entry's pointsContribution with its wort-size value and changes
// nothing else; a display that needs batch-size contributions recomputes.
float EstimateOriginalGravity(CurrentRecipe& recipe, const LiveSettings& live, int32_t count);

// The pre-boil gravity the reports, exports and windows use: EstimateOriginalGravity.
float RecipeOriginalGravity(CurrentRecipe& recipe, const LiveSettings& live, int32_t count);

// The gravity points in the batch size at full extraction (no efficiency) of
// all entries, of the mashed entries and of the entries that are not mashed;
// the session derives its brewhouse efficiency from the three. Each gives 0,
// and 0 in `total`, when its entries give no extract; otherwise `total` is
// the sum the gravity divides from.
float EfficiencyPotentialPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total);
float EfficiencyMashPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total);
float EfficiencyFixedPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total);

// The gravity lock: refits the weights of the mashed entries so that their
// extract at CurrentRecipe.efficiency equals what it was at
// values.previousEfficiency, then makes the new efficiency the previous one.
// Entries that are not mashed keep their weights. Every entry's
// pointsContribution is cleared: the caller recomputes the gravity next.
void RescaleGrainsForEfficiency(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                                int32_t count);

}  // namespace kettrel
