#pragma once
// The window of every database maintenance dialog: its template over
// MaintenanceForm (maintenance_form.h), and the entry and stock dialogs the
// form's commands open.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "databases/database_list_dialog.h"
#include "databases/maintenance_form.h"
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
    int32_t Result() const { return form_.Result(); }
    const MaintenanceList& List() const { return form_.List(); }

private:
    class WindowEditors;

    std::unique_ptr<WindowEditors> editors_;
    MaintenanceForm form_;
};

// Runs the dialog of the kind over context.owner; it ends with 0 (the hop
// dialog with -1), which the opener ignores.
int32_t RunMaintenanceDialog(const WindowContext& context, MaintenanceKind kind);

}  // namespace kettrel
