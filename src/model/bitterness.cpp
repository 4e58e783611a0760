#include "model/bitterness.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "base/finite_float.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// How a hop is used: the minutes its utilisation is looked up at, its form
// and whether it is a first wort or a mash hop.
struct HopUse {
    int32_t minutes = 0;
    uint8_t form = kHopFormWhole;
    bool firstWort = false;
    bool mashHop = false;
};

// One row of a utilisation table: the value for boil times up to `upTo` minutes.
struct UtilisationRow {
    int32_t upTo;
    float value;
};
constexpr int32_t kLongerBoils = std::numeric_limits<int32_t>::max();

// A fraction.
constexpr UtilisationRow kRagerTable[] = {
    {0, 0.0f},    {5, 0.05f},   {10, 0.06f},  {15, 0.08f},  {20, 0.101f}, {25, 0.121f}, {30, 0.153f},
    {35, 0.188f}, {40, 0.228f}, {45, 0.269f}, {50, 0.281f}, {60, 0.300f}, {70, 0.310f}, {80, 0.320f},
    {kLongerBoils, 0.330f},
};
// Percent.
constexpr UtilisationRow kGaretzTable[] = {
    {10, 0.0f},  {15, 2.0f},  {20, 5.0f},  {25, 8.0f},  {30, 11.0f}, {35, 14.0f}, {40, 16.0f},
    {45, 18.0f}, {50, 19.0f}, {60, 20.0f}, {70, 21.0f}, {80, 22.0f}, {kLongerBoils, 23.0f},
};
// Percent. Everything below 10 minutes, dry hops included, gets the first row.
constexpr UtilisationRow kGenericTable[] = {
    {9, 5.0f}, {19, 12.0f}, {29, 15.0f}, {44, 19.0f}, {59, 22.0f}, {74, 24.0f}, {kLongerBoils, 27.0f},
};

template <std::size_t N>
float TableUtilisation(const UtilisationRow (&table)[N], int32_t t)
{
    for (const UtilisationRow& row : table)
        if (t <= row.upTo)
            return row.value;
    return table[N - 1].value;
}

float RagerTable(int32_t t) { return TableUtilisation(kRagerTable, t); }
float GaretzTable(int32_t t) { return TableUtilisation(kGaretzTable, t); }
float GenericTable(int32_t t) { return TableUtilisation(kGenericTable, t); }

float TinsethCurve(int32_t t, float bignessFactor)
{
    // Far negative minutes would make the curve infinite.
    return F32OrZero((1.0 - std::exp(-0.04 * t)) / 4.15 * bignessFactor);
}

// The adjustments every formula applies to its table value, each step
// stored as f32.
float AdjustUtilisation(float u, const HopUse& use, const LiveSettings& live)
{
    if (live.plugPelletUtilisation != 0) {
        if (use.form == kHopFormPlug)
            u = static_cast<float>(static_cast<double>(u) * live.plugUtilisationIncrease + u);
        else if (use.form == kHopFormPellet)
            u = static_cast<float>(static_cast<double>(u) * live.pelletUtilisationIncrease + u);
    }
    u = static_cast<float>(static_cast<double>(u) * live.kettleSizeFactor);
    if (use.firstWort) {
        if (live.firstWortUtilisation != 0)
            u = static_cast<float>(u + static_cast<double>(u) * live.firstWortUtilisation / 100.0);
    } else if (use.mashHop) {
        if (live.mashHopUtilisation != 0)
            u = static_cast<float>(u + static_cast<double>(u) * live.mashHopUtilisation / 100.0);
    }
    return u;
}

// A recipe hop looks its utilisation up at its boil time capped at the
// recipe's, so first wort and mash hops (boil + 1 and + 2) use the full boil.
HopUse RecipeHopUse(const CurrentRecipe& recipe, const RecipeHopEntry& hop)
{
    HopUse use;
    use.minutes = hop.boilMinutes < recipe.boilMinutes ? hop.boilMinutes : recipe.boilMinutes;
    use.form = HopForm(hop.hop);
    use.firstWort = hop.boilMinutes == recipe.boilMinutes + 1;
    use.mashHop = hop.boilMinutes == recipe.boilMinutes + 2;
    return use;
}

