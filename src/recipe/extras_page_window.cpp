// The window of the recipe's extras and notes page: its template over
// ExtrasPageForm.

#include "recipe/extras_page_window.h"

#include <optional>
#include <utility>

#include "databases/pick_dialogs.h"
#include "shell/program_state.h"
#include "platform/controls.h"
#include "platform/modeless_form_dialog.h"
#include "platform/list_headings.h"
#include "platform/screen_colours.h"
#include "platform/tab_list_box.h"
#include "recipe/extras_page_form.h"
#include "recipe/line_edit_dialogs.h"
#include "model/window_placement.h"
#include "ui_recipeextradialog.h"

namespace kettrel {

namespace {

using C = ExtrasPageForm::Ctrl;

constexpr int kBlankHeadings[] = {1630};

class ExtrasPage final : public ModelessFormDialog, private ExtrasPagePorts {
public:
    // owner_ and session_ are declared before form_, so both are set before the form is built with
    // *this as its ports.
    ExtrasPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed, RecipeFormKind owner)
        : ModelessFormDialog(context, opener, std::move(closed)),
          owner_(owner),
          session_(owner == RecipeFormKind::SessionIngredients),
          form_(context.state.recipe, context.state.liveSettings, *this, owner)
    {
        // The template is set up first: the list and heading lookups below need its controls.
        Ui::RecipeExtraDialog().setupUi(this);
        // The session's page is titled differently. The recipe's keeps the template's title.
        if (session_)
            setWindowTitle(QString::fromLatin1(ExtrasPageForm::kSessionCaption));
        auto* list = FindControl<TabListBox>(this, C::List);
        // The tab stops come from the form, where the session's last stop is wider.
        list->SetTabStops({form_.TabStops().begin(), form_.TabStops().end()});
        // The headings are emplaced only now that the list exists. kBlankHeadings is passed
        // alongside kHeadings.
        headings_.emplace(this, list, ExtrasPageForm::kHeadings, kBlankHeadings);
        PaintControl(C::List, kIngredientListBoxColours);
        // A double click on a line edits it: the click before it selected the
        // line already. (Not "activated", which some styles raise on a single
        // click.)
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { Command(C::Edit); });
        // The recipe page and the session page are bound under separate slots.
        Bind(form_, session_ ? kSlotBatchExtraDialog : kSlotRecipeExtraDialog);
    }

private:
    bool PickExtra(ExtraRecord& picked) override
    {
        // The pick dialog opens over this page, with the opener chosen by the owner. On no pick
        // `picked` is untouched, and false is returned.
        const std::optional<ExtraRecord> extra =
            kettrel::PickExtra(Context().Over(this), session_ ? PickOpener::Other : PickOpener::Recipe);
        if (!extra)
            return false;
        picked = *extra;
        return true;
    }
    bool EditExtra(RecipeExtraEntry& entry) override
    {
        // owner_ lets the edit dialog choose its slot. The entry is replaced only when the dialog
        // hands back a line.
        const std::optional<RecipeExtraEntry> edited = RunExtraEditDialog(Context().Over(this), owner_, entry);
        if (!edited)
            return false;
        entry = *edited;
        return true;
    }

    RecipeFormKind owner_;
    bool session_;
    ExtrasPageForm form_;
    std::optional<ListWithHeadings> headings_;
};

}  // namespace

QWidget* CreateExtrasPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed,
                          RecipeFormKind owner)
{
    // Returned as a plain QWidget, so callers need not see ExtrasPage, which is local to this
    // file.
    return new ExtrasPage(context, opener, std::move(closed), owner);
}

}  // namespace kettrel
