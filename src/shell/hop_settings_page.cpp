// The hop page: the bitterness formula (with the Tinseth concentration
// factor), hop storage temperature, utilisation adjustments and the home
// bittering units display.

#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/brewing_settings_rules.h"
#include "shell/settings_base_page.h"
#include "shell/window_placement.h"
#include "ui_systemhopdialog.h"
#include "ui_systemtinsethdialog.h"

namespace kettrel {

namespace {

constexpr int kFormulaButtons[] = {808, 809, 810, 813};  // Rager, Garetz, Tinseth, Generic
constexpr int kTinsethButton = 810;
constexpr int kStorageTemp = 1094;
constexpr int kStorageTempUnit = 1753;
constexpr int kMashHopUtilisation = 1104;
constexpr int kFirstWortUtilisation = 1100;
constexpr int kKettleSizeFactor = 1088;
constexpr int kKettleSizeNote = 1259;
constexpr int kPlugPellet = 811;
constexpr int kPlugIncrease = 1098;
constexpr int kPelletIncrease = 1102;
constexpr int kPlugPelletLabels[] = {1480, 1481, 1482, 1483};
constexpr int kShowHbu = 1478;
constexpr int kAsHbu = 1199;
constexpr int kAsMbu = 1200;
constexpr int32_t kHelpTopic = 60003;

const FormField kTempFahrenheitLimits = SignedNumberField(0, -21.0f, 212.0f, 1.0f, "%6.2f");
const FormField kTempCelsiusLimits = SignedNumberField(0, -30.0f, 100.0f, 1.0f, "%6.2f");
const FormField kKettleLimits = NumberField(0, 0.5f, 100.0f, 0.25f, "%6.2f").Floor(0.5f);
const FormField kIncreaseLimits = NumberField(0, 0.0f, 100.0f, 1.0f, "%6.0f");

constexpr int32_t kUtilisationMin = -100;
constexpr int32_t kUtilisationMax = 100;
constexpr int32_t kUtilisationStep = 5;
constexpr int32_t kUtilisationLength = 5;
constexpr const char* kUtilisationFormat = "%6d";

// ---- the Tinseth page
constexpr int kConcentrationFactor = 1317;
const FormField kConcentrationLimits = NumberField(0, 0.5f, 2.0f, 0.05f, "%0.2f").Floor(1.0f, "%6.2f");

// The concentration factor of the Tinseth formula. It has OK only; Escape
// ends it as it stands (the hop page's Cancel leaves the factor too; the
// settings dialog's Cancel restores it).
class SystemTinsethPage : public SettingsBasePage {
public:
    SystemTinsethPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemTinsethDialog().setupUi(this);
        ShowValue(kConcentrationFactor, Block().concentrationFactor, kConcentrationLimits.format);
        OnPageSpin(kConcentrationFactor, [this](int direction) {
            SpinValue(kConcentrationFactor, Block().concentrationFactor, kConcentrationLimits, direction);
        });
        FinishOpening(std::nullopt, std::nullopt, 0);
    }

protected:
    void RestoreSnapshot() override {}

