/*
 * Converts the program's stored quantities (gallons, ounces, pounds, quarts, Fahrenheit, SRM
 * colour and specific gravity) into the units that LiveSettings or an explicit flag selects, and
 * converts entered values back. Most pairs follow two switches: an American-or-metric flag and
 * professional mode, which moves to larger units. Gravity and extract values can be shown as SG,
 * gravity points, hot water extract, Plato per pound per gallon, yield percent, extract weight or
 * share of the grain bill. Each arithmetic step is done in double and narrowed to float, so
 * results follow single-precision storage.
 */
#include "model/units.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/numeric.h"
#include "model/extract_yield.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using entry_factors::kGallonsPerBarrel;
using entry_factors::kGallonsPerLitre;  // entry
using entry_factors::kGramsPerKilogram;
using entry_factors::kGramsPerOunce;
using entry_factors::kLitresPerHectolitre;
using entry_factors::kOuncesPerPound;
// Display uses this factor; entry of litres back to quarts uses kQuartsPerLitre instead, so the
// two directions need not be exact inverses.
constexpr double kLitresPerGallon = 3.7853;         // display
constexpr double kQuartsPerGallon = 4.0;
// Used only by DisplayToQuartsAs for metric entry: 33.8148 / 32 is about 1.0567 quarts per litre.
constexpr double kQuartsPerLitre = 33.8148 / 32.0;  // entry of quarts
using entry_factors::kGramsPerOunceEntered;

constexpr double kEbcNewFactor = 1.97;
constexpr double kEbcTraditionalFactor = 2.65;
constexpr double kEbcTraditionalOffset = 1.2;

constexpr double kSucrosePoints = SucrosePointsPerLbGal;
// Degrees Plato of one pound of sucrose in one gallon.
constexpr double kSucrosePlatoPerLbGal = 11.5536;
// Litre degrees per kilogram of hot water extract per percent yield.
constexpr double kHwePerPercentYield = 3.86;

// Enumerator values are the codes compared against live.potentialUnit, live.actualExtractUnit and
// live.colourUnit, so their order must not change.
enum PotentialUnit : uint8_t { kPotentialSg, kPotentialPoints, kPotentialHwe, kPotentialPlato, kPotentialYield };
enum ExtractUnit : uint8_t { kExtractSg, kExtractPoints, kExtractPounds, kExtractPlato, kExtractPercent };
enum ColourUnit : uint8_t { kColourSrm, kColourEbcNew, kColourEbcTraditional };

// Narrowing after each step keeps intermediate values at single precision, as stored values are.
float F32(double x)
{
    return static_cast<float>(x);
}

float NotBelowZero(float x)
{
    return x < 0.0f ? 0.0f : x;
}

// Gravity points of an SG, stored as single precision.
float PointsOf(float sg)
{
    // E.g. an SG of 1.040 gives about 40 points.
    return F32((static_cast<double>(sg) - 1.0) * 1000.0);
}

// Hot water extract of gravity points, unrounded.
float HweOfPoints(float points)
{
    // Points over sucrose's points per pound-gallon, times 100, is the percent yield; each yield
    // percent is worth kHwePerPercentYield of hot water extract.
    const float percentYield = F32(static_cast<double>(points) / kSucrosePoints * 100.0);
    return F32(static_cast<double>(percentYield) * kHwePerPercentYield);
}

float HweToPotential(float value)
{
    // Walks HweOfPoints backwards after rounding the entry to 3 decimals: HWE to percent yield, to
    // a fraction, to points, and finally to SG.
    const float percentYield = F32(static_cast<double>(RoundToDecimals(value, 3)) / kHwePerPercentYield);
    const float fraction = F32(static_cast<double>(percentYield) / 100.0);
    const float points = F32(static_cast<double>(fraction) * kSucrosePoints);
    return F32(static_cast<double>(points) / 1000.0 + 1.0);
}

