/*
 * Starts a new brewing session on top of a new recipe, moves session values to and from the
 * extension record that stores them, gives the measured gravities in SG, and tests whether the
 * session differs from its snapshot. NewSession calls NewRecipe first and then overrides the sizes
 * and the step-mash flag, so that order matters. The two extension copies use the same slot
 * indexes and the same memo order from RefractMemos, so a record written by one reads back through
 * the other, apart from the zero values that get fallbacks. SessionUnchanged stops at the first
 * difference and treats gravities as equal when their extracts are within 0.01 degrees Plato.
 */
#include "model/current_session.h"

#include <algorithm>
#include <cmath>

#include "base/finite_float.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// Narrows a double result to float.
float F32(double x) { return static_cast<float>(x); }

// The four memos in the order the extension record keeps them.
template <class Session>
auto RefractMemos(Session& session)
{
    // Works on const and non-const sessions alike, giving const pointers for a const session. The
    // order is runnings, recorded OG, measured OG, measured FG, and both copies to and from the
    // extension rely on it.
    return std::array{&session.runningsRefractMemo, &session.recordedOgRefractMemo,
                      &session.measuredOgRefractMemo, &session.measuredFgRefractMemo};
}

// Gravities count as equal when their extracts differ by less than 0.01
// degrees Plato, so the rounding of a gravity shown with fewer decimals than
// it holds does not make a session "changed".
bool GravitiesEqualInPlato(float a, float b)
{
    // Extracts that differ by 0.009 degrees Plato count as equal; a difference of 0.01 does not.
    return std::fabs(static_cast<double>(SgToPlato(a)) - static_cast<double>(SgToPlato(b))) < 0.01;
}

}  // namespace

void NewSession(CurrentRecipe& recipe, RecipeSnapshot& recipeSnapshot, CurrentSession& session,
                SessionSnapshot& sessionSnapshot, const SettingsBlock& block, const LiveSettings& live)
{
    // The recipe part starts as a new recipe does (lists, texts, records,
    // figures, the simple and the step mash), with two differences below.
    NewRecipe(recipe, recipeSnapshot, block, live);
    // A session starts at 5 gallons whatever the default sizes say, and with
    // the simple mash whatever the step-mash setting says.
    recipe.wortSize = 5.0f;
    recipe.batchSize = 5.0f;
    // NewRecipe keeps the step-mash flag, so it has to be cleared here, after that call.
    recipe.useStepMash = 0;

    // Texts are cleared whole so that nothing of the last document reaches
    // the next file. The fifth notes slot is not the user's; it stays.
    session.headBrewer.fill('\0');
    session.assistantBrewer.fill('\0');
    for (int i = 0; i < kSessionNoteSlots - 1; ++i)
        session.notes.slots[static_cast<std::size_t>(i)].fill('\0');
    session.brewDay = 0;
    session.brewMonth = 0;
    session.brewYear = 0;

    // These are the starting gravity figures. Measured OG and FG are read through MeasuredOgSg and
    // MeasuredFgSg, which use the Plato-derived values instead when their flags are set.
    session.runningsStoppedAt = 1.010f;
    session.measuredOg = 1.010f;
    session.measuredFg = 1.012f;
    session.wortPh = 5.5f;
    // The infusion spikes, the water usage and the water work all go back to their default
    // records.
    session.spikes = SimpleMashInfusionSpikes{};
    session.waterUsage = WaterUsageRecord{};
    session.waterWork = SessionWaterWorkState{};
    session.spargeGallons = 0.0f;
    session.spargeQuarts = 0.0f;
    session.inventoryFinalized = 0;
    // The bottling record and the rest of the fermentation record are set
    // by the session window when it opens a new session.
    session.fermentation.primaryDays = 0;
    session.fermentation.secondaryDays = 0;

    session.recordedVolume = 0.0f;
    session.recordedOg = 0.0f;
    session.measuredInFermenter = 0;
    // The snapshot's copies are zeroed too, so these three fields compare equal in
    // SessionUnchanged for a new session.
    sessionSnapshot.recordedVolume = 0.0f;
    sessionSnapshot.recordedOg = 0.0f;
    sessionSnapshot.measuredInFermenter = 0;

    // All four memos are cleared through the same list the extension copies walk.
    for (RefractometerMemo* memo : RefractMemos(session))
        *memo = RefractometerMemo{};
    session.refractometerReadings = RefractometerReadings{};
    session.useRefractometer = 0;
    // The extension is cleared last. Nothing above is copied into it here;
    // CopySessionValuesToExtension does that.
    session.extension = SessionExtensionRecord{};
}

