// The session's ingredient page: the recipe form's template for the session
// over RecipeForm in its session kind.

#include "session/session_ingredients_page.h"

#include <QPointer>

#include <optional>
#include <string>
#include <utility>

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "platform/modeless_form_dialog.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "recipe/colour_swatch_window.h"
#include "recipe/extras_page_window.h"
#include "recipe/recipe_edit_window.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_window.h"
#include "reports/recipe_output_window.h"
#include "reports/recipe_text_report.h"
#include "session/session_pre_boil_dialog.h"
#include "session/session_recompute.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "ui_batchrecipedialog.h"

namespace kettrel {

namespace {

using C = RecipeForm::Ctrl;

// A modeless window that builds the batch recipe dialog's controls and runs a RecipeForm in its
// session kind over them. It is also that form's ports (the private RecipeEditingPorts): the
// form's requests become recomputes and scaling of the session, and its extras, yeast-and-water
// and pre-boil windows.
class SessionIngredientsPage final : public ModelessFormDialog, private RecipeEditingPorts {
public:
    // RecipeEditingPorts is built with *this before form_, which takes *this as its ports. form_
    // is declared after state_, notices_ and mashOwner_, so these are set before it.
    SessionIngredientsPage(const WindowContext& context, QWidget* opener, SessionRecomputeNotices& notices,
                           MashOwner& mashOwner, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          RecipeEditingPorts(*this, context.state, RecipeFormKind::SessionIngredients),
          state_(context.state),
          notices_(notices),
          mashOwner_(mashOwner),
          form_(RecipeDocumentPartsOf(context.state), context.prompts, *this, RecipeFormKind::SessionIngredients,
                mashOwner)
    {
        // The controls must exist before the lists are filled, coloured and the form is bound to
        // them, so setupUi comes first and Bind last.
        Ui::BatchRecipeDialog().setupUi(this);
        setWindowFlag(Qt::WindowMinMaxButtonsHint);
        SetUpLists();
        PaintControls(RecipeForm::OtherControlColours());
        SetPrinterIconButton(this, C::Print, state_.liveSettings);
        // The window opens at its natural width and as short as its contents allow.
        resize(sizeHint().width(), minimumSizeHint().height());
        HearSwatchClosing(form_);
        Bind(form_, kSlotBatchRecipeDialog);
    }
    ~SessionIngredientsPage() override
    {
        // Windows the form no longer hears from.
        delete yeastWaterPage_.data();
        delete extrasPage_.data();
    }

    // The session's water-needed computation tells the pre-boil calculator
    // while it is open.
    void WaterNeededNotice(int32_t notice)
    {
        // Any other notice is dropped. preBoil_ reads null once the calculator is destroyed, so a
        // closed calculator gets nothing.
        if (notice == kNoticeWaterNeededToPreBoil && preBoil_ != nullptr)
            preBoil_->Command(notice);
    }

private:

    // RecipeWindowPorts: the session's mash and water follow the recipe.
    void RecomputeSession() override { RecomputeSessionAfterEdit(SessionDocumentPartsOf(state_), notices_); }
    bool ScaleSession(float oldGallons, float newGallons) override
    {
        // Takes the old and new batch size in gallons and returns what the session's scaling
        // returns, with the session's mash owner.
        return ScaleSessionToBatchSize(SessionDocumentPartsOf(state_), oldGallons, newGallons, mashOwner_);
    }
    void RecomputeRestoredSession() override
    {
        kettrel::RecomputeRestoredSession(SessionDocumentPartsOf(state_), notices_);
    }
    // Whether the session's mash page is open is known to the session's notices, not to this page.
    bool SessionMashPageOpen() const override { return notices_.MashPageOpen(); }
    // The session's extras and notes, and yeast and water windows.
    QPointer<QWidget>& PageWindow(RecipePage page)
    {
        // Any page other than YeastAndWater maps to the extras slot.
        return page == RecipePage::YeastAndWater ? yeastWaterPage_ : extrasPage_;
    }
    void OpenPage(RecipePage page) override
    {
        // The OK notice goes before the closed notice, so the form takes a page's edits before it
        // counts the page as closed.
        const WindowContext& c = Context();
        QWidget* window = nullptr;
        if (page == RecipePage::YeastAndWater) {
            window = CreateYeastWaterPage(
                c, this,
                [this](bool ok) {
                    if (ok)
                        form_.PageNotice(kYeastWaterPageOkNotice);
                    form_.PageNotice(kYeastWaterPageClosedNotice);
                },
                RecipeFormKind::SessionIngredients, [this] { notices_.RecipeWaterChanged(); });
        } else {
            window = CreateExtrasPage(
                c, this,
                [this](bool ok) {
                    if (ok)
                        form_.PageNotice(kExtrasPageOkNotice);
                    form_.PageNotice(kExtrasPageClosedNotice);
                },
                RecipeFormKind::SessionIngredients);
        }
        // Stored before showing, so ShowPage and ClosePages find the window. The QPointer clears
        // itself when the window is destroyed.
        PageWindow(page) = window;
        window->show();
    }
    void ShowPage(RecipePage page) override { BringForward(PageWindow(page)); }
    void ClosePages(bool swatchToo) override
    {
        // Only pages still there are closed; the swatch closes only when swatchToo is set.
        for (QPointer<QWidget>* window : {&yeastWaterPage_, &extrasPage_})
            if (*window != nullptr)
                (*window)->close();
        if (swatchToo && Swatch() != nullptr)
            Swatch()->close();
    }
    // The session's calculator, over the session's mash as it stands.
    void RunPreBoil() override
    {
        // The calculator is placed over this page, and preBoil_ is what WaterNeededNotice reads.
        RunSessionPreBoilDialog(Context().Over(this), preBoil_);
    }
    // The recipe outputs from the session's recipe page.
    void PrintOrExport() override
    {
        // The report kind tells the outputs they were asked for from the session's recipe page.
        RunRecipePrintOrExport(Context().Over(this), kReportFromSessionRecipePage);
    }
    // What the page does not have: the recipe window's files and mash
    // button.
    std::optional<std::string> ChooseRecipeToOpen() override { return std::nullopt; }
    // These requests do nothing here: the page has no recipe files, water-usage reload or mash
    // button of its own.
    void ReloadWaterUsage() override {}
    void MashRecalculated() override {}
    void OpenSimpleMashPage() override {}
    void OpenStepMashPage() override {}
    void ShowMashPage() override {}

    ProgramState& state_;
    SessionRecomputeNotices& notices_;
    MashOwner& mashOwner_;
    // The form edits the session's recipe through the program state's recipe parts, bound to this
    // window's controls.
    RecipeForm form_;
    QPointer<QWidget> yeastWaterPage_;
    QPointer<QWidget> extrasPage_;
    // The open pre-boil calculator, or null.
    QPointer<FormDialog> preBoil_;
};

}  // namespace

QWidget* CreateSessionIngredientsPage(const WindowContext& context, QWidget* opener,
                                      SessionRecomputeNotices& notices, MashOwner& mashOwner,
                                      std::function<void(bool ok)> closed)
{
    // Returns the window unshown. `closed` goes to ModelessFormDialog.
    return new SessionIngredientsPage(context, opener, notices, mashOwner, std::move(closed));
}

void NotifySessionIngredientsPage(QWidget* page, int32_t notice)
{
    // dynamic_cast gives null for any widget that is not this page, or for a null pointer, so such
    // notices are ignored.
    if (auto* ingredients = dynamic_cast<SessionIngredientsPage*>(page))
        ingredients->WaterNeededNotice(notice);
}

}  // namespace kettrel
