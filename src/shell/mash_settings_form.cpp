/*
 * Builds the mash settings page over a SettingsBlock. The constructor registers each number field
 * with its range, spin step, display format and a unit conversion fixed to the units the block had
 * at construction. Open writes the unit labels, both radio groups and every field. Changed adds
 * limits after an edit has reached the block, and Clicked handles the two radio groups. The heat
 * capacity and the three decoction ratios are edited in float members, not in the block, and reach
 * the block only in Ok.
 */
#include "shell/mash_settings_form.h"

#include "model/mash_records.h"
#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using Ctrl = MashSettingsForm::Ctrl;

// Each control is paired with the value it stores: clicking Complex sets stepMashByDefault to 1,
// and clicking Simple sets it to 0.
constexpr RadioChoice kMashTypeButtons[] = {{Ctrl::Simple, 0}, {Ctrl::Complex, 1}};
constexpr RadioChoice kEvaporationButtons[] = {{Ctrl::EvaporationPercent, 0}, {Ctrl::EvaporationVolume, 1}};

// Applied in Changed only when the grain absorption was spun; a typed value below it is kept.
constexpr float kMinimumAbsorptionAfterSpin = 0.05f;
// Changed compares the stored factor, after conversion, and raises anything below it to exactly
// 1.0.
constexpr float kMinimumMashVolumeFactor = 1.0f;

// The water ratio and all three decoction ratios share this field: range 0 to 100, step 0.05,
// floor 0, converted for display by the `american` flag captured by value.
FormField Ratio(int ctrl, uint8_t american)
{
    return NumberField(ctrl, 0.0f, 100.0f, 0.05f, "%2.2f")
        .ReadLength(5)
        .Floor(0.0f)
        .Converted([american](float v) { return MashRatioToShown(v, american); },
                   [american](float v) { return ShownToMashRatio(v, american); });
}

}  // namespace

// The four fraction members start from the block's stored values; the fields added for them bind
// to the members, so the block keeps its old values until Ok.
MashSettingsForm::MashSettingsForm(SettingsBlock& block, const LiveSettings& live)
    : SettingsForm(block, live, kHelpTopic),
      american_(block.usFluidUnits),
      fahrenheit_(block.fahrenheit),
      heatCapacity_(FractionOfThousandths(block.grainHeatCapacity)),
      thickRatio_(FractionOfThousandths(block.decoctionThickRatio)),
      mediumRatio_(FractionOfThousandths(block.decoctionMediumRatio)),
      thinRatio_(FractionOfThousandths(block.decoctionThinRatio))
{
    // The units stay as they were when the page opened.
    const uint8_t american = american_;
    // Copied into locals so that the lambdas below capture the values and not `this`.
    const uint8_t fahrenheit = fahrenheit_;
    AddField(Ratio(Ctrl::WaterRatio, american), block_.mashWaterPerGrain);
    AddField(NumberField(Ctrl::TunThermalMass, 0.0f, kTunThermalMassMax, 0.025f, "%0.3f").Floor(0.0f, "%0.2f"),
             block_.tunThermalMass);
    // The range depends on the temperature unit: -21 to 212 when `fahrenheit` is set, otherwise
    // -30 to 100.
    AddField(SignedNumberField(Ctrl::GrainTemp, fahrenheit != 0 ? -21.0f : -30.0f, fahrenheit != 0 ? 212.0f : 100.0f,
                               1.0f, "%6.2f")
                 .Converted([fahrenheit](float v) { return TemperatureToShown(v, fahrenheit); },
                            [fahrenheit](float v) { return ShownToTemperature(v, fahrenheit); }),
             block_.defaultGrainTemp);
    // Typing may go down to 0, but spinning is kept between 0.05 and 2.0.
    AddField(NumberField(Ctrl::GrainAbsorption, 0.0f, 2.0f, 0.05f, "%6.2f")
                 .SpinWithin(0.05f, 2.0f)
                 .Floor(0.0f)
                 .Converted([american](float v) { return GrainAbsorptionToShown(v, american); },
                            [american](float v) { return ShownToGrainAbsorption(v, american); }),
             block_.grainAbsorption);
    AddField(NumberField(Ctrl::CoolingShrinkage, 1.0f, 100.0f, 1.0f, "%5.0f")
                 .Converted(PercentOfFraction, FractionOfPercent),
             block_.coolingShrinkage);
    // The spin's lower bound is 1.0 with American units and 0.75 otherwise; Changed still raises a
    // stored factor below 1.0.
    AddField(NumberField(Ctrl::MashVolumeFactor, 1.0f, 5.0f, 0.0025f, "%6.4f")
                 .SpinWithin(american != 0 ? 1.0f : 0.75f, 5.0f)
                 .Converted([american](float v) { return MashVolumeFactorToShown(v, american); },
                            [american](float v) { return ShownToMashVolumeFactor(v, american); }),
             block_.mashVolumeFactor);
    AddField(NumberField(Ctrl::HeatCapacity, 0.1f, 1.0f, 0.005f, "%6.3f").Floor(0.1f, "%6.4f"), heatCapacity_);
    AddField(Ratio(Ctrl::ThickRatio, american), thickRatio_);
    AddField(Ratio(Ctrl::MediumRatio, american), mediumRatio_);
    AddField(Ratio(Ctrl::ThinRatio, american), thinRatio_);
}