void CopySessionValuesToExtension(const CurrentSession& session, SessionExtensionRecord& extension)
{
    // Each field goes to a fixed slot, and CopySessionValuesFromExtension reads the same slots.
    extension.values[kExtValueRecordedVolume] = session.recordedVolume;
    extension.values[kExtValueRecordedOg] = session.recordedOg;
    extension.values[kExtValueWaterPh] = session.waterWork.totals.ph;
    extension.flags[kExtFlagMeasuredInFermenter] = session.measuredInFermenter;
    // The memos fill pairs of slots starting at kExtValueRefractMemos, plato then net Zeiss. The
    // runnings memo takes v and v+1, and the measured FG memo takes v+6 and v+7.
    std::size_t v = kExtValueRefractMemos;
    for (const RefractometerMemo* memo : RefractMemos(session)) {
        extension.values[v++] = memo->plato;
        extension.values[v++] = memo->netZeiss;
    }
    // The three readings take three slots in a row, starting at kExtValueRefractReadings.
    extension.values[kExtValueRefractReadings + 0] = session.refractometerReadings.originalExtract;
    extension.values[kExtValueRefractReadings + 1] = session.refractometerReadings.netZeiss;
    extension.values[kExtValueRefractReadings + 2] = session.refractometerReadings.finalPlato;
    extension.flags[kExtFlagUseRefractometer] = session.useRefractometer;
}

// Reads from session.extension, so that record must be loaded first. The OG fallback also reads
// measuredOg, which must already hold the value from the file.
void CopySessionValuesFromExtension(CurrentSession& session, const CurrentRecipe& recipe)
{
    const SessionExtensionRecord& extension = session.extension;
    session.recordedVolume = extension.values[kExtValueRecordedVolume];
    session.recordedOg = extension.values[kExtValueRecordedOg];
    session.measuredInFermenter = extension.flags[kExtFlagMeasuredInFermenter];
    // Sessions saved before these values existed get usable ones.
    if (session.recordedVolume == 0.0f) {
        session.recordedVolume = recipe.batchSize;
        if (session.recordedVolume == 0.0f)
            session.recordedVolume = 1.0f;
    }
    // A zero OG takes the measured OG when it is above 1.0. Otherwise it is worked out from the
    // recipe's points: 50 points gives 1 + 50/1000 = 1.050, clamped to 0..kRecordedOgMax.
    if (session.recordedOg == 0.0f) {
        if (session.measuredOg > 1.0f)
            session.recordedOg = session.measuredOg;
        else
            // The file's gravity, not yet worked out again: held as the
            // recorded OG's field takes it.
            session.recordedOg =
                std::clamp(F32(1.0 + static_cast<double>(recipe.ogPoints) / 1000.0), 0.0f, kRecordedOgMax);
    }
    // The water pH goes straight into the water-work totals, with no fallback.
    session.waterWork.totals.ph = extension.values[kExtValueWaterPh];
    std::size_t v = kExtValueRefractMemos;
    for (RefractometerMemo* memo : RefractMemos(session)) {
        memo->plato = extension.values[v++];
        memo->netZeiss = extension.values[v++];
    }
    session.refractometerReadings.originalExtract = extension.values[kExtValueRefractReadings + 0];
    session.refractometerReadings.netZeiss = extension.values[kExtValueRefractReadings + 1];
    session.refractometerReadings.finalPlato = extension.values[kExtValueRefractReadings + 2];
    session.useRefractometer = extension.flags[kExtFlagUseRefractometer];
}