    void EditChanged(int ctrlId) override
    {
        if (ctrlId == kConcentrationFactor)
            ReadValue(ctrlId, Block().concentrationFactor, kConcentrationLimits);
    }
};

class SystemHopPage : public SettingsBasePage {
public:
    SystemHopPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner), fahrenheit_(state.settingsBlock.fahrenheit)
    {
        Ui::SystemHopDialog().setupUi(this);
        const SettingsBlock& b = Block();
        CheckOnly(kFormulaButtons, b.ibuFormula < 4 ? kFormulaButtons[b.ibuFormula] : -1);
        ShowText(kStorageTempUnit, TemperatureUnitLabel(fahrenheit_));
        ShowValue(kStorageTemp, b.hopStorageTemp, TempLimits().format, TempShown());
        ShowInt(kMashHopUtilisation, b.mashHopUtilisation, kUtilisationFormat);
        ShowInt(kFirstWortUtilisation, b.firstWortUtilisation, kUtilisationFormat);
        ShowValue(kKettleSizeFactor, b.kettleSizeFactor, kKettleLimits.format);
        ShowText(kKettleSizeNote, KettleSizeNote(b.usFluidUnits));
        CheckButton(kPlugPellet, b.plugPelletUtilisation != 0);
        ShowValue(kPlugIncrease, b.plugUtilisationIncrease, kIncreaseLimits.format, PercentOfFraction);
        ShowValue(kPelletIncrease, b.pelletUtilisationIncrease, kIncreaseLimits.format, PercentOfFraction);
        EnablePlugPellet();
        CheckButton(kShowHbu, b.showHbu != 0);
        CheckOnly({kAsHbu, kAsMbu}, b.hbuNotMbu == 1 ? kAsHbu : b.hbuNotMbu == 0 ? kAsMbu : -1);
        EnableHbu();

        for (uint8_t formula = 0; formula < 4; ++formula)
            OnPageClick(kFormulaButtons[formula], [this, formula] { ChooseFormula(formula); });
        OnPageSpin(kStorageTemp, [this](int direction) {
            SpinValue(kStorageTemp, Block().hopStorageTemp, TempLimits(), direction, TempShown(), TempStored());
        });
        OnPageSpin(kMashHopUtilisation, [this](int direction) {
            SpinIntField(this, kMashHopUtilisation, Block().mashHopUtilisation, kUtilisationMin, kUtilisationMax,
                         kUtilisationStep, kUtilisationLength, direction, kUtilisationFormat);
        });
        OnPageSpin(kFirstWortUtilisation, [this](int direction) {
            SpinIntField(this, kFirstWortUtilisation, Block().firstWortUtilisation, kUtilisationMin, kUtilisationMax,
                         kUtilisationStep, kUtilisationLength, direction, kUtilisationFormat);
        });
        OnPageSpin(kKettleSizeFactor, [this](int direction) {
            SpinValue(kKettleSizeFactor, Block().kettleSizeFactor, kKettleLimits, direction);
        });
        OnPageSpin(kPlugIncrease, [this](int direction) { SpinIncrease(kPlugIncrease, direction); });
        OnPageSpin(kPelletIncrease, [this](int direction) { SpinIncrease(kPelletIncrease, direction); });
        OnPageClick(kPlugPellet, [this] {
            Block().plugPelletUtilisation = Toggle(kPlugPellet, Block().plugPelletUtilisation);
            EnablePlugPellet();
        });
        OnPageClick(kShowHbu, [this] {
            Block().showHbu = Toggle(kShowHbu, Block().showHbu);
            EnableHbu();
        });
        OnPageClick(kAsHbu, [this] { ChooseHbu(1); });
        OnPageClick(kAsMbu, [this] { ChooseHbu(0); });
        FinishOpening(kSlotSystemHopDialog, 415, kHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreHopFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override
    {
        SettingsBlock& b = Block();
        switch (ctrlId) {
        case kStorageTemp: ReadValue(ctrlId, b.hopStorageTemp, TempLimits(), TempShown(), TempStored()); break;
        case kMashHopUtilisation:
            ReadIntField(this, ctrlId, b.mashHopUtilisation, kUtilisationMin, kUtilisationMax, kUtilisationLength);
            break;
        case kFirstWortUtilisation:
            ReadIntField(this, ctrlId, b.firstWortUtilisation, kUtilisationMin, kUtilisationMax, kUtilisationLength);
            break;
        case kKettleSizeFactor: ReadValue(ctrlId, b.kettleSizeFactor, kKettleLimits); break;
        case kPlugIncrease:
        case kPelletIncrease:
            if (ReadValue(ctrlId, IncreaseOf(ctrlId), kIncreaseLimits, PercentOfFraction, FractionOfPercent))
                LimitIncrease(ctrlId);
            break;
        default: break;
        }
    }

private:
    float& IncreaseOf(int ctrlId)
    {
        return ctrlId == kPlugIncrease ? Block().plugUtilisationIncrease : Block().pelletUtilisationIncrease;
    }

    void SpinIncrease(int ctrlId, int direction)
    {
        if (SpinValue(ctrlId, IncreaseOf(ctrlId), kIncreaseLimits, direction, PercentOfFraction, FractionOfPercent))
            LimitIncrease(ctrlId);
    }

    // The increase is a fraction from 0 to 1.
    void LimitIncrease(int ctrlId)
    {
        float& increase = IncreaseOf(ctrlId);
        const float limited = increase < 0.0f ? 0.0f : increase >= 1.0f ? 1.0f : increase;
        if (limited != increase) {
            increase = limited;
            ShowValue(ctrlId, increase, kIncreaseLimits.format, PercentOfFraction);
        }
    }

    void ChooseFormula(uint8_t formula)
    {
        Block().ibuFormula = formula;
        CheckOnly(kFormulaButtons, kFormulaButtons[formula]);
        if (kFormulaButtons[formula] == kTinsethButton) {
            SystemTinsethPage tinseth(state_, prompts_, hooks_, this);
            RunModal(tinseth);
        }
    }

    void ChooseHbu(uint8_t hbu)
    {
        Block().hbuNotMbu = hbu;
        CheckOnly({kAsHbu, kAsMbu}, hbu != 0 ? kAsHbu : kAsMbu);
    }

    void EnablePlugPellet()
    {
        const bool enabled = Block().plugPelletUtilisation != 0;
        for (const int id : {kPlugIncrease, kPelletIncrease})
            EnableControl(this, id, enabled);
        for (const int id : kPlugPelletLabels)
            EnableControl(this, id, enabled);
    }

    void EnableHbu()
    {
        const bool enabled = Block().showHbu != 0;
        EnableControl(this, kAsHbu, enabled);
        EnableControl(this, kAsMbu, enabled);
    }

    const FormField& TempLimits() const { return fahrenheit_ != 0 ? kTempFahrenheitLimits : kTempCelsiusLimits; }
    Conversion TempShown() const { return [f = fahrenheit_](float v) { return TemperatureToShown(v, f); }; }
    Conversion TempStored() const { return [f = fahrenheit_](float v) { return ShownToTemperature(v, f); }; }

    const uint8_t fahrenheit_;
};

}  // namespace

bool RunHopPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemHopPage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
