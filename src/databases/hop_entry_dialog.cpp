#include "databases/hop_entry_dialog.h"

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "databases/hop_entry.h"
#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/window_placement.h"
#include "ui_hoptypeentrydialog.h"

namespace kettrel {

namespace {

constexpr int kName = 3126;
constexpr int kOrigin = 3112;
constexpr int kBestFor = 3111;
constexpr int kTastes = 3127;
constexpr int kSubstitutes = 3108;
constexpr int kAlpha = 3125;
constexpr int kBeta = 3123;
constexpr int kNoble = 3121;
constexpr int kFactor = 3114;
constexpr int kHumulene = 3107;
constexpr int kCohumulone = 3103;
constexpr int kCaryophyllene = 3105;
constexpr int kMyrcene = 3101;
constexpr int32_t kHelpTopic = 8003;

constexpr RadioChoice kFormButtons[] = {{3128, kHopFormWhole}, {3129, kHopFormPlug}, {3130, kHopFormPellet}};
constexpr RadioChoice kTypeButtons[] = {
    {3120, kHopTypeBittering}, {3119, kHopTypeAroma}, {3118, kHopTypeBoth}};
constexpr RadioChoice kViabilityButtons[] = {
    {3117, kHopViabilityGood}, {3116, kHopViabilityAverage}, {3115, kHopViabilityPoor}};

// The numbers besides the factor: read at OK, stepped by 0.25 within 0 to 100.
struct PercentField {
    int ctrlId;
    float HopRecord::*field;
};

constexpr PercentField kPercentFields[] = {
    {kAlpha, &HopRecord::alpha},           {kBeta, &HopRecord::beta},
    {kHumulene, &HopRecord::humulene},     {kCohumulone, &HopRecord::cohumulone},
    {kCaryophyllene, &HopRecord::caryophyllene}, {kMyrcene, &HopRecord::myrcene},
};

}  // namespace

HopEntryDialog::HopEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                               const HopRecord& record)
    : EntryDialog(state, owner, kSlotHopTypeEntryDialog),
      ui_(std::make_unique<Ui::HopTypeEntryDialog>()),
      record_(record)
{
    ui_->setupUi(this);
    ShowRecord();
    UseFieldColours(this,
                    {kName, kOrigin, kBestFor, kTastes, kSubstitutes, kAlpha, kBeta, kFactor, kHumulene, kCohumulone,
                     kCaryophyllene, kMyrcene},
                    kEditableEntryColours, state_.liveSettings);

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    // A stepped factor is no typed one, whose rule would overrule the thresholds.
    OnSpinQuietly({kAlpha, kBeta, kFactor, kHumulene, kCohumulone, kCaryophyllene, kMyrcene},
                  [this](int id, int direction) { Spun(id, direction); });
    OnClicked(this, kNoble, [this] { record_.noble = IsControlChecked(this, kNoble) ? 1 : 0; });
    OnChoice(this, kFormButtons, [this](uint8_t form) { SetHopForm(record_, form); });
    OnChoice(this, kTypeButtons, [this](uint8_t type) { record_.type = type; });
    OnChoice(this, kViabilityButtons, [this](uint8_t viability) {
        SetViability(viability);
        if (const std::optional<float> factor = FactorOfViability(viability)) {
            record_.storageFactor = *factor;
            ShowFactor();
        }
    });

    FinishSetUp(
        prompts, help, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) { PrintHopDetail(print, printers, record_); },
        [this] { Store(); });
}

HopEntryDialog::~HopEntryDialog() = default;

void HopEntryDialog::ShowRecord()
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowText(kName, TextOf(record_.name), kHopNameLimit);
    form_.ShowText(kOrigin, TextOf(record_.origin), kHopNameLimit);
    form_.ShowText(kBestFor, TextOf(record_.bestFor), kHopNoteLimit);
    form_.ShowText(kTastes, TextOf(record_.tastes), kHopNoteLimit);
    form_.ShowText(kSubstitutes, TextOf(record_.substitutes), kHopNoteLimit);
    for (const PercentField& f : kPercentFields)
        form_.ShowFloat(f.ctrlId, record_.*f.field, kHopNumberFormat);
    ShowFactor();
    CheckControl(this, kNoble, record_.noble != 0);
    CheckChoice(this, kFormButtons, HopForm(record_));
    CheckChoice(this, kTypeButtons, record_.type);
    CheckChoice(this, kViabilityButtons, HopViability(record_));
}

void HopEntryDialog::ShowFactor()
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowFloat(kFactor, record_.storageFactor, kHopNumberFormat);
}

void HopEntryDialog::SetViability(uint8_t viability)
{
    SetHopViability(record_, viability);
    CheckChoice(this, kViabilityButtons, viability);
}

void HopEntryDialog::EditChanged(int ctrlId)
{
    if (ctrlId != kFactor)
        return;
    const FieldBounds& b = kHopFactorBounds;
    if (ReadFloatField(this, kFactor, record_.storageFactor, b.min, b.max, kHopEntryReadLength)) {
        form_.Remember(kFactor);
        SetViability(ViabilityOfTypedFactor(record_.storageFactor));
    }
}

void HopEntryDialog::Spun(int ctrlId, int direction)
{
    if (ctrlId == kFactor) {
        const FieldBounds& b = kHopFactorBounds;
        const float before = record_.storageFactor;
        if (SpinFloatField(this, kFactor, record_.storageFactor, b.min, b.max, b.step, kHopEntryReadLength,
                           direction, kHopNumberFormat)) {
            form_.Remember(kFactor);
            if (const std::optional<uint8_t> viability = ViabilityAfterFactorStep(before, record_.storageFactor))
                SetViability(*viability);
        }
        return;
    }
    for (const PercentField& f : kPercentFields) {
        if (f.ctrlId != ctrlId)
            continue;
        const FieldBounds& b = kHopPercentBounds;
        // Stored at once; OK compares the field with what the arrows showed.
        if (SpinFloatField(this, ctrlId, record_.*f.field, b.min, b.max, b.step, kHopEntryReadLength, direction,
                           kHopNumberFormat)) {
            form_.Remember(ctrlId);
            if (ctrlId == kAlpha)
                alphaStepped_ = true;
        }
        return;
    }
}

void HopEntryDialog::Store()
{
    HopEntryTexts fields;
    fields.name = form_.AtOk(kName);
    fields.origin = form_.AtOk(kOrigin);
    fields.bestFor = form_.AtOk(kBestFor);
    fields.tastes = form_.AtOk(kTastes);
    fields.substitutes = form_.AtOk(kSubstitutes);
    fields.alpha = form_.AtOk(kAlpha);
    fields.beta = form_.AtOk(kBeta);
    fields.factor = form_.AtOk(kFactor);
    fields.humulene = form_.AtOk(kHumulene);
    fields.cohumulone = form_.AtOk(kCohumulone);
    fields.caryophyllene = form_.AtOk(kCaryophyllene);
    fields.myrcene = form_.AtOk(kMyrcene);
    fields.alphaStepped = alphaStepped_;
    StoreHopEntry(fields, record_);
}

int RunHopEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, HopRecord& record)
{
    return RunEntryDialog<HopEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
