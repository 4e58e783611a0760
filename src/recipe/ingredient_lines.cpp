/*
 * Builds the tab-separated list lines of the grain bill, hop schedule and extras, and the column
 * headings of the grain and hop lists. GrainLine, FormatHopLine and FormatExtraLine each check
 * their index against the list's count and the fixed capacity, and give an empty text outside
 * them. LinesOf calls one of these builders for indexes 0 up to the in-use count, so row i is
 * always entry i. The grain fills first bring the recipe's figures up to date, then add the SG and
 * Plato texts of ogPoints. A fill either recomputes the original gravity or, under the gravity
 * lock, rescales the weights and hands the efficiency back.
 */
#include "recipe/ingredient_lines.h"

#include <string_view>

#include "databases/list_lines.h"
#include "model/current_recipe.h"
#include "base/finite_float.h"
#include "model/gravity.h"
#include "model/grain_bill.h"
#include "base/numeric.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/ingredient_sort.h"
#include "model/numeric_fields.h"

namespace kettrel {

namespace {

// Grams in an ounce for the MBU column (alpha x grams).
constexpr double kGramsPerOunce = 28.35;

// The grain list's narrow name and origin columns.
constexpr std::size_t kGrainNameColumn = 27;
// Both widths are counted in characters of the stored text. A shorter name is kept whole.
constexpr std::size_t kGrainOriginColumn = 12;

// The index must lie inside both the in-use count and kRecipeListCapacity. A count larger than the
// capacity can then never index past the fixed arrays.
bool InList(int32_t index, int32_t count)
{
    return index >= 0 && index < count && index < kRecipeListCapacity;
}

// substr from position 0 never throws. A length beyond the text's size keeps the whole text, so a
// 10-character name cut to 27 stays 10 characters.
std::string_view Cut(std::string_view text, std::size_t length)
{
    return text.substr(0, length);
}

// The hop's time column, tested in this order: a dry hop, minutes within the
// boil, first wort, mash hop. A time beyond those (the boil was shortened
// after the hop was timed) shows its minutes. The boil time comes from a
// file, so boil + 2 is taken in 64 bits.
std::string HopTimeText(int16_t minutes, int32_t boilMinutes)
{
    // With a 60-minute boil, the times give these texts: -5 gives "Dry", 45 gives " 45", 60 gives
    // " 60", 61 gives "FW", 62 gives "MH" and 90 gives " 90". The in-boil test comes before the
    // boil + 1 test, so a time equal to the boil is always shown as minutes.
    const int64_t t = minutes;
    const int64_t boil = boilMinutes;
    if (t < 0)
        return "Dry";
    if (t <= boil)
        return Format("%3d", static_cast<int>(minutes));
    if (t == boil + 1)
        return "FW";
    if (t == boil + 2)
        return "MH";
    return Format("%3d", static_cast<int>(minutes));
}

// Code 0 means days and 1 means minutes. Any other code adds nothing, so the time's digits stand
// alone in their column.
std::string_view ExtraTimeUnitText(uint8_t unit)
{
    switch (unit) {
    case 0: return " Day(s)";
    case 1: return " Min";
    default: return "";
    }
}

std::string_view ExtraMeasureText(uint8_t measure)
{
    // The array is indexed by the measure code. Code 7 or above gives an empty view, so the amount
    // shows without a unit.
    static constexpr std::array<std::string_view, 7> kNames = {" Oz",  " gm",      " Lbs",    " Tsp",
                                                               " Tbsp", " Cup(s)", " Unit(s)"};
    return measure < kNames.size() ? kNames[measure] : std::string_view();
}

// The two gravity fields as they show 1 + points / 1000.
void GravityTexts(GrainListFill& fill, float ogPoints, const LiveSettings& live)
{
    // ogPoints 52 gives SG 1.052, and an empty bill's 0 points give 1.0. The one EditField is
    // reused for both texts, each copied out right after its Set call.
    const float sg = F32OrZero(1.0 + static_cast<double>(ogPoints) / 1000.0);
    EditField field;
    SetFieldSg(field, sg, 4, live);
    fill.sgText = field.text;
    SetFieldPlato(field, SgToPlato(sg), 4, live);
    fill.platoText = field.text;
}

// One line per entry in use of a list, in list order.
template <class List, class LineOf>
std::vector<std::string> LinesOf(const List& list, int32_t count, LineOf lineOf)
{
    // Only the size of ListInUse is used. The lines are rebuilt by index through lineOf, not from
    // the returned entries.
    const auto n = static_cast<int32_t>(ListInUse(list, count).size());
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        lines.push_back(lineOf(i));
    return lines;
}

// This is shared by FillGrainList, FillGrainListWithGravityLock and RefillGrainList. Each of them
// brings the totals up to date before calling it.
std::vector<std::string> GrainLines(const CurrentRecipe& recipe, const GrainBillValues& values,
                                    uint8_t grainListView, const LiveSettings& live)
{
    return LinesOf(recipe.grains, recipe.grainCount,
                   [&](int32_t i) { return GrainLine(recipe, values, i, grainListView, live); });
}

}  // namespace

// ---------------------------------------------------------------- lines

GrainValue GrainValueColumn(const CurrentRecipe& recipe, const GrainBillValues& values, int32_t index,
                            uint8_t grainListView, const LiveSettings& live)
{
    // An out-of-list index gives value 0 with 0 decimals. In the extract view the value comes from
    // the per-grain slots in `values` at the same index, together with the recipe's OG and total
    // extract. The slots must therefore still be in entry order.
    if (!InList(index, recipe.grainCount))
        return {};
    const auto i = static_cast<std::size_t>(index);
    const MaltRecord& malt = recipe.grains[i].malt;
    if (grainListView == kGrainListExtractView) {
        return {PotentialToYieldDisplay(static_cast<float>(values.gravity[i]),
                                        static_cast<float>(values.extractPounds[i]), recipe.ogPoints,
                                        values.totalExtractPounds, live),
                live.actualExtractUnit == 0 ? SgDecimals(live) : PlatoDecimals(live)};
    }
    // The potential view reads only the malt record, so it does not depend on `values` being
    // current.
    return {PotentialToGravityDisplayRefr(malt.potential, malt.moisture, malt.coarseGrindYield, malt.type,
                                          malt.mustMash, live),
            live.potentialUnit == 0 ? SgDecimals(live) : PlatoDecimals(live)};
}

std::string GrainLine(const CurrentRecipe& recipe, const GrainBillValues& values, int32_t index,
                      uint8_t grainListView, const LiveSettings& live)
{
    if (!InList(index, recipe.grainCount))
        return {};
    const auto i = static_cast<std::size_t>(index);
    const RecipeGrainEntry& entry = recipe.grains[i];
    const MaltRecord& malt = entry.malt;
    const auto [value, decimals] = GrainValueColumn(recipe, values, index, grainListView, live);

    // A bill that weighs nothing has no shares: 0.0 rather than a division by zero.
    const float total = recipe.totalGrainWeight;
    // The division is done in float and then widened. For example, 2.5 lb in a 10 lb bill gives
    // 25.0.
    const double percent = total > 0.0f ? static_cast<double>(entry.weight / total) * 100.0 : 0.0;

    std::string line;
    line.reserve(96);
    line += Cut(TextOf(malt.name), kGrainNameColumn);
    line += '\t';
    line += Cut(TextOf(malt.origin), kGrainOriginColumn);
    // The `*` in "%7.*f" takes `decimals` as the precision, so it is passed before the value.
    // Colour prints with no decimals and the weight with two.
    line += Format("\t%7.*f\t%6.0f\t%6.2f\t%5.1f", decimals, static_cast<double>(value),
                   static_cast<double>(ColorToDisplay(malt.color, live)),
                   static_cast<double>(GrainWeightToShown(entry.weight, live.grainUnits)), percent);
    return line;
}

std::string FormatHopLine(const CurrentRecipe& recipe, int32_t index, uint8_t hopBitternessView,
                          const LiveSettings& live)
{
    if (!InList(index, recipe.hopCount))
        return {};
    const RecipeHopEntry& entry = recipe.hops[static_cast<std::size_t>(index)];

    // In the IBU view the column shows the stored IBU as it is; nothing is recomputed here.
    double bitterness = entry.ibu;
    if (hopBitternessView != kHopBitternessIbuView) {
        // HBU and MBU always from the stored ounces, whatever unit the amount shows in.
        const double hbu = static_cast<double>(entry.alphaUsed * entry.amount);
        // For example, alpha 5.5 with 2 oz gives 11.0 HBU. In MBU it gives 11 x 28.35 = 311.85,
        // which prints as 311.9 under "%4.1f".
        bitterness = live.hbuNotMbu != 0 ? hbu : hbu * kGramsPerOunce;
    }

    std::string line;
    line.reserve(96);
    line += TextOf(entry.hop.name);
    line += '\t';
    line += HopFormText(HopForm(entry.hop));
    line += Format("\t%7.2f\t%4.1f\t%7.2f\t", static_cast<double>(entry.alphaUsed), bitterness,
                   static_cast<double>(OuncesToDisplay(entry.amount, live)));
    // The time text is judged against the recipe's current boil time, so FW and MH follow a later
    // change of the boil.
    line += HopTimeText(entry.boilMinutes, recipe.boilMinutes);
    return line;
}

std::string FormatExtraLine(const CurrentRecipe& recipe, int32_t index)
{
    if (!InList(index, recipe.extraCount))
        return {};
    const RecipeExtraEntry& entry = recipe.extras[static_cast<std::size_t>(index)];
    const ExtraRecord& extra = entry.extra;

    std::string line;
    line.reserve(96);
    line += TextOf(extra.name);
    line += '\t';
    // An unknown type leaves its column empty; the tab keeps the columns after it in place.
    if (extra.type <= 5)
        line += ExtraTypeText(extra.type);
    line += '\t';
    // The time is printed as a whole number at least 3 wide. Its unit text follows directly.
    line += Format("%3d", static_cast<int>(extra.time));
    line += ExtraTimeUnitText(extra.timeUnit);
    line += '\t';
    // The amount has two decimals in the entry's own measure. ExtraMeasureText then names that
    // measure.
    line += Format("%4.2f", static_cast<double>(entry.amount));
    line += ExtraMeasureText(extra.measure);
    return line;
}

// ---------------------------------------------------------------- lists

GrainListFill FillGrainList(CurrentRecipe& recipe, GrainBillValues& values, uint8_t grainListView,
                            const LiveSettings& live)
{
    // The gravity is updated before the lines are built. Both the extract-view value column and
    // the percent column read the values and totals this call refreshes.
    UpdateRecipeOriginalGravity(recipe, values, live, recipe.grainCount);
    GrainListFill fill;
    fill.lines = GrainLines(recipe, values, grainListView, live);
    GravityTexts(fill, recipe.ogPoints, live);
    return fill;
}

GrainListFill FillGrainListWithGravityLock(CurrentRecipe& recipe, GrainBillValues& values,
                                           float& gravityLockEfficiency, uint8_t grainListView,
                                           const LiveSettings& live)
{
    // The rescale works from the lock's efficiency seeded here. Whatever efficiency it leaves in
    // values.previousEfficiency becomes the new lock efficiency.
    values.previousEfficiency = gravityLockEfficiency;
    RescaleGrainsForEfficiency(recipe, values, live, recipe.grainCount);
    gravityLockEfficiency = values.previousEfficiency;
    // The rescale changed the weights, so the total must be redone before the lines. Each line's
    // percent divides by it.
    TotalGrainWeight(recipe);
    GrainListFill fill;
    fill.lines = GrainLines(recipe, values, grainListView, live);
    GravityTexts(fill, recipe.ogPoints, live);
    return fill;
}

std::vector<std::string> RefillGrainList(CurrentRecipe& recipe, const GrainBillValues& values,
                                         uint8_t grainListView, const LiveSettings& live)
{
    // The weights are only re-totalled, because GrainLine's percent reads totalGrainWeight.
    TotalGrainWeight(recipe);
    return GrainLines(recipe, values, grainListView, live);
}

std::vector<std::string> HopLines(const CurrentRecipe& recipe, uint8_t hopBitternessView, const LiveSettings& live)
{
    return LinesOf(recipe.hops, recipe.hopCount,
                   [&](int32_t i) { return FormatHopLine(recipe, i, hopBitternessView, live); });
}

std::vector<std::string> ExtraLines(const CurrentRecipe& recipe)
{
    return LinesOf(recipe.extras, recipe.extraCount, [&](int32_t i) { return FormatExtraLine(recipe, i); });
}

// ---------------------------------------------------------------- headings

std::string GrainValueHeading(uint8_t grainListView, const LiveSettings& live)
{
    // An extract unit outside 0 to 4 leaves just " Extract ". Code 2 names the weight unit, which
    // follows grainUnits.
    std::string heading;
    if (grainListView == kGrainListExtractView) {
        heading = " Extract ";
        switch (live.actualExtractUnit) {
        case 0: heading += " SG"; break;
        case 1: heading += " Points"; break;
        case 2: heading += live.grainUnits != 0 ? " Pounds" : " kg"; break;
        case 3: heading += " Plato"; break;
        case 4: heading += " % Extract"; break;
        default: break;
        }
        return heading;
    }
    // For example, potentialUnit 4 with yieldType 1 gives "Potential % Yield - FAI". An unknown
    // code leaves just "Potential".
    heading = "Potential";
    switch (live.potentialUnit) {
    case 0: heading += " SG pppg"; break;
    case 1: heading += " Pts pppg"; break;
    case 2: heading += " IOB-HWE"; break;
    case 3: heading += " Plato pppg"; break;
    case 4:
        switch (live.yieldType) {
        case 0: heading += " % Yield - FDB"; break;
        case 1: heading += " % Yield - FAI"; break;
        case 2: heading += " % Yield - CDB"; break;
        case 3: heading += "% Yield - CAI"; break;
        default: break;
        }
        break;
    default: break;
    }
    return heading;
}

std::string HopBitternessHeading(uint8_t hopBitternessView, const LiveSettings& live)
{
    // This matches the choice FormatHopLine makes for the column's values.
    if (hopBitternessView == kHopBitternessIbuView)
        return "IBU";
    return live.hbuNotMbu != 0 ? "HBU" : "MBU";
}

}  // namespace kettrel