HopUse CalculatorHopUse(const IbuCalculatorState& state)
{
    HopUse use;
    use.minutes = state.boilMinutes;
    use.form = state.form;
    use.firstWort = state.firstWort != 0;
    use.mashHop = state.mashHop != 0;
    return use;
}

RecipeHopEntry* HopAt(CurrentRecipe& recipe, int32_t index)
{
    const std::span<RecipeHopEntry> hops = ListInUse(recipe.hops, recipe.hopCount);
    if (index < 0 || static_cast<std::size_t>(index) >= hops.size())
        return nullptr;
    return &hops[static_cast<std::size_t>(index)];
}

// The hop at `index` when the recipe's sizes allow a concentrated boil, with
// the concentration stored; a hop of a recipe without sizes gets 0 IBU.
RecipeHopEntry* ConcentratedRecipeHop(CurrentRecipe& recipe, int32_t index, IbuWorkFactors& factors)
{
    RecipeHopEntry* hop = HopAt(recipe, index);
    if (hop == nullptr)
        return nullptr;
    if (!(recipe.batchSize > 0.0f) || !(recipe.wortSize > 0.0f)) {
        hop->ibu = 0.0f;
        return nullptr;
    }
    factors.concentration = static_cast<float>(static_cast<double>(recipe.batchSize) / recipe.wortSize);
    return hop;
}

// The calculator shows 0 for the factors a formula does not compute.
void ClearCalculatorFactors(IbuWorkFactors& factors)
{
    factors.concentration = 0.0f;
    factors.gravityFactor = 0.0f;
    factors.elevationFactor = 0.0f;
}

// Clears the factors and stores the concentration of the calculator's boil;
// nothing when there is no boiled volume to concentrate by.
std::optional<float> StartCalculator(const IbuCalculatorState& state, IbuWorkFactors& factors)
{
    ClearCalculatorFactors(factors);
    const std::optional<float> concentration = QuotientF32(state.batchSize, state.wortBoiled);
    if (concentration)
        factors.concentration = *concentration;
    return concentration;
}

// Stores a calculator result; with nothing to divide by the field keeps its value.
void StoreResult(float& field, double numerator, double denominator)
{
    if (const std::optional<float> value = QuotientF32(numerator, denominator))
        field = *value;
}

// Rager's boil gravity: the recipe gravity concentrated by R, in f32 gravity
// points. An unconcentrated gravity up to 1.05 is taken as it is.
float RagerBoilGravity(float sg, float concentration)
{
    if (concentration == 1.0f && sg <= 1.05f)
        return sg;
    float points = static_cast<float>((static_cast<double>(sg) - 1.0) * 1000.0);
    points = static_cast<float>(static_cast<double>(points) * concentration);
    return static_cast<float>(points / 1000.0 + 1.0);
}

float RagerGravityAdjustment(float boilGravity)
{
    return boilGravity > 1.05f ? static_cast<float>((boilGravity - 1.0 - 0.05) / 0.2) : 0.0f;
}

// What sets Garetz and Generic apart.
struct PercentFormula {
    float (*table)(int32_t);
    double constant;
    bool bagAndFilter;
};
constexpr PercentFormula kGaretz{GaretzTable, 0.749, true};
constexpr PercentFormula kGeneric{GenericTable, 0.7489, false};

