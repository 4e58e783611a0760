#include "databases/maintenance_form.h"

namespace kettrel {

namespace {

Form::Frame MaintenanceFrame(MaintenanceKind kind)
{
    return {.ok = MaintenanceForm::Ctrl::Ok, .help = MaintenanceForm::Ctrl::Help,
            .helpTopic = MaintenanceHelpTopic(kind), .print = MaintenanceForm::Ctrl::Print};
}

}  // namespace

MaintenanceForm::MaintenanceForm(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts,
                                 MaintenanceEditors& editors, DatabaseListWindow& window)
    : MaintenanceForm(MakeMaintenanceList(kind, parts, prompts, editors), kind, parts.live, window)
{
}

MaintenanceForm::MaintenanceForm(std::unique_ptr<MaintenanceList> list, MaintenanceKind kind,
                                 const LiveSettings& live, DatabaseListWindow& window)
    : DatabaseListForm(*list, window, MaintenanceListId(kind), MaintenanceFilterButtons(kind), kind, live,
                       MaintenanceFrame(kind)),
      list_(std::move(list)), result_(MaintenanceDialogResult(kind))
{
}

MaintenanceForm::~MaintenanceForm() = default;

void MaintenanceForm::OpenList()
{
    list_->Open();
}

std::string_view MaintenanceForm::Title() const
{
    return list_->Title();
}

FormUpdate MaintenanceForm::Ok()
{
    return Leave(true);
}

FormUpdate MaintenanceForm::Cancel()
{
    return Leave(false);
}

FormUpdate MaintenanceForm::Leave(bool ok)
{
    FormUpdate update;
    if (list_->Ended()) {
        update.end = 0;
        return update;
    }
    const MaintenanceEnd end = list_->Leave(ok);
    if (end.rememberPosition)
        Window().RememberPosition();
    if (!end.ends) {
        // A save on leaving failed: the changes stay in the list.
        ShowState(update);
        return update;
    }
    result_ = end.result;
    update.end = ok ? 1 : 0;
    return update;
}

void MaintenanceForm::Print(PrintState&, PrinterChooser& printers)
{
    if (list_->Ended())
        return;
    list_->Print(printers);
    GiveListTheKeyboard();
}

void MaintenanceForm::Command(int ctrl, FormUpdate& update)
{
    const MaintenanceButtonIds buttons = MaintenanceButtons(list_->Kind());
    if (ctrl == buttons.newId) {
        list_->New();
    } else if (ctrl == buttons.cloneId && buttons.cloneId != 0) {
        list_->Clone();
    } else if (ctrl == buttons.editId) {
        list_->Edit();
    } else if (ctrl == buttons.deleteId) {
        list_->Delete();
    } else if (ctrl == buttons.inventoryId && buttons.inventoryId != 0) {
        list_->Inventory();
    } else if (ctrl == buttons.importId) {
        list_->Import();
    } else if (ctrl == Ctrl::Save) {
        list_->Save();
    } else if (ctrl == ListId()) {
        // A double-click comes with the focus on the list: it edits the
        // line's record.
        if (!list_->DoubleClickEdits())
            return;
        list_->Edit();
    } else {
        return;
    }
    ShowState(update);
    GiveListTheKeyboard();
}

void MaintenanceForm::GiveListTheKeyboard()
{
    // Left on the button of the last command, the keyboard would find
    // nothing for a name typed next, and Enter would run that command
    // again: a second Delete would ask about the line after the one just
    // deleted.
    Window().FocusList();
}

std::optional<StyleSet> MaintenanceForm::ShownStyleSet() const
{
    if (const StyleMaintenanceList* styles = StyleMaintenanceOf(*list_))
        return styles->Set();
    return std::nullopt;
}

void MaintenanceForm::SwitchStyleSet(StyleSet set)
{
    if (StyleMaintenanceList* styles = StyleMaintenanceOf(*list_))
        styles->SwitchSet(set);
}

std::string_view MaintenanceForm::StyleNumberHeading(StyleSet set) const
{
    return StyleMaintenanceNumberHeading(set);
}

}  // namespace kettrel