float MeasuredOgSg(const CurrentSession& session)
{
    // When the OG was entered in Plato, its converted SG is used instead of the stored SG.
    return session.gravitiesInPlato.og ? session.gravitiesInPlato.ogSg : session.measuredOg;
}

float MeasuredFgSg(const CurrentSession& session)
{
    return session.gravitiesInPlato.fg ? session.gravitiesInPlato.fgSg : session.measuredFg;
}

bool SessionUnchanged(const CurrentSession& s, const SessionSnapshot& snap)
{
    // Of the refractometer readings, only net Zeiss and final Plato are compared with the snapshot
    // here.
    if (s.useRefractometer != snap.useRefractometer ||
        !SameFigure(s.refractometerReadings.netZeiss, snap.readingNetZeiss) ||
        !SameFigure(s.refractometerReadings.finalPlato, snap.readingFinalPlato))
        return false;
    if (!FermentationRecordsEqual(s.fermentation, snap.fermentation))
        return false;
    if (!TextsEqual(s.headBrewer, snap.headBrewer) || !TextsEqual(s.assistantBrewer, snap.assistantBrewer))
        return false;
    if (s.brewDay != snap.brewDay || s.brewMonth != snap.brewMonth || s.brewYear != snap.brewYear)
        return false;
    // The exact test comes first; the Plato tolerance only rescues values that differ slightly.
    const auto sameGravity = [](float a, float b) { return SameFigure(a, b) || GravitiesEqualInPlato(a, b); };
    // Measured OG and FG go through the same getters the display uses, so a gravity entered in
    // Plato compares as its SG.
    if (!sameGravity(MeasuredOgSg(s), snap.measuredOg) || !sameGravity(MeasuredFgSg(s), snap.measuredFg) ||
        !sameGravity(s.runningsStoppedAt, snap.runningsStoppedAt) || !sameGravity(s.recordedOg, snap.recordedOg))
        return false;
    if (!SameFigure(s.recordedVolume, snap.recordedVolume) || s.measuredInFermenter != snap.measuredInFermenter)
        return false;
    if (!BottlingRecordsEqual(s.bottling, snap.bottling) || !SessionNotesEqual(s.notes, snap.notes))
        return false;
    // The spike temperature is compared with !=, while the spike quarts go through SameFigure.
    if (s.inventoryFinalized != snap.inventoryFinalized || s.spikes.spikesOn != snap.spikes.spikesOn ||
        s.spikes.spikeTemperatureF != snap.spikes.spikeTemperatureF ||
        !SameFigure(s.spikes.spikeQuarts, snap.spikes.spikeQuarts) || !SameFigure(s.wortPh, snap.wortPh))
        return false;
    if (!WaterUsageRecordsEqual(s.waterUsage, snap.waterUsage))
        return false;
    // Only the salt slots listed in kStoredSaltSlots are compared. The session's array is indexed
    // by slot number, while the snapshot's is indexed by position in that list.
    for (std::size_t i = 0; i < kStoredSaltSlots.size(); ++i) {
        const WaterProfileRecord& now = s.waterWork.saltContributions[static_cast<std::size_t>(kStoredSaltSlots[i])];
        if (!DocumentWaterProfilesEqual(now, snap.saltContributions[i]))
            return false;
    }
    if (!DocumentWaterProfilesEqual(s.waterWork.yourWater, snap.yourWater))
        return false;
    if (!SameFigure(s.waterWork.dilution, snap.dilution) || !SameFigure(s.waterWork.saltAmounts, snap.saltAmounts))
        return false;
    // The extension record is compared last, in full.
    return ExtensionRecordsEqual(s.extension, snap.extension);
}