// Degrees Plato per pound per gallon: a pound of anything yields at most a
// pound of sucrose's worth of extract.
float PlatoPerPound(float points)
{
    float fraction = F32(static_cast<double>(points) / kSucrosePoints);
    // Capping the fraction means that any potential above sucrose's shows sucrose's 11.5536,
    // rounded to 11.554; a fraction of 0.5 shows 5.777.
    if (fraction > 1.0f)
        fraction = 1.0f;
    return RoundToDecimals(F32(static_cast<double>(fraction) * kSucrosePlatoPerLbGal), 3);
}

// Gravity points of a Plato-per-pound value.
float PlatoPerPoundToPoints(float value)
{
    float fraction = F32(static_cast<double>(RoundToDecimals(value, 3)) / kSucrosePlatoPerLbGal);
    if (fraction > 1.0f)
        fraction = 1.0f;
    float points = F32(static_cast<double>(fraction) * kSucrosePoints);
    // Second cap bounds the result after narrowing, so points never exceed sucrose's value.
    if (points > SucrosePointsPerLbGal)
        points = SucrosePointsPerLbGal;
    return points;
}

float PointsToPotential(float points)
{
    // E.g. 40 points gives 1.040.
    return F32(static_cast<double>(points) / 1000.0 + 1.0);
}

// The entry's percent yield on the basis of SettingsBlock.yieldType. d is the
// gap between the fine and the coarse yield, so y - d is the coarse yield.
float YieldPercentByType(float potential, float moisture, float coarseYield, uint8_t maltType, uint8_t mustMash,
                         const LiveSettings& live)
{
    const float y = ExtractYieldPercent(potential);
    if (!IsMashed(maltType, mustMash))
        return y;
    // When coarseYield is at most y, coarse equals coarseYield; e.g. y 80 and coarseYield 78 give
    // d 2 and coarse 78. When coarseYield is above y, coarse falls below y by the same gap.
    const float d = F32(std::fabs(static_cast<double>(y) - static_cast<double>(coarseYield)));
    const float coarse = F32(static_cast<double>(y) - static_cast<double>(d));
    // Type 1 is the fine yield converted by DryBasisToAsIs with the moisture, 2 the coarse yield,
    // 3 the coarse yield converted by DryBasisToAsIs, and any other value the fine yield as it
    // stands.
    switch (live.yieldType) {
    case 1: return DryBasisToAsIs(y, moisture);
    case 2: return coarse;
    case 3: return DryBasisToAsIs(coarse, moisture);
    default: return y;
    }
}

// The inverse of YieldPercentByType: the fine-grind dry-basis yield of a
// yield shown on the basis of the yield type.
float FineDryYieldOf(float shown, float moisture, float coarseYield, uint8_t maltType, uint8_t mustMash,
                     const LiveSettings& live)
{
    if (!IsMashed(maltType, mustMash))
        return shown;
    // Adds the gap to coarseYield back onto the shown value; e.g. shown 76 with coarseYield 78
    // gives d 2 and 78.
    const auto addGap = [coarseYield](float y) {
        const float d = F32(std::fabs(static_cast<double>(y) - static_cast<double>(coarseYield)));
        return F32(static_cast<double>(y) + static_cast<double>(d));
    };
    switch (live.yieldType) {
    case 1: return AsIsToDryBasis(shown, moisture);
    case 2: return addGap(shown);
    case 3: return addGap(AsIsToDryBasis(shown, moisture));
    default: return shown;
    }
}

// The potential shown in units 1 to 3, shared by every potential display.
std::optional<float> PotentialInPointBasedUnit(float potential, uint8_t unit)
{
    // Codes 0 (SG) and 4 (yield) fall through to nothing; each caller handles them itself.
    switch (unit) {
    case kPotentialPoints: return RoundToDecimals(PointsOf(potential), 3);
    case kPotentialHwe: return RoundToDecimals(HweOfPoints(PointsOf(potential)), 3);
    case kPotentialPlato: return PlatoPerPound(PointsOf(potential));
    default: return std::nullopt;
    }
}

// Gravity points in rounded tenths of a point, each step stored as single
// precision; nothing for a value that is not a usable number.
std::optional<int32_t> RoundedTenths(float points)
{
    // E.g. 40.04 points: 4004, then 400.4 tenths, plus 0.5 is 400.9, which truncates to 400.
    const float hundredfold = F32(static_cast<double>(points) * 100.0);
    const float tenths = F32(static_cast<double>(hundredfold) / 10.0);
    return TruncToInt32(static_cast<double>(tenths) + 0.5);
}

}  // namespace

