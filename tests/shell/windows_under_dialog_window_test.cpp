// A window a running dialog stands on stays open until the dialog is over.
// A page is a window of its own, deleted by the window that opened it when
// that one closes; a dialog opened from a page runs modal to the page only.
// Each case opens a document or tool window from the main window, its pages
// by their buttons and a dialog by the page's own button, then, from inside
// the dialog's event loop, presses every enabled button of every other
// window (a mash page's Revert, which replaces the page and deletes its
// chart, among them; what they ask comes up as the program shows it), tries
// every other way to end each window under the dialog (the close box,
// Escape, File > Exit) and the main window's Exit. Nothing may end under the
// dialog; once it is over, every window still works and the program shuts
// down cleanly. A mash chart's Print (its page set-up) and JPG (its save
// dialog) run as the program's own dialogs, modal to the chart alone.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "mash/mash_chart_form.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/qt_prompts.h"
#include "recipe/extras_page_form.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_form.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_form.h"
#include "shell/program_state.h"
#include "support/default_databases.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/test_names.h"
#include "water/water_chemistry_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using R = RecipeForm::Ctrl;
using S = SessionForm::Ctrl;

struct DialogCase {
    const char* name;
    MainTool tool;
    // Buttons that open a page, each in the window the one before opened.
    std::vector<int> pages;
    // The button of the last window that opens the dialog.
    int dialogButton;
    // The recipe's mash page is the step mash editor.
    bool stepMash = false;
    // The dialog is a prompt of the program's own (not a scripted answer),
    // over the last window.
    bool realDialog = false;
};

constexpr bool kStepMash = true;
constexpr bool kRealDialog = true;

const std::vector<DialogCase>& Cases()
{
    using Y = YeastWaterPageForm::Ctrl;
    using E = ExtrasPageForm::Ctrl;
    using M = StepMashForm::Ctrl;
    using P = SimpleMashForm::Ctrl;
    using G = MashChartForm::Ctrl;
    static const std::vector<DialogCase> cases = {
        {"recipe yeast pick", MainTool::Recipe, {R::YeastAndWater}, Y::PickYeast},
        {"recipe water pick", MainTool::Recipe, {R::YeastAndWater}, Y::PickWater},
        {"recipe extra pick", MainTool::Recipe, {R::ExtrasAndNotes}, E::New},
        {"recipe new step", MainTool::Recipe, {R::MashSchedule}, StepMashForm::Ctrl::NewStep, kStepMash},
        {"recipe pre-boil", MainTool::Recipe, {}, R::PreBoil},
        {"session malt pick", MainTool::Session, {S::Ingredients}, R::GrainNew},
        {"session yeast pick", MainTool::Session, {S::Ingredients, R::YeastAndWater}, Y::PickYeast},
        {"session extra pick", MainTool::Session, {S::Ingredients, R::ExtrasAndNotes}, E::New},
        {"session pre-boil", MainTool::Session, {S::Ingredients}, R::PreBoil},
        {"session dough-in", MainTool::Session, {S::MashSchedule}, SimpleMashForm::Ctrl::CalcDoughIn},
        {"session new step", MainTool::Session, {S::MashSchedule}, StepMashForm::Ctrl::NewStep, kStepMash},
        {"session hydrometer", MainTool::Session, {S::Fermentation}, SessionFermentationForm::Ctrl::HydroFg},
        {"session efficiency", MainTool::Session, {S::EfficiencyPage}, SessionEfficiencyForm::Ctrl::HydroCalc},
        {"session bottling date", MainTool::Session, {S::Bottling}, BottlingPageForm::Ctrl::PickDate},
        {"session water totals", MainTool::Session, {S::WaterProfile}, WaterChemistryForm::Ctrl::Totals},
        {"session brew date", MainTool::Session, {}, S::PickDate},
        {"mash designer new step", MainTool::MashDesigner, {}, StepMashForm::Ctrl::NewStep},
        {"water tool totals", MainTool::WaterProfile, {}, WaterChemistryForm::Ctrl::Totals},
        {"recipe step chart print", MainTool::Recipe, {R::MashSchedule, M::Graph}, G::Print, kStepMash,
         kRealDialog},
        {"recipe step chart jpg", MainTool::Recipe, {R::MashSchedule, M::Graph}, G::Jpg, kStepMash, kRealDialog},
        {"recipe simple chart print", MainTool::Recipe, {R::MashSchedule, P::RecipeGraph}, G::Print, false,
         kRealDialog},
        {"recipe simple chart jpg", MainTool::Recipe, {R::MashSchedule, P::RecipeGraph}, G::Jpg, false,
         kRealDialog},
        {"session step chart print", MainTool::Session, {S::MashSchedule, M::Graph}, G::Print, kStepMash,
         kRealDialog},
        {"session step chart jpg", MainTool::Session, {S::MashSchedule, M::Graph}, G::Jpg, kStepMash, kRealDialog},
        {"session simple chart print", MainTool::Session, {S::MashSchedule, P::SessionGraph}, G::Print, false,
         kRealDialog},
        {"session simple chart jpg", MainTool::Session, {S::MashSchedule, P::SessionGraph}, G::Jpg, false,
         kRealDialog},
    };
    return cases;
}

