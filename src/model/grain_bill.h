#pragma once
// The grain-bill arithmetic: yields, extract, gravity and efficiency.

#include <array>
#include <cstdint>

#include "model/current_recipe.h"

namespace kettrel {

// Gravity points of one pound of sucrose in one US gallon. Percent yields are
// always taken relative to this value.
inline constexpr float SucrosePointsPerLbGal = 46.21f;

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

// Gravity points per pound per gallon of sucrose in a wort of the given
// strength (degrees Plato).
double SucroseValue(double plato);

// CurrentRecipe.totalGrainWeight = the sum of the grain weights in list order
// (a single-precision running sum).
void TotalGrainWeight(CurrentRecipe& recipe);

}  // namespace kettrel
