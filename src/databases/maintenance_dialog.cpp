#include "databases/maintenance_dialog.h"

#include "databases/entry_dialogs.h"
#include "databases/maintenance_dialogs.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/text_convert.h"
#include "platform/window_buttons.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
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
    : DatabaseListDialog(context.owner), kind_(kind), context_(context), state_(context.state),
      editors_(std::make_unique<WindowEditors>(context.Over(this))),
      list_(MakeMaintenanceList(kind, MaintenancePartsOf(state_), context.prompts, *editors_)), result_(MaintenanceDialogResult(kind))
{
    SetUpTemplate(kind, this);
    SetUpList(kind, MaintenanceListId(kind), MaintenanceTabStops(kind));

    list_->Open();

    const LiveSettings& live = state_.liveSettings;
    ShowUnitHeadings(kind, live);
    ShowState();

    for (const PickHeading& heading : PickHeadings(kind)) {
        OnClicked(this, heading.ctrlId, [this, heading] { Run([&] { list_->ClickHeading(heading.column); }); });
    }
    for (const PickFilterButton& button : MaintenanceFilterButtons(kind)) {
        OnClicked(this, button.ctrlId, [this, button] { Run([&] { list_->SetFilter(button.value); }); });
    }
    if (list_->HasFilters())
        OnClicked(this, kMaintenanceInStockOnlyId, [this] { Run([&] { list_->ToggleInStockOnly(); }); });
    if (StyleMaintenanceOf(*list_) != nullptr) {
        OnClicked(this, kStyleMaintenanceAhaId,
                  [this] { Run([&] { StyleMaintenanceOf(*list_)->SwitchSet(StyleSet::Aha); }); });
        OnClicked(this, kStyleMaintenanceBjcpId,
                  [this] { Run([&] { StyleMaintenanceOf(*list_)->SwitchSet(StyleSet::Bjcp); }); });
    }

    const MaintenanceButtonIds buttons = MaintenanceButtons(kind);
    OnClicked(this, buttons.newId, [this] { Run([&] { list_->New(); }); });
    if (buttons.cloneId != 0)
        OnClicked(this, buttons.cloneId, [this] { Run([&] { list_->Clone(); }); });
    OnClicked(this, buttons.editId, [this] { Run([&] { list_->Edit(); }); });
    OnClicked(this, buttons.deleteId, [this] { Run([&] { list_->Delete(); }); });
    if (buttons.inventoryId != 0)
        OnClicked(this, buttons.inventoryId, [this] { Run([&] { list_->Inventory(); }); });
    OnClicked(this, buttons.importId, [this] { Run([&] { list_->Import(); }); });
    OnClicked(this, kMaintenanceSaveId, [this] { Run([&] { list_->Save(); }); });
    OnClicked(this, kMaintenancePrintId, [this] {
        Run([&] {
            PrintFromWindow(this, state_, context_.prompts,
                            [this](PrintState&, PrinterChooser& printers) { list_->Print(printers); });
        });
    });
    OnClicked(this, kMaintenanceHelpId, [this] { ShowHelpTopic(context_.help, MaintenanceHelpTopic(kind_)); });
    OnClicked(this, kMaintenanceOkId, [this] { Leave(true); });

    // A double-click comes with the focus on the list: it edits the line's
    // record.
    ForwardSelection(*list_, [this] {
        if (list_->DoubleClickEdits())
            Run([&] { list_->Edit(); });
    });

    if (context.colours != nullptr && context.colours->Created()) {
        UseListColours(*context.colours, live);
    } else {
        ScreenColourBrushes own;
        own.Rebuild(kPickListBoxColours, live);
        UseListColours(own, live);
    }
    SetPrinterIconButton(this, kMaintenancePrintId, live);
    SetHelpIconButton(this, kMaintenanceHelpId, live);
    SizeAsTemplate(TemplateSizeOf(kind));
    PlaceWindowOverParent(this, MaintenancePositionSlot(kind), state_);
}

MaintenanceDialog::~MaintenanceDialog() = default;

void MaintenanceDialog::reject()
{
    Leave(false);
}

void MaintenanceDialog::Leave(bool ok)
{
    if (list_->Ended()) {
        QDialog::reject();
        return;
    }
    const MaintenanceEnd end = list_->Leave(ok);
    if (end.rememberPosition)
        RememberWindowPos(this, MaintenancePositionSlot(kind_), state_);
    if (!end.ends) {
        // A save on leaving failed: the changes stay in the list.
        ShowState();
        return;
    }
    result_ = end.result;
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

template <typename Command>
void MaintenanceDialog::Run(Command&& command)
{
    if (list_->Ended())
        return;
    command();
    ShowState();
}

void MaintenanceDialog::ShowState()
{
    if (StyleMaintenanceList* styles = StyleMaintenanceOf(*list_)) {
        const StyleSet set = styles->Set();
        CheckRadioButton(this, kStyleMaintenanceAhaId, kStyleMaintenanceBjcpId,
                         set == StyleSet::Bjcp ? kStyleMaintenanceBjcpId : kStyleMaintenanceAhaId);
        SetControlText(this, kStyleNumberHeadingId, StyleMaintenanceNumberHeading(set));
    }
    if (list_->HasFilters()) {
        if (const PickFilterButton* button = MaintenanceFilterButtonOf(kind_, list_->Filter()))
            CheckControl(this, button->ctrlId, true);
        CheckControl(this, kMaintenanceInStockOnlyId, list_->InStockOnly());
    }
    const std::string_view title = list_->Title();
    if (!title.empty())
        setWindowTitle(ToQString(title));
    ShowListLines(*list_);
}

// ---------------------------------------------------------------------------

int32_t RunMaintenanceDialog(const WindowContext& context, MaintenanceKind kind)
{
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
