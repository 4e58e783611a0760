#include "shell/system_settings_dialog.h"

#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "shell/colour_settings_page.h"
#include "shell/colour_utility_dialog.h"
#include "shell/competition_settings_page.h"
#include "shell/folder_settings_page.h"
#include "shell/help.h"
#include "shell/printer_settings_page.h"
#include "shell/settings_frame_page.h"
#include "shell/settings_pages.h"
#include "shell/window_placement.h"
#include "ui_systemdefaultdialog.h"

namespace kettrel {

namespace {

constexpr int kBrewerName = 1074;
constexpr int kAssistantBrewerName = 1075;
constexpr int kBjcpButton = 833;
constexpr int kAhaButton = 832;
constexpr int kTodayButton = 816;
constexpr int kTomorrowButton = 817;
constexpr int kSaveAsDefaultButton = 3;
constexpr int kLoadFromFileButton = 5;
constexpr int kSaveToFileButton = 7;
constexpr int kHelpButton = 1336;
constexpr int32_t kHelpTopic = 60000;

constexpr int kMeasurementsButton = 1088;
constexpr int kMashButton = 1089;
constexpr int kEfficiencyButton = 1090;
constexpr int kHopButton = 1073;
constexpr int kBeerColourButton = 1077;
constexpr int kInstrumentButton = 1076;
constexpr int kCompetitionButton = 6;
constexpr int kColoursButton = 4;
constexpr int kPrinterButton = 1072;
constexpr int kFoldersButton = 1078;

}  // namespace

SystemSettingsDialog::SystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                           ScreenColourBrushes& brushes, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::SystemDefaultDialog>()), state_(state), prompts_(prompts),
      help_(help), brushes_(brushes), snapshot_(TakeSettingsSnapshot(state))
{
    ui_->setupUi(this);
    const SettingsBlock& block = state_.settingsBlock;
    CheckControl(this, kTodayButton, block.sessionDateTomorrow == 0);
    CheckControl(this, kTomorrowButton, block.sessionDateTomorrow == 1);
    CheckControl(this, kAhaButton, block.styleSetIsBjcp == 0);
    CheckControl(this, kBjcpButton, block.styleSetIsBjcp != 0);
    SetControlText(this, kBrewerName, TextOf(block.brewerName));
    SetControlText(this, kAssistantBrewerName, TextOf(block.assistantBrewerName));

    OnClicked(this, kTodayButton, [this] { state_.settingsBlock.sessionDateTomorrow = 0; });
    OnClicked(this, kTomorrowButton, [this] { state_.settingsBlock.sessionDateTomorrow = 1; });
    OnClicked(this, kAhaButton, [this] { state_.settingsBlock.styleSetIsBjcp = 0; });
    OnClicked(this, kBjcpButton, [this] { state_.settingsBlock.styleSetIsBjcp = 1; });

    SettingsPageHooks hooks;
    hooks.showHelp = [help](int32_t topic) {
        if (help != nullptr)
            help->ShowTopic(topic);
    };
    hooks.runColourUtility = [this, showHelp = hooks.showHelp](QWidget* owner) {
        return ColorUtilityDialogProc(state_, prompts_, owner, showHelp) == 1;
    };
    using PageRunner = bool (*)(ProgramState&, Prompts&, QWidget*, const SettingsPageHooks&);
    const std::pair<int, PageRunner> brewingPages[] = {
        {kMeasurementsButton, RunMeasurementsPage}, {kMashButton, RunMashPage},
        {kEfficiencyButton, RunEfficiencyPage},     {kHopButton, RunHopPage},
        {kBeerColourButton, RunBeerColourPage},     {kInstrumentButton, RunInstrumentPage},
    };
    for (const auto& [id, run] : brewingPages)
        OnClicked(this, id, [this, run, hooks] { run(state_, prompts_, this, hooks); });
    OnClicked(this, kCompetitionButton, [this] { SystemCompDialogProc(state_, prompts_, help_, this); });
    OnClicked(this, kColoursButton, [this] { SystemColorDefaultDialogProc(state_, prompts_, help_, brushes_, this); });
    OnClicked(this, kPrinterButton, [this] { SystemPrePrintDialogProc(state_, prompts_, help_, this); });
    OnClicked(this, kFoldersButton, [this] { SystemFileDirsProc(state_, prompts_, help_, brushes_, this); });

    OnClicked(this, kSaveAsDefaultButton, [this] {
        SaveSettingsAsDefault(state_, prompts_, ControlText(this, kBrewerName),
                              ControlText(this, kAssistantBrewerName));
    });
    // The dialog's own fields keep what they show, so that OK stores the
    // names shown over the loaded ones.
    OnClicked(this, kLoadFromFileButton, [this] {
        if (LoadSettingsFromFile(state_, prompts_))
            RebuildBrushes();
    });
    OnClicked(this, kSaveToFileButton, [this] { SaveSettingsToFile(state_, prompts_); });
    FinishSettingsWindow(this, state_, help_, {kSlotSystemDefaultDialog, kHelpButton, kHelpTopic, [this] {
                             AcceptSystemSettings(state_, ControlText(this, kBrewerName),
                                                  ControlText(this, kAssistantBrewerName));
                         }});
}

SystemSettingsDialog::~SystemSettingsDialog() = default;

void SystemSettingsDialog::reject()
{
    RestoreSettingsSnapshot(state_, snapshot_);
    RebuildBrushes();
    QDialog::reject();
}

void SystemSettingsDialog::RebuildBrushes()
{
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        brushes_.Rebuild(static_cast<ScreenColourKind>(kind), state_.liveSettings);
}

int RunSystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                            QWidget* owner)
{
    SystemSettingsDialog dialog(state, prompts, help, brushes, owner);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
