// The window of a brewing session: its template and menu over SessionForm.

#include "session/session_window.h"

#include <QPointer>
#include <QShowEvent>

#include <optional>
#include <string>
#include <utility>

#include "base/clock.h"
#include "mash/simple_mash_window.h"
#include "mash/step_mash_window.h"
#include "model/file_dialogs.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "platform/window_registry.h"
#include "reports/session_output_window.h"
#include "session/bottling_page.h"
#include "session/calendar_dialog.h"
#include "session/session_dates.h"
#include "session/session_efficiency_page.h"
#include "session/session_fermentation_page.h"
#include "session/session_form.h"
#include "session/session_ingredients_page.h"
#include "session/session_inventory_page.h"
#include "session/session_notes_page.h"
#include "session/session_recompute.h"
#include "session/session_refractometer_dialog.h"
#include "shell/program_state.h"
#include "ui_batch1dialog.h"
#include "water/session_water_chemistry_page.h"
#include "water/water_needed_window.h"

namespace kettrel {

namespace {

using C = SessionForm::Ctrl;

// The mash windows' Refractometer button: the runnings reading dialog.
int ReadRunnings(const WindowContext& context)
{
    return RunSessionRefractometerDialog(context, SessionRefractometerDialog::Runnings);
}

WindowContext WithoutOwner(WindowContext context)
{
    context.owner = nullptr;
    return context;
}

class SessionWindow final : public FormDialog, private SessionWindowPorts, private SessionRecomputeNotices {
public:
    // The members are built in declaration order, so mashOwner_, declared before form_, already
    // exists when form_ is given a reference to it; reordering those two fields would hand the
    // form an unbuilt owner. The base gets a copy of the context with no owner, while state_ and
    // the form still read the caller's context.
    SessionWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock)
        : FormDialog(WithoutOwner(context)),
          state_(context.state),
          closed_(std::move(closed)),
          mashOwner_(SessionDocumentPartsOf(context.state), *this),
          form_(SessionFormPartsOf(context.state), context.prompts, *this, mashOwner_, clock)
    {
        // Binding the form is the last step, after setupUi, the file menu and the colours have
        // made and painted the controls it works on.
        Ui::Batch1Dialog().setupUi(this);
        AddFileMenu();
        PaintControls(SessionForm::OtherControlColours());
        SetPrinterIconButton(this, C::Print, state_.liveSettings);
        ShowCalendarPicture(this, C::PickDate);
        // Finishing in any way runs this once the dialog ends. std::exchange empties closed_
        // before calling it, so a second finished signal does not tell the main window again.
        // deleteLater then destroys the window after the current event is handled, which runs the
        // destructor below.
        connect(this, &QDialog::finished, this, [this] {
            if (closed_)
                std::exchange(closed_, {})();
            deleteLater();
        });
        PlaceOverMainWindow();
        Bind(form_, kSlotBatch1Dialog);
    }
    // The body runs before form_ and mashOwner_ are destroyed, so pages deleted here go while what
    // they were given still exists. A page already closed has a null QPointer, and deleting null
    // does nothing.
    ~SessionWindow() override
    {
        // Windows the form no longer hears from.
        delete ingredientsPage_.data();
        delete fermentationPage_.data();
        delete efficiencyPage_.data();
        delete simpleMashPage_.data();
        delete stepMashPage_.data();
        delete bottlingPage_.data();
        delete notesPage_.data();
        delete inventoryPage_.data();
        delete waterNeededPage_.data();
        delete waterProfilePage_.data();
    }

protected:
    // Focus is set after the base handling, so the head brewer field has it each time the window
    // is shown; a missing control is skipped.
    void showEvent(QShowEvent* event) override
    {
        FormDialog::showEvent(event);
        if (QWidget* brewer = FindControl(this, C::HeadBrewer))
            brewer->setFocus();
    }

private:
    // SessionWindowPorts
    std::optional<std::string> ChooseSessionToOpen() override
    {
        return OpenSessionFileDialog(state_, Context().prompts);
    }
    std::optional<std::string> ChooseRecipeToPick() override
    {
        return OpenRecipeFileDialog(state_, Context().prompts);
    }
    void PrintOrExport() override { RunSessionPrintOrExport(Context().Over(this)); }
    bool PickBrewingDate(CalendarDate& date) override
    {
        // Only a dialog result of 1 counts as a date picked; any other result gives false.
        return RunUserDateDialog(Context().Over(this), FindControl(this, C::PickDate), date, false) == 1;
    }
    // A page's closing notice. While the form runs a command of its own
    // (closing its pages for New, Open or closing) the notice finds it busy
    // and goes to the form directly.
    void PageClosed(SessionPage page, int notice)
    {
        // A page the form no longer counts as open has already been dealt with by the form, so its
        // late notice is dropped.
        if (!form_.PageOpen(page))
            return;
        Command(notice);
        // Still open after Command means the notice was not taken, so it goes to the form
        // directly; a notice that was taken is not delivered twice.
        if (form_.PageOpen(page))
            form_.PageNotice(notice);
    }
    void OpenPage(SessionPage page, bool stepMash) override
    {
        if (page == SessionPage::Ingredients) {
            // Each page is kept in a QPointer, which becomes null when its window is deleted;
            // PageWindow and Notify rely on that to tell open pages from gone ones.
            ingredientsPage_ = CreateSessionIngredientsPage(Context(), this, *this, mashOwner_, [this](bool) {
                PageClosed(SessionPage::Ingredients, kSessionIngredientsClosedNotice);
            });
            ingredientsPage_->show();
            return;
        }
        if (page == SessionPage::WaterNeeded) {
            waterNeededPage_ = CreateSessionWaterNeededPage(Context(), this, *this, [this](bool) {
                PageClosed(SessionPage::WaterNeeded, kSessionWaterNeededClosedNotice);
            });
            waterNeededPage_->show();
            return;
        }
        if (page == SessionPage::Fermentation) {
            fermentationPage_ = CreateSessionFermentationPage(
                Context(), this, form_.FermentationWorkingCopy(), [this](bool ok) {
                    // OK: the session takes the working copy before the page
                    // counts as closed.
                    if (ok && form_.PageOpen(SessionPage::Fermentation))
                        form_.PageNotice(kSessionFermentationOkNotice);
                    PageClosed(SessionPage::Fermentation, kSessionFermentationClosedNotice);
                });
            fermentationPage_->show();
            return;
        }
        if (page == SessionPage::Efficiency) {
            efficiencyPage_ = CreateSessionEfficiencyPage(Context(), this, [this](bool ok) {
                // The efficiency page sends one notice in either case: the OK notice when
                // accepted, otherwise the closed notice.
                PageClosed(SessionPage::Efficiency, ok ? kSessionEfficiencyOkNotice : kSessionEfficiencyClosedNotice);
            });
            efficiencyPage_->show();
            return;
        }
        if (page == SessionPage::Bottling || page == SessionPage::Notes || page == SessionPage::Inventory ||
            page == SessionPage::WaterProfile) {
            OpenOtherPage(page);
            return;
        }
        if (page != SessionPage::Mash)
            return;
        // The flag is set before either mash page is made, so PageWindow and MashChanged look at
        // the right pointer. Mash pages skip PageClosed and report through MashPageNotice, passing
        // whether they are the step editor.
        mashPageStep_ = stepMash;
        if (stepMash) {
            stepMashPage_ = OpenSessionStepMashPage(
                Context(), this, mashOwner_, [this] { form_.MashPageNotice(kSessionMashOkNotice, true); },
                ReadRunnings);
            stepMashPage_->show();
            return;
        }
        simpleMashPage_ = CreateSimpleMashWindow(
            Context(), this, mashOwner_, true,
            [this](bool ok) {
                // The simple mash page sends its OK notice first and then always its closed
                // notice; the step mash page above sends only the OK notice.
                if (ok)
                    form_.MashPageNotice(kSessionMashOkNotice, false);
                form_.MashPageNotice(kSessionMashClosedNotice, false);
            },
            ReadRunnings);
        simpleMashPage_->show();
    }
    // The bottling, notes and inventory pages: each tells its closing by
    // its notice (bottling: whether its changes are kept).
    void OpenOtherPage(SessionPage page)
    {
        // The page is captured by value, so each callback reports the page it was made for, even
        // after another page is opened.
        const auto closed = [this, page](int notice) { PageClosed(page, notice); };
        QWidget* window = nullptr;
        if (page == SessionPage::Bottling) {
            window = CreateBottlingPage(Context(), this, [closed](bool ok) {
                closed(ok ? kSessionBottlingKeptNotice : kSessionBottlingCancelledNotice);
            });
        } else if (page == SessionPage::WaterProfile) {
            window = CreateSessionWaterChemistryPage(Context(), this, [closed](bool) {
                closed(kSessionWaterProfileClosedNotice);
            });
        } else if (page == SessionPage::Notes) {
            window = CreateSessionNotesPage(Context(), this, [closed](bool) { closed(kSessionNotesClosedNotice); });
        } else {
            // OpenPage sends only Bottling, Notes, Inventory and WaterProfile here, so this last
            // branch is the inventory page.
            window = CreateSessionInventoryPage(Context(), this,
                                                [closed](bool) { closed(kSessionInventoryClosedNotice); });
        }
        // OtherPage returns a reference to the member, so this assignment stores the new window in
        // that page's QPointer.
        OtherPage(page) = window;
        window->show();
    }
    QPointer<QWidget>& OtherPage(SessionPage page)
    {
        switch (page) {
        case SessionPage::Bottling:
            return bottlingPage_;
        case SessionPage::Notes:
            return notesPage_;
        case SessionPage::WaterProfile:
            return waterProfilePage_;
        // Any page not listed maps to the inventory pointer; callers pass only the four other-page
        // kinds.
        default:
            return inventoryPage_;
        }
    }
    // Gives null for a page never opened, one whose window is gone, or a kind with no window; the
    // mash kind gives the step or simple editor according to mashPageStep_.
    QWidget* PageWindow(SessionPage page)
    {
        if (page == SessionPage::Bottling || page == SessionPage::Notes || page == SessionPage::Inventory ||
            page == SessionPage::WaterProfile)
            return OtherPage(page).data();
        if (page == SessionPage::Ingredients)
            return ingredientsPage_.data();
        if (page == SessionPage::WaterNeeded)
            return waterNeededPage_.data();
        if (page == SessionPage::Fermentation)
            return fermentationPage_.data();
        if (page == SessionPage::Efficiency)
            return efficiencyPage_.data();
        if (page != SessionPage::Mash)
            return nullptr;
        if (mashPageStep_)
            return stepMashPage_.data();
        return simpleMashPage_.data();
    }
    void ShowPage(SessionPage page) override
    {
        QWidget* window = PageWindow(page);
        if (window == nullptr)
            return;
        // Showing, raising and activating brings an already open page to the front rather than
        // making a second one.
        window->show();
        window->raise();
        window->activateWindow();
    }
    void ClosePage(SessionPage page) override
    {
        if (QWidget* window = PageWindow(page))
            window->close();
    }
    bool PageWindowExists(SessionPage page) override { return PageWindow(page) != nullptr; }

