#pragma once
// What the pick and maintenance windows of a database share beyond the list
// under its heading buttons (list_headings.h): the template's list set up for
// the database, the malt and hop headings in the present units, the user's
// selection and double-clicks forwarded to the list's logic and its lines
// shown as the logic keeps them.

#include <QDialog>

#include <functional>
#include <memory>
#include <span>

#include "databases/pick_logic.h"

namespace kettrel {

class DatabaseListState;
class ListWithHeadings;
class ScreenColourBrushes;
class TabListBox;

// A template's size in dialog units.
struct TemplateSize {
    int width;
    int height;
};

class DatabaseListDialog : public QDialog {
public:
    ~DatabaseListDialog() override;

protected:
    explicit DatabaseListDialog(QWidget* owner);

    // Once the template is set up: finds the list box `listId`, lays the
    // database's heading buttons (PickHeadings, PickBlankHeadings) over it
    // and gives it its tab stops.
    void SetUpList(PickKind kind, int listId, std::span<const int> tabStops);
    // The malt potential, colour and stock headings and the hop stock
    // heading in the units of `live`; the other lists have none.
    void ShowUnitHeadings(PickKind kind, const LiveSettings& live);
    // A selected line goes to `list`; a double-click selects its line there
    // first and then runs `doubleClicked`.
    void ForwardSelection(DatabaseListState& list, std::function<void()> doubleClicked);
    // Loads the list box again when the lines were refilled (or patched),
    // and selects the selected line.
    void ShowListLines(const DatabaseListState& list);
    // The list in the list colours.
    void UseListColours(const ScreenColourBrushes& brushes, const LiveSettings& live);
    void SizeAsTemplate(TemplateSize size);

    TabListBox* listBox_ = nullptr;

private:
    std::unique_ptr<ListWithHeadings> headedList_;
};

}  // namespace kettrel
