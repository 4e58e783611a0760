// Two dialogs from windows of different chains: one from a document's page
// (the recipe's yeast pick, its mash page's step dialog) and one from a
// window outside that page's chain (the main window's maintenance window and
// hop pick, a calculator's hydrometer dialog). Each dialog's event loop runs
// inside the one it started from, so a dialog answered while a second one
// runs from another chain would wait for that one to end, and the windows
// under it would refuse to end with nothing on screen to say why. Whichever
// starts first and is answered first: its answer takes effect at once and no
// window is left held; a second dialog the program refuses brings the first
// forward with a word instead. Afterwards the second starts as ever and the
// program closes cleanly.

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "calculators/dilution_calculator_form.h"
#include "databases/maintenance_form.h"
#include "databases/pick_list_form.h"
#include "databases/pick_logic.h"
#include "mash/hydrometer_form.h"
#include "mash/step_mash_form.h"
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "platform/qt_prompts.h"
#include "platform/running_dialogs.h"
#include "platform/tab_list_box.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_form.h"
#include "support/default_databases.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using R = RecipeForm::Ctrl;
using Y = YeastWaterPageForm::Ctrl;
using M = StepMashForm::Ctrl;
using N = StepNameForm::Ctrl;

enum class PageDialog { YeastPick, NewStep };
enum class OtherDialog { MaltMaintenance, LaunchPadHopPick, CalculatorHydrometer };

struct TwoDialogs {
    std::string name;
    PageDialog page;
    OtherDialog other;
    // The page's dialog starts (and is answered) first.
    bool pageFirst;
};

std::vector<TwoDialogs> Cases()
{
    std::vector<TwoDialogs> cases;
    const std::pair<PageDialog, const char*> pages[] = {{PageDialog::YeastPick, "yeast_pick"},
                                                        {PageDialog::NewStep, "new_step"}};
    const std::pair<OtherDialog, const char*> others[] = {{OtherDialog::MaltMaintenance, "malt_maintenance"},
                                                          {OtherDialog::LaunchPadHopPick, "launch_pad_hop_pick"},
                                                          {OtherDialog::CalculatorHydrometer, "dilution_hydrometer"}};
    for (const auto& [page, pageName] : pages)
        for (const auto& [other, otherName] : others)
            for (const bool pageFirst : {true, false})
                cases.push_back({pageFirst ? std::string(pageName) + "_then_" + otherName
                                           : std::string(otherName) + "_then_" + pageName,
                                 page, other, pageFirst});
    return cases;
}

void PrintTo(const TwoDialogs& c, std::ostream* out)
{
    *out << c.name;
}

class TwoDialogsTest : public MainWindowToolTest, public ::testing::WithParamInterface<TwoDialogs> {
protected:
    struct Side {
        // The windows the dialog stands on: none may stay held once it is
        // answered.
        std::vector<QPointer<QWidget>> stoodOn;
        std::function<void()> start;
        std::function<void(QWidget* dialog)> answer;
        // What the answer did, seen in the windows.
        std::function<void()> expectAnswered;
    };