    // The parts are built fresh from state_ on each edit, and this window takes the recompute's
    // notices.
    void RecomputeSession() override { RecomputeSessionAfterEdit(SessionDocumentPartsOf(state_), *this); }

    // SessionRecomputeNotices: of the windows told of a water computation
    // (efficiency, pre-boil, water totals) the efficiency page, the ingredient
    // page's pre-boil calculator and the water profile page's salt totals can
    // be open. The modal ones are modal to their page alone, so the mash pages
    // can change the water
    // while it shows.
    void Notify(int32_t notice) override
    {
        // The ingredients and water profile pages hear every notice, while the efficiency page
        // hears only the water-needed-to-efficiency notice, sent straight to its Command.
        if (ingredientsPage_ != nullptr)
            NotifySessionIngredientsPage(ingredientsPage_, notice);
        if (notice == kNoticeWaterNeededToEfficiency && efficiencyPage_ != nullptr)
            efficiencyPage_->Command(notice);
        if (waterProfilePage_ != nullptr)
            NotifySessionWaterChemistryPage(waterProfilePage_, notice);
    }
    void RecipeWaterChanged() override
    {
        if (waterProfilePage_ != nullptr)
            ShowSessionRecipeWater(waterProfilePage_);
    }
    void WaterNeededChanged() override
    {
        if (waterNeededPage_ != nullptr)
            RefreshSessionWaterNeededPage(waterNeededPage_);
    }
    void MashChanged() override
    {
        // Only the mash page of the kind last opened is told; the other pointer is ignored even if
        // it is not null.
        if (mashPageStep_) {
            if (stepMashPage_ != nullptr)
                stepMashPage_->GrainChanged();
        } else if (simpleMashPage_ != nullptr) {
            ShowSimpleMashRecalculated(simpleMashPage_);
        }
    }
    // Whatever the flag, the form is asked through Command to update the mash buttons.
    void MashableGrainChanged(bool) override { Command(kSessionMashButtonsNotice); }
    bool MashPageOpen() const override { return form_.PageOpen(SessionPage::Mash); }

