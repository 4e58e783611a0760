/*
 * Holds the rules of the malt entry dialog that need no window: the layout for each malt type, the
 * potential and colour fields for the display units, and the arithmetic that keeps the five
 * working yields in step. OpeningMaltYields takes the coarse/fine difference from the stored
 * yields and then runs UpdateMaltYields as if the potential had changed. UpdateMaltYields
 * recomputes the yields around the one input that changed and reports whether the potential should
 * now follow the fine dry yield through PotentialOfYields. StoreWorkingYields writes the working
 * fine and coarse dry yields back into a record.
 */
#include "databases/malt_entry.h"

#include "base/finite_float.h"
#include "model/extract_yield.h"

namespace kettrel {

namespace {

constexpr int32_t kPrecisionWidth = kMaltEntryPrecisionWidth;

// No value lies in [0, -1]: a field with these bounds takes nothing and its
// arrows step nowhere.
FormField NothingTaken(int ctrl)
{
    return PlatoField(ctrl, 0.0f, -1.0f, 0.0f, kPrecisionWidth);
}

}  // namespace

MaltTypeLayout MaltTypeLayoutOf(uint8_t type)
{
    switch (type) {
    // Extract reuses the must-mash radio pair for liquid or dry: LME is the yes button (mustMash
    // 1) and DME the no button (mustMash 0).
    case kMaltTypeExtract: return {true, "Extract Type:", "LME", "DME", {"pH", "% Nitrogen", "% Hop Rate"}, false};
    case kMaltTypeSugar: return {false, "", "", "", {"pH", "% Nitrogen", "% Rdx Sugar"}, false};
    // Grain, Other and any unknown type code land here, and only this case shows the yields.
    default: return {true, "Must Mash?", "Yes", "No", {"Diast Power", "% Protein", "% TSN"}, true};
    }
}

std::string_view PotentialEntryLabel(uint8_t potentialUnit)
{
    switch (potentialUnit) {
    // Percent yield shares the SG label because its entry field also takes a gravity.
    case 0:  // specific gravity
    case 4:  // percent yield
        return "as SG pppg";
    case 1: return "as Points pppg";
    case 2: return "as IOB-HWE (L/kg)";
    case 3: return "as Plato pppg";
    default: return "";
    }
}

FormField PotentialEntryField(int ctrl, uint8_t potentialUnit)
{
    switch (potentialUnit) {
    case 0:
    // SG and percent yield step by 0.001 in gravity. The other units step by whole or tenth points
    // on a Plato-precision field.
    case 4: return GravityField(ctrl, 0.0f, kMaltPotentialMax, 0.001f, kPrecisionWidth);
    case 1: return PlatoField(ctrl, 0.0f, 100.0f, 1.0f, kPrecisionWidth);
    case 2: return PlatoField(ctrl, 0.0f, 1000.0f, 1.0f, kPrecisionWidth);
    case 3: return PlatoField(ctrl, 0.0f, 13.0f, 0.1f, kPrecisionWidth);
    default: return NothingTaken(ctrl);
    }
}

std::string_view ColourEntryLabel(uint8_t colourUnit)
{
    switch (colourUnit) {
    case 0: return "SRM Color (Lovibond)";
    case 1: return "EBC Color (New Method)";
    case 2: return "EBC Color (Traditional)";
    default: return "";
    }
}

FormField ColourEntryField(int ctrl, uint8_t colourUnit)
{
    constexpr const char* kFormat = "%0.2f";
    // A unit code above 2 gets the empty range [0, -1], so typing cannot change the colour.
    if (colourUnit > 2)
        return NumberField(ctrl, 0.0f, -1.0f, 0.0f, kFormat);  // takes nothing, as NothingTaken
    return NumberField(ctrl, 0.0f, kIngredientColourMax, 1.0f, kFormat);
}

MaltYieldInput MaltYieldInputOf(int ctrl)
{
    switch (ctrl) {
    case MaltYieldFields::Moisture: return MaltYieldInput::Moisture;
    case MaltYieldFields::FineDry: return MaltYieldInput::FineDry;
    case MaltYieldFields::FineAsIs: return MaltYieldInput::FineAsIs;
    case MaltYieldFields::CoarseDry: return MaltYieldInput::CoarseDry;
    case MaltYieldFields::CoarseAsIs: return MaltYieldInput::CoarseAsIs;
    case MaltYieldFields::Difference: return MaltYieldInput::Difference;
    default: return MaltYieldInput::Potential;
    }
}

MaltYields OpeningMaltYields(const MaltRecord& malt)
{
    MaltYields y;
    // The difference is taken in double, so fine minus difference gives back the stored coarse
    // yield exactly. For example, fine 80 and coarse 78.5 give 1.5.
    y.difference = static_cast<double>(malt.fineGrindYield) - static_cast<double>(malt.coarseGrindYield);
    // Damaged yields give no difference; the field shows it as a float.
    if (!FiniteF32(y.difference))
        y.difference = 0.0;
    // The Potential path recomputes fineDry from the potential instead of taking the stored
    // fineGrindYield. Coarse dry is then placed the stored difference below it.
    UpdateMaltYields(y, MaltYieldInput::Potential, malt.potential, malt.moisture);
    return y;
}

bool UpdateMaltYields(MaltYields& y, MaltYieldInput changed, float potential, float moisture)
{
    const auto coarseOfFine = [&] { y.coarseDry = F32OrZero(static_cast<double>(y.fineDry) - y.difference); };
    const auto fineOfCoarse = [&] { y.fineDry = F32OrZero(static_cast<double>(y.coarseDry) + y.difference); };
    const auto fineAsIs = [&] { y.fineAsIs = DryBasisToAsIs(y.fineDry, moisture); };
    const auto coarseAsIs = [&] { y.coarseAsIs = DryBasisToAsIs(y.coarseDry, moisture); };

    // Each case recomputes every yield except the one just typed. The difference itself is never
    // changed here, so both grinds move together. Example: with a difference of 1.5, typing coarse
    // dry 76 gives fine dry 77.5, and then both as-is values follow from the moisture.
    switch (changed) {
    case MaltYieldInput::Potential:
        y.fineDry = ExtractYieldPercent(potential);
        fineAsIs();
        coarseOfFine();
        coarseAsIs();
        // Potential and Moisture leave fine dry as it was or take it from the potential, so the
        // potential must not be recomputed from it.
        return false;
    case MaltYieldInput::Moisture:
        fineAsIs();
        coarseOfFine();
        coarseAsIs();
        return false;
    // fineDry already holds the typed value, so only the values that depend on it follow.
    case MaltYieldInput::FineDry:
        fineAsIs();
        coarseOfFine();
        coarseAsIs();
        return true;
    case MaltYieldInput::FineAsIs:
        y.fineDry = AsIsToDryBasis(y.fineAsIs, moisture);
        coarseOfFine();
        coarseAsIs();
        return true;
    case MaltYieldInput::CoarseDry:
        fineOfCoarse();
        fineAsIs();
        coarseAsIs();
        return true;
    case MaltYieldInput::CoarseAsIs:
        y.coarseDry = AsIsToDryBasis(y.coarseAsIs, moisture);
        fineOfCoarse();
        fineAsIs();
        return true;
    // Fine dry is untouched, so the potential does not follow.
    case MaltYieldInput::Difference:
        coarseOfFine();
        coarseAsIs();
        return false;
    }
    return false;
}

float PotentialOfYields(const MaltYields& yields)
{
    return YieldPercentToPotential(yields.fineDry);
}

void StoreWorkingYields(MaltRecord& malt, const MaltYields& yields)
{
    // These are the working values, not the yields that Ok derives from the potential.
    malt.fineGrindYield = yields.fineDry;
    malt.coarseGrindYield = yields.coarseDry;
}

}  // namespace kettrel