    void PreparePage(PageDialog dialog, Side& side)
    {
        const bool stepMash = dialog == PageDialog::NewStep;
        const std::string path = folder.File("Burton Pale Ale.rec");
        ASSERT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*BurtonPaleAle(stepMash, 0))));
        recipe_ = OpenDocumentFile(*main_, kCmdOpenRecipe, path);
        ASSERT_NE(recipe_, nullptr);
        const std::set<QWidget*> before = VisibleWindows();
        Click(recipe_, stepMash ? R::MashSchedule : R::YeastAndWater);
        page_ = NewWindow(before);
        ASSERT_NE(page_, nullptr);
        side.stoodOn = {page_, recipe_};
        if (dialog == PageDialog::YeastPick) {
            side.start = [this] { Click(page_, Y::PickYeast); };
            side.answer = [this](QWidget* pick) {
                auto* list = FindControl<TabListBox>(pick, PickListId(PickKind::Yeast));
                ASSERT_NE(list, nullptr);
                ASSERT_GT(list->LineCount(), 1);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
                picked_ = list->Line(1);
                Click(pick, PickListForm::Ctrl::Pick);
            };
            side.expectAnswered = [this] {
                const std::string name = ControlText(page_, Y::YeastName);
                EXPECT_FALSE(name.empty());
                // The name is a column of the line picked.
                EXPECT_NE(("\t" + picked_ + "\t").find("\t" + name + "\t"), std::string::npos)
                    << "the picked yeast is not on the page: " << picked_;
            };
        } else {
            const int steps = FindControl<TabListBox>(page_, M::Steps)->LineCount();
            side.start = [this] { Click(page_, M::NewStep); };
            side.answer = [](QWidget* step) {
                ReplaceText(step, N::Name, "Protein Rest");
                Click(step, N::Ok);
            };
            side.expectAnswered = [this, steps] {
                EXPECT_EQ(FindControl<TabListBox>(page_, M::Steps)->LineCount(), steps + 1)
                    << "the new step is not on the page";
            };
        }
    }

    void PrepareOther(OtherDialog dialog, Side& side)
    {
        side.expectAnswered = [] {};
        switch (dialog) {
        case OtherDialog::MaltMaintenance:
            side.stoodOn = {main_.get()};
            side.start = [this] { Trigger(*main_, kCmdMaltDatabase); };
            side.answer = [](QWidget* maintenance) { Click(maintenance, MaintenanceForm::Ctrl::Ok); };
            break;
        case OtherDialog::LaunchPadHopPick:
            side.stoodOn = {main_.get()};
            side.start = [this] { Trigger(*main_, kCmdHopIbu); };
            side.answer = [](QWidget* pick) { Click(pick, PickListForm::Ctrl::Cancel); };
            break;
        case OtherDialog::CalculatorHydrometer:
            Trigger(*main_, kCmdDilution);
            tool_ = main_->WindowList().At(MainToolInfoOf(MainTool::Dilution).slot);
            ASSERT_NE(tool_, nullptr);
            side.stoodOn = {tool_};
            side.start = [this] { Click(tool_, DilutionCalculatorForm::Ctrl::WortHydroCalc); };
            side.answer = [](QWidget* hydrometer) { Click(hydrometer, HydrometerForm::Ctrl::Ok); };
            break;
        }
    }

    static void ExpectTookEffect(const Side& side)
    {
        side.expectAnswered();
        for (const QPointer<QWidget>& window : side.stoodOn) {
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(HeldByDialog(window)) << window->windowTitle().toStdString()
                                               << " still waits for an answered dialog";
        }
    }

    void Run(const TwoDialogs& c)
    {
        WriteDefaultDatabases(folder.Path());
        main_ = MakeMainWindow();
        Side page;
        Side other;
        PreparePage(c.page, page);
        PrepareOther(c.other, other);
        if (HasFailure())
            return;
        const Side& first = c.pageFirst ? page : other;
        const Side& second = c.pageFirst ? other : page;

        bool firstRan = false;
        bool secondRan = false;
        ExpectModal([&](QWidget* firstDialog) {
            firstRan = true;
            // Started inside the first dialog's loop, the second may run:
            // then an answer to the first must take effect at once.
            ExpectModal([&](QWidget* secondDialog) {
                secondRan = true;
                first.answer(firstDialog);
                ExpectTookEffect(first);
                static_cast<QDialog*>(secondDialog)->reject();
            });
            second.start();
            if (secondRan)
                return;
            // Or it is refused: the first dialog stays, with a word beside it
            // that fits a window which asks nothing.
            ForgetPendingModals();
            ASSERT_NE(firstDialog, nullptr);
            EXPECT_TRUE(firstDialog->isVisible());
            EXPECT_EQ(TakeWaitingNote().toStdString(),
                      "The \"" + firstDialog->windowTitle().toStdString() +
                          "\" window is still open: close it first, then try again.")
                << "the second dialog was refused without the right word";
            first.answer(firstDialog);
        });
        first.start();
        EXPECT_TRUE(firstRan);
        ExpectTookEffect(first);
        EXPECT_EQ(TakeWaitingNote(), QString());

        // The first is over: the second starts and answers as ever.
        bool secondAgain = false;
        ExpectModal([&](QWidget* secondDialog) {
            secondAgain = true;
            second.answer(secondDialog);
        });
        second.start();
        EXPECT_TRUE(secondAgain);
        ExpectTookEffect(second);

        // Everything closes cleanly: the page and the calculator by
        // themselves (a document waits for its open pages, and the shutdown
        // leaves calculators to the program's end), the rest with the main
        // window.
        if (page_ != nullptr) {
            page_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(page_, nullptr);
        }
        if (tool_ != nullptr) {
            tool_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(tool_, nullptr);
        }
        prompts.messageAnswers.assign(4, MessageAnswer::No);
        EXPECT_TRUE(main_->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(prompts.quitRequests, 1);
        for (const QPointer<QWidget>& window : {recipe_, page_, tool_})
            EXPECT_EQ(window, nullptr);
        prompts.messageAnswers.clear();
        main_.reset();
    }

    std::unique_ptr<MainWindow> main_;
    QPointer<QWidget> recipe_;
    QPointer<QWidget> page_;
    QPointer<QWidget> tool_;
    std::string picked_;
};