// The combined factor of Garetz and Generic: gravity x elevation (x hop bag
// x filter for Garetz), each factor stored as it is computed.
float PercentFormulaFactors(const PercentFormula& formula, float concentration, float sg, int32_t elevationFeet,
                            const IbuCalculatorState& flags, IbuWorkFactors& factors)
{
    factors.boilGravity = static_cast<float>(static_cast<double>(concentration) * (sg - 1.0) + 1.0);
    const float g = factors.boilGravity;
    factors.gravityFactor = g > 1.05f ? static_cast<float>((g - 1.05) / 0.2 + 1.0) : 1.0f;
    factors.elevationFactor =
        elevationFeet != 0 ? static_cast<float>(elevationFeet / 550.0 * 0.02 + 1.0) : 1.0f;
    double combined = static_cast<double>(factors.gravityFactor) * factors.elevationFactor;
    if (formula.bagAndFilter)
        combined = combined * (flags.hopBag != 0 ? 1.01 : 1.0) * (flags.filtered != 0 ? 1.02 : 1.0);
    factors.combinedFactor = static_cast<float>(combined);
    return factors.combinedFactor;
}

void RecipeHopPercentFormula(const PercentFormula& formula, CurrentRecipe& recipe, int32_t index,
                             int32_t elevationFeet, float recipeSg, const IbuRecipeContext& context)
{
    IbuWorkFactors& factors = context.factors;
    RecipeHopEntry* hop = ConcentratedRecipeHop(recipe, index, factors);
    if (hop == nullptr)
        return;
    const float combined =
        PercentFormulaFactors(formula, factors.concentration, recipeSg, elevationFeet, context.calculator, factors);
    const HopUse use = RecipeHopUse(recipe, *hop);
    factors.utilisation = AdjustUtilisation(formula.table(use.minutes), use, context.live);
    const float u = factors.utilisation;
    hop->ibu = u != 0.0f ? QuotientF32(static_cast<double>(u) * hop->amount * hop->alphaUsed * formula.constant,
                                       static_cast<double>(recipe.batchSize) * combined)
                               .value_or(0.0f)
                         : 0.0f;
}

// The calculator's Garetz and Generic factors; nothing when there is no
// boiled volume to concentrate by.
std::optional<float> CalculatorPercentFormula(const PercentFormula& formula, const IbuCalculatorState& state,
                                              IbuWorkFactors& factors, const LiveSettings& live)
{
    const std::optional<float> concentration = StartCalculator(state, factors);
    if (!concentration)
        return std::nullopt;
    const float combined =
        PercentFormulaFactors(formula, *concentration, state.wortSg, state.elevation, state, factors);
    const HopUse use = CalculatorHopUse(state);
    factors.utilisation = AdjustUtilisation(formula.table(use.minutes), use, live);
    return combined;
}

void IbuFromWeightPercentFormula(const PercentFormula& formula, IbuCalculatorState& state, IbuWorkFactors& factors,
                                 const LiveSettings& live)
{
    const std::optional<float> combined = CalculatorPercentFormula(formula, state, factors, live);
    const double u = factors.utilisation;
    if (combined && u != 0.0)
        StoreResult(state.ibu, state.ounces * u * state.alpha * formula.constant,
                    static_cast<double>(state.batchSize) * *combined);
}

void HopWeightForIbuPercentFormula(const PercentFormula& formula, IbuCalculatorState& state, IbuWorkFactors& factors,
                                   const LiveSettings& live)
{
    if (!(state.batchSize > 0.0f))
        state.batchSize = 1.0f;
    if (!(state.wortBoiled > 0.0f))
        state.wortBoiled = 1.0f;
    const std::optional<float> combined = CalculatorPercentFormula(formula, state, factors, live);
    const double u = factors.utilisation;
    if (combined && u != 0.0)
        StoreResult(state.ounces, static_cast<double>(state.batchSize) * *combined * state.ibu,
                    u * state.alpha * formula.constant);
}

