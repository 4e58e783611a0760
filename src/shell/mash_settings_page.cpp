// The mash system page: mash tun and grain constants, evaporation, default
// mash type and decoction ratios. The heat capacity and the decoction ratios
// are stored in thousandths and edited here as fractions, written back on OK.

#include "model/program_state.h"
#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/settings_base_page.h"
#include "shell/window_placement.h"
#include "ui_systemmashdialog.h"

namespace kettrel {

namespace {

constexpr int kWaterRatio = 1080;
constexpr int kTunThermalMass = 1078;
constexpr int kGrainTemp = 1584;
constexpr int kGrainAbsorption = 1098;
constexpr int kCoolingShrinkage = 1084;
constexpr int kMashVolumeFactor = 1100;
constexpr int kHeatCapacity = 1086;
constexpr int kThickRatio = 1082;
constexpr int kMediumRatio = 1083;
constexpr int kThinRatio = 1588;
constexpr int kRatioLabel = 1228;
constexpr int kVolumeFactorLabel = 1793;
constexpr int kVolumeFactorUnit = 1232;
constexpr int kDecoctionNote = 1687;
constexpr int kAbsorptionUnit = 1231;
constexpr int kGrainTempUnit = 1688;
constexpr int kSimple = 814;
constexpr int kComplex = 815;
constexpr int kEvaporationPercent = 826;
constexpr int kEvaporationVolume = 827;

constexpr int32_t kHelpTopic = 60002;

const FormField kRatioLimits = NumberField(0, 0.0f, 100.0f, 0.05f, "%2.2f").ReadLength(5).Floor(0.0f);
const FormField kTunLimits = NumberField(0, 0.0f, 10.0f, 0.025f, "%0.3f").Floor(0.0f, "%0.2f");
const FormField kTempFahrenheitLimits = SignedNumberField(0, -21.0f, 212.0f, 1.0f, "%6.2f");
const FormField kTempCelsiusLimits = SignedNumberField(0, -30.0f, 100.0f, 1.0f, "%6.2f");
const FormField kAbsorptionLimits = NumberField(0, 0.0f, 2.0f, 0.05f, "%6.2f").SpinWithin(0.05f, 2.0f).Floor(0.0f);
const FormField kShrinkageLimits = NumberField(0, 1.0f, 100.0f, 1.0f, "%5.0f");
const FormField kVolumeFactorAmericanLimits = NumberField(0, 1.0f, 5.0f, 0.0025f, "%6.4f");
const FormField kVolumeFactorMetricLimits = NumberField(0, 1.0f, 5.0f, 0.0025f, "%6.4f").SpinWithin(0.75f, 5.0f);
const FormField kHeatCapacityLimits = NumberField(0, 0.1f, 1.0f, 0.005f, "%6.3f").Floor(0.1f, "%6.4f");

constexpr float kMinimumAbsorptionAfterSpin = 0.05f;
constexpr float kMinimumMashVolumeFactor = 1.0f;

class SystemMashPage : public SettingsBasePage {
public:
    SystemMashPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner),
          american_(state.settingsBlock.usFluidUnits),
          fahrenheit_(state.settingsBlock.fahrenheit),
          heatCapacity_(FractionOfThousandths(state.settingsBlock.grainHeatCapacity)),
          thickRatio_(FractionOfThousandths(state.settingsBlock.decoctionThickRatio)),
          mediumRatio_(FractionOfThousandths(state.settingsBlock.decoctionMediumRatio)),
          thinRatio_(FractionOfThousandths(state.settingsBlock.decoctionThinRatio))
    {
        Ui::SystemMashDialog().setupUi(this);
        ShowUnitTexts();
        ShowChoices();
        ShowFields();

        for (const int id : {kWaterRatio, kTunThermalMass, kGrainTemp, kGrainAbsorption, kCoolingShrinkage,
                             kMashVolumeFactor, kHeatCapacity, kThickRatio, kMediumRatio, kThinRatio})
            OnPageSpin(id, [this, id](int direction) { Spin(id, direction); });
        OnPageClick(kSimple, [this] { ChooseMashType(0); });
        OnPageClick(kComplex, [this] { ChooseMashType(1); });
        OnPageClick(kEvaporationPercent, [this] { ChooseEvaporation(0); });
        OnPageClick(kEvaporationVolume, [this] { ChooseEvaporation(1); });
        FinishOpening(kSlotSystemMashDialog, 415, kHelpTopic);
    }

protected:
    void Confirm() override
    {
        SettingsBlock& b = Block();
        b.grainHeatCapacity = ThousandthsOfFraction(heatCapacity_, b.grainHeatCapacity);
        b.decoctionThickRatio = ThousandthsOfFraction(thickRatio_, b.decoctionThickRatio);
        b.decoctionMediumRatio = ThousandthsOfFraction(mediumRatio_, b.decoctionMediumRatio);
        b.decoctionThinRatio = ThousandthsOfFraction(thinRatio_, b.decoctionThinRatio);
        SettingsBasePage::Confirm();
    }

