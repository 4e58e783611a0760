/*
 * Builds the measurements page over a SettingsBlock: unit switches, brewer mode, default batch and
 * wort sizes, grain and hop increments, and gravity precisions. Its conversions capture the block
 * by reference, so each field is always shown in the units set at that moment. That is why a unit
 * click only needs to redraw its labels and fields. The wort-equals-batch flag ties the two sizes
 * together: while it is set, Changed copies an edited size into the other one, and the wort
 * controls are disabled.
 */
#include "shell/measurements_form.h"

#include "model/units.h"
#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using Ctrl = MeasurementsForm::Ctrl;

// The choices stored as 1 for American and 0 for metric.
constexpr RadioChoice kFluidButtons[] = {{Ctrl::FluidAmerican, 1}, {Ctrl::FluidMetric, 0}};
// Like the fluid table: 1 stores American and 0 stores metric.
constexpr RadioChoice kGrainButtons[] = {{Ctrl::GrainAmerican, 1}, {Ctrl::GrainMetric, 0}};
constexpr RadioChoice kHopButtons[] = {{Ctrl::HopAmerican, 1}, {Ctrl::HopMetric, 0}};
constexpr RadioChoice kPressureButtons[] = {{Ctrl::PressureAmerican, 1}, {Ctrl::PressureMetric, 0}};
constexpr RadioChoice kTemperatureButtons[] = {{Ctrl::Fahrenheit, 1}, {Ctrl::Celsius, 0}};

// Both default sizes use this field: 0 to 10000, step 1, floor 0.
FormField Size(int ctrl)
{
    return NumberField(ctrl, 0.0f, 10000.0f, 1.0f, "%6.2f").Floor(0.0f);
}

// Both increments use this field: 0.05 to 10000, step 0.05, floor 0.05, so a stored increment is
// never 0.
FormField Increment(int ctrl)
{
    return NumberField(ctrl, 0.05f, 10000.0f, 0.05f, "%6.2f").Floor(0.05f);
}

}  // namespace

MeasurementsForm::MeasurementsForm(SettingsBlock& block, const LiveSettings& live)
    : SettingsForm(block, live, kHelpTopic)
{
    // The conversions read the unit switches as they stand at the moment.
    SettingsBlock& b = block_;
    // The block is captured by reference, not copied. After a fluid-unit click, ShowVolumes
    // redraws the same stored gallons in the new unit without rebuilding the field.
    const Conversion volumeShown = [&b](float g) {
        return GallonsToDisplayAs2(g, b.usFluidUnits, b.professionalMode);
    };
    const Conversion volumeStored = [&b](float v) {
        return DisplayToGallonsAs2(v, b.usFluidUnits, b.professionalMode);
    };
    AddField(Size(Ctrl::BatchSize).Converted(volumeShown, volumeStored), block_.defaultBatchSize);
    AddField(Size(Ctrl::WortSize).Converted(volumeShown, volumeStored), block_.defaultWortSize);
    // The grain conversion reads grainUnits, and the hop conversion below reads hopUnits together
    // with professionalMode.
    AddField(Increment(Ctrl::GrainIncrement)
                 .Converted([&b](float lb) { return GrainIncrementToShown(lb, b.grainUnits); },
                            [&b](float v) { return ShownToGrainIncrement(v, b.grainUnits); }),
             block_.grainIncrement);
    AddField(Increment(Ctrl::HopIncrement)
                 .Converted([&b](float oz) { return OuncesToDisplayAs(oz, b.hopUnits, b.professionalMode); },
                            [&b](float v) { return DisplayToOuncesAs(v, b.hopUnits, b.professionalMode); }),
             block_.hopIncrement);
}

FormUpdate MeasurementsForm::Open()
{
    FormUpdate update;
    update.Check(Ctrl::WortEqualsBatch, block_.wortSizeEqualsBatchSize != 0);
    // professionalMode 0 checks Home, while 1 or 2 checks Professional; any other value leaves
    // both unchecked.
    update.Check(Ctrl::HomeBrewer, block_.professionalMode == 0);
    update.Check(Ctrl::ProfessionalBrewer, block_.professionalMode == 1 || block_.professionalMode == 2);
    CheckChoice(update, kFluidButtons, block_.usFluidUnits);
    CheckChoice(update, kGrainButtons, block_.grainUnits);
    CheckChoice(update, kHopButtons, block_.hopUnits);
    CheckChoice(update, kPressureButtons, block_.co2PressureUnits);
    CheckChoice(update, kTemperatureButtons, block_.fahrenheit);
    // Each precision group checks the button at the index stored in the block.
    CheckIndex(update, Ctrl::SgPrecision, block_.sgPrecision);
    CheckIndex(update, Ctrl::PlatoPrecision, block_.platoPrecision);
    // The labels and fields are shown first; then the wort controls are enabled or disabled to
    // match the flag.
    ShowVolumes(update);
    ShowGrainIncrement(update);
    ShowHopIncrement(update);
    EnableWortSize(update);
    return update;
}

