#include "databases/malt_entry_dialog.h"

#include <span>

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "model/program_state.h"
#include "model/units.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/window_placement.h"
#include "ui_malttypeentrydialog.h"

namespace kettrel {

namespace {

constexpr int kName = 4025;
constexpr int kSupplier = 4024;
constexpr int kOrigin = 4023;
constexpr int kUseFor = 4000;
constexpr int kComment = 4001;
constexpr int kMustMashLabel = 4103;
constexpr int kPotential = 4019;
constexpr int kPotentialLabel = 1455;
constexpr int kColour = 4017;
constexpr int kColourLabel = 41043;
constexpr int kMaxInBatch = 4013;
constexpr int kDiastaticPower = 4011;
constexpr int kProtein = 4009;
constexpr int kTsn = 4007;
constexpr int kByTypeLabels[] = {4100, 4101, 4102};
constexpr int kMoisture = 4026;
constexpr int kFineDry = 4028;
constexpr int kFineAsIs = 4032;
constexpr int kCoarseDry = 4030;
constexpr int kCoarseAsIs = 4034;
constexpr int kDifference = 4036;
constexpr int32_t kHelpTopic = 8001;

constexpr RadioChoice kTypeButtons[] = {
    {4022, kMaltTypeGrain}, {4021, kMaltTypeExtract}, {4020, kMaltTypeSugar}, {4002, kMaltTypeOther}};
constexpr RadioChoice kMustMashButtons[] = {{4005, 1}, {4004, 0}};

// The fields that show "N/A" when the type has no yields (the fine dry yield
// still shows, greyed).
constexpr int kYieldOnlyFields[] = {kMoisture, kFineAsIs, kCoarseDry, kCoarseAsIs, kDifference};

struct PercentField {
    int ctrlId;
    float MaltRecord::*field;
    FieldBounds bounds;
};

constexpr PercentField kPercentFields[] = {
    {kMaxInBatch, &MaltRecord::maxInBatch, kMaltMaxInBatchBounds},
    {kDiastaticPower, &MaltRecord::diastaticPower, kMaltDiastaticPowerBounds},
    {kProtein, &MaltRecord::protein, kMaltProteinBounds},
    {kTsn, &MaltRecord::tsn, kMaltTsnBounds},
};

struct YieldInputField {
    int ctrlId;
    MaltYieldInput input;
};

constexpr YieldInputField kYieldFields[] = {
    {kFineDry, MaltYieldInput::FineDry},
    {kFineAsIs, MaltYieldInput::FineAsIs},
    {kCoarseDry, MaltYieldInput::CoarseDry},
    {kCoarseAsIs, MaltYieldInput::CoarseAsIs},
};

// The yield fields shown again after each input changed (never the field
// being typed in).
std::span<const int> YieldsShownAfter(MaltYieldInput input)
{
    static constexpr int kAfterPotential[] = {kFineDry, kFineAsIs, kCoarseDry, kCoarseAsIs};
    static constexpr int kAfterFineDry[] = {kFineAsIs, kCoarseDry, kCoarseAsIs};
    static constexpr int kAfterFineAsIs[] = {kFineDry, kCoarseDry, kCoarseAsIs};
    static constexpr int kAfterCoarseDry[] = {kFineDry, kFineAsIs, kCoarseAsIs};
    static constexpr int kAfterCoarseAsIs[] = {kFineDry, kFineAsIs, kCoarseDry};
    static constexpr int kAfterDifference[] = {kCoarseDry, kCoarseAsIs};
    switch (input) {
    case MaltYieldInput::Potential: return kAfterPotential;
    case MaltYieldInput::Moisture: return kAfterFineDry;
    case MaltYieldInput::FineDry: return kAfterFineDry;
    case MaltYieldInput::FineAsIs: return kAfterFineAsIs;
    case MaltYieldInput::CoarseDry: return kAfterCoarseDry;
    case MaltYieldInput::CoarseAsIs: return kAfterCoarseAsIs;
    case MaltYieldInput::Difference: return kAfterDifference;
    }
    return {};
}

}  // namespace

MaltEntryDialog::MaltEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                                 const MaltRecord& record)
    : EntryDialog(state, owner, kSlotMaltTypeEntryDialog),
      ui_(std::make_unique<Ui::MaltTypeEntryDialog>()),
      record_(record)
{
    ui_->setupUi(this);
    ShowRecord();
    UseFieldColours(this,
                    {kName, kSupplier, kOrigin, kUseFor, kComment, kPotential, kColour, kMaxInBatch, kDiastaticPower,
                     kProtein, kTsn, kMoisture, kFineDry, kFineAsIs, kCoarseDry, kCoarseAsIs, kDifference},
                    kEditableEntryColours, state_.liveSettings);

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    OnSpinQuietly({kPotential, kColour, kMaxInBatch, kDiastaticPower, kProtein, kTsn, kMoisture, kFineDry, kFineAsIs,
                   kCoarseDry, kCoarseAsIs, kDifference},
                  [this](int id, int direction) { Spun(id, direction); });
    OnChoice(this, kTypeButtons, [this](uint8_t type) { ChooseType(type); });
    OnChoice(this, kMustMashButtons, [this](uint8_t mustMash) { record_.mustMash = mustMash; });

    FinishSetUp(
        prompts, help, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) {
            StoreWorkingYields(record_, yields_);
            PrintMaltDetail(print, printers, record_, state_.liveSettings);
        },
        [this] { Store(); });
}

