#include "databases/malt_entry.h"

#include "model/extract_yield.h"
#include "model/finite_float.h"
#include "model/settings.h"
#include "model/units.h"
#include "shell/numeric_fields.h"

namespace kettrel {

namespace {

// No value lies in [0, -1]: a field with these bounds takes nothing and its
// arrows step nowhere.
constexpr FieldBounds kNothingTaken{0.0f, -1.0f, 0.0f};

}  // namespace

MaltTypeLayout MaltTypeLayoutOf(uint8_t type)
{
    switch (type) {
    case kMaltTypeExtract: return {true, "Extract Type:", "LME", "DME", {"pH", "% Nitrogen", "% Hop Rate"}, false};
    case kMaltTypeSugar: return {false, "", "", "", {"pH", "% Nitrogen", "% Rdx Sugar"}, false};
    default: return {true, "Must Mash?", "Yes", "No", {"Diast Power", "% Protein", "% TSN"}, true};
    }
}

PotentialEntryRules PotentialEntryRulesOf(uint8_t potentialUnit)
{
    switch (potentialUnit) {
    case 0:  // specific gravity
    case 4:  // percent yield: the entry still takes the gravity
        return {"as SG pppg", true, {0.0f, 100.0f, 0.001f}};
    case 1: return {"as Points pppg", false, {0.0f, 100.0f, 1.0f}};
    case 2: return {"as IOB-HWE (L/kg)", false, {0.0f, 1000.0f, 1.0f}};
    case 3: return {"as Plato pppg", false, {0.0f, 13.0f, 0.1f}};
    default: return {"", false, kNothingTaken};
    }
}

ColourEntryRules ColourEntryRulesOf(uint8_t colourUnit)
{
    constexpr FieldBounds kColour{0.0f, 2500.0f, 1.0f};
    switch (colourUnit) {
    case 0: return {"SRM Color (Lovibond)", kColour};
    case 1: return {"EBC Color (New Method)", kColour};
    case 2: return {"EBC Color (Traditional)", kColour};
    default: return {"", kNothingTaken};
    }
}

MaltYields OpeningMaltYields(const MaltRecord& malt)
{
    MaltYields y;
    y.difference = static_cast<double>(malt.fineGrindYield) - static_cast<double>(malt.coarseGrindYield);
    // Damaged yields give no difference; the field shows it as a float.
    if (!FiniteF32(y.difference))
        y.difference = 0.0;
    UpdateMaltYields(y, MaltYieldInput::Potential, malt.potential, malt.moisture);
    return y;
}

bool UpdateMaltYields(MaltYields& y, MaltYieldInput changed, float potential, float moisture)
{
    const auto coarseOfFine = [&] { y.coarseDry = F32OrZero(static_cast<double>(y.fineDry) - y.difference); };
    const auto fineOfCoarse = [&] { y.fineDry = F32OrZero(static_cast<double>(y.coarseDry) + y.difference); };
    const auto fineAsIs = [&] { y.fineAsIs = DryBasisToAsIs(y.fineDry, moisture); };
    const auto coarseAsIs = [&] { y.coarseAsIs = DryBasisToAsIs(y.coarseDry, moisture); };

    switch (changed) {
    case MaltYieldInput::Potential:
        y.fineDry = ExtractYieldPercent(potential);
        fineAsIs();
        coarseOfFine();
        coarseAsIs();
        return false;
    case MaltYieldInput::Moisture:
        fineAsIs();
        coarseOfFine();
        coarseAsIs();
        return false;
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
    malt.fineGrindYield = yields.fineDry;
    malt.coarseGrindYield = yields.coarseDry;
}

void StoreMaltEntry(const MaltEntryTexts& fields, const MaltYields& yields, const LiveSettings& live,
                    MaltRecord& malt)
{
    StoreEditedText(fields.name, malt.name, kMaltNameLimit);
    StoreEditedText(fields.supplier, malt.supplier, kMaltNameLimit);
    StoreEditedText(fields.origin, malt.origin, kMaltNameLimit);
    StoreEditedText(fields.useFor, malt.useFor, kMaltNoteLimit);
    StoreEditedText(fields.comment, malt.comment, kMaltNoteLimit);

    StoreEditedFloat(fields.maxInBatch, malt.maxInBatch, kMaltMaxInBatchBounds.min, kMaltMaxInBatchBounds.max);
    StoreEditedFloat(fields.diastaticPower, malt.diastaticPower, kMaltDiastaticPowerBounds.min,
                     kMaltDiastaticPowerBounds.max);
    StoreEditedFloat(fields.protein, malt.protein, kMaltProteinBounds.min, kMaltProteinBounds.max);
    StoreEditedFloat(fields.tsn, malt.tsn, kMaltTsnBounds.min, kMaltTsnBounds.max);

    const ColourEntryRules colour = ColourEntryRulesOf(live.colourUnit);
    float shownColour = 0.0f;
    if (StoreEditedFloat(fields.colour, shownColour, colour.bounds.min, colour.bounds.max))
        malt.color = DisplayToColor(shownColour, live);

    const PotentialEntryRules potential = PotentialEntryRulesOf(live.potentialUnit);
    float shownPotential = ShownFieldValue(fields.potential.shown);
    EditField edit{fields.potential.text};
    const bool typed = potential.sgField ? ReadSgField(edit, shownPotential, potential.bounds.min,
                                                       potential.bounds.max, kMaltEntryReadLength, live)
                                         : ReadPlatoField(edit, shownPotential, potential.bounds.min,
                                                          potential.bounds.max, kMaltEntryReadLength, live);
    if (typed)
        malt.potential = GravityDisplayToPotential(shownPotential, live);

    malt.fineGrindYield = ExtractYieldPercent(malt.potential);
    malt.coarseGrindYield = F32OrZero(static_cast<double>(malt.fineGrindYield) - yields.difference);
}

}  // namespace kettrel