    void RestoreSnapshot() override { RestoreMashFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override
    {
        SettingsBlock& b = Block();
        switch (ctrlId) {
        case kWaterRatio: ReadValue(ctrlId, b.mashWaterPerGrain, kRatioLimits, RatioShown(), RatioStored()); break;
        case kThickRatio: ReadValue(ctrlId, thickRatio_, kRatioLimits, RatioShown(), RatioStored()); break;
        case kMediumRatio: ReadValue(ctrlId, mediumRatio_, kRatioLimits, RatioShown(), RatioStored()); break;
        case kThinRatio: ReadValue(ctrlId, thinRatio_, kRatioLimits, RatioShown(), RatioStored()); break;
        case kTunThermalMass: ReadValue(ctrlId, b.tunThermalMass, kTunLimits); break;
        case kGrainTemp: ReadValue(ctrlId, b.defaultGrainTemp, TempLimits(), TempShown(), TempStored()); break;
        case kGrainAbsorption:
            ReadValue(ctrlId, b.grainAbsorption, kAbsorptionLimits, AbsorptionShown(), AbsorptionStored());
            break;
        case kCoolingShrinkage:
            if (ReadValue(ctrlId, b.coolingShrinkage, kShrinkageLimits, PercentShown(), PercentStored()))
                LimitShrinkage();
            break;
        case kMashVolumeFactor:
            if (ReadValue(ctrlId, b.mashVolumeFactor, VolumeFactorLimits(), VolumeShown(), VolumeStored()))
                LimitVolumeFactor();
            break;
        case kHeatCapacity: ReadValue(ctrlId, heatCapacity_, kHeatCapacityLimits); break;
        default: break;
        }
    }

private:
    void Spin(int id, int direction)
    {
        SettingsBlock& b = Block();
        switch (id) {
        case kWaterRatio: SpinValue(id, b.mashWaterPerGrain, kRatioLimits, direction, RatioShown(), RatioStored()); break;
        case kThickRatio: SpinValue(id, thickRatio_, kRatioLimits, direction, RatioShown(), RatioStored()); break;
        case kMediumRatio: SpinValue(id, mediumRatio_, kRatioLimits, direction, RatioShown(), RatioStored()); break;
        case kThinRatio: SpinValue(id, thinRatio_, kRatioLimits, direction, RatioShown(), RatioStored()); break;
        case kTunThermalMass: SpinValue(id, b.tunThermalMass, kTunLimits, direction); break;
        case kGrainTemp: SpinValue(id, b.defaultGrainTemp, TempLimits(), direction, TempShown(), TempStored()); break;
        case kGrainAbsorption:
            if (SpinValue(id, b.grainAbsorption, kAbsorptionLimits, direction, AbsorptionShown(), AbsorptionStored()) &&
                b.grainAbsorption < kMinimumAbsorptionAfterSpin) {
                b.grainAbsorption = kMinimumAbsorptionAfterSpin;
                ShowValue(id, b.grainAbsorption, kAbsorptionLimits.format, AbsorptionShown());
            }
            break;
        case kCoolingShrinkage:
            if (SpinValue(id, b.coolingShrinkage, kShrinkageLimits, direction, PercentShown(), PercentStored()))
                LimitShrinkage();
            break;
        case kMashVolumeFactor:
            if (SpinValue(id, b.mashVolumeFactor, VolumeFactorLimits(), direction, VolumeShown(), VolumeStored()))
                LimitVolumeFactor();
            break;
        case kHeatCapacity: SpinValue(id, heatCapacity_, kHeatCapacityLimits, direction); break;
        default: break;
        }
    }

    void LimitShrinkage()
    {
        float& shrinkage = Block().coolingShrinkage;
        const float limited = LimitCoolingShrinkage(shrinkage);
        if (limited != shrinkage) {
            shrinkage = limited;
            ShowValue(kCoolingShrinkage, shrinkage, kShrinkageLimits.format, PercentShown());
        }
    }

    void LimitVolumeFactor()
    {
        float& factor = Block().mashVolumeFactor;
        if (factor < kMinimumMashVolumeFactor) {
            factor = kMinimumMashVolumeFactor;
            ShowValue(kMashVolumeFactor, factor, VolumeFactorLimits().format, VolumeShown());
        }
    }

    void ChooseMashType(uint8_t complex)
    {
        Block().stepMashByDefault = complex;
        CheckOnly({kSimple, kComplex}, complex != 0 ? kComplex : kSimple);
    }

    void ChooseEvaporation(uint8_t volume)
    {
        Block().evaporationAsVolume = volume;
        CheckOnly({kEvaporationPercent, kEvaporationVolume}, volume != 0 ? kEvaporationVolume : kEvaporationPercent);
    }

    void ShowUnitTexts()
    {
        const MashUnitTexts texts = MashUnitTextsOf(american_);
        ShowText(kRatioLabel, texts.ratioLabel);
        ShowText(kVolumeFactorLabel, texts.volumeFactorLabel);
        ShowText(kVolumeFactorUnit, texts.volumeFactorUnit);
        ShowText(kDecoctionNote, texts.decoctionNote);
        ShowText(kAbsorptionUnit, texts.absorptionUnit);
        ShowText(kGrainTempUnit, TemperatureUnitLabel(fahrenheit_));
        ShowText(kEvaporationVolume, EvaporationVolumeLabel(american_, Block().professionalMode));
    }

    void ShowChoices()
    {
        const SettingsBlock& b = Block();
        CheckOnly({kSimple, kComplex}, b.stepMashByDefault == 0 ? kSimple : b.stepMashByDefault == 1 ? kComplex : -1);
        CheckOnly({kEvaporationPercent, kEvaporationVolume},
                  b.evaporationAsVolume == 0 ? kEvaporationPercent : b.evaporationAsVolume == 1 ? kEvaporationVolume : -1);
    }

    void ShowFields()
    {
        const SettingsBlock& b = Block();
        ShowValue(kWaterRatio, b.mashWaterPerGrain, kRatioLimits.format, RatioShown());
        ShowValue(kTunThermalMass, b.tunThermalMass, kTunLimits.format);
        ShowValue(kGrainTemp, b.defaultGrainTemp, TempLimits().format, TempShown());
        ShowValue(kGrainAbsorption, b.grainAbsorption, kAbsorptionLimits.format, AbsorptionShown());
        ShowValue(kCoolingShrinkage, b.coolingShrinkage, kShrinkageLimits.format, PercentShown());
        ShowValue(kMashVolumeFactor, b.mashVolumeFactor, VolumeFactorLimits().format, VolumeShown());
        ShowValue(kHeatCapacity, heatCapacity_, kHeatCapacityLimits.format);
        ShowValue(kThickRatio, thickRatio_, kRatioLimits.format, RatioShown());
        ShowValue(kMediumRatio, mediumRatio_, kRatioLimits.format, RatioShown());
        ShowValue(kThinRatio, thinRatio_, kRatioLimits.format, RatioShown());
    }

    const FormField& TempLimits() const { return fahrenheit_ != 0 ? kTempFahrenheitLimits : kTempCelsiusLimits; }
    const FormField& VolumeFactorLimits() const
    {
        return american_ != 0 ? kVolumeFactorAmericanLimits : kVolumeFactorMetricLimits;
    }

    // The units stay as they were when the page opened.
    Conversion RatioShown() const { return [a = american_](float v) { return MashRatioToShown(v, a); }; }
    Conversion RatioStored() const { return [a = american_](float v) { return ShownToMashRatio(v, a); }; }
    Conversion AbsorptionShown() const { return [a = american_](float v) { return GrainAbsorptionToShown(v, a); }; }
    Conversion AbsorptionStored() const { return [a = american_](float v) { return ShownToGrainAbsorption(v, a); }; }
    Conversion VolumeShown() const { return [a = american_](float v) { return MashVolumeFactorToShown(v, a); }; }
    Conversion VolumeStored() const { return [a = american_](float v) { return ShownToMashVolumeFactor(v, a); }; }
    Conversion TempShown() const { return [f = fahrenheit_](float v) { return TemperatureToShown(v, f); }; }
    Conversion TempStored() const { return [f = fahrenheit_](float v) { return ShownToTemperature(v, f); }; }
    static Conversion PercentShown() { return PercentOfFraction; }
    static Conversion PercentStored() { return FractionOfPercent; }

    const uint8_t american_;
    const uint8_t fahrenheit_;
    float heatCapacity_;
    float thickRatio_;
    float mediumRatio_;
    float thinRatio_;
};

}  // namespace

bool RunMashPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemMashPage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