MaltEntryDialog::~MaltEntryDialog() = default;

void MaltEntryDialog::ShowRecord()
{
    ChangeGuard::Hold quiet(guard_);
    const LiveSettings& live = state_.liveSettings;
    yields_ = OpeningMaltYields(record_);

    form_.ShowText(kName, TextOf(record_.name), kMaltNameLimit);
    form_.ShowText(kSupplier, TextOf(record_.supplier), kMaltNameLimit);
    form_.ShowText(kOrigin, TextOf(record_.origin), kMaltNameLimit);
    form_.ShowText(kUseFor, TextOf(record_.useFor), kMaltNoteLimit);
    form_.ShowText(kComment, TextOf(record_.comment), kMaltNoteLimit);

    SetControlText(this, kPotentialLabel, PotentialEntryRulesOf(live.potentialUnit).label);
    ShowPotential();
    SetControlText(this, kColourLabel, ColourEntryRulesOf(live.colourUnit).label);
    colour_ = ColorToDisplay(record_.color, live);
    form_.ShowFloat(kColour, colour_, kMaltColourFormat);
    for (const PercentField& f : kPercentFields)
        form_.ShowFloat(f.ctrlId, record_.*f.field, kMaltPercentFormat);

    CheckChoice(this, kTypeButtons, record_.type);
    CheckChoice(this, kMustMashButtons, record_.mustMash);
    ShowLayout();
}

// Labels, the must-mash pair and the yields by the type.
void MaltEntryDialog::ShowLayout()
{
    ChangeGuard::Hold quiet(guard_);
    const MaltTypeLayout layout = MaltTypeLayoutOf(record_.type);
    for (const int id : {kMustMashLabel, kMustMashButtons[0].ctrlId, kMustMashButtons[1].ctrlId})
        ShowControl(this, id, layout.showMustMash);
    if (layout.showMustMash) {
        SetControlText(this, kMustMashLabel, layout.mustMashLabel);
        SetControlText(this, kMustMashButtons[0].ctrlId, layout.yesText);
        SetControlText(this, kMustMashButtons[1].ctrlId, layout.noText);
    }
    for (int i = 0; i < 3; ++i)
        SetControlText(this, kByTypeLabels[i], layout.labels[i]);

    EnableControl(this, kFineDry, layout.yieldsShown);
    for (const int id : kYieldOnlyFields)
        EnableControl(this, id, layout.yieldsShown);
    if (layout.yieldsShown) {
        SetFieldFloat(this, kMoisture, record_.moisture, kMaltMoistureFormat);
        for (const int id : {kFineDry, kFineAsIs, kCoarseDry, kCoarseAsIs, kDifference})
            ShowYield(id);
    } else {
        for (const int id : kYieldOnlyFields)
            SetControlText(this, id, kNotApplicableText);
        ShowYield(kFineDry);
    }
}

