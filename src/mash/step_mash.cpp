/*
 * Keeps two step-mash schedules, the recipe's and the designer's, each a fixed array of step
 * records of which only the first stepCount are in use. RecalcSteps walks those steps to fill
 * every computed figure, and FinishRecalc then stores the mash volume in MashState. Backup,
 * restore and snapshot copies support the step editor's Cancel and the designer's change check.
 * Schedule files go through one field list that drives the encoding, the decoding and the
 * compile-time size check. Loading decodes the whole file before any field of the schedule is
 * written.
 */
#include "mash/step_mash.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/field_codec.h"
#include "base/file_io.h"
#include "base/finite_float.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

// Five 4-byte figures, then every step slot, then the 255-byte name: a change to the step record's
// size breaks the build here rather than the file layout.
static_assert(4 + 4 + 4 + 4 + 4 + kMaxMashSteps * kMashStepRecordSize + 255 == kMashScheduleFileSize);

namespace {

using StepSlots = std::array<MashStepRecord, kMaxMashSteps>;

// A step count read from a recipe or session file may lie outside the slots;
// no loop looks past them.
int32_t StepsInUse(int32_t count)
{
    // Example: a count of 73 gives 50, and a count of -2 gives 0, so no loop runs.
    return std::clamp(count, int32_t{0}, static_cast<int32_t>(kMaxMashSteps));
}

// A name copied as a text up to its terminator, the terminator included when
// there is one; the bytes after it keep what the receiving field held.
template <std::size_t N>
void CopyNameText(const FixedText<N>& from, FixedText<N>& to)
{
    // For "Rest" in a 255-byte field, len is 4 and 5 bytes are copied; a text filling all N bytes
    // has no terminator and copies exactly N.
    const std::size_t len = TextOf(from).size();
    std::memcpy(to.data(), from.data(), len < N ? len + 1 : N);
}

// The step editor's Cancel copy in either direction: all 50 slots and the
// schedule's fields, the names as texts.
void CopyRecipeMashFields(const RecipeMash& from, RecipeMash& to)
{
    for (std::size_t i = 0; i < kMaxMashSteps; ++i) {
        // Assigning the whole record would copy the full name buffer, so the receiving name is put
        // back before its text alone is copied over it.
        const FixedText<255> keptName = to.steps[i].name;
        to.steps[i] = from.steps[i];
        to.steps[i].name = keptName;
        CopyNameText(from.steps[i].name, to.steps[i].name);
    }
    to.stepCount = from.stepCount;
    to.grainTemp = from.grainTemp;
    to.thermalMass = from.thermalMass;
    to.doughInGallons = from.doughInGallons;
    to.doughInWater = from.doughInWater;
    CopyNameText(from.name, to.name);
}

bool TextsEqual(const FixedText<255>& a, const FixedText<255>& b)
{
    // Only the text up to the terminator is compared, so bytes left after it never make two names
    // differ.
    return TextOf(a) == TextOf(b);
}

// Water-to-grain ratio in the display unit: quarts per pound, or litres per
// kilogram with metric units; 0 unless there is water and grain.
float DisplayRatio(float waterQt, float grainLb, uint8_t usFluid)
{
    // Written as a negated test so that a NaN figure also gives 0, since every comparison with NaN
    // is false.
    if (!(waterQt > 0.0f && grainLb > 0.0f))
        return 0.0f;
    // A nonzero usFluid selects quarts per pound.
    return usFluid ? RatioFromWater(waterQt, grainLb) : LitresPerKgFromWater(waterQt, grainLb);
}

// The recalculation both schedules share. Returns the water in the mash after
// the last step, quarts.
float RecalcSteps(StepSlots& steps, int32_t stepCount, float grainLb, float waterQt, int32_t grainTemp,
                  float thermalMass, uint8_t usFluid, const LiveSettings& live)
{
    const int32_t count = StepsInUse(stepCount);
    // Without steps in use nothing is written and the dough-in water comes back unchanged.
    if (count == 0)
        return waterQt;

    // Whatever its heat type, the first step is the dough-in.
    MashStepRecord& first = steps[0];
    // This ratio is always quarts per pound, whatever unit the displayed ratio uses.
    const float doughInRatio = waterQt / grainLb;
    first.amount = waterQt;
    // When StrikeTemperature yields no value, the first step's heat temperature becomes 0.
    first.heatTemp = StrikeTemperature(first.startTemp, grainTemp, doughInRatio, thermalMass).value_or(0);
    first.ratio = DisplayRatio(waterQt, grainLb, usFluid);

    // Each later step starts from the previous step's stop temperature, so the steps must be
    // handled in order.
    for (int32_t i = 1; i < count; ++i) {
        const MashStepRecord& previous = steps[static_cast<std::size_t>(i - 1)];
        MashStepRecord& step = steps[static_cast<std::size_t>(i)];
        if (step.heatType == kMashHeatInfusion) {
            step.amount = InfusionAmount(grainLb, waterQt, previous.stopTemp, step.startTemp, step.heatTemp);
            // The water accumulates: after a 12 qt dough-in and a 4 qt infusion, the next step is
            // computed against 16 qt.
            waterQt += step.amount;
            step.ratio = DisplayRatio(waterQt, grainLb, usFluid);
        } else if (step.heatType == kMashHeatDecoction) {
            // The ratio of a decoction step is its thickness; the water stays.
            step.amount = step.startTemp > previous.stopTemp
                              ? DecoctionAmount(static_cast<float>(previous.stopTemp),
                                                static_cast<float>(step.startTemp), grainLb, waterQt / 4,
                                                static_cast<float>(step.heatTemp), step.ratio, live)
                              : 0.0f;
        }
    }
    // Direct-heat steps fall through both branches and keep all their fields.
    return waterQt;
}

std::optional<float> FinishRecalc(float grainLb, float waterQt, MashState& state, const LiveSettings& live)
{
    if (!(waterQt > 0.0f && grainLb > 0.0f))
        return std::nullopt;
    // The volume is stored only for valid water and grain; otherwise lastMashVolume keeps its
    // earlier value.
    state.lastMashVolume = MashVolume(grainLb, waterQt, live);
    return state.lastMashVolume;
}

float SumInfusion(const StepSlots& steps, int32_t count)
{
    float quarts = 0.0f;
    // The count passed in is clamped to the slots on every pass of the loop.
    for (int32_t i = 0; i < StepsInUse(count); ++i) {
        const MashStepRecord& step = steps[static_cast<std::size_t>(i)];
        if (step.heatType == kMashHeatInfusion)
            quarts += step.amount;
    }
    return quarts;
}

float SumInfusionToStep(const StepSlots& steps, int32_t stepCount, int32_t n)
{
    // n is clamped only to the slots, not to stepCount, once the schedule has at least one step.
    return stepCount < 1 ? 0.0f : SumInfusion(steps, n);
}

bool HasHeatType(const StepSlots& steps, int32_t from, int32_t count, uint8_t heatType)
{
    // A from of 1 skips the dough-in, which is always an infusion in the recalculation.
    for (int32_t i = from; i < StepsInUse(count); ++i) {
        if (steps[static_cast<std::size_t>(i)].heatType == heatType)
            return true;
    }
    return false;
}

// Figures that may have come from a file are shown as 0 rather than as
// "nan" or "inf".
double Shown(float value)
{
    return std::isfinite(value) ? value : 0.0;
}

MashFileLoad ReadScheduleFile(const std::string& path, std::optional<MashScheduleFile>& file, FileVersion& version)
{
    // ReadWholeFile fills `version`; no bytes means the file could not be read at all.
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMashScheduleFileSize, version);
    if (!bytes)
        return MashFileLoad::NotFound;
    file = DecodeMashScheduleFile(*bytes);
    // Bytes that were read but fail decoding count as damaged rather than missing.
    return file ? MashFileLoad::Loaded : MashFileLoad::Damaged;
}

}  // namespace

