#include "model/grain_bill.h"

#include <cmath>

#include "base/finite_float.h"
#include "model/extract_yield.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using ScratchList = std::array<double, kRecipeListCapacity>;

constexpr double kPoundsPerGallonOfWater = 8.3306686;

bool IsMethod2(const LiveSettings& live)
{
    // Recipes made with method #2 carry 2 or 3; both mean the same here.
    return live.efficiencyMethod >= 2;
}

bool EntryIsMashed(const RecipeGrainEntry& entry)
{
    return IsMashed(entry.malt.type, entry.malt.mustMash);
}

std::span<RecipeGrainEntry> GrainsInUse(CurrentRecipe& recipe, int32_t count)
{
    return ListInUse(recipe.grains, count);
}
std::span<const RecipeGrainEntry> GrainsInUse(const CurrentRecipe& recipe, int32_t count)
{
    return ListInUse(recipe.grains, count);
}

// How the wort-size estimate differs from the batch-size calculation: with
// yield type 3 it takes the coarse yield as a magnitude.
enum class CoarseYield { kSigned, kMagnitude };

// The fraction of an entry's weight that becomes extract. With efficiency,
// mashed entries are reduced by the brewhouse efficiency.
double EntryYield(const RecipeGrainEntry& entry, const LiveSettings& live, bool withEfficiency, float efficiency,
                  CoarseYield coarse = CoarseYield::kSigned)
{
    const bool mashed = EntryIsMashed(entry);
    if (IsMethod2(live)) {
        // Every mashed grain counts as its own weight of extract; the others
        // keep their own yield (never above 1: the percent is capped at 100).
        if (!mashed)
            return ExtractYieldPercent(entry.malt.potential) / 100.0;
        return withEfficiency ? efficiency : 1.0;
    }
    if (entry.malt.potential < 1.0f)
        return 0.0;
    double y = ExtractYieldPercent(entry.malt.potential);
    if (mashed) {
        const float d = static_cast<float>(std::fabs(y - static_cast<double>(entry.malt.coarseGrindYield)));
        switch (live.yieldType) {
        case 1:
            y = DryBasisToAsIs(static_cast<float>(y), entry.malt.moisture);
            break;
        case 2:
            y = y - d;
            break;
        case 3: {
            double coarseYield = y - d;
            if (coarse == CoarseYield::kMagnitude)
                coarseYield = std::fabs(coarseYield);
            y = DryBasisToAsIs(static_cast<float>(coarseYield), entry.malt.moisture);
            break;
        }
        default:
            break;
        }
    }
    y = y / 100.0;
    if (withEfficiency && mashed)
        y = y * efficiency;
    return y;
}

// The sucrose value the gravity divides by: the wort-strength value over the
// given extracts in `gallons` when gravities are by extract mass, else the
// fixed value of the settings.
double SucroseValueFor(const ScratchList& extracts, std::size_t n, double gallons, const LiveSettings& live)
{
    if (live.fgByMass == 0)
        return live.hardSucroseValue;
    const double s = WortSucroseValue(std::span<const double>(extracts.data(), n), gallons);
    // Only absurd weights push the polynomial past the double range.
    return std::isfinite(s) ? s : static_cast<double>(live.hardSucroseValue);
}

// a / gallons as f32; 0 when the volume is not positive or the quotient runs away.
float PerVolume(double a, double gallons)
{
    return gallons > 0.0 ? QuotientF32(a, gallons).value_or(0.0f) : 0.0f;
}

// The gravity points of `extractPounds` in `gallons` by extract mass.
float GravityOfExtractIn(double extractPounds, double gallons)
{
    if (!(gallons > 0.0))
        return 0.0f;
    const std::optional<float> perGallon = FiniteF32(extractPounds / gallons);
    return perGallon ? GravityFromExtract(*perGallon) : -1.0f;
}