void MaltEntryDialog::ShowPotential()
{
    ChangeGuard::Hold quiet(guard_);
    const LiveSettings& live = state_.liveSettings;
    const float shown = PotentialToGravityDisplay(record_.potential, live);
    if (PotentialEntryRulesOf(live.potentialUnit).sgField)
        SetFieldSg(this, kPotential, shown, kMaltEntryPrecisionWidth, live);
    else
        SetFieldPlato(this, kPotential, shown, kMaltEntryPrecisionWidth, live);
    form_.Remember(kPotential);
    // Typing compares with the figure on screen, not with the unrounded one.
    potentialShown_ = ShownFieldValue(ControlText(this, kPotential));
}

void MaltEntryDialog::ShowYield(int ctrlId)
{
    const float value = ctrlId == kDifference ? static_cast<float>(yields_.difference) : *YieldOf(ctrlId);
    SetFieldPlato(this, ctrlId, value, kMaltEntryPrecisionWidth, state_.liveSettings);
}

float* MaltEntryDialog::YieldOf(int ctrlId)
{
    switch (ctrlId) {
    case kFineDry: return &yields_.fineDry;
    case kFineAsIs: return &yields_.fineAsIs;
    case kCoarseDry: return &yields_.coarseDry;
    case kCoarseAsIs: return &yields_.coarseAsIs;
    default: return nullptr;
    }
}

void MaltEntryDialog::ChooseType(uint8_t type)
{
    const bool changed = record_.type != type;
    record_.type = type;
    CheckChoice(this, kTypeButtons, type);
    if (changed)
        ShowLayout();
}

// After one input took a new value: the yields, and the potential where it
// follows them, shown again.
void MaltEntryDialog::YieldsChanged(MaltYieldInput input)
{
    ChangeGuard::Hold quiet(guard_);
    if (UpdateMaltYields(yields_, input, record_.potential, record_.moisture)) {
        record_.potential = PotentialOfYields(yields_);
        ShowPotential();
    } else if (input == MaltYieldInput::Moisture) {
        ShowPotential();
    }
    const bool all = MaltTypeLayoutOf(record_.type).yieldsShown;
    for (const int id : YieldsShownAfter(input)) {
        if (all || id == kFineDry)
            ShowYield(id);
    }
}

void MaltEntryDialog::EditChanged(int ctrlId)
{
    const LiveSettings& live = state_.liveSettings;
    if (ctrlId == kPotential) {
        const PotentialEntryRules rules = PotentialEntryRulesOf(live.potentialUnit);
        float value = potentialShown_;
        const bool taken =
            rules.sgField
                ? ReadSgField(this, kPotential, value, rules.bounds.min, rules.bounds.max, kMaltEntryReadLength, live)
                : ReadPlatoField(this, kPotential, value, rules.bounds.min, rules.bounds.max, kMaltEntryReadLength,
                                 live);
        if (taken) {
            potentialShown_ = value;
            form_.Remember(kPotential);
            record_.potential = GravityDisplayToPotential(value, live);
            YieldsChanged(MaltYieldInput::Potential);
        }
    } else if (ctrlId == kMoisture) {
        if (ReadFloatField(this, kMoisture, record_.moisture, kMaltMoistureBounds.min, kMaltMoistureBounds.max,
                           kMaltEntryReadLength))
            YieldsChanged(MaltYieldInput::Moisture);
    } else if (ctrlId == kDifference) {
        float difference = static_cast<float>(yields_.difference);
        if (ReadPlatoField(this, kDifference, difference, kMaltDifferenceBounds.min, kMaltDifferenceBounds.max,
                           kMaltEntryReadLength, live)) {
            yields_.difference = difference;
            YieldsChanged(MaltYieldInput::Difference);
        }
    } else if (ctrlId == kColour) {
        const FieldBounds bounds = ColourEntryRulesOf(live.colourUnit).bounds;
        ReadFloatField(this, kColour, colour_, bounds.min, bounds.max, kMaltEntryReadLength);
    } else {
        for (const YieldInputField& y : kYieldFields) {
            if (y.ctrlId == ctrlId &&
                ReadPlatoField(this, ctrlId, *YieldOf(ctrlId), kMaltYieldTypedBounds.min,
                               kMaltYieldTypedBounds.max, kMaltEntryReadLength, live))
                YieldsChanged(y.input);
        }
    }
}