// ---- Set-up, backup, reference copies -------------------------------------

void DeriveRecipeMashWater(CurrentRecipe& recipe, float& ratio, const LiveSettings& live, const SettingsBlock& block)
{
    RecipeMash& mash = recipe.mash;
    const float grain = recipe.mashedGrainWeight;
    // A grain temperature or thermal mass that is not positive is replaced by the settings' value.
    if (mash.grainTemp <= 0)
        mash.grainTemp = DefaultGrainTempF(live.defaultGrainTemp);
    if (mash.thermalMass <= 0.0f)
        mash.thermalMass = block.tunThermalMass;

    if (ratio <= 0.0f) {
        if (grain > 0.0f && mash.doughInWater > 0.0f) {
            // Existing water defines the ratio, and the function returns early so that water is
            // kept exactly.
            ratio = RatioFromWater(mash.doughInWater, grain);
            mash.doughInGallons = mash.doughInWater / 4;
            return;
        }
        // Falls through to derive the water from the default ratio.
        ratio = live.mashWaterPerGrain;
    } else if (!(ratio > 0.0f)) {
        return;  // not a number: nothing to derive from
    }
    // The existing water is passed along so that a ratio equal to the water's own leaves the water
    // as it was.
    mash.doughInWater = WaterFromRatioAtOpening(grain, ratio, mash.doughInWater);
    mash.doughInGallons = mash.doughInWater / 4;
}

