/*
 * Gives the database list forms their shared handling: Open has the subclass read and fill the
 * list, then shows the list state. Clicks are matched in a fixed order: headings, then filter
 * buttons, then the in-stock box, then the style set, and only then the subclass's Command. The
 * fill count last shown decides whether ShowLines resends the lines.
 */
#include "databases/database_list_form.h"

#include <string>

namespace kettrel {

DatabaseListForm::DatabaseListForm(DatabaseListState& list, DatabaseListWindow& window, int listId,
                                   std::span<const PickFilterButton> filters, PickKind kind, const LiveSettings& live,
                                   Frame frame)
    : Form(live, frame), list_(list), window_(window), listId_(listId), filters_(filters), kind_(kind)
{
}

FormUpdate DatabaseListForm::Open()
{
    OpenList();
    FormUpdate update;
    ShowState(update);
    return update;
}

FormUpdate DatabaseListForm::Clicked(int ctrl)
{
    FormUpdate update;
    // Once the list has ended, every click, Help included, returns an empty update.
    if (list_.Ended())
        return update;
    for (const PickHeading& heading : PickHeadings(kind_)) {
        if (heading.ctrlId == ctrl) {
            list_.ClickHeading(heading.column);
            return Refilled();
        }
    }
    for (const PickFilterButton& button : filters_) {
        if (button.ctrlId == ctrl) {
            list_.SetFilter(button.value);
            return Refilled();
        }
    }
    // Acts only when the list has filters; otherwise the in-stock id falls through to Command.
    if (ctrl == Ctrl::InStockOnly && list_.HasFilters()) {
        list_.ToggleInStockOnly();
        return Refilled();
    }
    // Acts only in lists that show a style set; elsewhere these ids fall through to Command.
    if ((ctrl == Ctrl::StyleAha || ctrl == Ctrl::StyleBjcp) && ShownStyleSet()) {
        SwitchStyleSet(ctrl == Ctrl::StyleBjcp ? StyleSet::Bjcp : StyleSet::Aha);
        return Refilled();
    }
    Command(ctrl, update);
    return update;
}

FormUpdate DatabaseListForm::Refilled()
{
    FormUpdate update;
    ShowState(update);
    // The clicked control keeps the keyboard otherwise: a name typed next
    // would go nowhere, and Enter would press the default button.
    window_.FocusList();
    return update;
}

FormUpdate DatabaseListForm::RowSelected(int list, int row)
{
    // Rows of other lists, and any row after the list has ended, are ignored.
    if (list == listId_ && !list_.Ended())
        list_.SelectLine(row);
    return {};
}

void DatabaseListForm::ShowState(FormUpdate& update)
{
    if (const std::optional<StyleSet> set = ShownStyleSet()) {
        update.Check(Ctrl::StyleAha, *set != StyleSet::Bjcp);
        update.Check(Ctrl::StyleBjcp, *set == StyleSet::Bjcp);
        update.PutText(Ctrl::StyleNumberHeading, std::string(StyleNumberHeading(*set)));
    }
    if (list_.HasFilters()) {
        for (const PickFilterButton& button : filters_) {
            if (button.value == list_.Filter()) {
                update.Check(button.ctrlId, true);
                break;
            }
        }
        update.Check(Ctrl::InStockOnly, list_.InStockOnly());
    }
    if (const std::string_view title = Title(); !title.empty())
        update.title = std::string(title);
    ShowLines(update);
}

void DatabaseListForm::ShowLines(FormUpdate& update)
{
    // shownFill_ starts empty, so the first call always fills; later, an unchanged fill count
    // resends only the selection.
    if (shownFill_ != list_.FillCount()) {
        update.FillList(listId_, list_.Lines());
        shownFill_ = list_.FillCount();
    }
    // The selection is sent every time, even when the lines were not.
    update.SelectRow(listId_, list_.SelectedLine());
}

}  // namespace kettrel