// The gravity of the grain bill in `gallons`, writing each entry's
// pointsContribution. With `values`, also fills the per-entry lists, the
// totals, the sucrose value used and the gravity in `tinsethGallons`.
float GrainBillGravity(CurrentRecipe& recipe, const LiveSettings& live, int32_t count, double gallons,
                       CoarseYield coarse, GrainBillValues* values, double tinsethGallons, float* tinsethPoints)
{
    const std::span<RecipeGrainEntry> grains = GrainsInUse(recipe, count);
    const std::size_t n = grains.size();
    ScratchList yields{};
    ScratchList extracts{};
    for (std::size_t i = 0; i < n; ++i) {
        RecipeGrainEntry& entry = grains[i];
        entry.pointsContribution = 0.0f;
        yields[i] = EntryYield(entry, live, true, recipe.efficiency, coarse);
        extracts[i] = entry.weight * yields[i];
    }
    const double s = SucroseValueFor(extracts, n, gallons, live);
    const bool byMass = live.fgByMass != 0;

    double total = 0.0;
    float totalExtractPounds = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        RecipeGrainEntry& entry = grains[i];
        double term = 0.0;
        double extractPounds = 0.0;
        if (byMass) {
            term = extracts[i];
            entry.pointsContribution = gallons > 0.0 ? F32OrZero(term / gallons * s) : 0.0f;
            extractPounds = extracts[i];
        } else {
            term = s * yields[i] * entry.weight;
            entry.pointsContribution = PerVolume(term, gallons);
            extractPounds = entry.weight * yields[i];
        }
        total += term;
        if (values != nullptr) {
            values->gravity[i] = TruncateTo5Decimals(entry.pointsContribution) / 1000.0 + 1.0;
            values->extractTerm[i] = term;
            values->extractPounds[i] = extractPounds;
            totalExtractPounds = F32OrZero(totalExtractPounds + extractPounds);
        }
    }

    if (values != nullptr) {
        values->totalExtractPounds = totalExtractPounds;
        values->sucroseValueUsed = s;
        *tinsethPoints = byMass ? GravityOfExtractIn(total, tinsethGallons) : PerVolume(total, tinsethGallons);
    }
    return byMass ? GravityOfExtractIn(total, gallons) : PerVolume(total, gallons);
}

// Which entries an efficiency term counts.
enum class EntrySet { kAll, kMashed, kNotMashed };

// The gravity points at full extraction of one set of entries.
float EfficiencyPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total, EntrySet set)
{
    const std::span<const RecipeGrainEntry> grains = GrainsInUse(recipe, count);
    const std::size_t n = grains.size();
    ScratchList yields{};
    ScratchList extracts{};
    for (std::size_t i = 0; i < n; ++i) {
        const RecipeGrainEntry& entry = grains[i];
        const bool mashed = EntryIsMashed(entry);
        if ((set == EntrySet::kMashed && !mashed) || (set == EntrySet::kNotMashed && mashed))
            continue;
        if (set == EntrySet::kNotMashed && IsMethod2(live)) {
            // The potential's points relative to sucrose, without the f32
            // step of the percent yield. A potential below 1.0 (a record
            // without one) yields nothing here as everywhere else, rather
            // than a negative extract that would cancel the real ones.
            const double y = (TruncateTo5Decimals(entry.malt.potential) - 1.0) * 1000.0 / SucrosePointsPerLbGal;
            yields[i] = y > 1.0 ? 1.0 : (y > 0.0 ? y : 0.0);
        } else {
            yields[i] = EntryYield(entry, live, false, recipe.efficiency);
        }
        extracts[i] = entry.weight * yields[i];
    }
    const double s = SucroseValueFor(extracts, n, recipe.batchSize, live);
    const bool byMass = live.fgByMass != 0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += byMass ? extracts[i] : s * yields[i] * grains[i].weight;

    total = 0.0f;
    if (!(sum > 0.0) || !(recipe.batchSize > 0.0f))
        return 0.0f;
    total = F32OrZero(sum);
    return byMass ? GravityOfExtractIn(sum, recipe.batchSize) : PerVolume(sum, recipe.batchSize);
}

}  // namespace

double ExtractPerGallon(double sg)
{
    const double plato = SgToPlato(F32OrZero(sg));
    return plato * (0.99878786 * sg + 0.00121214) * kPoundsPerGallonOfWater / 100.0;
}

float GravityFromExtract(float extractPerGallon)
{
    const double e = extractPerGallon;
    if (!std::isfinite(e))
        return -1.0f;
    double lo = 0.999999999;
    double hi = 2.0;
    const double fLo = e - ExtractPerGallon(lo);
    const double fHi = e - ExtractPerGallon(hi);
    if (fLo * fHi > 0.0)
        return -1.0f;
    if (fLo == 0.0)
        return 0.0f;
    double mid = lo;
    for (int round = 0; round < 50; ++round) {
        mid = lo + (hi - lo) / 2.0;
        if (fLo * (e - ExtractPerGallon(mid)) < 0.0)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(hi - lo) <= 1e-12)
            break;
    }
    return static_cast<float>((mid - 1.0) * 1000.0);
}

double SucroseValue(double plato)
{
    const double p = plato;
    return 46.726 - 0.16683 * p + 0.027607 * p * p - 0.0025471 * p * p * p + 0.00011221 * p * p * p * p
           - 0.0000018845 * p * p * p * p * p;
}

