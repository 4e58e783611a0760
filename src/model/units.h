#pragma once
// Unit conversion for display and entry. Every quantity is held in one
// internal unit (US gallons, quarts, ounces, pounds, degrees Fahrenheit,
// specific gravity, SRM) and converted only where it is shown or typed, by
// these functions, in the units that the live settings choose.
//
// The display and entry factors of volumes are deliberately not exact inverses
// (3.7853 litres per gallon out, 0.264178125 gallons per litre in), and each
// result is stored as single precision: figures typed back may differ from the
// original in the last digit.
//
// A unit choice outside its list converts to 0 (and matches nothing); a
// yield type outside its list applies no correction.

#include <algorithm>
#include <cstdint>
#include <string>

namespace kettrel {

struct LiveSettings;
struct WaterUnitSwitches;

// The factors of the entry rules below that the readers' held ranges are
// worked out with at compile time too.
namespace entry_factors {
inline constexpr double kGallonsPerLitre = 0.264178125;
inline constexpr double kGallonsPerBarrel = 31.0;
inline constexpr double kLitresPerHectolitre = 100.0;
inline constexpr double kGramsPerOunce = 28.35;
inline constexpr double kOuncesPerPound = 16.0;
inline constexpr double kGramsPerKilogram = 1000.0;
inline constexpr double kGramsPerOunceEntered = 28.3495;  // entry of kilograms of grain
}  // namespace entry_factors

// ------------------------------------------------------------ volumes
// American: gallons, or barrels (31 gallons) in professional mode. Metric:
// litres, or hectolitres in professional mode.

// By SettingsBlock.usFluidUnits and professionalMode.
float GallonsToDisplay(float gallons, const LiveSettings& live);
float DisplayToGallons(float value, const LiveSettings& live);
// The label of a batch size shown that way: "Batch Size (GAL)", "(bbl)",
// "(L)" or "(hL)".
std::string BatchSizeLabel(const LiveSettings& live);
// By the water-needed tool's own American-units switch and professionalMode.
float GallonsToDisplayAlt(float gallons, const WaterUnitSwitches& water, const LiveSettings& live);
float DisplayToGallonsAlt(float value, const WaterUnitSwitches& water, const LiveSettings& live);
// By the American switch given (non-zero American) and professionalMode.
float GallonsToDisplayAs(float gallons, uint8_t american, const LiveSettings& live);
float DisplayToGallonsAs(float value, uint8_t american, const LiveSettings& live);
// By both switches given.
float GallonsToDisplayAs2(float gallons, uint8_t american, uint8_t professional);
constexpr float DisplayToGallonsAs2(float value, uint8_t american, uint8_t professional)
{
    using namespace entry_factors;
    const double v = value;
    if (american != 0)
        return professional != 0 ? static_cast<float>(v * kGallonsPerBarrel) : value;
    return static_cast<float>(professional != 0 ? v * kLitresPerHectolitre * kGallonsPerLitre : v * kGallonsPerLitre);
}

// ------------------------------------------------------------ hop weights
// American: ounces, or pounds in professional mode. Metric: grams, or
// kilograms in professional mode.

// By SettingsBlock.hopUnits and professionalMode.
float OuncesToDisplay(float ounces, const LiveSettings& live);
float DisplayToOunces(float value, const LiveSettings& live);
// By SettingsBlock.usFluidUnits and professionalMode.
float OuncesToDisplayByFluid(float ounces, const LiveSettings& live);
float DisplayToOuncesByFluid(float value, const LiveSettings& live);
// By both switches given.
float OuncesToDisplayAs(float ounces, uint8_t american, uint8_t professional);
constexpr float DisplayToOuncesAs(float value, uint8_t american, uint8_t professional)
{
    using namespace entry_factors;
    const double v = value;
    if (american != 0)
        return professional != 0 ? static_cast<float>(v * kOuncesPerPound) : value;
    return static_cast<float>(professional != 0 ? v / kGramsPerOunce * kGramsPerKilogram : v / kGramsPerOunce);
}

// ------------------------------------------------------------ widest entries
// What a field that takes up to `shownMax` in the unit shown stores at most,
// over the unit systems, by the entry rules above: the ranges a document read
// holds its figures to are worked out from the fields' own limits this way.
constexpr float WidestGallons(float shownMax)
{
    float widest = 0.0f;
    for (const uint8_t american : {uint8_t{0}, uint8_t{1}})
        for (const uint8_t professional : {uint8_t{0}, uint8_t{1}})
            widest = std::max(widest, DisplayToGallonsAs2(shownMax, american, professional));
    return widest;
}
constexpr float WidestOunces(float shownMax)
{
    float widest = 0.0f;
    for (const uint8_t american : {uint8_t{0}, uint8_t{1}})
        for (const uint8_t professional : {uint8_t{0}, uint8_t{1}})
            widest = std::max(widest, DisplayToOuncesAs(shownMax, american, professional));
    return widest;
}

// ------------------------------------------------------------ factors
// Grams in a pound, wherever a pound is shown in grams or kilograms (not the
// exact 453.59237; the way back divides by an ounce figure instead). Figures
// worked in single precision multiply by the float, the rest by the double.
inline constexpr double kGramsPerPound = 453.6;
inline constexpr float kGramsPerPoundF = static_cast<float>(kGramsPerPound);
// Grain absorption: litres per kilogram for one gallon per pound.
inline constexpr double kLitresPerKgPerGallonPerLb = 8.41;
inline constexpr float kLitresPerKgPerGallonPerLbF = static_cast<float>(kLitresPerKgPerGallonPerLb);

// ------------------------------------------------------------ grain weights
// A grain weight in the grain unit: pounds, or kilograms as pounds x 453.6 /
// 1000; kilograms go back as kg x 1000 / 28.3495 / 16 pounds (not the exact
// inverse). The grain increment and the malt stock show this way.
float GrainWeightToShown(float pounds, uint8_t american);
constexpr float ShownToGrainWeight(float value, uint8_t american)
{
    using namespace entry_factors;
    return american != 0 ? value
                         : static_cast<float>(double{value} * kGramsPerKilogram / kGramsPerOunceEntered /
                                              kOuncesPerPound);
}

// ------------------------------------------------------------ mash water
// American: quarts, or gallons in professional mode. Metric: litres in either
// mode.

// By SettingsBlock.usFluidUnits and professionalMode.
float QuartsToDisplay(float quarts, const LiveSettings& live);
float DisplayToQuarts(float value, const LiveSettings& live);
// By the American switch given and professionalMode.
float QuartsToDisplayAs(float quarts, uint8_t american, const LiveSettings& live);
float DisplayToQuartsAs(float value, uint8_t american, const LiveSettings& live);

// ------------------------------------------------------------ large units
// In professional mode the larger unit (x / 16, x / 1000, x x 16, x x 1000,
// x / 4); otherwise x unchanged.
float LargeUnitsOzToLb(float x, const LiveSettings& live);
float LargeUnitsGToKg(float x, const LiveSettings& live);
float LargeUnitsLbToOz(float x, const LiveSettings& live);
float LargeUnitsKgToG(float x, const LiveSettings& live);
float LargeUnitsQtToGal(float x, const LiveSettings& live);

// ------------------------------------------------------------ temperature
// With the Fahrenheit setting the value unchanged. Otherwise Celsius plus one
// half, since callers truncate to a whole degree (152 F gives 67.2, shown as
// 67), and 0 when that truncates below 0 (31 F gives -0.06, 20 F gives 0).
float FahrenheitToDisplay(float fahrenheit, const LiveSettings& live);

// ------------------------------------------------------------ colour
// SRM to SettingsBlock.colourUnit (0 SRM, 1 EBC new method, 2 EBC traditional)
// and back. The traditional rule clamps at 0.
float ColorToDisplay(float srm, const LiveSettings& live);
float DisplayToColor(float value, const LiveSettings& live);

// ------------------------------------------------------------ extract potential
// In SettingsBlock.potentialUnit: 0 SG, 1 points, 2 hot water extract (litre
// degrees per kilogram), 3 degrees Plato per pound per gallon, 4 percent
// yield. Results below 0 become 0.

// Unit 4 gives the SG here; only the "Refr" forms know an entry's yield.
float PotentialToGravityDisplay(float potential, const LiveSettings& live);
float GravityDisplayToPotential(float value, const LiveSettings& live);
// The potential of a malt entry; unit 4 gives its percent yield by
// SettingsBlock.yieldType (fine or coarse grind, dry basis or as is) when the
// entry is mashed. The two names are one operation.
float PotentialToGravityDisplayRefr(float potential, float moisture, float coarseYield, uint8_t maltType,
                                    uint8_t mustMash, const LiveSettings& live);
float PotentialToGravityDisplayRefrMalt(float potential, float moisture, float coarseYield, uint8_t maltType,
                                        uint8_t mustMash, const LiveSettings& live);
// As PotentialToGravityDisplayRefr, with unit 3 the Plato of the SG itself.
float SgToGravityDisplay(float sg, float moisture, float coarseYield, uint8_t maltType, uint8_t mustMash,
                         const LiveSettings& live);
// The inverse of SgToGravityDisplay (unit 4 takes a plain percent yield),
// rounded to 5 decimals.
float GravityDisplayToSg(float value, const LiveSettings& live);
// Hot water extract of gravity points per pound per gallon, unrounded.
float PointsToHwe(float points);
// True when the potential SG and the value shown in the potential unit name
// the same gravity to within one point (compared in rounded tenths). Under the
// coarse-grind yield types the way back adds the gap between the value and
// coarseYield, so a caller matching a shown coarse yield passes the fine-grind
// yield there.
bool GravityMatchesDisplay(float sg, float value, float moisture, float coarseYield, uint8_t maltType,
                           uint8_t mustMash, const LiveSettings& live);

// ------------------------------------------------------------ actual extract
// A grain entry's extract contribution in SettingsBlock.actualExtractUnit:
// 0 its SG, 1 its points, 2 its pounds (kilograms with metric grain units) of
// extract, 3 its share of the recipe's original gravity in degrees Plato,
// 4 its percent of the grain bill's total extract. sg and extractPounds are
// the entry's GrainBillValues; ogPoints is CurrentRecipe.ogPoints and
// totalExtractPounds GrainBillValues.totalExtractPounds. Results below 0, and
// the percent of a total of 0, are 0.
float PotentialToYieldDisplay(float sg, float extractPounds, float ogPoints, float totalExtractPounds,
                              const LiveSettings& live);
// The same in the unit given.
float PotentialToYieldDisplayAs(float sg, float extractPounds, uint8_t unit, float ogPoints,
                                float totalExtractPounds, const LiveSettings& live);
// Pounds of extract in one US gallon of wort of the given SG.
float SgToExtractLbPerGal(float sg);

}  // namespace kettrel
