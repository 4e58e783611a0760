// The session's inventory analysis: its template over SessionInventoryForm,
// over the ingredient databases read for it.

#include "session/session_inventory_page.h"

#include <string>
#include <utility>
#include <vector>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/modeless_form_dialog.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "reports/session_page_printouts_window.h"
#include "session/session_inventory.h"
#include "session/session_inventory_form.h"
#include "shell/program_state.h"
#include "ui_batchinventory.h"

namespace kettrel {

namespace {

using C = SessionInventoryForm::Ctrl;

// A modeless window whose form holds the analysis lines worked out while the window is made; the
// databases are not read again while it is open.
class SessionInventoryPage final : public ModelessFormDialog {
public:
    // form_ is built in the initializer list, so Analysis reads the databases before setupUi
    // creates the controls; the printout is tied to this window and PrintInventoryPage.
    SessionInventoryPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          form_(Analysis(context), context.state.liveSettings, PagePrintout(*this, PrintInventoryPage))
    {
        Ui::BatchInventory().setupUi(this);
        auto* list = FindControl<TabListBox>(this, C::List);
        // The stops go over as a copy of the form's array, in its order.
        list->SetTabStops({SessionInventoryForm::kTabStops.begin(), SessionInventoryForm::kTabStops.end()});
        PaintControl(C::List, kIngredientListBoxColours);
        SetPrinterIconButton(this, C::Print, context.state.liveSettings);
        // Bound only once the controls exist and are set up.
        Bind(form_, kSlotBatchInventory);
    }

private:
    // The databases are read for the analysis alone.
    static std::vector<std::string> Analysis(const WindowContext& context)
    {
        ProgramState& state = context.state;
        // The tables live only for this call: each database is loaded, read by
        // BuildInventoryAnalysis and released when tables goes out of scope, so only the returned
        // lines outlive it.
        const InventoryTables tables(state.recipe, state.programFolder, state.databaseProblemsReported,
                                     context.prompts);
        return BuildInventoryAnalysis(state.recipe, tables.Stock(), state.liveSettings);
    }

    SessionInventoryForm form_;
};

}  // namespace

QWidget* CreateSessionInventoryPage(const WindowContext& context, QWidget* opener,
                                    std::function<void(bool ok)> closed)
{
    // Returned unshown; the caller shows it.
    return new SessionInventoryPage(context, opener, std::move(closed));
}

}  // namespace kettrel