// Each label comes from `american_` and `fahrenheit_`, fixed at construction. The
// evaporation-volume label also depends on the block's professionalMode.
FormUpdate MashSettingsForm::Open()
{
    FormUpdate update;
    const MashUnitTexts texts = MashUnitTextsOf(american_);
    PutText(Ctrl::RatioLabel, texts.ratioLabel, update);
    PutText(Ctrl::VolumeFactorLabel, texts.volumeFactorLabel, update);
    PutText(Ctrl::VolumeFactorUnit, texts.volumeFactorUnit, update);
    PutText(Ctrl::DecoctionNote, texts.decoctionNote, update);
    PutText(Ctrl::AbsorptionUnit, texts.absorptionUnit, update);
    PutText(Ctrl::GrainTempUnit, TemperatureUnitLabel(fahrenheit_), update);
    PutText(Ctrl::EvaporationVolume, EvaporationVolumeLabel(american_, block_.professionalMode), update);
    CheckChoice(update, kMashTypeButtons, block_.stepMashByDefault);
    CheckChoice(update, kEvaporationButtons, block_.evaporationAsVolume);
    // Every edit field is redrawn from its stored value through its conversion.
    for (const int ctrl : {Ctrl::WaterRatio, Ctrl::TunThermalMass, Ctrl::GrainTemp, Ctrl::GrainAbsorption,
                           Ctrl::CoolingShrinkage, Ctrl::MashVolumeFactor, Ctrl::HeatCapacity, Ctrl::ThickRatio,
                           Ctrl::MediumRatio, Ctrl::ThinRatio})
        ShowField(ctrl, update);
    return update;
}

// Runs once the edit is already stored in the block. Each case redraws only when it changed the
// value; for example, a stored volume factor of 0.9 becomes 1.0 and is shown again.
void MashSettingsForm::Changed(int ctrl, Cause cause, float, FormUpdate& update)
{
    switch (ctrl) {
    case Ctrl::CoolingShrinkage: {
        const float limited = LimitCoolingShrinkage(block_.coolingShrinkage);
        if (limited != block_.coolingShrinkage) {
            block_.coolingShrinkage = limited;
            ShowField(ctrl, update);
        }
        break;
    }
    case Ctrl::MashVolumeFactor:
        if (block_.mashVolumeFactor < kMinimumMashVolumeFactor) {
            block_.mashVolumeFactor = kMinimumMashVolumeFactor;
            ShowField(ctrl, update);
        }
        break;
    case Ctrl::GrainAbsorption:
        if (cause == Cause::Spun && block_.grainAbsorption < kMinimumAbsorptionAfterSpin) {
            block_.grainAbsorption = kMinimumAbsorptionAfterSpin;
            ShowField(ctrl, update);
        }
        break;
    default: break;
    }
}

// Both radio tables are offered every click. A click on a Simple or Complex button updates
// stepMashByDefault, and a click on an evaporation button updates evaporationAsVolume.
FormUpdate MashSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    Choose(kMashTypeButtons, ctrl, block_.stepMashByDefault, update);
    Choose(kEvaporationButtons, ctrl, block_.evaporationAsVolume, update);
    return update;
}

// The edited fractions are written back with the block's current value as the second argument.
// This happens before the base Ok runs, so the block already holds them then.
FormUpdate MashSettingsForm::Ok()
{
    block_.grainHeatCapacity = ThousandthsOfFraction(heatCapacity_, block_.grainHeatCapacity);
    block_.decoctionThickRatio = ThousandthsOfFraction(thickRatio_, block_.decoctionThickRatio);
    block_.decoctionMediumRatio = ThousandthsOfFraction(mediumRatio_, block_.decoctionMediumRatio);
    block_.decoctionThinRatio = ThousandthsOfFraction(thinRatio_, block_.decoctionThinRatio);
    return Form::Ok();
}

// Returns the mash fields of the block to the snapshot taken earlier.
void MashSettingsForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreMashFields(block, snapshot);
}

}  // namespace kettrel
