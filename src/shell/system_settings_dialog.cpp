#include "shell/system_settings_dialog.h"

#include "base/help.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_registry.h"
#include "shell/colour_settings_page.h"
#include "shell/colour_utility_dialog.h"
#include "shell/competition_settings_page.h"
#include "shell/folder_settings_page.h"
#include "shell/printer_settings_page.h"
#include "shell/program_state.h"
#include "ui_systemdefaultdialog.h"

namespace kettrel {

SystemSettingsDialog::SystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                           ScreenColourBrushes& brushes, QWidget* owner)
    : FormDialog(WindowContext{state, prompts, help, nullptr, &brushes, {}, owner}),
      brushes_(brushes),
      form_(state, prompts, *this)
{
    Ui::SystemDefaultDialog().setupUi(this);
    hooks_.showHelp = [help](int32_t topic) {
        if (help != nullptr)
            help->ShowTopic(topic);
    };
    hooks_.runColourUtility = [&state, &prompts, showHelp = hooks_.showHelp](QWidget* over) {
        return ColorUtilityDialogProc(state, prompts, over, showHelp) == 1;
    };
    PlaceOverMainWindow();
    Bind(form_, kSlotSystemDefaultDialog);
}

SystemSettingsDialog::~SystemSettingsDialog() = default;

void SystemSettingsDialog::RunPage(int button)
{
    using Ctrl = SystemSettingsForm::Ctrl;
    ProgramState& state = Context().state;
    Prompts& prompts = Context().prompts;
    ContextHelp* help = Context().help;
    switch (button) {
    case Ctrl::Measurements: RunMeasurementsPage(state, prompts, this, hooks_); break;
    case Ctrl::Mash: RunMashPage(state, prompts, this, hooks_); break;
    case Ctrl::Efficiency: RunEfficiencyPage(state, prompts, this, hooks_); break;
    case Ctrl::Hops: RunHopPage(state, prompts, this, hooks_); break;
    case Ctrl::BeerColour: RunBeerColourPage(state, prompts, this, hooks_); break;
    case Ctrl::Instruments: RunInstrumentPage(state, prompts, this, hooks_); break;
    case Ctrl::Competition: SystemCompDialogProc(state, prompts, help, this); break;
    case Ctrl::Colours: SystemColorDefaultDialogProc(state, prompts, help, brushes_, this); break;
    case Ctrl::Printer: SystemPrePrintDialogProc(state, prompts, help, this); break;
    case Ctrl::Folders: SystemFileDirsProc(state, prompts, help, brushes_, this); break;
    default: break;
    }
}

void SystemSettingsDialog::RebuildBrushes()
{
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        brushes_.Rebuild(static_cast<ScreenColourKind>(kind), Context().state.liveSettings);
}

int RunSystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                            QWidget* owner)
{
    SystemSettingsDialog dialog(state, prompts, help, brushes, owner);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

void RegisterSystemSettingsDialog(WindowRegistry& registry, ScreenColourBrushes& brushes)
{
    registry.SetModalDialogRunner(MainModal::SystemSettings, [&brushes](const WindowContext& context) {
        RunSystemSettingsDialog(context.state, context.prompts, context.help, brushes, context.owner);
    });
}

}  // namespace kettrel