// ---------------------------------------------------------------- volumes

float GallonsToDisplayAs2(float gallons, uint8_t american, uint8_t professional)
{
    // American: barrels in professional mode (gallons ÷ kGallonsPerBarrel), else gallons
    // unchanged. Metric: hectolitres in professional mode, else litres; 10 gallons shows 37.853 L.
    const double g = gallons;
    if (american != 0)
        return professional != 0 ? F32(g / kGallonsPerBarrel) : gallons;
    return professional != 0 ? F32(g * kLitresPerGallon / kLitresPerHectolitre) : F32(g * kLitresPerGallon);
}

float GallonsToDisplay(float gallons, const LiveSettings& live)
{
    return GallonsToDisplayAs2(gallons, live.usFluidUnits, live.professionalMode);
}

float DisplayToGallons(float value, const LiveSettings& live)
{
    return DisplayToGallonsAs2(value, live.usFluidUnits, live.professionalMode);
}

std::string BatchSizeLabel(const LiveSettings& live)
{
    // The labels follow the same two switches as GallonsToDisplay, so a label and its value always
    // name the same unit.
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? "Batch Size (bbl)" : "Batch Size (GAL)";
    return pro ? "Batch Size (hL)" : "Batch Size (L)";
}

float GallonsToDisplayAlt(float gallons, const WaterUnitSwitches& water, const LiveSettings& live)
{
    // The water-needed tool's own US-fluid switch replaces live.usFluidUnits; professional mode
    // still comes from live.
    return GallonsToDisplayAs2(gallons, water.waterNeededUsFluid, live.professionalMode);
}

float DisplayToGallonsAlt(float value, const WaterUnitSwitches& water, const LiveSettings& live)
{
    return DisplayToGallonsAs2(value, water.waterNeededUsFluid, live.professionalMode);
}

float GallonsToDisplayAs(float gallons, uint8_t american, const LiveSettings& live)
{
    // Takes the American flag from the caller but keeps live's professional mode.
    return GallonsToDisplayAs2(gallons, american, live.professionalMode);
}

float DisplayToGallonsAs(float value, uint8_t american, const LiveSettings& live)
{
    return DisplayToGallonsAs2(value, american, live.professionalMode);
}

// ---------------------------------------------------------------- hop weights

float OuncesToDisplayAs(float ounces, uint8_t american, uint8_t professional)
{
    const double oz = ounces;
    // American: pounds in professional mode, else ounces unchanged. Metric: kilograms in
    // professional mode, else grams.
    if (american != 0)
        return professional != 0 ? F32(oz / kOuncesPerPound) : ounces;
    return professional != 0 ? F32(oz * kGramsPerOunce / kGramsPerKilogram) : F32(oz * kGramsPerOunce);
}

float OuncesToDisplay(float ounces, const LiveSettings& live)
{
    return OuncesToDisplayAs(ounces, live.hopUnits, live.professionalMode);
}

float DisplayToOunces(float value, const LiveSettings& live)
{
    return DisplayToOuncesAs(value, live.hopUnits, live.professionalMode);
}

float OuncesToDisplayByFluid(float ounces, const LiveSettings& live)
{
    // Same conversion, but chosen by the fluid-unit switch instead of the hop-unit switch.
    return OuncesToDisplayAs(ounces, live.usFluidUnits, live.professionalMode);
}

float DisplayToOuncesByFluid(float value, const LiveSettings& live)
{
    return DisplayToOuncesAs(value, live.usFluidUnits, live.professionalMode);
}

// ---------------------------------------------------------------- grain weights

float GrainWeightToShown(float pounds, uint8_t american)
{
    // Metric gives kilograms (pounds × grams per pound ÷ grams per kilogram); American returns
    // pounds unchanged.
    return american != 0 ? pounds : F32(double{pounds} * kGramsPerPound / kGramsPerKilogram);
}

// ---------------------------------------------------------------- mash water