void ResetDesignerMash(DesignerMash& mash, const LiveSettings& live, const SettingsBlock& block)
{
    mash.stepCount = 0;
    mash.grainWeight = live.professionalMode ? 1200.0f : 10.0f;
    mash.grainTemp = DefaultGrainTempF(live.defaultGrainTemp);
    mash.thermalMass = block.tunThermalMass;
    mash.fahrenheit = live.fahrenheit;
    mash.ratio = live.mashWaterPerGrain;
    // With no positive default ratio, the ratio comes from whatever water the designer already
    // held.
    if (mash.ratio <= 0.0f) {
        mash.ratio = RatioFromWater(mash.waterQuarts, mash.grainWeight);
    } else {
        // The designer's own unit flag, which this function leaves untouched, picks the
        // conversion.
        mash.waterQuarts = mash.usUnits ? WaterFromRatio(mash.grainWeight, mash.ratio)
                                        : WaterFromRatioMetricSetup(mash.grainWeight, mash.ratio);
    }
    mash.waterGallons = mash.waterQuarts / 4;
    ClearMashSteps(mash.steps);
}

void BackupRecipeMash(const RecipeMash& mash, MashState& state)
{
    CopyRecipeMashFields(mash, state.recipeMashBackup);
}

void RestoreRecipeMash(const MashState& state, RecipeMash& mash)
{
    CopyRecipeMashFields(state.recipeMashBackup, mash);
}

void TakeDesignerMashSnapshot(const DesignerMash& mash, DesignerMashSnapshot& snapshot)
{
    snapshot.stepCount = mash.stepCount;
    snapshot.grainWeight = mash.grainWeight;
    snapshot.grainTemp = mash.grainTemp;
    snapshot.waterQuarts = mash.waterQuarts;
    snapshot.thermalMass = mash.thermalMass;
    snapshot.name = mash.name;
    // Slots past the count are zeroed so the snapshot carries no leftover steps from an earlier
    // schedule.
    snapshot.steps.fill(MashStepRecord{});
    std::copy_n(mash.steps.begin(), StepsInUse(mash.stepCount), snapshot.steps.begin());
}

bool DesignerMashUnchanged(const DesignerMash& mash, const DesignerMashSnapshot& snapshot)
{
    // Only the live schedule's steps in use are compared; the count comparison below catches a
    // change in length.
    for (int32_t i = 0; i < StepsInUse(mash.stepCount); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!MashStepsEqual(mash.steps[k], snapshot.steps[k]))
            return false;
    }
    return snapshot.stepCount == mash.stepCount && SameFigure(snapshot.grainWeight, mash.grainWeight) &&
           snapshot.grainTemp == mash.grainTemp && SameFigure(snapshot.waterQuarts, mash.waterQuarts) &&
           SameFigure(snapshot.thermalMass, mash.thermalMass) && TextsEqual(snapshot.name, mash.name);
}

bool MashStepsEqual(const MashStepRecord& a, const MashStepRecord& b)
{
    // Colours are 0x00BBGGRR words; the fourth byte is not part of the colour.
    constexpr uint32_t kRgb = 0x00FFFFFFu;
    // The name is left out of this comparison, so renaming a step alone never counts as a change.
    return a.heatType == b.heatType && a.startTemp == b.startTemp && a.stopTemp == b.stopTemp &&
           a.heatTemp == b.heatTemp && a.restMinutes == b.restMinutes && a.stepMinutes == b.stepMinutes &&
           SameFigure(a.ratio, b.ratio) && SameFigure(a.amount, b.amount) &&
           (a.rampColour & kRgb) == (b.rampColour & kRgb) &&
           (a.restColour & kRgb) == (b.restColour & kRgb);
}

