#pragma once
// The window of every pick dialog: its template's list with the heading
// buttons over the columns, the filters or the style set, and Pick, Cancel
// and Help. What the commands do is PickList's (pick_logic.h); the window
// shows its list and selection and opens the hop tools. The entry functions
// are in pick_dialogs.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "databases/database_list_dialog.h"
#include "databases/pick_dialogs.h"
#include "databases/pick_logic.h"

class QCloseEvent;

namespace kettrel {

class ContextHelp;
struct ProgramState;
struct WindowContext;

// The parts of the state the picks work on.
PickParts PickPartsOf(ProgramState& state);

class PickListDialog : public DatabaseListDialog {
public:
    // Over context.owner, its list in the context's colours (the default
    // ones without them). A damaged database file is reported through the
    // context's prompts as the list opens.
    PickListDialog(PickKind kind, const WindowContext& context, PickOpener opener, HopToolRunner runTool = {});
    ~PickListDialog() override;

    // What the dialog ended with: the picked index (1 for a recipe's hop),
    // or -1.
    int32_t Result() const { return result_; }
    // The record last picked, when the list is of `Record`s.
    template <typename Record>
    std::optional<Record> Picked() const
    {
        const auto* picked = dynamic_cast<const PickedRecord<Record>*>(list_.get());
        return picked != nullptr ? picked->Picked() : std::nullopt;
    }

    // Cancel and Escape.
    void reject() override;

protected:
    // The close box (the hop pick skips the sort-state save).
    void closeEvent(QCloseEvent* event) override;

private:
    void PickCommand();
    void SwitchStyleSet(StyleSet set);
    void ShowTitle();
    void ShowStyleSet();
    // Loads the list box again when the lines were refilled, and selects the
    // selected line.
    void ShowLines();

    PickKind kind_;
    ProgramState& state_;
    ContextHelp* help_;
    HopToolRunner runTool_;
    std::size_t slot_;
    std::unique_ptr<PickList> list_;
    int32_t result_ = -1;
};

}  // namespace kettrel