// The calculator's Rager factors: 1 + the gravity adjustment, or nothing when
// there is no boiled volume to concentrate by.
std::optional<double> CalculatorRager(const IbuCalculatorState& state, IbuWorkFactors& factors,
                                      const LiveSettings& live)
{
    const std::optional<float> concentration = StartCalculator(state, factors);
    if (!concentration)
        return std::nullopt;
    factors.boilGravity = RagerBoilGravity(state.wortSg, *concentration);
    const float adjustment = RagerGravityAdjustment(factors.boilGravity);
    const HopUse use = CalculatorHopUse(state);
    factors.utilisation = AdjustUtilisation(RagerTable(use.minutes), use, live);
    factors.gravityFactor = static_cast<float>(1.0 + adjustment);
    return 1.0 + adjustment;
}

// The calculator's Tinseth utilisation, at the calculator's own wort gravity.
float CalculatorTinseth(const IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    ClearCalculatorFactors(factors);
    factors.boilGravity = state.wortSg;
    factors.gravityFactor = F32OrZero(1.65 * std::pow(0.000125, state.wortSg - 1.0));
    const HopUse use = CalculatorHopUse(state);
    factors.utilisation = AdjustUtilisation(TinsethCurve(use.minutes, factors.gravityFactor), use, live);
    return factors.utilisation;
}

using RecipeForm = void (*)(CurrentRecipe&, int32_t, int32_t, float, const IbuRecipeContext&);
using CalculatorForm = void (*)(IbuCalculatorState&, IbuWorkFactors&, const LiveSettings&);

// Runs the form of the formula in the order Rager, Garetz, Tinseth, Generic;
// a formula outside them computes nothing.
template <class Form, class... Args>
void ByFormula(uint8_t formula, const Form (&forms)[4], Args&&... args)
{
    if (formula < 4)
        forms[formula](std::forward<Args>(args)...);
}

}  // namespace

void IbuRecipeHop(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                  const IbuRecipeContext& context)
{
    static constexpr RecipeForm kForms[] = {IbuRecipeHopRager, IbuRecipeHopGaretz, IbuRecipeHopTinseth,
                                            IbuRecipeHopGeneric};
    ByFormula(context.live.ibuFormula, kForms, recipe, index, elevationFeet, recipeSg, context);
}

void IbuRecipeHopRager(CurrentRecipe& recipe, int32_t index, int32_t /*elevationFeet*/, float recipeSg,
                       const IbuRecipeContext& context)
{
    IbuWorkFactors& factors = context.factors;
    RecipeHopEntry* hop = ConcentratedRecipeHop(recipe, index, factors);
    if (hop == nullptr)
        return;
    factors.boilGravity = RagerBoilGravity(recipeSg, factors.concentration);
    const float adjustment = RagerGravityAdjustment(factors.boilGravity);
    factors.gravityFactor = adjustment;
    const HopUse use = RecipeHopUse(recipe, *hop);
    factors.utilisation = AdjustUtilisation(RagerTable(use.minutes), use, context.live);
    const float u = factors.utilisation;
    hop->ibu = u != 0.0f ? QuotientF32(static_cast<double>(u) * hop->amount * (hop->alphaUsed / 100.0) * 7462.0,
                                       recipe.batchSize * (1.0 + adjustment))
                               .value_or(0.0f)
                         : 0.0f;
}

void IbuRecipeHopGaretz(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                        const IbuRecipeContext& context)
{
    RecipeHopPercentFormula(kGaretz, recipe, index, elevationFeet, recipeSg, context);
}

void IbuRecipeHopGeneric(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                         const IbuRecipeContext& context)
{
    RecipeHopPercentFormula(kGeneric, recipe, index, elevationFeet, recipeSg, context);
}