// ---- Recalculation ------------------------------------------------------------

std::optional<float> RecalcRecipeMash(CurrentRecipe& recipe, MashState& state, const LiveSettings& live,
                                      MashOwner& owner)
{
    RecipeMash& mash = recipe.mash;
    const float grain = recipe.mashedGrainWeight;
    // The dough-in water comes from the gallons field, times 4, rather than from doughInWater.
    const float water = RecalcSteps(mash.steps, mash.stepCount, grain, mash.doughInGallons * 4, mash.grainTemp,
                                    mash.thermalMass, live.usFluidUnits, live);
    const std::optional<float> volume = FinishRecalc(grain, water, state, live);
    // The owner is told after every recalculation, whether or not a volume resulted.
    owner.MashRecalculated();
    return volume;
}

std::optional<float> RecalcDesignerMash(DesignerMash& mash, uint8_t usUnits, MashState& state,
                                        const LiveSettings& live)
{
    // The designer also starts from its gallons, times 4, not from waterQuarts.
    const float water = RecalcSteps(mash.steps, mash.stepCount, mash.grainWeight, mash.waterGallons * 4,
                                    mash.grainTemp, mash.thermalMass, usUnits, live);
    return FinishRecalc(mash.grainWeight, water, state, live);
}

// ---- Totals and predicates ------------------------------------------------------

float SumRecipeMashInfusion(const RecipeMash& mash)
{
    return SumInfusion(mash.steps, mash.stepCount);
}

float SumDesignerMashInfusion(const DesignerMash& mash)
{
    return SumInfusion(mash.steps, mash.stepCount);
}

float SumRecipeMashInfusionToStep(const RecipeMash& mash, int32_t n)
{
    return SumInfusionToStep(mash.steps, mash.stepCount, n);
}

float SumDesignerMashInfusionToStep(const DesignerMash& mash, int32_t n)
{
    return SumInfusionToStep(mash.steps, mash.stepCount, n);
}

bool RecipeMashHasInfusionStep(const RecipeMash& mash)
{
    return HasHeatType(mash.steps, 1, mash.stepCount, kMashHeatInfusion);
}

bool RecipeMashHasDecoctionStep(const RecipeMash& mash)
{
    return HasHeatType(mash.steps, 0, mash.stepCount, kMashHeatDecoction);
}

bool DesignerMashHasInfusionStep(const DesignerMash& mash)
{
    return HasHeatType(mash.steps, 1, mash.stepCount, kMashHeatInfusion);
}

bool DesignerMashHasDecoctionStep(const DesignerMash& mash)
{
    return HasHeatType(mash.steps, 0, mash.stepCount, kMashHeatDecoction);
}

std::string FormatMashStepLine(const MashStepRecord& step, uint8_t fahrenheit, uint8_t usFluid,
                               const LiveSettings& live)
{
    // Temperatures are stored in Fahrenheit and converted only for display.
    const auto shownTemp = [fahrenheit](int32_t f) { return fahrenheit ? f : FahrenheitToMashCelsius(f); };
    const std::string_view name = TextOf(step.name);
    // %.*s prints exactly the view's length, so no terminator is needed.
    std::string line = Format("%.*s\t%3d\t%3d\t%3d\t%3d\t", static_cast<int>(name.size()), name.data(),
                              step.stepMinutes, step.restMinutes, shownTemp(step.startTemp), shownTemp(step.stopTemp));
    // A heat type matching no branch ends the line after the fifth tab.
    if (step.heatType == kMashHeatDirect) {
        line += "Direct\t--\t--\t--";
    } else if (step.heatType == kMashHeatInfusion) {
        line += "Infuse\t";
        line += Format("%3d\t%4.2f\t%4.2f", shownTemp(step.heatTemp),
                       Shown(QuartsToDisplayAs(step.amount, usFluid, live)), Shown(step.ratio));
    } else if (step.heatType == kMashHeatDecoction) {
        // A decoction below its start temperature computes a negative pull.
        const float quarts = step.amount > 0.0f ? step.amount : 0.0f;
        line += "Decoc\t";
        // A decoction has no ratio column of its own, so dashes fill that column.
        line += Format("%3d\t%4.2f\t-----", shownTemp(step.heatTemp), Shown(QuartsToDisplayAs(quarts, usFluid, live)));
    }
    return line;
}