bool FermentationRecordsEqual(const SessionFermentationRecord& a, const SessionFermentationRecord& b)
{
    return a.pitchedFrom == b.pitchedFrom && SameFigure(a.amountPitched, b.amountPitched) && a.lagHours == b.lagHours &&
           a.amountUnit == b.amountUnit && a.primaryMaterial == b.primaryMaterial &&
           a.secondaryMaterial == b.secondaryMaterial && a.primaryOpen == b.primaryOpen &&
           a.secondaryOpen == b.secondaryOpen && a.primaryDays == b.primaryDays &&
           a.secondaryDays == b.secondaryDays && a.primaryTempF == b.primaryTempF &&
           a.secondaryTempF == b.secondaryTempF && a.primaryTempUnit == b.primaryTempUnit &&
           a.secondaryTempUnit == b.secondaryTempUnit;
}

// The reserved flag, float, integer and byte are part of the comparison.
bool BottlingRecordsEqual(const SessionBottlingRecord& a, const SessionBottlingRecord& b)
{
    // The bottling date is not part of the comparison.
    return a.reservedFlag == b.reservedFlag && SameFigure(a.co2Volumes, b.co2Volumes) &&
           a.fermentationTempF == b.fermentationTempF && a.bottledOn == b.bottledOn && a.keggedOn == b.keggedOn &&
           a.servingTanksOn == b.servingTanksOn && SameFigure(a.beerGallons, b.beerGallons) &&
           a.natural == b.natural && a.primingKind == b.primingKind && SameFigure(a.primingOunces, b.primingOunces) &&
           SameFigure(a.primingLiquidGallons, b.primingLiquidGallons) && a.forceTempF == b.forceTempF &&
           SameFigure(a.pressurePsi, b.pressurePsi) && a.daysConditioned == b.daysConditioned &&
           SameFigure(a.reservedFloat, b.reservedFloat) && a.reservedInt == b.reservedInt &&
           a.reservedByte == b.reservedByte;
}

bool SessionNotesEqual(const SessionNotes& a, const SessionNotes& b)
{
    // All slots are compared, including the last one, which NewSession leaves alone.
    for (std::size_t i = 0; i < a.slots.size(); ++i)
        if (!TextsEqual(a.slots[i], b.slots[i]))
            return false;
    return true;
}

bool WaterUsageRecordsEqual(const WaterUsageRecord& a, const WaterUsageRecord& b)
{
    // Grain weight, mash water, thickness and absorption follow the recipe.
    return SameFigure(a.spargeAmount, b.spargeAmount) && SameFigure(a.spargeDeadspace, b.spargeDeadspace) &&
           SameFigure(a.spargeIntoMash, b.spargeIntoMash) && SameFigure(a.topUpWater, b.topUpWater) &&
           SameFigure(a.lauterLosses, b.lauterLosses) && SameFigure(a.boilMinutes, b.boilMinutes) &&
           SameFigure(a.evaporationRate, b.evaporationRate) && SameFigure(a.kettleDeadspace, b.kettleDeadspace) &&
           SameFigure(a.hopbackLoss, b.hopbackLoss) && SameFigure(a.chillerLoss, b.chillerLoss) &&
           SameFigure(a.otherLoss, b.otherLoss);
}

bool ExtensionRecordsEqual(const SessionExtensionRecord& a, const SessionExtensionRecord& b)
{
    // Texts are compared up to their NUL. The flags are then compared as a whole.
    for (std::size_t i = 0; i < a.texts.size(); ++i)
        if (!TextsEqual(a.texts[i], b.texts[i]))
            return false;
    if (a.flags != b.flags)
        return false;
    // The integers are walked with the values' index, so both arrays are compared pair by pair up
    // to the number of values.
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (a.integers[i] != b.integers[i] || !SameFigure(a.values[i], b.values[i]))
            return false;
    return true;
}

std::string FormatDateMonthName(int32_t day, int32_t month, int32_t year)
{
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1..12 gives an empty name, so month 0 with day 7 starts "07--". The day is
    // padded to two digits, and the year is not padded.
    const char* name = month >= 1 && month <= 12 ? kMonths[static_cast<std::size_t>(month - 1)] : "";
    return Format("%02d-%s-%d", day, name, year);
}

}  // namespace kettrel
