// The measurements page: system mode, American or metric units per kind of
// quantity, temperature scale, display precision, default sizes and
// increments.

#include "model/units.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemmeasuredialog.h"

namespace kettrel {

namespace {

constexpr int kBatchSize = 1090;
constexpr int kWortSize = 1092;
constexpr int kGrainIncrement = 1084;
constexpr int kHopIncrement = 1086;
constexpr int kBatchUnit = 1255;
constexpr int kWortUnit = 1256;
constexpr int kGrainUnit = 1257;
constexpr int kHopUnit = 1258;
constexpr int kWortLabel = 1486;
constexpr int kWortLabelNote = 1487;
constexpr int kWortEqualsBatch = 820;
constexpr int kHomeBrewer = 828;
constexpr int kProfessionalBrewer = 829;
constexpr int kFluidAmerican = 818;
constexpr int kFluidMetric = 819;
constexpr int kHopAmerican = 822;
constexpr int kHopMetric = 823;
constexpr int kGrainAmerican = 824;
constexpr int kGrainMetric = 825;
constexpr int kPressureAmerican = 826;
constexpr int kPressureMetric = 827;
constexpr int kFahrenheit = 833;
constexpr int kCelsius = 834;
constexpr int kSgPrecision[] = {1199, 1200, 1201};
constexpr int kPlatoPrecision[] = {1202, 1203, 1204};

constexpr int32_t kHelpTopic = 60001;

const FormField kSizeLimits = NumberField(0, 0.0f, 10000.0f, 1.0f, "%6.2f").Floor(0.0f);
const FormField kIncrementLimits = NumberField(0, 0.05f, 10000.0f, 0.05f, "%6.2f").Floor(0.05f);

// The button of a choice stored as 1 for American and 0 for metric; none for
// another value.
int AmericanOrMetric(int32_t value, int american, int metric)
{
    return value == 1 ? american : value == 0 ? metric : -1;
}

class SystemMeasurePage : public SettingsBasePage {
public:
    SystemMeasurePage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemMeasureDialog().setupUi(this);
        ShowChoices();
        ShowVolumes();
        ShowGrainIncrement();
        ShowHopIncrement();
        EnableWortSize();