void MaltEntryDialog::Spun(int ctrlId, int direction)
{
    const LiveSettings& live = state_.liveSettings;
    const int32_t width = kMaltEntryPrecisionWidth;
    if (ctrlId == kPotential) {
        const PotentialEntryRules rules = PotentialEntryRulesOf(live.potentialUnit);
        const FieldBounds& b = rules.bounds;
        float value = potentialShown_;
        const bool stepped =
            rules.sgField ? SpinSgField(this, kPotential, value, b.min, b.max, b.step, width, direction, live)
                          : SpinPlatoField(this, kPotential, value, b.min, b.max, b.step, width, direction, live);
        if (stepped) {
            potentialShown_ = value;
            form_.Remember(kPotential);
            record_.potential = GravityDisplayToPotential(value, live);
            YieldsChanged(MaltYieldInput::Potential);
        }
        return;
    }
    if (ctrlId == kColour) {
        // Only the working colour; OK compares the field with the colour at opening.
        const FieldBounds b = ColourEntryRulesOf(live.colourUnit).bounds;
        SpinFloatField(this, kColour, colour_, b.min, b.max, b.step, kMaltEntryReadLength, direction,
                       kMaltColourFormat);
        return;
    }
    if (ctrlId == kMoisture) {
        const FieldBounds& b = kMaltMoistureBounds;
        if (SpinFloatField(this, kMoisture, record_.moisture, b.min, b.max, b.step, kMaltEntryReadLength, direction,
                           kMaltMoistureFormat))
            YieldsChanged(MaltYieldInput::Moisture);
        return;
    }
    if (ctrlId == kDifference) {
        const FieldBounds& b = kMaltDifferenceBounds;
        float difference = static_cast<float>(yields_.difference);
        if (SpinPlatoField(this, kDifference, difference, b.min, b.max, b.step, width, direction, live)) {
            yields_.difference = difference;
            YieldsChanged(MaltYieldInput::Difference);
        }
        return;
    }
    for (const PercentField& f : kPercentFields) {
        if (f.ctrlId != ctrlId)
            continue;
        // Stored at once, like a typed value at OK.
        if (SpinFloatField(this, ctrlId, record_.*f.field, f.bounds.min, f.bounds.max, f.bounds.step,
                           kMaltEntryReadLength, direction, kMaltPercentFormat))
            form_.Remember(ctrlId);
        return;
    }
    for (const YieldInputField& y : kYieldFields) {
        if (y.ctrlId != ctrlId)
            continue;
        const FieldBounds& b = kMaltYieldSpinBounds;
        float value = *YieldOf(ctrlId);
        if (SpinPlatoField(this, ctrlId, value, b.min, b.max, b.step, width, direction, live)) {
            if (value < kMaltYieldFloor) {
                value = kMaltYieldFloor;
                SetFieldPlato(this, ctrlId, value, width, live);
            }
            *YieldOf(ctrlId) = value;
            YieldsChanged(y.input);
        }
        return;
    }
}

void MaltEntryDialog::Store()
{
    MaltEntryTexts fields;
    fields.name = form_.AtOk(kName);
    fields.supplier = form_.AtOk(kSupplier);
    fields.origin = form_.AtOk(kOrigin);
    fields.useFor = form_.AtOk(kUseFor);
    fields.comment = form_.AtOk(kComment);
    fields.maxInBatch = form_.AtOk(kMaxInBatch);
    fields.diastaticPower = form_.AtOk(kDiastaticPower);
    fields.protein = form_.AtOk(kProtein);
    fields.tsn = form_.AtOk(kTsn);
    fields.colour = form_.AtOk(kColour);
    fields.potential = form_.AtOk(kPotential);
    StoreMaltEntry(fields, yields_, state_.liveSettings, record_);
}

int RunMaltEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, MaltRecord& record)
{
    return RunEntryDialog<MaltEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