// ---- Mash schedule files (*.msh) ------------------------------------------------

namespace {

// The file's fields in order, each figure with the range a read holds it to:
// what the step editor and the designer take.
constexpr auto kMashScheduleFileFields = [](auto& io, auto& file) {
    // The lambda's order is the file's byte order; encoding, decoding and FieldsSize all walk it.
    io(file.stepCount, kMashStepCountHeld);
    io(file.grainWeight, kMashGrainHeld);
    io(file.grainTemp, kMashTempHeld);
    io(file.doughInWater, kMashWaterHeld);
    io(file.thermalMass, kTunThermalMassHeld);
    for (auto& step : file.steps)
        kMashStepRecordFields(io, step);
    io(file.name);
};
// Checks that the field list adds up to the declared file size.
static_assert(FieldsSize<MashScheduleFile>(kMashScheduleFileFields) == kMashScheduleFileSize);

}  // namespace

std::vector<uint8_t> EncodeMashScheduleFile(const MashScheduleFile& file)
{
    return EncodeFields(file, kMashScheduleFileSize, kMashScheduleFileFields);
}

std::optional<MashScheduleFile> DecodeMashScheduleFile(std::span<const uint8_t> bytes)
{
    if (bytes.size() != kMashScheduleFileSize)
        return std::nullopt;
    // A step count outside 0 to 50 says the file is damaged or of another kind.
    const int32_t stepCount = ByteReader(bytes).I32();
    if (stepCount < 0 || stepCount > kMaxMashSteps)
        return std::nullopt;
    MashScheduleFile file;
    HoldingFieldDecoder io(bytes);
    kMashScheduleFileFields(io, file);
    return file;
}

FileSave SaveRecipeMashFile(const std::string& path, const CurrentRecipe& recipe, const FileVersion* expected,
                            FileVersion* written)
{
    const RecipeMash& m = recipe.mash;
    return WriteFileSafely(path,
                           EncodeMashScheduleFile({m.stepCount, recipe.mashedGrainWeight, m.grainTemp, m.doughInWater,
                                                   m.thermalMass, m.steps, m.name}),
                           expected, written);
}

FileSave SaveDesignerMashFile(const std::string& path, const DesignerMash& m, const FileVersion* expected,
                              FileVersion* written)
{
    return WriteFileSafely(path,
                           EncodeMashScheduleFile({m.stepCount, m.grainWeight, m.grainTemp, m.waterQuarts,
                                                   m.thermalMass, m.steps, m.name}),
                           expected, written);
}

MashFileLoad LoadRecipeMashFile(const std::string& path, RecipeMash& mash, const SettingsBlock& block,
                                FileVersion& version)
{
    std::optional<MashScheduleFile> file;
    const MashFileLoad result = ReadScheduleFile(path, file, version);
    if (result != MashFileLoad::Loaded)
        return result;
    // The file's grain weight and dough-in water are read but not copied into the recipe.
    mash.stepCount = file->stepCount;
    mash.grainTemp = file->grainTemp;
    mash.steps = file->steps;
    mash.name = file->name;
    // The thermal mass stored in the file is never used; the settings' value replaces it.
    mash.thermalMass = block.tunThermalMass;
    return result;
}

MashFileLoad LoadDesignerMashFile(const std::string& path, DesignerMash& mash, const SettingsBlock& block,
                                  FileVersion& version)
{
    std::optional<MashScheduleFile> file;
    const MashFileLoad result = ReadScheduleFile(path, file, version);
    if (result != MashFileLoad::Loaded)
        return result;
    mash.stepCount = file->stepCount;
    mash.grainWeight = file->grainWeight;
    mash.grainTemp = file->grainTemp;
    // Only the quarts are set; the designer derives its gallons itself.
    mash.waterQuarts = file->doughInWater;
    mash.steps = file->steps;
    mash.name = file->name;
    mash.thermalMass = block.tunThermalMass;
    return result;
}

}  // namespace kettrel