void MeasurementsForm::ShowVolumes(FormUpdate& update)
{
    // Both sizes share one unit label, which depends on fluid units and brewer mode.
    const char* unit = VolumeUnitLabel(block_.usFluidUnits, block_.professionalMode);
    PutText(Ctrl::BatchUnit, unit, update);
    PutText(Ctrl::WortUnit, unit, update);
    ShowField(Ctrl::BatchSize, update);
    ShowField(Ctrl::WortSize, update);
}

void MeasurementsForm::ShowGrainIncrement(FormUpdate& update)
{
    PutText(Ctrl::GrainUnit, GrainUnitLabel(block_.grainUnits), update);
    ShowField(Ctrl::GrainIncrement, update);
}

void MeasurementsForm::ShowHopIncrement(FormUpdate& update)
{
    PutText(Ctrl::HopUnit, HopUnitLabel(block_.hopUnits, block_.professionalMode), update);
    ShowField(Ctrl::HopIncrement, update);
}

// The wort size, its labels and its unit are enabled only while the flag is clear.
void MeasurementsForm::EnableWortSize(FormUpdate& update) const
{
    const bool enabled = block_.wortSizeEqualsBatchSize == 0;
    for (const int ctrl : {Ctrl::WortSize, Ctrl::WortLabel, Ctrl::WortLabelNote, Ctrl::WortUnit})
        update.Enable(ctrl, enabled);
}

// Does nothing unless the sizes are linked. When they are, an edited batch size of 5 is copied
// into the wort size, and the wort field is redrawn, and the other way round.
void MeasurementsForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    if (block_.wortSizeEqualsBatchSize == 0)
        return;
    if (ctrl == Ctrl::BatchSize) {
        block_.defaultWortSize = block_.defaultBatchSize;
        ShowField(Ctrl::WortSize, update);
    } else if (ctrl == Ctrl::WortSize) {
        block_.defaultBatchSize = block_.defaultWortSize;
        ShowField(Ctrl::BatchSize, update);
    }
}

FormUpdate MeasurementsForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == Ctrl::WortEqualsBatch) {
        // Toggles the flag. Only on turning it on is the wort size overwritten by the batch size;
        // turning it off keeps both values.
        block_.wortSizeEqualsBatchSize = block_.wortSizeEqualsBatchSize == 0 ? 1 : 0;
        update.Check(ctrl, block_.wortSizeEqualsBatchSize != 0);
        if (block_.wortSizeEqualsBatchSize != 0) {
            // The stored batch size, not the field's text: the field may hold
            // a rounded figure or a refused entry.
            block_.defaultWortSize = block_.defaultBatchSize;
            ShowField(Ctrl::WortSize, update);
        }
        EnableWortSize(update);
    } else if (ctrl == Ctrl::HomeBrewer || ctrl == Ctrl::ProfessionalBrewer) {
        // Stores 1 for Professional, so a stored mode of 2 becomes 1 once either button is
        // clicked.
        block_.professionalMode = ctrl == Ctrl::ProfessionalBrewer ? 1 : 0;
        update.Check(Ctrl::HomeBrewer, ctrl == Ctrl::HomeBrewer);
        update.Check(Ctrl::ProfessionalBrewer, ctrl == Ctrl::ProfessionalBrewer);
        // A mode change alters the volume and hop conversions, so both are redrawn; the grain
        // increment does not depend on the mode.
        ShowVolumes(update);
        ShowHopIncrement(update);
    } else if (Choose(kFluidButtons, ctrl, block_.usFluidUnits, update)) {
        ShowVolumes(update);
    } else if (Choose(kGrainButtons, ctrl, block_.grainUnits, update)) {
        ShowGrainIncrement(update);
    } else if (Choose(kHopButtons, ctrl, block_.hopUnits, update)) {
        ShowHopIncrement(update);
    } else if (const int sg = ButtonIndex(Ctrl::SgPrecision, ctrl); sg >= 0) {
        block_.sgPrecision = sg;
        CheckIndex(update, Ctrl::SgPrecision, sg);
    } else if (const int plato = ButtonIndex(Ctrl::PlatoPrecision, ctrl); plato >= 0) {
        block_.platoPrecision = plato;
        CheckIndex(update, Ctrl::PlatoPrecision, plato);
    } else {
        // Clicks that reach this point are offered to both the pressure table and the temperature
        // table.
        Choose(kPressureButtons, ctrl, block_.co2PressureUnits, update);
        Choose(kTemperatureButtons, ctrl, block_.fahrenheit, update);
    }
    return update;
}

// Returns the measurement fields of the block to the snapshot taken earlier.
void MeasurementsForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreMeasurementsFields(block, snapshot);
}

}  // namespace kettrel
