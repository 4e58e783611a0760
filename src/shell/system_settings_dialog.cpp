#include "shell/system_settings_dialog.h"

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_registry.h"
#include "shell/colour_settings_page.h"
#include "shell/competition_settings_page.h"
#include "shell/folder_settings_page.h"
#include "shell/printer_settings_page.h"
#include "shell/settings_pages.h"
#include "shell/program_state.h"
#include "ui_systemdefaultdialog.h"

namespace kettrel {

namespace {

// The dialog's pages and the program's colours: the brushes it rebuilds.
WindowContext Painted(WindowContext context, const ScreenColourBrushes& brushes)
{
    context.colours = &brushes;
    return context;
}

}  // namespace

SystemSettingsDialog::SystemSettingsDialog(const WindowContext& context, ScreenColourBrushes& brushes)
    : FormDialog(Painted(context, brushes)), brushes_(brushes), form_(SystemSettingsPartsOf(context.state), context.prompts, *this)
{
    Ui::SystemDefaultDialog().setupUi(this);
    PlaceOverMainWindow();
    Bind(form_, kSlotSystemDefaultDialog);
}

SystemSettingsDialog::~SystemSettingsDialog() = default;

void SystemSettingsDialog::RunPage(int button)
{
    using Ctrl = SystemSettingsForm::Ctrl;
    const WindowContext over = Context().Over(this);
    switch (button) {
    case Ctrl::Measurements: RunMeasurementsPage(over); break;
    case Ctrl::Mash: RunMashPage(over); break;
    case Ctrl::Efficiency: RunEfficiencyPage(over); break;
    case Ctrl::Hops: RunHopPage(over); break;
    case Ctrl::BeerColour: RunBeerColourPage(over); break;
    case Ctrl::Instruments: RunInstrumentPage(over); break;
    case Ctrl::Competition: RunCompetitionSettingsPage(over); break;
    case Ctrl::Colours: RunColourSettingsPage(over, brushes_); break;
    case Ctrl::Printer: RunPrinterSettingsPage(over); break;
    case Ctrl::Folders: RunFolderSettingsPage(over); break;
    default: break;
    }
}

void SystemSettingsDialog::RebuildBrushes()
{
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        brushes_.Rebuild(static_cast<ScreenColourKind>(kind), Context().state.liveSettings);
}

int RunSystemSettingsDialog(const WindowContext& context, ScreenColourBrushes& brushes)
{
    SystemSettingsDialog dialog(context, brushes);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

void RegisterSystemSettingsDialog(WindowRegistry& registry, ScreenColourBrushes& brushes)
{
    registry.SetModalDialogRunner(MainModal::SystemSettings, [&brushes](const WindowContext& context) {
        RunSystemSettingsDialog(context, brushes);
    });
}

}  // namespace kettrel
