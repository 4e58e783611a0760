#include "databases/database_list_dialog.h"

#include <QListWidget>

#include <vector>

#include "databases/database_list_state.h"
#include "model/settings.h"
#include "platform/controls.h"
#include "platform/list_headings.h"
#include "platform/screen_colours.h"
#include "platform/tab_list_box.h"

namespace kettrel {

DatabaseListDialog::DatabaseListDialog(QWidget* owner) : QDialog(owner) {}

DatabaseListDialog::~DatabaseListDialog() = default;

void DatabaseListDialog::SetUpList(PickKind kind, int listId, std::span<const int> tabStops)
{
    listBox_ = FindControl<TabListBox>(this, listId);
    std::vector<int> headingIds;
    for (const PickHeading& heading : PickHeadings(kind))
        headingIds.push_back(heading.ctrlId);
    headedList_ = std::make_unique<ListWithHeadings>(this, listBox_, headingIds, PickBlankHeadings(kind));
    listBox_->SetTabStops(std::vector<int>(tabStops.begin(), tabStops.end()));
}

void DatabaseListDialog::ShowUnitHeadings(PickKind kind, const LiveSettings& live)
{
    if (kind == PickKind::Malt) {
        SetControlText(this, kMaltStockHeadingId, MaltStockHeading(live));
        SetControlText(this, kMaltColourHeadingId, MaltColourHeading(live));
        SetControlText(this, kMaltPotentialHeadingId, MaltPotentialHeading(live));
    } else if (kind == PickKind::Hop) {
        SetControlText(this, kHopStockHeadingId, HopStockHeading(live));
    }
}

void DatabaseListDialog::ForwardSelection(DatabaseListState& list, std::function<void()> doubleClicked)
{
    connect(listBox_, &TabListBox::lineSelected, this, [&list](int line) { list.SelectLine(line); });
    // The click before a double-click selected the line already; a
    // double-click on the list always comes with the focus on the list.
    connect(listBox_, &QListWidget::itemDoubleClicked, this,
            [this, &list, doubleClicked = std::move(doubleClicked)](QListWidgetItem* item) {
                list.SelectLine(listBox_->row(item));
                doubleClicked();
            });
}

void DatabaseListDialog::ShowListLines(const DatabaseListState& list)
{
    headedList_->Show(list.Lines(), list.FillCount(), list.SelectedLine());
}

void DatabaseListDialog::UseListColours(const ScreenColourBrushes& brushes, const LiveSettings& live)
{
    UseScreenColours(listBox_, kPickListBoxColours, brushes, live);
}

void DatabaseListDialog::SizeAsTemplate(TemplateSize size)
{
    headedList_->SizeAsTemplate(size.width, size.height);
}

}  // namespace kettrel
