#pragma once
// The window of every database maintenance dialog: its template's list with
// the heading buttons over the columns, the filters or the style set, the
// record commands, Save, Print, Help and OK. What the commands do is
// MaintenanceList's (maintenance_logic.h); the window shows its list,
// selection and title, and runs the entry and stock dialogs and the printer
// dialog for it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "databases/database_list_dialog.h"
#include "databases/maintenance_logic.h"
#include "platform/window_context.h"

namespace kettrel {

// The parts of the state the maintenance lists work on.
MaintenanceParts MaintenancePartsOf(ProgramState& state);

class MaintenanceDialog : public DatabaseListDialog {
public:
    // Over context.owner, its list in the context's colours.
    MaintenanceDialog(MaintenanceKind kind, const WindowContext& context);
    ~MaintenanceDialog() override;

    // What the dialog ended with (0, the hop dialog -1).
    int32_t Result() const { return result_; }
    const MaintenanceList& List() const { return *list_; }

    // Escape and the close box: leave without remembering the position.
    void reject() override;

private:
    class WindowEditors;

    void Leave(bool ok);
    // Runs a command of the list and shows what it left.
    template <typename Command>
    void Run(Command&& command);
    // The list, the selection, the title and the filter or style set
    // controls as the list has them now.
    void ShowState();

    MaintenanceKind kind_;
    WindowContext context_;
    ProgramState& state_;
    std::unique_ptr<WindowEditors> editors_;
    std::unique_ptr<MaintenanceList> list_;
    int32_t result_ = 0;
};

// Runs the dialog of the kind over context.owner; it ends with 0 (the hop
// dialog with -1), which the opener ignores.
int32_t RunMaintenanceDialog(const WindowContext& context, MaintenanceKind kind);

}  // namespace kettrel
