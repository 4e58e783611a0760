// The program's shutdown asks each changed document and tool window whether
// to save it. The question belongs to that window, not to the main window
// whose close box started the shutdown: while it is up the window takes no
// second close (Escape, its close box) and the main window no second
// shutdown, so there is one question, and its answer is what happens.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "mash/mash_designer_form.h"
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/qt_prompts.h"
#include "recipe/recipe_form.h"
#include "session/session_form.h"
#include "shell/program_state.h"
#include "support/default_databases.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/test_names.h"
#include "water/water_chemistry_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

struct ShutdownCase {
    const char* name;
    MainTool tool;
    // Changes the window just opened, so that it asks.
    void (*change)(QWidget* window);
};

const std::vector<ShutdownCase>& Cases()
{
    static const std::vector<ShutdownCase> cases = {
        {"recipe", MainTool::Recipe, [](QWidget* w) { Click(w, RecipeForm::Ctrl::GrainMore); }},
        // Pick Recipe has changed the session already.
        {"session", MainTool::Session, [](QWidget*) {}},
        {"mash designer", MainTool::MashDesigner, [](QWidget* w) { SpinUp(w, MashDesignerForm::Ctrl::Grain); }},
        {"water profile tool", MainTool::WaterProfile, [](QWidget* w) { SpinUp(w, WaterChemistryForm::Ctrl::Chalk); }},
    };
    return cases;
}

// The close box as the window system delivers it: to the window on screen,
// which Qt lets through to a window closing already.
void ClickCloseBox(QWidget* window)
{
    window->close();
    if (QWindow* native = window->windowHandle()) {
        QCloseEvent closeBox;
        QCoreApplication::sendEvent(native, &closeBox);
    }
}

class ShutdownQuestionTest : public MainWindowToolTest, public ::testing::WithParamInterface<ShutdownCase> {
protected:
    QWidget* OpenChanged(MainWindow& main, const ShutdownCase& c)
    {
        const std::string recipePath = folder.File("Burton Pale Ale.rec");
        EXPECT_TRUE(WriteFileSafely(recipePath, EncodeRecipeFile(*BurtonPaleAle(false, 0))));
        QWidget* window = nullptr;
        if (c.tool == MainTool::Recipe) {
            window = OpenDocumentFile(main, kCmdOpenRecipe, recipePath);
        } else {
            Trigger(main, MainToolInfoOf(c.tool).command);
            window = main.WindowList().At(MainToolInfoOf(c.tool).slot);
        }
        if (window == nullptr)
            return nullptr;
        if (c.tool == MainTool::Session) {
            prompts.pathAnswers = {recipePath};
            Click(window, SessionForm::Ctrl::PickRecipe);
        }
        c.change(window);
        EXPECT_TRUE(prompts.messages.empty());
        return window;
    }
};

TEST_P(ShutdownQuestionTest, OneQuestionOfTheWindowItselfAndNoSecondClose)
{
    const ShutdownCase& c = GetParam();
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> window = OpenChanged(*main, c);
    ASSERT_NE(window, nullptr);
    const QWidget* asking = window.data();

    // The save question as the program shows it, with its own event loop.
    QtPrompts messageBoxes;
    prompts.realPrompts = &messageBoxes;
    std::vector<const QWidget*> owners;
    std::function<void(QWidget*)> answerNo = [&](QWidget* box) {
        owners.push_back(box->parentWidget());
        if (owners.size() == 1) {
            // Should the window ask again, that question is answered No too.
            ExpectModal(answerNo);
            if (window != nullptr)
                QTest::keyClick(window, Qt::Key_Escape);
            if (window != nullptr)
                ClickCloseBox(window);
            ClickCloseBox(main.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(main->windowHandle() != nullptr && main->windowHandle()->handle() != nullptr)
                << "the main window on screen was destroyed";
            EXPECT_FALSE(window.isNull()) << "the window ended under its question";
            if (window != nullptr) {
                EXPECT_TRUE(window->isVisible());
                const QWindow* native = window->windowHandle();
                EXPECT_TRUE(native != nullptr && native->handle() != nullptr) << "its window on screen was destroyed";
            }
            EXPECT_EQ(prompts.quitRequests, 0) << "the program ended under the question";
        }
        QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::No), Qt::LeftButton);
    };
    // The brewer clicks the main window's close box: it is the active one.
    main->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    ExpectModal(answerNo);
    EXPECT_TRUE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ForgetPendingModals();

    EXPECT_EQ(owners, std::vector<const QWidget*>{asking}) << "one question, modal to the window that asks";
    EXPECT_EQ(prompts.messages.size(), 1u);
    // No: the window closed unsaved and the program ended.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_TRUE(main->Ended());
}

INSTANTIATE_TEST_SUITE_P(EveryWindowTheShutdownAsks, ShutdownQuestionTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ShutdownCase>& info) {
                             return TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
