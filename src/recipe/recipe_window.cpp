// The window of the recipe: its template and menu over RecipeForm.

#include "recipe/recipe_window.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "databases/pick_dialogs.h"
#include "mash/mash_state.h"
#include "mash/simple_mash_window.h"
#include "mash/step_mash_window.h"
#include "shell/program_state.h"
#include "model/file_dialogs.h"
#include "model/water_usage.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "platform/window_registry.h"
#include "recipe/colour_swatch_window.h"
#include "recipe/recipe_edit_window.h"
#include "recipe/extras_page_window.h"
#include "recipe/grain_detail_dialog.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/pre_boil_dialog.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_window.h"
#include "reports/recipe_output_window.h"
#include "reports/recipe_text_report.h"
#include "shell/program_state.h"
#include "ui_recipedialog.h"

namespace kettrel {

namespace {

using C = RecipeForm::Ctrl;

// Only the FormDialog base gets the context with its owner cleared. The ports, the state and the
// form below still take theirs from the caller's context.
WindowContext WithoutOwner(WindowContext context)
{
    context.owner = nullptr;
    return context;
}

// The dialog is also the form's ports: form_ is built with *this and calls the overrides below to
// choose files, open and close pages and hear of mash recalculations.
class RecipeWindow final : public FormDialog, private RecipeEditingPorts {
public:
    RecipeWindow(const WindowContext& context, std::function<void()> closed)
        : FormDialog(WithoutOwner(context)),
          RecipeEditingPorts(*this, context.state, RecipeFormKind::RecipeWindow),
          state_(context.state),
          closed_(std::move(closed)),
          form_(RecipeDocumentPartsOf(context.state), context.prompts, *this)
    {
        // setupUi builds the controls first, because the file menu, the lists, the colours and the
        // print button below all look them up.
        Ui::RecipeDialog().setupUi(this);
        setWindowFlag(Qt::WindowMinMaxButtonsHint);
        AddFileMenu();
        SetUpLists();
        PaintOtherControls();
        SetPrinterIconButton(this, C::Print, state_.liveSettings);
        // Lists of their natural height make the window taller than a
        // laptop screen; they scroll, so the window opens at its least
        // height and the user may make it taller.
        resize(sizeHint().width(), minimumSizeHint().height());
        // closed_ is emptied as it is called, so a second finish does not call the owner's
        // callback again. The window then deletes itself through the event loop.
        connect(this, &QDialog::finished, this, [this] {
            if (closed_)
                std::exchange(closed_, {})();
            deleteLater();
        });
        PlaceOverMainWindow();
        HearSwatchClosing(form_);
        Bind(form_, kSlotRecipeDialog);
    }
    // QPointer gives null for a page already destroyed, and deleting null does nothing, so pages
    // that are already closed cause no harm here.
    ~RecipeWindow() override
    {
        // Windows the form no longer hears from.
        delete yeastWaterPage_.data();
        delete extrasPage_.data();
        delete mashPage_.data();
        delete stepMashPage_.data();
    }

private:
    // Brushes shared through the context are used once they are created. Otherwise the window
    // makes its own from the live settings and keeps them in ownBrushes_ for its whole life.
    // Controls the form lists but this window lacks are skipped.
    void PaintOtherControls()
    {
        const LiveSettings& live = state_.liveSettings;
        const ScreenColourBrushes* shared = Context().colours;
        const bool useShared = shared != nullptr && shared->Created();
        if (!useShared)
            ownBrushes_.Create(live);
        for (const ControlColours& c : RecipeForm::OtherControlColours()) {
            if (QWidget* control = FindControl(this, c.ctrl))
                UseScreenColours(control, c.kind, useShared ? *shared : ownBrushes_, live);
        }
    }