float QuartsToDisplayAs(float quarts, uint8_t american, const LiveSettings& live)
{
    const double qt = quarts;
    // American professional mode shows gallons (quarts ÷ 4). Metric shows litres whatever the
    // mode; e.g. 4 qt gives 3.7853 L.
    if (american != 0)
        return live.professionalMode != 0 ? F32(qt / kQuartsPerGallon) : quarts;
    return F32(qt / kQuartsPerGallon * kLitresPerGallon);
}

float DisplayToQuartsAs(float value, uint8_t american, const LiveSettings& live)
{
    const double v = value;
    // American professional entry is gallons × 4; metric entry is litres × kQuartsPerLitre.
    if (american != 0)
        return live.professionalMode != 0 ? F32(v * kQuartsPerGallon) : value;
    return F32(v * kQuartsPerLitre);
}

float QuartsToDisplay(float quarts, const LiveSettings& live)
{
    return QuartsToDisplayAs(quarts, live.usFluidUnits, live);
}

float DisplayToQuarts(float value, const LiveSettings& live)
{
    return DisplayToQuartsAs(value, live.usFluidUnits, live);
}

// ---------------------------------------------------------------- large units

float LargeUnitsOzToLb(float x, const LiveSettings& live)
{
    // These five only scale in professional mode; otherwise the value passes through unchanged.
    return live.professionalMode != 0 ? F32(static_cast<double>(x) / kOuncesPerPound) : x;
}

float LargeUnitsGToKg(float x, const LiveSettings& live)
{
    return live.professionalMode != 0 ? F32(static_cast<double>(x) / kGramsPerKilogram) : x;
}

float LargeUnitsLbToOz(float x, const LiveSettings& live)
{
    return live.professionalMode != 0 ? F32(static_cast<double>(x) * kOuncesPerPound) : x;
}

float LargeUnitsKgToG(float x, const LiveSettings& live)
{
    return live.professionalMode != 0 ? F32(static_cast<double>(x) * kGramsPerKilogram) : x;
}

float LargeUnitsQtToGal(float x, const LiveSettings& live)
{
    return live.professionalMode != 0 ? F32(static_cast<double>(x) / kQuartsPerGallon) : x;
}

// ---------------------------------------------------------------- temperature

float FahrenheitToDisplay(float fahrenheit, const LiveSettings& live)
{
    if (live.fahrenheit != 0)
        return fahrenheit;
    // The added 0.5 lets a later truncation round to the nearest degree; e.g. 212 °F gives 100.5.
    const double c = (static_cast<double>(fahrenheit) - 32.0) / 1.8 + 0.5;
    // The test is on the truncated value: just below freezing stays slightly
    // negative and still shows as 0.
    if (std::trunc(c) < 0.0)
        return 0.0f;
    return F32(c);
}

// ---------------------------------------------------------------- colour

float ColorToDisplay(float srm, const LiveSettings& live)
{
    const double s = srm;
    // An unknown colour code shows 0.
    switch (live.colourUnit) {
    case kColourSrm: return srm;
    case kColourEbcNew: return F32(s * kEbcNewFactor);
    case kColourEbcTraditional: return NotBelowZero(F32(s * kEbcTraditionalFactor - kEbcTraditionalOffset));
    default: return 0.0f;
    }
}

float DisplayToColor(float value, const LiveSettings& live)
{
    const double v = value;
    switch (live.colourUnit) {
    case kColourSrm: return value;
    case kColourEbcNew: return F32(v / kEbcNewFactor);
    // Inverse of the traditional formula: (value + 1.2) ÷ 2.65, so 25.3 returns to 10 SRM.
    case kColourEbcTraditional: return NotBelowZero(F32((v + kEbcTraditionalOffset) / kEbcTraditionalFactor));
    default: return 0.0f;
    }
}

// ---------------------------------------------------------------- extract potential

float PotentialToGravityDisplay(float potential, const LiveSettings& live)
{
    const uint8_t unit = live.potentialUnit;
    // In this variant the yield unit shows the raw potential, like SG; only the refractometer
    // variants convert to a yield percent.
    if (unit == kPotentialSg || unit == kPotentialYield)
        return NotBelowZero(potential);
    return NotBelowZero(PotentialInPointBasedUnit(potential, unit).value_or(0.0f));
}

