#include "databases/water_entry_dialog.h"

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/numeric_fields.h"
#include "shell/window_placement.h"
#include "ui_watertypeentrydialog.h"
#include "water/water_calculator_dialog.h"
#include "water/water_ions.h"

namespace kettrel {

namespace {

constexpr int kName = 2000;
constexpr int kCalcium = 2010;
constexpr int kMagnesium = 2009;
constexpr int kSodium = 2008;
constexpr int kSulfate = 2007;
constexpr int kChloride = 2006;
constexpr int kBicarbonate = 2013;
constexpr int kPh = 2014;
constexpr int kKnownFor = 2016;
constexpr int kAlkalinityButton = 1498;
constexpr int kCalciumHardnessButton = 1500;
constexpr int kMagnesiumHardnessButton = 1499;
constexpr int kCalcButton = 1503;
constexpr int32_t kHelpTopic = 8009;

constexpr const char* kIonFormat = "%4.1f";
constexpr const char* kPhFormat = "%4.2f";
constexpr int kNumbers[] = {kCalcium, kMagnesium, kSodium, kSulfate, kChloride, kBicarbonate, kPh};

float& NumberOf(WaterProfileRecord& water, int ctrlId)
{
    switch (ctrlId) {
    case kCalcium: return water.calcium;
    case kMagnesium: return water.magnesium;
    case kSodium: return water.sodium;
    case kSulfate: return water.sulfate;
    case kChloride: return water.chloride;
    case kBicarbonate: return water.bicarbonate;
    default: break;
    }
    return water.ph;
}

}  // namespace

WaterProfileEntryDialog::WaterProfileEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                                 QWidget* owner, const WaterProfileRecord& record)
    : EntryDialog(state, owner, kSlotWaterTypeEntryDialog),
      ui_(std::make_unique<Ui::WaterTypeEntryDialog>()),
      help_(help),
      record_(record)
{
    ui_->setupUi(this);
    ShowRecord();
    UseFieldColours(this,
                    {kName, kCalcium, kMagnesium, kSodium, kSulfate, kChloride, kBicarbonate, kPh, kKnownFor},
                    kEditableEntryColours, state_.liveSettings);

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    OnSpinQuietly(kNumbers, [this](int id, int direction) {
        const float max = id == kPh ? kWaterPhTypedMax : kWaterIonMax;
        if (SpinFloatField(this, id, NumberOf(record_, id), 0.0f, max, 1.0f, kEntryNumberLength, direction,
                           id == kPh ? kPhFormat : kIonFormat))
            form_.Remember(id);
    });

    OnClicked(this, kAlkalinityButton, [this] {
        float bicarbonate = record_.bicarbonate;
        float ph = record_.ph;
        if (!RunAlkalinityCalculator(state_, help_, this, bicarbonate, ph))
            return;
        record_.bicarbonate = bicarbonate;
        record_.ph = ph;
        ShowNumber(kBicarbonate);
        ShowNumber(kPh);
    });
    OnClicked(this, kCalciumHardnessButton, [this] {
        if (RunHardnessCalculator(HardnessIon::Calcium, state_, help_, this, record_.calcium))
            ShowNumber(kCalcium);
    });
    OnClicked(this, kMagnesiumHardnessButton, [this] {
        if (RunHardnessCalculator(HardnessIon::Magnesium, state_, help_, this, record_.magnesium))
            ShowNumber(kMagnesium);
    });
    OnClicked(this, kCalcButton, [this] {
        WaterPhFromBicarbonate(record_);
        ShowNumber(kPh);
    });

    FinishSetUp(
        prompts, help_, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) { PrintWaterProfileDetail(print, printers, record_); },
        [this] { Store(); });
}

WaterProfileEntryDialog::~WaterProfileEntryDialog() = default;

void WaterProfileEntryDialog::ShowRecord()
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowText(kName, TextOf(record_.name), kWaterNameLimit);
    form_.ShowText(kKnownFor, TextOf(record_.knownFor), kWaterKnownForLimit);
    for (const int id : kNumbers)
        ShowNumber(id);
}

// The program's own rewriting of a field is not read back: the record keeps
// the exact figure, the field its rounded text.
void WaterProfileEntryDialog::ShowNumber(int ctrlId)
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowFloat(ctrlId, NumberOf(record_, ctrlId), ctrlId == kPh ? kPhFormat : kIonFormat);
}

void WaterProfileEntryDialog::EditChanged(int ctrlId)
{
    // The bicarbonate and the pH are taken as typed, for "Calc" and the
    // alkalinity calculator; the other figures are read at OK.
    if (ctrlId == kBicarbonate)
        ReadFloatField(this, kBicarbonate, record_.bicarbonate, 0.0f, kWaterIonMax, kEntryNumberLength);
    else if (ctrlId == kPh)
        ReadFloatField(this, kPh, record_.ph, 0.0f, kWaterPhTypedMax, kEntryNumberLength);
}

void WaterProfileEntryDialog::Store()
{
    WaterProfileEntryTexts fields;
    fields.name = form_.AtOk(kName);
    fields.knownFor = form_.AtOk(kKnownFor);
    fields.calcium = form_.AtOk(kCalcium);
    fields.magnesium = form_.AtOk(kMagnesium);
    fields.sodium = form_.AtOk(kSodium);
    fields.sulfate = form_.AtOk(kSulfate);
    fields.chloride = form_.AtOk(kChloride);
    fields.bicarbonate = form_.AtOk(kBicarbonate);
    fields.ph = form_.AtOk(kPh);
    StoreWaterProfileEntry(fields, record_);
}

int RunWaterProfileEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                               WaterProfileRecord& record)
{
    return RunEntryDialog<WaterProfileEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