TEST_P(TwoDialogsTest, AnAnsweredDialogTakesEffectAtOnce)
{
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PageAndOtherWindow, TwoDialogsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TwoDialogs>& info) { return info.param.name; });

// A database problem is told once it was on the screen: opened while
// another window's dialog runs, the list's message is refused (a note
// names that window instead), and the next opening tells it, once.
class DatabaseProblemUnderADialogTest : public MainWindowToolTest {};

TEST_F(DatabaseProblemUnderADialogTest, AProblemRefusedOnTheScreenIsToldAtTheNextOpeningOnce)
{
    WriteDefaultDatabases(folder.Path());
    const std::string hops = folder.File(kHopDatabaseFileName);
    std::filesystem::remove(hops);
    std::filesystem::create_directory(hops);
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QtPrompts messageBoxes;
    prompts.realPrompts = &messageBoxes;
    const auto hopsProblem = [](const QString& text) {
        return text.startsWith(QStringLiteral("HOPS.DAT cannot be read"));
    };

    // The hop list asked for while the malt list runs: refused, with the
    // note beside the malt list and no message on the screen.
    bool maltRan = false;
    ExpectModal([&](QWidget* malts) {
        maltRan = true;
        ExpectModal([&](QWidget* unexpected) {
            ADD_FAILURE() << "a dialog started under the malt list: " << unexpected->windowTitle().toStdString();
            static_cast<QDialog*>(unexpected)->reject();
        });
        Trigger(*main, kCmdHopDatabase);
        ForgetPendingModals();
        EXPECT_FALSE(TakeWaitingNote().isEmpty());
        Click(malts, MaintenanceForm::Ctrl::Ok);
    });
    Trigger(*main, kCmdMaltDatabase);
    EXPECT_TRUE(maltRan);

    // Opened again: the problem comes first, then the list; a third opening
    // says nothing more.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "second opening" : "third opening");
        QStringList shown;
        const auto closeList = [&](QWidget* list) {
            // A message told again would wait for a click the list's OK
            // cannot give.
            if (auto* message = qobject_cast<QMessageBox*>(list)) {
                shown.push_back(message->text());
                CloseUnexpectedModal(message);
                return;
            }
            shown.push_back(list->windowTitle());
            Click(list, MaintenanceForm::Ctrl::Ok);
        };
        if (told) {
            ExpectModal([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                if (message == nullptr) {
                    closeList(box);  // no message before the hop list
                    return;
                }
                shown.push_back(message->text());
                ExpectModal(closeList);
                message->button(QMessageBox::Ok)->click();
            });
        } else {
            ExpectModal(closeList);
        }
        Trigger(*main, kCmdHopDatabase);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(PendingModals(), 0);
        ASSERT_EQ(shown.size(), told ? 2 : 1) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(hopsProblem(shown.front()), told) << shown.front().toStdString();
        EXPECT_FALSE(hopsProblem(shown.back()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(hops));
    prompts.realPrompts = nullptr;
    EXPECT_TRUE(main->close());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
