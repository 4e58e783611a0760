#include "databases/maintenance_dialog.h"

#include "databases/entry_dialogs.h"
#include "databases/maintenance_dialogs.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "platform/window_registry.h"
#include "shell/program_state.h"
#include "ui_extratypedialog.h"
#include "ui_hoptypedialog.h"
#include "ui_maltstypedialog.h"
#include "ui_styletypedialog.h"
#include "ui_watertypedialog.h"
#include "ui_yeasttypedialog.h"

namespace kettrel {

MaintenanceParts MaintenancePartsOf(ProgramState& s)
{
    return MaintenanceParts{s, s.liveSettings, s.waterProfiles, s.databaseProblemsReported, s.printState};
}

namespace {

void SetUpTemplate(MaintenanceKind kind, QDialog* dialog)
{
    switch (kind) {
    case MaintenanceKind::Malt: Ui::MaltsTypeDialog().setupUi(dialog); return;
    case MaintenanceKind::Hop: Ui::HopTypeDialog().setupUi(dialog); return;
    case MaintenanceKind::Yeast: Ui::YeastTypeDialog().setupUi(dialog); return;
    case MaintenanceKind::WaterProfile: Ui::WaterTypeDialog().setupUi(dialog); return;
    case MaintenanceKind::Extra: Ui::ExtraTypeDialog().setupUi(dialog); return;
    case MaintenanceKind::Style: Ui::StyleTypeDialog().setupUi(dialog); return;
    }
}

TemplateSize TemplateSizeOf(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return {379, 201};
    case MaintenanceKind::Hop: return {415, 193};
    case MaintenanceKind::Yeast: return {405, 199};
    case MaintenanceKind::WaterProfile: return {379, 174};
    case MaintenanceKind::Extra: return {361, 201};
    case MaintenanceKind::Style: return {359, 199};
    }
    return {379, 201};
}

}  // namespace

// The entry and stock dialogs, modal over the maintenance dialog.
class MaintenanceDialog::WindowEditors : public MaintenanceEditors {
public:
    explicit WindowEditors(const WindowContext& context) : context_(context) {}

    bool EditRecord(MaltRecord& record) override { return RunMaltEntryDialog(context_, record) != 0; }
    bool EditRecord(HopRecord& record) override { return RunHopEntryDialog(context_, record) != 0; }
    bool EditRecord(YeastRecord& record) override { return RunYeastEntryDialog(context_, record) != 0; }
    bool EditRecord(WaterProfileRecord& record) override { return RunWaterProfileEntryDialog(context_, record) != 0; }
    bool EditRecord(ExtraRecord& record) override { return RunExtraEntryDialog(context_, record) != 0; }
    bool EditRecord(StyleRecord& record) override { return RunStyleEntryDialog(context_, record) != 0; }

    bool EditStock(MaltRecord& record) override { return RunMaltInventoryDialog(context_, record) != 0; }
    bool EditStock(HopRecord& record) override { return RunHopInventoryDialog(context_, record) != 0; }
    bool EditStock(YeastRecord& record) override { return RunYeastInventoryDialog(context_, record) != 0; }
    bool EditStock(ExtraRecord& record) override { return RunExtraInventoryDialog(context_, record) != 0; }

private:
    WindowContext context_;
};

MaintenanceDialog::MaintenanceDialog(MaintenanceKind kind, const WindowContext& context)
    : DatabaseListDialog(context, MaintenancePositionSlot(kind)),
      editors_(std::make_unique<WindowEditors>(context.Over(this))),
      form_(kind, MaintenancePartsOf(context.state), context.prompts, *editors_, *this)
{
    SetUpTemplate(kind, this);
    BindList(form_, kind, MaintenanceTabStops(kind), TemplateSizeOf(kind));
}

MaintenanceDialog::~MaintenanceDialog() = default;

// ---------------------------------------------------------------------------

int32_t RunMaintenanceDialog(const WindowContext& context, MaintenanceKind kind)
{
    if (!MaintenanceMayOpen(kind, MaintenancePartsOf(context.state), context.prompts))
        return MaintenanceDialogResult(kind);
    MaintenanceDialog dialog(kind, context);
    RunModal(dialog);
    return dialog.Result();
}

void RegisterDatabaseWindows(WindowRegistry& registry)
{
    struct Runner {
        MainModal dialog;
        MaintenanceKind kind;
    };
    static constexpr Runner kRunners[] = {
        {MainModal::MaltDatabase, MaintenanceKind::Malt},   {MainModal::HopDatabase, MaintenanceKind::Hop},
        {MainModal::YeastDatabase, MaintenanceKind::Yeast}, {MainModal::WaterDatabase, MaintenanceKind::WaterProfile},
        {MainModal::ExtraDatabase, MaintenanceKind::Extra}, {MainModal::StyleDatabase, MaintenanceKind::Style},
    };
    for (const Runner& runner : kRunners) {
        registry.SetModalDialogRunner(runner.dialog, [kind = runner.kind](const WindowContext& context) {
            RunMaintenanceDialog(context, kind);
        });
    }
}

}  // namespace kettrel