// Every way a window can be ended, as the program's own code paths take
// them: its close box, its OK and Cancel buttons, Escape, File > Exit.
void TryToEnd(QWidget* window)
{
    window->close();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = button->text().remove(QLatin1Char('&'));
        if (button->window() == window && (text == "OK" || text == "Cancel") && button->isEnabled())
            button->click();
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == "E&xit")
            action->trigger();
}

// A click on every enabled button of every window but the dialog, as a
// brewer would make it: with the window active, so that what it asks comes
// up over it.
void PressEveryButton(QWidget* dialog)
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != dialog)
            windows.emplace_back(w);
    int pressed = 0;
    for (const QPointer<QWidget>& window : windows) {
        if (window == nullptr)
            continue;
        std::vector<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->window() == window)
                buttons.emplace_back(button);
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (window == nullptr || button == nullptr || !button->isVisible() || !button->isEnabled())
                continue;
            QApplication::setActiveWindow(window);
            button->click();
            ++pressed;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_GT(pressed, 0);
}

class WindowsUnderDialogTest : public MainWindowToolTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void Run(const DialogCase& c)
    {
        WriteDefaultDatabases(folder.Path());
        std::unique_ptr<MainWindow> main = MakeMainWindow();
        // A brewer's recipe from its file: its pages have something to show.
        const std::string recipePath = folder.File("Burton Pale Ale.rec");
        ASSERT_TRUE(WriteFileSafely(recipePath, EncodeRecipeFile(*BurtonPaleAle(c.stepMash, 0))));
        std::vector<QPointer<QWidget>> windows;
        if (c.tool == MainTool::Recipe) {
            windows.emplace_back(OpenDocumentFile(*main, kCmdOpenRecipe, recipePath));
        } else {
            Trigger(*main, MainToolInfoOf(c.tool).command);
            windows.emplace_back(main->WindowList().At(MainToolInfoOf(c.tool).slot));
        }
        ASSERT_NE(windows.back(), nullptr);
        if (c.tool == MainTool::Session) {
            prompts.pathAnswers = {recipePath};
            Click(windows.back(), S::PickRecipe);
        }
        for (const int button : c.pages) {
            const std::set<QWidget*> before = VisibleWindows();
            Click(windows.back(), button);
            windows.emplace_back(NewWindow(before));
            ASSERT_NE(windows.back(), nullptr) << button;
        }
        // The program's own dialog, over the window whose button asked.
        QtPrompts real;
        if (c.realDialog) {
            prompts.realPrompts = &real;
            QApplication::setActiveWindow(windows.back());
        }

        bool dialogRan = false;
        ExpectModal([&](QWidget* dialog) {
            dialogRan = true;
            // What the other windows ask comes up as the program shows it.
            prompts.realPrompts = &real;
            PressEveryButton(dialog);
            prompts.realPrompts = nullptr;
            // The dialog's own window first, then the windows above it.
            for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                TryToEnd(*it);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            main->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(main->isVisible());
            EXPECT_EQ(prompts.quitRequests, 0) << "the program ended under the dialog";
            ASSERT_NE(dialog, nullptr);
            static_cast<QDialog*>(dialog)->reject();
        });
        Click(windows.back(), c.dialogButton);
        prompts.realPrompts = nullptr;
        EXPECT_TRUE(dialogRan);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& window : windows) {
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
        }

        // The dialog is over: the windows end again as ever, the pages last
        // opened first (a document waits for its pages), the program too.
        prompts.messageAnswers.assign(8, MessageAnswer::No);
        // Pages the pressed buttons opened go first: a document waits for
        // its pages.
        for (int round = 0; round < 8; ++round) {
            std::vector<QPointer<QWidget>> extra;
            for (QWidget* shown : VisibleWindows())
                if (shown != main.get() && std::find(windows.begin(), windows.end(), shown) == windows.end())
                    extra.emplace_back(shown);
            if (extra.empty())
                break;
            for (const QPointer<QWidget>& page : extra)
                if (page != nullptr)
                    page->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (std::size_t i = windows.size(); i-- > 0;) {
            windows[i]->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(windows[i], nullptr) << "the window did not close: " << (windows[i] ? windows[i]->windowTitle().toStdString() : "");
        }
        EXPECT_TRUE(main->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(prompts.quitRequests, 1);
        for (const QPointer<QWidget>& window : windows)
            EXPECT_EQ(window, nullptr);
        prompts.messageAnswers.clear();
    }
};

TEST_P(WindowsUnderDialogTest, NoWindowEndsUnderADialogOpenedFromItOrItsPages)
{
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryPageDialog, WindowsUnderDialogTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             return TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
