#pragma once
// The window of every pick dialog: its template over PickListForm
// (pick_list_form.h), which opens the hop tools through the window. The
// entry functions are in pick_dialogs.h.

#include <cstdint>
#include <optional>

#include "databases/database_list_dialog.h"
#include "databases/pick_dialogs.h"
#include "databases/pick_list_form.h"

class QCloseEvent;

namespace kettrel {

struct ProgramState;
struct WindowContext;

// The parts of the state the picks work on.
PickParts PickPartsOf(ProgramState& state);

class PickListDialog : public DatabaseListDialog {
public:
    // Over context.owner, its list in the context's colours. A damaged
    // database file is reported through the context's prompts as the list
    // opens. A hop pick sends the hop picked where `hopPickMode` says.
    PickListDialog(PickKind kind, const WindowContext& context, PickOpener opener,
                   uint8_t hopPickMode = kHopPickToDocument, HopToolRunner runTool = {});
    ~PickListDialog() override;

    // What the dialog ended with: the picked index (1 for a recipe's hop),
    // or -1.
    int32_t Result() const { return form_.Result(); }
    // The record last picked, when the list is of `Record`s.
    template <typename Record>
    std::optional<Record> Picked() const
    {
        return form_.Picked<Record>();
    }

protected:
    // The close box (the hop pick skips the sort-state save).
    void closeEvent(QCloseEvent* event) override;

private:
    PickListForm form_;
};

}  // namespace kettrel
