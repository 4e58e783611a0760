#include "databases/water_calculator_dialog.h"

#include "model/numeric_fields.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_buttons.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_water_cahard.h"
#include "ui_water_caco3.h"
#include "ui_water_mghard.h"
#include "model/water_ions.h"

namespace kettrel {

namespace {

constexpr int kInput = 1499;  // alkalinity or hardness as CaCO3
constexpr int kPh = 1504;
constexpr int kBicarbonate = 1507;
constexpr int kIonResult = 1506;
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 415;

constexpr float kInputMax = 5000.0f;
constexpr float kPhMin = 4.0f;
constexpr float kPhMax = 12.0f;
constexpr float kPhStep = 0.25f;
constexpr const char* kFieldFormat = "%7.2f";
constexpr const char* kResultFormat = "%0.2f";
constexpr int32_t kFieldLength = 10;

// Buttons, colours and placement every calculator shares.
void SetUpCalculator(QDialog* dialog, ProgramState& state, ContextHelp* help, QWidget* owner, int32_t topic,
                     std::initializer_list<int> inputs, int result)
{
    UseFieldColours(dialog, inputs, kEditableEntryColours, state.liveSettings);
    UseFieldColours(dialog, {result}, kNonEditableNumericsColours, state.liveSettings);
    OnClicked(dialog, kHelpButton, [help, topic] { ShowHelpTopic(help, topic); });
    OnClicked(dialog, kOkButton, [dialog] { dialog->accept(); });
    OnClicked(dialog, kCancelButton, [dialog] { dialog->reject(); });
    SetHelpIconButton(dialog, kHelpButton, state.liveSettings);
    CentreOverActiveWindow(dialog, owner, state);
}

}  // namespace

// ---------------------------------------------------------------- alkalinity

AlkalinityCalculatorDialog::AlkalinityCalculatorDialog(ProgramState& state, ContextHelp* help, QWidget* owner,
                                                       float ph)
    : QDialog(owner), ph_(ph)
{
    Ui::WATER_CACO3().setupUi(this);
    SetFieldFloat(this, kInput, alkalinity_, kFieldFormat);
    SetFieldFloat(this, kPh, ph_, kFieldFormat);
    Recompute();

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    OnSpin(this, kInput, [this](int direction) {
        ChangeGuard::Hold quiet(guard_);
        SpinFloatField(this, kInput, alkalinity_, 0.0f, kInputMax, 1.0f, kFieldLength, direction, kFieldFormat);
        Recompute();
    });
    OnSpin(this, kPh, [this](int direction) {
        ChangeGuard::Hold quiet(guard_);
        SpinFloatField(this, kPh, ph_, kPhMin, kPhMax, kPhStep, kFieldLength, direction, kFieldFormat);
        if (ph_ < kPhMin) {
            ph_ = kPhMin;
            SetFieldFloat(this, kPh, ph_, kFieldFormat);
        }
        Recompute();
    });
    SetUpCalculator(this, state, help, owner, 11005, {kInput, kPh}, kBicarbonate);
    guard_.Open();
}

void AlkalinityCalculatorDialog::EditChanged(int ctrlId)
{
    if (ctrlId == kInput) {
        ReadFloatField(this, kInput, alkalinity_, 0.0f, kInputMax, kFieldLength);
    } else if (ctrlId == kPh) {
        ReadFloatField(this, kPh, ph_, kPhMin, kPhMax, kFieldLength);
        // The field is left as typed: a pH on its way to a valid one stays editable.
        if (ph_ < kPhMin)
            ph_ = kPhMin;
    }
    // Typing into the result only puts the result back.
    Recompute();
}

void AlkalinityCalculatorDialog::Recompute()
{
    ChangeGuard::Hold quiet(guard_);
    bicarbonate_ = SplitAlkalinityAsCaco3(ph_, alkalinity_).bicarbonate;
    SetFieldFloat(this, kBicarbonate, bicarbonate_, kResultFormat);
}

bool RunAlkalinityCalculator(ProgramState& state, ContextHelp* help, QWidget* owner, float& bicarbonate, float& ph)
{
    AlkalinityCalculatorDialog dialog(state, help, owner, ph);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    bicarbonate = dialog.Bicarbonate();
    ph = dialog.Ph();
    return true;
}

// ---------------------------------------------------------------- hardness

HardnessCalculatorDialog::HardnessCalculatorDialog(HardnessIon ion, ProgramState& state, ContextHelp* help,
                                                   QWidget* owner)
    : QDialog(owner), ion_(ion)
{
    if (ion_ == HardnessIon::Calcium)
        Ui::WATER_CAHARD().setupUi(this);
    else
        Ui::WATER_MGHARD().setupUi(this);
    SetFieldFloat(this, kInput, hardness_, kFieldFormat);
    Recompute();

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    OnSpin(this, kInput, [this](int direction) {
        ChangeGuard::Hold quiet(guard_);
        SpinFloatField(this, kInput, hardness_, 0.0f, kInputMax, 1.0f, kFieldLength, direction, kFieldFormat);
        Recompute();
    });
    SetUpCalculator(this, state, help, owner, ion_ == HardnessIon::Calcium ? 11008 : 11009, {kInput}, kIonResult);
    guard_.Open();
}

void HardnessCalculatorDialog::EditChanged(int ctrlId)
{
    if (ctrlId == kInput)
        ReadFloatField(this, kInput, hardness_, 0.0f, kInputMax, kFieldLength);
    Recompute();
}

void HardnessCalculatorDialog::Recompute()
{
    ChangeGuard::Hold quiet(guard_);
    ionPpm_ = ion_ == HardnessIon::Calcium ? CalciumFromHardness(hardness_) : MagnesiumFromHardness(hardness_);
    SetFieldFloat(this, kIonResult, ionPpm_, kResultFormat);
}

bool RunHardnessCalculator(HardnessIon ion, ProgramState& state, ContextHelp* help, QWidget* owner, float& ionPpm)
{
    HardnessCalculatorDialog dialog(ion, state, help, owner);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    ionPpm = dialog.Ion();
    return true;
}

}  // namespace kettrel
