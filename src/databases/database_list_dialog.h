#pragma once
// What the pick and maintenance windows of a database share beyond their
// form (database_list_form.h): the template's list box under its heading
// buttons (list_headings.h) with the database's tab stops, the malt and hop
// headings in the present units, the list colours, a double-click on a line
// routed to the form as a click on the list, the keyboard on the list as
// the window opens and after each refill (a name typed finds its record's
// line, PickNameColumn), the size of the
// template and the window's position slot.

#include <cstddef>
#include <memory>
#include <span>

#include "databases/database_list_form.h"
#include "databases/pick_logic.h"
#include "platform/form_dialog.h"

namespace kettrel {

class ListWithHeadings;
class TabListBox;

// A template's size in dialog units.
struct TemplateSize {
    int width;
    int height;
};

class DatabaseListDialog : public FormDialog, public DatabaseListWindow {
public:
    ~DatabaseListDialog() override;

    void RememberPosition() override;
    void FocusList() override;

protected:
    // Placed by, and remembered in, the position slot.
    DatabaseListDialog(const WindowContext& context, std::size_t positionSlot);

    // Once the template is set up: lays the database's heading buttons
    // (PickHeadings, PickBlankHeadings) over the list box `listId`, gives it
    // its tab stops and colours, shows the unit headings and sizes the
    // window as its template (after the unit headings, whose lines change
    // the size); then binds the form, which shows the rest.
    void BindList(DatabaseListForm& form, PickKind kind, std::span<const int> tabStops, TemplateSize size);

private:
    std::unique_ptr<ListWithHeadings> headedList_;
    TabListBox* list_ = nullptr;
    std::size_t slot_;
};

}  // namespace kettrel