        for (const int id : {kBatchSize, kWortSize, kGrainIncrement, kHopIncrement})
            OnPageSpin(id, [this, id](int direction) { Spin(id, direction); });
        OnPageClick(kWortEqualsBatch, [this] { ToggleWortEqualsBatch(); });
        OnPageClick(kHomeBrewer, [this] { ChooseMode(0); });
        OnPageClick(kProfessionalBrewer, [this] { ChooseMode(1); });
        OnPageClick(kFluidAmerican, [this] { ChooseFluidUnits(1); });
        OnPageClick(kFluidMetric, [this] { ChooseFluidUnits(0); });
        OnPageClick(kGrainAmerican, [this] { ChooseGrainUnits(1); });
        OnPageClick(kGrainMetric, [this] { ChooseGrainUnits(0); });
        OnPageClick(kHopAmerican, [this] { ChooseHopUnits(1); });
        OnPageClick(kHopMetric, [this] { ChooseHopUnits(0); });
        OnPageClick(kPressureAmerican, [this] { Choose(Block().co2PressureUnits, 1, {kPressureAmerican, kPressureMetric}, kPressureAmerican); });
        OnPageClick(kPressureMetric, [this] { Choose(Block().co2PressureUnits, 0, {kPressureAmerican, kPressureMetric}, kPressureMetric); });
        OnPageClick(kFahrenheit, [this] { Choose(Block().fahrenheit, 1, {kFahrenheit, kCelsius}, kFahrenheit); });
        OnPageClick(kCelsius, [this] { Choose(Block().fahrenheit, 0, {kFahrenheit, kCelsius}, kCelsius); });
        for (int i = 0; i < 3; ++i) {
            OnPageClick(kSgPrecision[i], [this, i] {
                Block().sgPrecision = i;
                CheckOnly({kSgPrecision[0], kSgPrecision[1], kSgPrecision[2]}, kSgPrecision[i]);
            });
            OnPageClick(kPlatoPrecision[i], [this, i] {
                Block().platoPrecision = i;
                CheckOnly({kPlatoPrecision[0], kPlatoPrecision[1], kPlatoPrecision[2]}, kPlatoPrecision[i]);
            });
        }
        FinishOpening(kSlotSystemMeasureDialog, 415, kHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreMeasurementsFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override
    {
        switch (ctrlId) {
        case kBatchSize:
            if (ReadValue(kBatchSize, Block().defaultBatchSize, kSizeLimits, VolumeShown(), VolumeStored()))
                SizeTaken(kBatchSize);
            break;
        case kWortSize:
            if (ReadValue(kWortSize, Block().defaultWortSize, kSizeLimits, VolumeShown(), VolumeStored()))
                SizeTaken(kWortSize);
            break;
        case kGrainIncrement:
            ReadValue(kGrainIncrement, Block().grainIncrement, kIncrementLimits, GrainShown(), GrainStored());
            break;
        case kHopIncrement:
            ReadValue(kHopIncrement, Block().hopIncrement, kIncrementLimits, HopShown(), HopStored());
            break;
        default: break;
        }
    }

private:
    void Spin(int id, int direction)
    {
        switch (id) {
        case kBatchSize:
        case kWortSize: {
            float& size = id == kBatchSize ? Block().defaultBatchSize : Block().defaultWortSize;
            if (SpinValue(id, size, kSizeLimits, direction, VolumeShown(), VolumeStored()))
                SizeTaken(id);
            break;
        }
        case kGrainIncrement:
            SpinValue(id, Block().grainIncrement, kIncrementLimits, direction, GrainShown(), GrainStored());
            break;
        case kHopIncrement:
            SpinValue(id, Block().hopIncrement, kIncrementLimits, direction, HopShown(), HopStored());
            break;
        default: break;
        }
    }

    // A batch or wort size was taken: a negative size becomes 0, and with
    // the wort size tied to the batch size the other follows.
    void SizeTaken(int id)
    {
        SettingsBlock& b = Block();
        float& size = id == kBatchSize ? b.defaultBatchSize : b.defaultWortSize;
        if (size < 0.0f) {
            size = 0.0f;
            ShowValue(id, size, kSizeLimits.format, VolumeShown());
        }
        if (b.wortSizeEqualsBatchSize != 0) {
            if (id == kBatchSize) {
                b.defaultWortSize = b.defaultBatchSize;
                ShowValue(kWortSize, b.defaultWortSize, kSizeLimits.format, VolumeShown());
            } else {
                b.defaultBatchSize = b.defaultWortSize;
                ShowValue(kBatchSize, b.defaultBatchSize, kSizeLimits.format, VolumeShown());
            }
        }
    }

    void ToggleWortEqualsBatch()
    {
        SettingsBlock& b = Block();
        b.wortSizeEqualsBatchSize = Toggle(kWortEqualsBatch, b.wortSizeEqualsBatchSize);
        if (b.wortSizeEqualsBatchSize != 0) {
            // The stored batch size, not the field's text: the field may hold
            // a rounded figure or a refused entry.
            b.defaultWortSize = b.defaultBatchSize;
            ShowValue(kWortSize, b.defaultWortSize, kSizeLimits.format, VolumeShown());
        }
        EnableWortSize();
    }

    void EnableWortSize()
    {
        const bool enabled = Block().wortSizeEqualsBatchSize == 0;
        for (const int id : {kWortSize, kWortLabel, kWortLabelNote, kWortUnit})
            EnableControl(this, id, enabled);
    }

    void ChooseMode(uint8_t professional)
    {
        Block().professionalMode = professional;
        CheckOnly({kHomeBrewer, kProfessionalBrewer}, professional != 0 ? kProfessionalBrewer : kHomeBrewer);
        ShowVolumes();
        ShowHopIncrement();
    }

    void ChooseFluidUnits(uint8_t american)
    {
        Choose(Block().usFluidUnits, american, {kFluidAmerican, kFluidMetric}, american ? kFluidAmerican : kFluidMetric);
        ShowVolumes();
    }

    void ChooseGrainUnits(uint8_t american)
    {
        Choose(Block().grainUnits, american, {kGrainAmerican, kGrainMetric}, american ? kGrainAmerican : kGrainMetric);
        ShowGrainIncrement();
    }

    void ChooseHopUnits(uint8_t american)
    {
        Choose(Block().hopUnits, american, {kHopAmerican, kHopMetric}, american ? kHopAmerican : kHopMetric);
        ShowHopIncrement();
    }

    void Choose(uint8_t& field, uint8_t value, const int (&group)[2], int id)
    {
        field = value;
        CheckOnly(group, id);
    }

    void ShowChoices()
    {
        const SettingsBlock& b = Block();
        CheckControl(this, kWortEqualsBatch, b.wortSizeEqualsBatchSize != 0);
        const int mode = b.professionalMode == 0                                ? kHomeBrewer
                         : b.professionalMode == 1 || b.professionalMode == 2 ? kProfessionalBrewer
                                                                                : -1;
        CheckOnly({kHomeBrewer, kProfessionalBrewer}, mode);
        CheckOnly({kFluidAmerican, kFluidMetric}, AmericanOrMetric(b.usFluidUnits, kFluidAmerican, kFluidMetric));
        CheckOnly({kGrainAmerican, kGrainMetric}, AmericanOrMetric(b.grainUnits, kGrainAmerican, kGrainMetric));
        CheckOnly({kHopAmerican, kHopMetric}, AmericanOrMetric(b.hopUnits, kHopAmerican, kHopMetric));
        CheckOnly({kPressureAmerican, kPressureMetric},
                  AmericanOrMetric(b.co2PressureUnits, kPressureAmerican, kPressureMetric));
        CheckOnly({kFahrenheit, kCelsius}, AmericanOrMetric(b.fahrenheit, kFahrenheit, kCelsius));
        CheckOnly({kSgPrecision[0], kSgPrecision[1], kSgPrecision[2]},
                  b.sgPrecision >= 0 && b.sgPrecision <= 2 ? kSgPrecision[b.sgPrecision] : -1);
        CheckOnly({kPlatoPrecision[0], kPlatoPrecision[1], kPlatoPrecision[2]},
                  b.platoPrecision >= 0 && b.platoPrecision <= 2 ? kPlatoPrecision[b.platoPrecision] : -1);
    }

    void ShowVolumes()
    {
        const SettingsBlock& b = Block();
        const char* unit = VolumeUnitLabel(b.usFluidUnits, b.professionalMode);
        ShowText(kBatchUnit, unit);
        ShowText(kWortUnit, unit);
        ShowValue(kBatchSize, b.defaultBatchSize, kSizeLimits.format, VolumeShown());
        ShowValue(kWortSize, b.defaultWortSize, kSizeLimits.format, VolumeShown());
    }

    void ShowGrainIncrement()
    {
        ShowText(kGrainUnit, GrainUnitLabel(Block().grainUnits));
        ShowValue(kGrainIncrement, Block().grainIncrement, kIncrementLimits.format, GrainShown());
    }

    void ShowHopIncrement()
    {
        ShowText(kHopUnit, HopUnitLabel(Block().hopUnits, Block().professionalMode));
        ShowValue(kHopIncrement, Block().hopIncrement, kIncrementLimits.format, HopShown());
    }

    // The conversions read the unit switches as they are at the moment.
    Conversion VolumeShown()
    {
        return [this](float g) { return GallonsToDisplayAs2(g, Block().usFluidUnits, Block().professionalMode); };
    }
    Conversion VolumeStored()
    {
        return [this](float v) { return DisplayToGallonsAs2(v, Block().usFluidUnits, Block().professionalMode); };
    }
    Conversion GrainShown()
    {
        return [this](float lb) { return GrainIncrementToShown(lb, Block().grainUnits); };
    }
    Conversion GrainStored()
    {
        return [this](float v) { return ShownToGrainIncrement(v, Block().grainUnits); };
    }
    Conversion HopShown()
    {
        return [this](float oz) { return OuncesToDisplayAs(oz, Block().hopUnits, Block().professionalMode); };
    }
    Conversion HopStored()
    {
        return [this](float v) { return DisplayToOuncesAs(v, Block().hopUnits, Block().professionalMode); };
    }
};

}  // namespace

bool RunMeasurementsPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemMeasurePage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
