#include "databases/database_list_dialog.h"

#include <QListWidget>

#include <vector>

#include "model/settings.h"
#include "platform/controls.h"
#include "platform/list_headings.h"
#include "platform/tab_list_box.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"

namespace kettrel {

DatabaseListDialog::DatabaseListDialog(const WindowContext& context, std::size_t positionSlot)
    : FormDialog(context), slot_(positionSlot)
{
}

DatabaseListDialog::~DatabaseListDialog() = default;

void DatabaseListDialog::RememberPosition()
{
    RememberWindowPos(this, slot_, Context().state);
}

void DatabaseListDialog::FocusList()
{
    if (list_ != nullptr)
        list_->setFocus(Qt::OtherFocusReason);
}

void DatabaseListDialog::BindList(DatabaseListForm& form, PickKind kind, std::span<const int> tabStops,
                                  TemplateSize size)
{
    const int listId = form.ListId();
    auto* list = FindControl<TabListBox>(this, listId);
    list_ = list;
    std::vector<int> headingIds;
    for (const PickHeading& heading : PickHeadings(kind))
        headingIds.push_back(heading.ctrlId);
    headedList_ = std::make_unique<ListWithHeadings>(this, list, headingIds, PickBlankHeadings(kind));
    list->SetTabStops(std::vector<int>(tabStops.begin(), tabStops.end()));

    const LiveSettings& live = Context().state.liveSettings;
    if (kind == PickKind::Malt) {
        SetControlText(this, kMaltStockHeadingId, MaltStockHeading(live));
        SetControlText(this, kMaltColourHeadingId, MaltColourHeading(live));
        SetControlText(this, kMaltPotentialHeadingId, MaltPotentialHeading(live));
    } else if (kind == PickKind::Hop) {
        SetControlText(this, kHopStockHeadingId, HopStockHeading(live));
    }
    PaintControl(listId, kPickListBoxColours);
    // The click before a double-click selected the line already. (Not
    // "activated", which some styles raise on a single click.)
    connect(list, &QListWidget::itemDoubleClicked, this, [this, listId] { Command(listId); });
    headedList_->SizeAsTemplate(size.width, size.height);
    Bind(form, slot_);
    // The list takes the keyboard, so that a name typed at once finds the
    // line of that name. Left to the dialog, the focus would go to the
    // default button (Pick, or OK), which the first blank of a name like
    // "Maris Otter" would press.
    list->SetFindColumn(PickNameColumn(kind));
    FocusList();
}

}  // namespace kettrel
