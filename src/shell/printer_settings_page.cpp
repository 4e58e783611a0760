#include "shell/printer_settings_page.h"

#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "shell/settings_frame_page.h"
#include "ui_systempreprintdialog.h"

namespace kettrel {

namespace {

constexpr int kScaleButtons[] = {1310, 1313, 1314, 1315};  // by kPrintScaleChoices
constexpr int kDateFormatButtons[] = {818, 820, 819};      // by SettingsBlock.dateFormat
constexpr int kNameBeforeDateCheck = 1657;
constexpr int kRememberPositionsCheck = 1685;
constexpr int kResetPositionsButton = 1686;
constexpr int kResetRemindersButton = 1793;
constexpr int kJpgQualityField = 1651;
constexpr int kDmeScalarField = 1649;
constexpr int kHelpButton = 415;
constexpr int32_t kHelpTopic = 60005;

constexpr const char* kJpgQualityFormat = "%3d";
constexpr int32_t kJpgQualityLength = 4;
constexpr const char* kDmeScalarFormat = "%0.2f";
constexpr int32_t kDmeScalarLength = 5;

}  // namespace

PrinterSettingsPage::PrinterSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::SystemPrePrintDialog>()), state_(state), prompts_(prompts),
      saved_(TakePrinterPageValues(state.settingsBlock))
{
    ui_->setupUi(this);
    SettingsBlock& block = state_.settingsBlock;

    const auto scale = PrintScaleChoiceOf(block.printScale);
    for (std::size_t i = 0; i < std::size(kScaleButtons); ++i)
        CheckControl(this, kScaleButtons[i], scale == i);
    for (std::size_t i = 0; i < std::size(kDateFormatButtons); ++i)
        CheckControl(this, kDateFormatButtons[i], block.dateFormat == i);
    CheckControl(this, kRememberPositionsCheck, block.rememberWindowPositions == 1);
    SetFieldInt(this, kJpgQualityField, block.jpgQuality, kJpgQualityFormat);
    SetFieldFloat(this, kDmeScalarField, block.dmeScalar, kDmeScalarFormat);

    for (std::size_t i = 0; i < std::size(kScaleButtons); ++i)
        OnClicked(this, kScaleButtons[i], [this, i] { state_.settingsBlock.printScale = kPrintScaleChoices[i]; });
    for (std::size_t i = 0; i < std::size(kDateFormatButtons); ++i)
        OnClicked(this, kDateFormatButtons[i],
                  [this, i] { state_.settingsBlock.dateFormat = static_cast<uint8_t>(i); });
    CheckBoxForFlag(this, kNameBeforeDateCheck, block.nameBeforeDate);
    OnClicked(this, kRememberPositionsCheck, [this] {
        int32_t& remember = state_.settingsBlock.rememberWindowPositions;
        remember = ToggledRememberWindowPositions(remember);
        CheckControl(this, kRememberPositionsCheck, remember == 1);
    });
    OnClicked(this, kResetRemindersButton, [this] { ResetAllReminderMessages(state_, prompts_); });
    OnClicked(this, kResetPositionsButton, [this] {
        if (ResetAllWindowPositions(state_, prompts_))
            PlaceWindow(this, kSlotSystemPrePrintDialog, state_);
    });

    WatchEdits(this, guard_, [this](int id) { FieldChanged(id); });
    OnSpin(this, kJpgQualityField, [this](int direction) {
        guard_.Run([&] {
            SpinIntField(this, kJpgQualityField, state_.settingsBlock.jpgQuality, 0, 100, 1, kJpgQualityLength,
                         direction, kJpgQualityFormat);
            KeepJpgQualityFloor();
        });
    });
    OnSpin(this, kDmeScalarField, [this](int direction) {
        guard_.Run([&] {
            SpinFloatField(this, kDmeScalarField, state_.settingsBlock.dmeScalar, 0.25f, 4.0f, 0.05f,
                           kDmeScalarLength, direction, kDmeScalarFormat);
            KeepDmeScalarFloor();
        });
    });

    // The choice of remembering positions governs this page's own at once.
    FinishSettingsWindow(this, state_, help,
                         {kSlotSystemPrePrintDialog, kHelpButton, kHelpTopic, [this] { AcceptPrinterPage(state_); }});
    guard_.Open();
}

PrinterSettingsPage::~PrinterSettingsPage() = default;

void PrinterSettingsPage::reject()
{
    RestorePrinterPageValues(state_.settingsBlock, saved_);
    QDialog::reject();
}

void PrinterSettingsPage::FieldChanged(int ctrlId)
{
    if (ctrlId == kJpgQualityField) {
        ReadIntField(this, kJpgQualityField, state_.settingsBlock.jpgQuality, kJpgQualityLowest, 100,
                     kJpgQualityLength);
        KeepJpgQualityFloor();
    } else if (ctrlId == kDmeScalarField) {
        ReadFloatField(this, kDmeScalarField, state_.settingsBlock.dmeScalar, kDmeScalarLowest, 4.0f,
                       kDmeScalarLength);
        KeepDmeScalarFloor();
    }
}

void PrinterSettingsPage::KeepJpgQualityFloor()
{
    int32_t& quality = state_.settingsBlock.jpgQuality;
    if (quality < kJpgQualityLowest) {
        quality = kJpgQualityLowest;
        SetFieldInt(this, kJpgQualityField, quality, kJpgQualityFormat);
    }
}

void PrinterSettingsPage::KeepDmeScalarFloor()
{
    float& scalar = state_.settingsBlock.dmeScalar;
    if (!(scalar >= kDmeScalarLowest)) {
        scalar = kDmeScalarLowest;
        SetFieldFloat(this, kDmeScalarField, scalar, kDmeScalarFormat);
    }
}

int SystemPrePrintDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner)
{
    PrinterSettingsPage page(state, prompts, help, owner);
    return RunModal(page) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