float GravityDisplayToPotential(float value, const LiveSettings& live)
{
    float potential = 0.0f;
    // SG and yield entries are both taken as an SG rounded to 5 decimals; an unknown code yields
    // 0.
    switch (live.potentialUnit) {
    case kPotentialSg:
    case kPotentialYield: potential = RoundToDecimals(value, 5); break;
    case kPotentialPoints: potential = PointsToPotential(RoundToDecimals(value, 3)); break;
    case kPotentialHwe: potential = HweToPotential(value); break;
    case kPotentialPlato: potential = PointsToPotential(PlatoPerPoundToPoints(value)); break;
    default: break;
    }
    return NotBelowZero(potential);
}

float PotentialToGravityDisplayRefr(float potential, float moisture, float coarseYield, uint8_t maltType,
                                    uint8_t mustMash, const LiveSettings& live)
{
    const uint8_t unit = live.potentialUnit;
    if (unit == kPotentialSg)
        return NotBelowZero(potential);
    // The yield is computed on the basis of live.yieldType, with the moisture, coarse yield and
    // mash flags of the entry.
    if (unit == kPotentialYield)
        return NotBelowZero(YieldPercentByType(potential, moisture, coarseYield, maltType, mustMash, live));
    return NotBelowZero(PotentialInPointBasedUnit(potential, unit).value_or(0.0f));
}

float PotentialToGravityDisplayRefrMalt(float potential, float moisture, float coarseYield, uint8_t maltType,
                                        uint8_t mustMash, const LiveSettings& live)
{
    return PotentialToGravityDisplayRefr(potential, moisture, coarseYield, maltType, mustMash, live);
}

float SgToGravityDisplay(float sg, float moisture, float coarseYield, uint8_t maltType, uint8_t mustMash,
                         const LiveSettings& live)
{
    // A measured gravity shows its own Plato through SgToPlato, not the per-pound-gallon Plato
    // that a potential uses; every other unit goes through the potential path.
    if (live.potentialUnit == kPotentialPlato)
        return NotBelowZero(RoundToDecimals(SgToPlato(sg), 3));
    return PotentialToGravityDisplayRefr(sg, moisture, coarseYield, maltType, mustMash, live);
}

float GravityDisplayToSg(float value, const LiveSettings& live)
{
    float sg = 0.0f;
    // Unlike GravityDisplayToPotential, Plato here is converted with PlatoToSg and a yield with
    // YieldPercentToPotential; all results are then rounded again to 5 decimals.
    switch (live.potentialUnit) {
    case kPotentialSg: sg = RoundToDecimals(value, 5); break;
    case kPotentialPoints: sg = PointsToPotential(RoundToDecimals(value, 3)); break;
    case kPotentialHwe: sg = HweToPotential(value); break;
    case kPotentialPlato: sg = PlatoToSg(RoundToDecimals(value, 3)); break;
    case kPotentialYield: sg = YieldPercentToPotential(value); break;
    default: break;
    }
    return NotBelowZero(RoundToDecimals(sg, 5));
}

float PointsToHwe(float points)
{
    return NotBelowZero(HweOfPoints(points));
}

bool GravityMatchesDisplay(float sg, float value, float moisture, float coarseYield, uint8_t maltType,
                           uint8_t mustMash, const LiveSettings& live)
{
    // Both sides are brought to gravity points and compared in rounded tenths: e.g. SG 1.040 (400
    // tenths) matches a points entry of 40.9 (409 tenths, gap 9) but not 41.0 (410, gap 10).
    const float a = PointsOf(sg);
    const double v = value;
    float b = 0.0f;
    switch (live.potentialUnit) {
    case kPotentialSg: b = PointsOf(value); break;
    case kPotentialPoints: b = value; break;
    // The HWE path converts the unrounded entry, unlike HweToPotential, which rounds it to 3
    // decimals first.
    case kPotentialHwe: {
        const float percentYield = F32(v / kHwePerPercentYield);
        const float fraction = F32(static_cast<double>(percentYield) / 100.0);
        b = F32(static_cast<double>(fraction) * kSucrosePoints);
        break;
    }
    case kPotentialPlato: b = PlatoPerPoundToPoints(value); break;
    case kPotentialYield: {
        const float y = FineDryYieldOf(value, moisture, coarseYield, maltType, mustMash, live);
        b = YieldPercentToPoints(y);
        // A yield entry is counted as at most 100 points.
        if (b > 100.0f)
            b = 100.0f;
        break;
    }
    default: return false;
    }
    const std::optional<int32_t> ta = RoundedTenths(a);
    const std::optional<int32_t> tb = RoundedTenths(b);
    // An unknown unit code, or a value that cannot be turned into whole tenths, is never a match.
    if (!ta || !tb)
        return false;
    return std::abs(static_cast<int64_t>(*ta) - static_cast<int64_t>(*tb)) < 10;
}