double WortSucroseValue(std::span<const double> extractPounds, double gallons)
{
    const double v = TruncateTo5Decimals(F32OrZero(gallons));
    double sum = 0.0;
    for (const double pounds : extractPounds)
        sum += pounds;
    const double c = v > 0.0 ? sum / v : 0.0;

    // First estimate of the gravity from the concentration, then one Newton
    // step on the extract polynomial.
    const double sg0 = (46.367 * c + 0.021601 - 0.21989 * c * c) / 1000.0 + 1.0;
    const double extract0 =
        (135.997 * sg0 * sg0 * sg0 * sg0 - 630.272 * sg0 * sg0 * sg0 + 1111.14 * sg0 * sg0 - 616.868 * sg0) * 0.0833041;
    const double slope0 = (543.988 * sg0 * sg0 * sg0 - 1890.816 * sg0 * sg0 + 2222.28 * sg0 - 616.868) * 0.0833041;
    const double step = slope0 != 0.0 ? (extract0 - c) / slope0 : 0.0;
    const double sg1 = sg0 - step;
    // The low-range Plato cubic as it is, whatever the gravity.
    const double plato = 135.997 * sg1 * sg1 * sg1 - 630.272 * sg1 * sg1 + 1111.14 * sg1 - 616.868;
    return SucroseValue(plato);
}

void TotalGrainWeight(CurrentRecipe& recipe)
{
    float total = 0.0f;
    for (const RecipeGrainEntry& entry : ListInUse(recipe.grains, recipe.grainCount))
        total += entry.weight;
    recipe.totalGrainWeight = total;
}

void TotalMashGrainWeight(CurrentRecipe& recipe)
{
    float total = 0.0f;
    for (const RecipeGrainEntry& entry : ListInUse(recipe.grains, recipe.grainCount))
        if (EntryIsMashed(entry))
            total += entry.weight;
    recipe.mashedGrainWeight = total;
}

float ComputeRecipeGravity(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                           float& tinsethPoints, int32_t count)
{
    // An empty bill runs through too: its gravity, Tinseth gravity and totals
    // become 0 rather than keeping those of the grains just removed.
    const std::size_t n = GrainsInUse(recipe, count).size();
    values.extractPounds.fill(0.0);
    values.extractTerm.fill(0.0);
    values.gravity.fill(0.0);
    values.count = static_cast<int32_t>(n);
    const float concentratedGallons =
        F32OrZero(static_cast<double>(recipe.batchSize) * static_cast<double>(live.concentrationFactor));
    float tinseth = 0.0f;
    const float points = GrainBillGravity(recipe, live, count, recipe.batchSize, CoarseYield::kSigned, &values,
                                          concentratedGallons, &tinseth);
    tinsethPoints = tinseth;
    TotalGrainWeight(recipe);
    return points;
}

void UpdateRecipeOriginalGravity(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                                 int32_t count)
{
    recipe.ogPoints = ComputeRecipeGravity(recipe, values, live, values.tinsethGravityPoints, count);
}

float EstimateOriginalGravity(CurrentRecipe& recipe, const LiveSettings& live, int32_t count)
{
    return GrainBillGravity(recipe, live, count, recipe.wortSize, CoarseYield::kMagnitude, nullptr, 0.0, nullptr);
}

float RecipeOriginalGravity(CurrentRecipe& recipe, const LiveSettings& live, int32_t count)
{
    return EstimateOriginalGravity(recipe, live, count);
}

float EfficiencyPotentialPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total)
{
    return EfficiencyPoints(recipe, live, count, total, EntrySet::kAll);
}

float EfficiencyMashPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total)
{
    return EfficiencyPoints(recipe, live, count, total, EntrySet::kMashed);
}

float EfficiencyFixedPoints(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float& total)
{
    return EfficiencyPoints(recipe, live, count, total, EntrySet::kNotMashed);
}

void RescaleGrainsForEfficiency(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                                int32_t count)
{
    const double newEfficiency = recipe.efficiency;
    for (RecipeGrainEntry& entry : GrainsInUse(recipe, count)) {
        entry.pointsContribution = 0.0f;
        if (!EntryIsMashed(entry))
            continue;
        // Under method #1 an entry below potential 1.0 yields nothing and keeps its weight.
        const double y = EntryYield(entry, live, false, recipe.efficiency);
        const double extract = entry.weight * y * values.previousEfficiency;
        // A zero efficiency or yield leaves nothing to refit to.
        if (const std::optional<float> weight = QuotientF32(extract, newEfficiency * y))
            entry.weight = *weight;
    }
    values.previousEfficiency = recipe.efficiency;
}

}  // namespace kettrel
