#include "shell/colour_settings_page.h"

#include "base/prompts.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "shell/program_state.h"
#include "shell/settings_frame_page.h"
#include "ui_systemcolordefaultdialog.h"

namespace kettrel {

namespace {

// The page lists the kinds in its own order; each row names its kind.
struct ColourRow {
    ScreenColourKind kind;
    int sample;
    int foregroundButton;
    int backgroundButton;
};

constexpr ColourRow kColourRows[] = {
    {kStyleGuidelinesColours, 1125, 1126, 1127},     {kNonEditableNumericsColours, 1128, 1129, 1130},
    {kNonEditableTextColours, 1131, 1132, 1133},     {kEditableEntryColours, 1134, 1135, 1136},
    {kNoteEntryColours, 1143, 1144, 1145},           {kIngredientListBoxColours, 1137, 1138, 1139},
    {kPickListBoxColours, 1140, 1141, 1142},
};

constexpr int kArtworkButtons[] = {1199, 1200, 1201, 1202, 1203};  // by SettingsBlock.artworkTheme
constexpr int kToolBitmapsCheck = 1492;
constexpr int kPrinterHelpBitmapsCheck = 1493;
constexpr int kThinButton = 1662;
constexpr int kThickButton = 1663;
constexpr int kDashedButton = 1664;
constexpr int kSolidButton = 1665;
constexpr int kHelpButton = 1678;
constexpr int32_t kHelpTopic = 60004;

}  // namespace

ColourSettingsPage::ColourSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                       ScreenColourBrushes& brushes, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::SystemColorDefaultDialog>()), state_(state), prompts_(prompts),
      brushes_(brushes), saved_(TakeColourPageValues(state))
{
    ui_->setupUi(this);
    for (const ColourRow& row : kColourRows)
        SetControlText(this, row.sample, "Text");
    PaintSamples();
    ShowChoices();

    for (const ColourRow& row : kColourRows) {
        OnClicked(this, row.foregroundButton, [this, row] {
            if (ChooseScreenColour(state_.liveSettings, prompts_, row.kind, false))
                PaintSamples();
        });
        OnClicked(this, row.backgroundButton, [this, row] {
            if (ChooseScreenColour(state_.liveSettings, prompts_, row.kind, true)) {
                brushes_.Rebuild(row.kind, state_.liveSettings);
                PaintSamples();
            }
        });
    }
    for (std::size_t i = 0; i < std::size(kArtworkButtons); ++i)
        OnClicked(this, kArtworkButtons[i],
                  [this, i] { state_.settingsBlock.artworkTheme = static_cast<uint8_t>(i); });
    CheckBoxForFlag(this, kToolBitmapsCheck, state_.settingsBlock.toolButtonBitmaps);
    CheckBoxForFlag(this, kPrinterHelpBitmapsCheck, state_.settingsBlock.noPrinterHelpBitmaps, true);
    OnClicked(this, kThinButton, [this] { state_.settingsBlock.spikeLineThickness = 1; });
    OnClicked(this, kThickButton, [this] { state_.settingsBlock.spikeLineThickness = 2; });
    OnClicked(this, kDashedButton, [this] { state_.settingsBlock.spikeLineSolid = 0; });
    OnClicked(this, kSolidButton, [this] { state_.settingsBlock.spikeLineSolid = 1; });

    FinishSettingsWindow(this, state_, help, {kSlotSystemColorDefaultDialog, kHelpButton, kHelpTopic, [this] {
                             if (ArtworkThemeNeedsRestart(state_))
                                 prompts_.Message(kArtworkRestartMessage, "Kettrel", MessageButtons::Ok,
                                                  MessageIcon::Warning);
                         }});
    if (QWidget* ok = FindControl(this, 1))
        ok->setFocus();
}

ColourSettingsPage::~ColourSettingsPage() = default;

void ColourSettingsPage::reject()
{
    RestoreColourPageValues(state_, saved_);
    for (const ColourRow& row : kColourRows)
        brushes_.Rebuild(row.kind, state_.liveSettings);
    PaintSamples();
    QDialog::reject();
}

void ColourSettingsPage::PaintSamples()
{
    for (const ColourRow& row : kColourRows) {
        if (QWidget* sample = FindControl(this, row.sample)) {
            UseScreenColours(sample, row.kind, brushes_, state_.liveSettings);
            sample->update();
        }
    }
}

void ColourSettingsPage::ShowChoices()
{
    const SettingsBlock& block = state_.settingsBlock;
    for (std::size_t i = 0; i < std::size(kArtworkButtons); ++i)
        CheckControl(this, kArtworkButtons[i], block.artworkTheme == i);
    CheckControl(this, kThinButton, block.spikeLineThickness == 1);
    CheckControl(this, kThickButton, block.spikeLineThickness != 1);
    CheckControl(this, kDashedButton, block.spikeLineSolid != 1);
    CheckControl(this, kSolidButton, block.spikeLineSolid == 1);
}

int SystemColorDefaultDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                 ScreenColourBrushes& brushes, QWidget* owner)
{
    ColourSettingsPage page(state, prompts, help, brushes, owner);
    return RunModal(page) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