// ---------------------------------------------------------------- actual extract

float SgToExtractLbPerGal(float sg)
{
    // Multiplies the Plato of the gravity by the SG and fixed constants, then divides by 100; zero
    // whenever SgToPlato returns 0.
    return F32(static_cast<double>(SgToPlato(sg)) * static_cast<double>(sg) * 0.998203 * 3.785412 * 9.80665 /
               4.448222 / 100.0);
}

float PotentialToYieldDisplayAs(float sg, float extractPounds, uint8_t unit, float ogPoints,
                                float totalExtractPounds, const LiveSettings& live)
{
    float r = 0.0f;
    switch (unit) {
    case kExtractSg: r = sg; break;
    case kExtractPoints: r = RoundToDecimals(PointsOf(sg), 3); break;
    case kExtractPounds:
        r = RoundToDecimals(extractPounds, 3);
        // Grain units 0 show kilograms instead of pounds.
        if (live.grainUnits == 0)
            r = F32(static_cast<double>(r) * kGramsPerPound / kGramsPerKilogram);
        break;
    case kExtractPlato: {
        // The recipe's original gravity in Plato, shared out by the entry's
        // points; by the entry's own Plato when the recipe has no extract.
        const float og = PointsToPotential(ogPoints);
        const float plato = SgToPlato(RoundToDecimals(og, 5));
        const float extract = SgToExtractLbPerGal(og);
        // Without an original gravity extract, the entry shows its own Plato.
        if (extract == 0.0f) {
            r = RoundToDecimals(SgToPlato(sg), 3);
            break;
        }
        const float platoPerExtract = F32(static_cast<double>(plato) / static_cast<double>(extract));
        const float pointsPerExtract = F32(static_cast<double>(ogPoints) / static_cast<double>(extract));
        const float s = RoundToDecimals(sg, 5);
        const float points = PointsOf(s);
        // An OG of 0 points gives no ratio to share by, so the entry shows its own Plato.
        if (pointsPerExtract == 0.0f) {
            r = RoundToDecimals(SgToPlato(s), 3);
            break;
        }
        // The steps reduce to OG Plato × entry points ÷ OG points; e.g. if the OG were 12 °P at 50
        // points, an entry of 1.010 (10 points) would show 2.4.
        const float share = F32(static_cast<double>(points) / static_cast<double>(pointsPerExtract));
        r = RoundToDecimals(F32(static_cast<double>(platoPerExtract) * static_cast<double>(share)), 3);
        break;
    }
    case kExtractPercent:
        // A grain bill that gives no extract has no shares.
        if (totalExtractPounds == 0.0f)
            break;
        // The entry's extract weight as a percentage of the bill's total; e.g. 2.5 of 10 pounds
        // shows 25.
        r = F32(static_cast<double>(RoundToDecimals(extractPounds, 3)) / static_cast<double>(totalExtractPounds) *
                100.0);
        break;
    default: break;
    }
    return NotBelowZero(r);
}

float PotentialToYieldDisplay(float sg, float extractPounds, float ogPoints, float totalExtractPounds,
                              const LiveSettings& live)
{
    // The unit comes from live.actualExtractUnit; callers wanting another unit call
    // PotentialToYieldDisplayAs directly.
    return PotentialToYieldDisplayAs(sg, extractPounds, live.actualExtractUnit, ogPoints, totalExtractPounds, live);
}

}  // namespace kettrel