void IbuRecipeHopTinseth(CurrentRecipe& recipe, int32_t index, int32_t /*elevationFeet*/, float /*recipeSg*/,
                         const IbuRecipeContext& context)
{
    RecipeHopEntry* hop = HopAt(recipe, index);
    if (hop == nullptr)
        return;
    // The boil gravity is the grain bill's extract in the concentrated batch
    // volume, not the recipe gravity the caller passes.
    IbuWorkFactors& factors = context.factors;
    factors.boilGravity = static_cast<float>(1.0 + context.grainBill.tinsethGravityPoints / 1000.0);
    factors.gravityFactor = F32OrZero(1.65 * std::pow(0.000125, factors.boilGravity - 1.0));
    const HopUse use = RecipeHopUse(recipe, *hop);
    factors.utilisation = AdjustUtilisation(TinsethCurve(use.minutes, factors.gravityFactor), use, context.live);
    if (use.minutes <= 0 || !(recipe.batchSize > 0.0f)) {
        hop->ibu = 0.0f;
        return;
    }
    hop->ibu = F32OrZero(static_cast<double>(hop->amount) * hop->alphaUsed / 100.0 * 7490.0 / recipe.batchSize *
                         factors.utilisation);
}

float IbuRecipeTotal(CurrentRecipe& recipe, int32_t elevationFeet, float recipeSg, const IbuRecipeContext& context)
{
    recipe.totalHopWeight = 0.0f;
    float total = 0.0f;
    const int32_t n = static_cast<int32_t>(ListInUse(recipe.hops, recipe.hopCount).size());
    for (int32_t i = 0; i < n; ++i) {
        IbuRecipeHop(recipe, i, elevationFeet, recipeSg, context);
        const RecipeHopEntry& hop = recipe.hops[static_cast<std::size_t>(i)];
        total += hop.ibu;
        recipe.totalHopWeight += hop.amount;
    }
    recipe.totalIbu = total;
    return total;
}

void CalcIbuFromHopWeight(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    static constexpr CalculatorForm kForms[] = {IbuFromWeightRager, IbuFromWeightGaretz, IbuFromWeightTinseth,
                                                IbuFromWeightGeneric};
    ByFormula(live.ibuFormula, kForms, state, factors, live);
}

void CalcHopWeightForIbu(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    static constexpr CalculatorForm kForms[] = {HopWeightForIbuRager, HopWeightForIbuGaretz, HopWeightForIbuTinseth,
                                                HopWeightForIbuGeneric};
    ByFormula(live.ibuFormula, kForms, state, factors, live);
}

void IbuFromWeightRager(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    const std::optional<double> gravity = CalculatorRager(state, factors, live);
    const double u = factors.utilisation;
    if (gravity && u != 0.0)
        StoreResult(state.ibu, state.ounces * u * state.alpha / 100.0 * 7462.0, state.batchSize * *gravity);
}

void HopWeightForIbuRager(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    const std::optional<double> gravity = CalculatorRager(state, factors, live);
    const double u = factors.utilisation;
    if (gravity && u != 0.0)
        StoreResult(state.ounces, state.batchSize * *gravity * state.ibu, u * state.alpha / 100.0 * 7462.0);
}

void IbuFromWeightGaretz(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    IbuFromWeightPercentFormula(kGaretz, state, factors, live);
}

void HopWeightForIbuGaretz(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    HopWeightForIbuPercentFormula(kGaretz, state, factors, live);
}

void IbuFromWeightGeneric(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    IbuFromWeightPercentFormula(kGeneric, state, factors, live);
}

void HopWeightForIbuGeneric(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    HopWeightForIbuPercentFormula(kGeneric, state, factors, live);
}

void IbuFromWeightTinseth(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    const double u = CalculatorTinseth(state, factors, live);
    factors.concentration = QuotientF32(state.batchSize, state.wortBoiled).value_or(0.0f);
    if (state.boilMinutes <= 0) {
        state.ibu = 0.0f;
        return;
    }
    if (state.batchSize != 0.0f)
        state.ibu = F32OrZero(static_cast<double>(state.ounces) * state.alpha / 100.0 * 7490.0 / state.batchSize * u);
}

void HopWeightForIbuTinseth(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live)
{
    const double u = CalculatorTinseth(state, factors, live);
    const double d = u * state.alpha / 100.0 * 7490.0;
    state.ounces = QuotientF32(static_cast<double>(state.batchSize) * state.ibu, d).value_or(0.0f);
}

}  // namespace kettrel
