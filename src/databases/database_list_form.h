#pragma once
// What the pick and maintenance forms of a database share: the list under
// its heading buttons, the type (or form) filter with the in-stock box or
// the style set, and the title they give. Every command goes to the list's
// logic (DatabaseListState and its pick or maintenance kind); after each the
// form shows the list as the logic keeps it, reloading the lines only when
// the logic refilled or patched them.
//
// A heading, a filter, the in-stock box or the style set refills the list
// with no line selected and gives the list the keyboard again.
//
// A double-click on a line comes to the form as a click on the list box.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "databases/database_list_state.h"
#include "databases/pick_logic.h"
#include "model/form.h"

namespace kettrel {

// The window of a list form: what the form asks of it beyond the controls.
class DatabaseListWindow {
public:
    virtual ~DatabaseListWindow() = default;
    // Remembers where the window stands in its position slot, now.
    virtual void RememberPosition() = 0;
    // Gives the list the keyboard, so that a name typed next finds its line
    // and Enter acts on the list rather than on the control clicked last.
    virtual void FocusList() = 0;
};

class DatabaseListForm : public Form {
public:
    // The controls every list dialog of a database has alike; the list box
    // and its headings are the database's (PickListId, PickHeadings).
    struct Ctrl {
        static constexpr int Help = 415;
        // "Show Only Items In Stock" (malts, hops, yeasts, extras).
        static constexpr int InStockOnly = 1165;
        // The style set radio buttons and the number heading they title.
        static constexpr int StyleAha = 1199;
        static constexpr int StyleBjcp = 1200;
        static constexpr int StyleNumberHeading = kStyleNumberHeadingId;
    };

    int ListId() const { return listId_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;

protected:
    DatabaseListForm(DatabaseListState& list, DatabaseListWindow& window, int listId,
                     std::span<const PickFilterButton> filters, PickKind kind, const LiveSettings& live, Frame frame);

    // Reads the table and fills the list as the dialog opens.
    virtual void OpenList() = 0;
    // The title the filter or the style set gives; empty: it stays.
    virtual std::string_view Title() const = 0;
    // A button of the dialog's own (its commands, a double-click on the
    // list as a click on ListId()); a control it does not have does nothing.
    virtual void Command(int ctrl, FormUpdate& update) = 0;
    // The style lists: the set shown, the switch to another and the
    // number heading it gives.
    virtual std::optional<StyleSet> ShownStyleSet() const { return std::nullopt; }
    virtual void SwitchStyleSet(StyleSet) {}
    virtual std::string_view StyleNumberHeading(StyleSet) const { return {}; }

    // The list, the selection, the title and the filter or style set
    // controls as the list has them now.
    void ShowState(FormUpdate& update);
    // The lines (when the logic changed them since they were last shown) and
    // the selected line.
    void ShowLines(FormUpdate& update);
    DatabaseListWindow& Window() { return window_; }

private:
    // After a click that refilled the list.
    FormUpdate Refilled();

    DatabaseListState& list_;
    DatabaseListWindow& window_;
    int listId_;
    std::span<const PickFilterButton> filters_;
    PickKind kind_;
    std::optional<uint32_t> shownFill_;
};

}  // namespace kettrel