    // A reference: the window must not outlive the ProgramState it was made for.
    ProgramState& state_;
    // Emptied the first time it is called, so the main window is told of the closing once.
    std::function<void()> closed_;
    // The session as the owner of its mash, for the form and the mash pages.
    SessionMashOwner mashOwner_;
    SessionForm form_;
    QPointer<QWidget> ingredientsPage_;
    QPointer<QWidget> fermentationPage_;
    QPointer<FormDialog> efficiencyPage_;
    // The open mash page, and whether it is the step mash editor.
    QPointer<QWidget> simpleMashPage_;
    QPointer<StepMashPage> stepMashPage_;
    bool mashPageStep_ = false;
    QPointer<QWidget> waterNeededPage_;
    QPointer<QWidget> bottlingPage_;
    QPointer<QWidget> notesPage_;
    QPointer<QWidget> inventoryPage_;
    QPointer<QWidget> waterProfilePage_;
};

}  // namespace

// The window is returned unshown; it deletes itself after it finishes, so the caller must not
// delete it.
QWidget* CreateSessionWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock)
{
    return new SessionWindow(context, std::move(closed), clock);
}

void RegisterSessionWindow(WindowRegistry& registry)
{
    registry.SetToolWindowFactory(MainTool::Session,
                                  [](const WindowContext& context, WindowRegistry::CommandSender send) {
                                      // The session tool's first closed notice is what the closing
                                      // sends, through the registry's sender captured by value in
                                      // the callback.
                                      const uint16_t closed = MainToolInfoOf(MainTool::Session).closedNotices[0];
                                      return CreateSessionWindow(
                                          context, [send, closed] { send(closed); }, SystemClock());
                                  });
}

}  // namespace kettrel