    // RecipeWindowPorts
    std::optional<std::string> ChooseRecipeToOpen() override
    {
        return OpenRecipeFileDialog(state_, Context().prompts);
    }
    void ReloadWaterUsage() override { LoadWaterUsage(state_.programFolder, state_.defaultWaterUsage); }
    // mashPageStep_ tells which of the two pointers holds the open mash page. A page already
    // closed leaves its pointer null, and then nothing is told.
    void MashRecalculated() override
    {
        if (mashPageStep_) {
            if (stepMashPage_ != nullptr)
                stepMashPage_->GrainChanged();
        } else if (mashPage_ != nullptr) {
            ShowSimpleMashRecalculated(mashPage_);
        }
    }
    void OpenSimpleMashPage() override
    {
        mashPageStep_ = false;
        // On OK the form hears the OK notice first, then the closed notice, which comes on every
        // close.
        mashPage_ = CreateSimpleMashWindow(Context(), this, RecipeMashOwner(), true, [this](bool ok) {
            if (ok)
                form_.MashPageNotice(kMashPageOkNotice, false);
            form_.MashPageNotice(kMashPageClosedNotice, false);
        });
        mashPage_->show();
    }
    // The step mash editor confirms on every close: its dough-in water is
    // the recipe's from then on.
    void OpenStepMashPage() override
    {
        mashPageStep_ = true;
        // Only the OK notice is sent, flagged as coming from the step mash.
        stepMashPage_ = OpenRecipeStepMashPage(Context(), this,
                                               [this] { form_.MashPageNotice(kMashPageOkNotice, true); });
        stepMashPage_->show();
    }
    void ShowMashPage() override
    {
        if (mashPageStep_)
            BringForward(stepMashPage_);
        else
            BringForward(mashPage_);
    }

    // Every page other than yeast and water maps to the extras page.
    QPointer<QWidget>& PageWindow(RecipePage page)
    {
        return page == RecipePage::YeastAndWater ? yeastWaterPage_ : extrasPage_;
    }
    void OpenPage(RecipePage page) override
    {
        const WindowContext& c = Context();
        QWidget* window = nullptr;
        if (page == RecipePage::YeastAndWater) {
            window = CreateYeastWaterPage(c, this, [this](bool ok) {
                if (ok)
                    form_.PageNotice(kYeastWaterPageOkNotice);
                form_.PageNotice(kYeastWaterPageClosedNotice);
            });
        } else {
            window = CreateExtrasPage(c, this, [this](bool ok) {
                if (ok)
                    form_.PageNotice(kExtrasPageOkNotice);
                form_.PageNotice(kExtrasPageClosedNotice);
            });
        }
        // The page is kept in a QPointer so ShowPage and ClosePages reach it while it lives and
        // see null once it is gone.
        PageWindow(page) = window;
        window->show();
    }
    void ShowPage(RecipePage page) override { BringForward(PageWindow(page)); }
    void ClosePages(bool swatchToo) override
    {
        // The step mash page has its own typed pointer, so it is closed apart from the three held
        // as plain widgets.
        for (QPointer<QWidget>* window : {&yeastWaterPage_, &extrasPage_, &mashPage_})
            if (*window != nullptr)
                (*window)->close();
        if (stepMashPage_ != nullptr)
            stepMashPage_->close();
        // The colour swatch closes only when the caller asks for it too.
        if (swatchToo && Swatch() != nullptr)
            Swatch()->close();
    }
    void RunPreBoil() override
    {
        RunPreBoilDialog(Context().Over(this));
    }
    void PrintOrExport() override
    {
        RunRecipePrintOrExport(Context().Over(this), kReportFromRecipeWindow);
    }
    // The recipe window is no session's page.
    void RecomputeSession() override {}
    bool ScaleSession(float, float) override { return false; }
    void RecomputeRestoredSession() override {}

    ProgramState& state_;
    std::function<void()> closed_;
    RecipeForm form_;
    ScreenColourBrushes ownBrushes_;
    QPointer<QWidget> yeastWaterPage_;
    QPointer<QWidget> extrasPage_;
    // The open mash page, and whether it is the step mash window.
    QPointer<QWidget> mashPage_;
    bool mashPageStep_ = false;
    QPointer<StepMashPage> stepMashPage_;
};

}  // namespace

// The window deletes itself when it finishes, so the caller holds only a non-owning pointer.
QWidget* CreateRecipeWindow(const WindowContext& context, std::function<void()> closed)
{
    return new RecipeWindow(context, std::move(closed));
}

void RegisterRecipeWindow(WindowRegistry& registry)
{
    registry.SetToolWindowFactory(MainTool::Recipe,
                                  [](const WindowContext& context, WindowRegistry::CommandSender send) {
                                      // When the window finishes, the factory's sender passes on
                                      // the first of the Recipe tool's closed notices.
                                      const uint16_t closed = MainToolInfoOf(MainTool::Recipe).closedNotices[0];
                                      return CreateRecipeWindow(context, [send, closed] { send(closed); });
                                  });
}

}  // namespace kettrel
