// The program's shutdown asks each changed document and tool window whether
// to save it. The question belongs to that window, not to the main window
// whose close box started the shutdown: while it is up the window takes no
// second close (Escape, its close box) and the main window no second
// shutdown, so there is one question, and its answer is what happens.
//
// The question is modal to its own window only, so the launch pad and the
// other windows stay usable under it: a window opened meanwhile is asked
// too before the program ends, another window's own close cannot stop the
// shutdown, the first window that stays open stops it before any other is
// asked, and a name typed counts as a change at every close.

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
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/file_io.h"
#include "mash/mash_designer_form.h"
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/qt_prompts.h"
#include "mash/step_mash_form.h"
#include "recipe/recipe_form.h"
#include "session/session_form.h"
#include "session/session_notes_form.h"
#include "shell/launch_pad.h"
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

using R = RecipeForm::Ctrl;
using S = SessionForm::Ctrl;

// The windows of Cases() by name.
enum CaseIndex : std::size_t { kRecipe, kSession, kDesigner, kWaterTool };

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

// A case of the tables below, by its name.
template <class Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The picture of `command` on the launch pad, clicked.
void ClickLaunchPad(MainWindow& main, uint16_t command)
{
    for (const LaunchPadButton& button : LaunchPadButtons()) {
        if (button.command == command) {
            const LaunchPadOrigin origin = main.Pad().origin;
            QTest::mouseClick(main.LaunchPadWidget(), Qt::LeftButton, {},
                              QPoint(origin.x + button.x + 10, origin.y + button.y + 10));
            return;
        }
    }
    ADD_FAILURE() << "no picture sends " << command;
}

void ClickAnswer(QWidget* box, QMessageBox::StandardButton answer)
{
    QTest::mouseClick(static_cast<QMessageBox*>(box)->button(answer), Qt::LeftButton);
}

class ShutdownWindowTest : public MainWindowToolTest {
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

class ShutdownQuestionTest : public ShutdownWindowTest, public ::testing::WithParamInterface<ShutdownCase> {};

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

// --- a window opened under a question ---------------------------------------

struct OpenedMeanwhileCase {
    const char* name;
    // The changed window whose save question is up.
    CaseIndex asking;
    // The launch-pad picture clicked under that question, the window it
    // opens, and what the brewer types into it.
    uint16_t command;
    MainTool opened;
    void (*type)(QWidget* window);
    // The typing, as the window shows it afterwards.
    int typedCtrl;
    const char* typed;
};

void TypeRecipe(QWidget* w)
{
    ReplaceText(w, R::BatchSize, "6");
    ReplaceText(w, R::Name, "Harvest Ale");
}

void TypeSession(QWidget* w)
{
    ReplaceText(w, S::HeadBrewer, "Ann Brewer");
}

void TypeDesigner(QWidget* w)
{
    ReplaceText(w, StepMashForm::Ctrl::Name, "Step Infusion");
    SpinUp(w, MashDesignerForm::Ctrl::Grain);
}

void TypeWaterTool(QWidget* w)
{
    SpinUp(w, WaterChemistryForm::Ctrl::Chalk);
}

const std::vector<OpenedMeanwhileCase>& OpenedMeanwhileCases()
{
    static const std::vector<OpenedMeanwhileCase> cases = {
        {"NewRecipeUnderTheWaterTool", kWaterTool, kCmdNewRecipe, MainTool::Recipe, TypeRecipe, R::Name,
         "Harvest Ale"},
        {"NewSessionUnderTheWaterTool", kWaterTool, kCmdNewSession, MainTool::Session, TypeSession, S::HeadBrewer,
         "Ann Brewer"},
        {"MashDesignUnderTheWaterTool", kWaterTool, kCmdMashDesigner, MainTool::MashDesigner, TypeDesigner,
         StepMashForm::Ctrl::Name, "Step Infusion"},
        {"NewRecipeUnderTheDesigner", kDesigner, kCmdNewRecipe, MainTool::Recipe, TypeRecipe, R::Name,
         "Harvest Ale"},
        {"NewSessionUnderTheDesigner", kDesigner, kCmdNewSession, MainTool::Session, TypeSession, S::HeadBrewer,
         "Ann Brewer"},
        {"WaterProfileUnderTheDesigner", kDesigner, kCmdWaterProfile, MainTool::WaterProfile, TypeWaterTool, 0,
         nullptr},
    };
    return cases;
}

class OpenedUnderTheQuestionTest : public ShutdownWindowTest,
                                   public ::testing::WithParamInterface<OpenedMeanwhileCase> {};

TEST_P(OpenedUnderTheQuestionTest, IsAskedBeforeTheProgramEnds)
{
    const OpenedMeanwhileCase& c = GetParam();
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> asking = OpenChanged(*main, Cases()[c.asking]);
    ASSERT_NE(asking, nullptr);

    QtPrompts messageBoxes;
    prompts.realPrompts = &messageBoxes;
    QPointer<QWidget> opened;
    const QWidget* secondOwner = nullptr;
    ExpectModal([&](QWidget* box) {
        ClickLaunchPad(*main, c.command);
        opened = main->WindowList().At(MainToolInfoOf(c.opened).slot);
        EXPECT_NE(opened, nullptr) << "the launch pad opened nothing";
        if (opened != nullptr)
            c.type(opened);
        // The window opened meanwhile is asked in its turn: Cancel keeps it
        // and the program.
        ExpectModal([&](QWidget* second) {
            secondOwner = second->parentWidget();
            ClickAnswer(second, QMessageBox::Cancel);
        });
        ClickAnswer(box, QMessageBox::No);
    });
    EXPECT_FALSE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(prompts.quitRequests, 0) << "the program ended with a window it never asked";
    EXPECT_FALSE(main->Ended());
    EXPECT_TRUE(asking.isNull()) << "No to the first question closes its window";
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(secondOwner, opened.data()) << "the second question is the new window's own";
    EXPECT_EQ(prompts.messages.size(), 2u);
    if (c.typed != nullptr) {
        EXPECT_EQ(ControlText(opened, c.typedCtrl), c.typed);
    }

    // No this time: the program ends.
    prompts.realPrompts = nullptr;
    prompts.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_TRUE(opened.isNull());
}

INSTANTIATE_TEST_SUITE_P(LaunchPadUnderAQuestion, OpenedUnderTheQuestionTest,
                         ::testing::ValuesIn(OpenedMeanwhileCases()),
                         [](const ::testing::TestParamInfo<OpenedMeanwhileCase>& info) { return info.param.name; });

// --- another window's own close under a question ------------------------------

enum class DesignerClose : uint8_t { Escape, CloseBox, Ok };

struct OwnCloseCase {
    const char* name;
    // Asked before the designer.
    CaseIndex first;
    DesignerClose close;
};

class OwnCloseUnderTheQuestionTest : public ShutdownWindowTest,
                                     public ::testing::WithParamInterface<OwnCloseCase> {};

TEST_P(OwnCloseUnderTheQuestionTest, IsRefusedAndDoesNotStopTheShutdown)
{
    const OwnCloseCase& c = GetParam();
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> first = OpenChanged(*main, Cases()[c.first]);
    QPointer<QWidget> designer = OpenChanged(*main, Cases()[kDesigner]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(designer, nullptr);
    const std::string firstTitle = first->windowTitle().toStdString();
    const QWidget* designerWindow = designer.data();

    QtPrompts messageBoxes;
    prompts.realPrompts = &messageBoxes;
    std::string note;
    std::vector<const QWidget*> owners;
    ExpectModal([&](QWidget* box) {
        owners.push_back(box->parentWidget());
        switch (c.close) {
        case DesignerClose::Escape: QTest::keyClick(designer, Qt::Key_Escape); break;
        case DesignerClose::CloseBox: ClickCloseBox(designer); break;
        case DesignerClose::Ok: Click(designer, StepMashForm::Ctrl::Ok); break;
        }
        // Its own question waits for the running one, with a note that
        // names the window asking.
        note = TakeWaitingNote().toStdString();
        EXPECT_FALSE(designer.isNull());
        ExpectModal([&](QWidget* second) {
            owners.push_back(second->parentWidget());
            ClickAnswer(second, QMessageBox::No);
        });
        ClickAnswer(box, QMessageBox::No);
    });
    Trigger(*main, kCmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(note, "The \"" + firstTitle + "\" window is waiting for an answer.\nFinish with it first, then try again.");
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[1], designerWindow) << "the designer asks its own question in its turn";
    EXPECT_TRUE(main->Ended()) << "No and No, and the program stays";
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(designer.isNull());
}

INSTANTIATE_TEST_SUITE_P(DesignerUnderAnotherQuestion, OwnCloseUnderTheQuestionTest,
                         ::testing::Values(OwnCloseCase{"RecipeThenEscape", kRecipe, DesignerClose::Escape},
                                           OwnCloseCase{"RecipeThenCloseBox", kRecipe, DesignerClose::CloseBox},
                                           OwnCloseCase{"RecipeThenOk", kRecipe, DesignerClose::Ok},
                                           OwnCloseCase{"WaterToolThenEscape", kWaterTool, DesignerClose::Escape},
                                           OwnCloseCase{"WaterToolThenCloseBox", kWaterTool, DesignerClose::CloseBox},
                                           OwnCloseCase{"WaterToolThenOk", kWaterTool, DesignerClose::Ok}),
                         [](const ::testing::TestParamInfo<OwnCloseCase>& info) { return info.param.name; });

// --- the first window that stays ------------------------------------------------

TEST_F(ShutdownWindowTest, ASessionWaitingForItsPageStopsItBeforeTheDesignerIsAsked)
{
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> session = OpenChanged(*main, Cases()[kSession]);
    ASSERT_NE(session, nullptr);
    QPointer<QWidget> page = WindowOpenedBy(session, S::Notes);
    ASSERT_NE(page, nullptr);
    TypeInto(page, SessionNotesForm::Ctrl::MashNotes, "Mash hit 152 F");
    QPointer<QWidget> designer = OpenChanged(*main, Cases()[kDesigner]);
    ASSERT_NE(designer, nullptr);
    const std::string designerGrain = ControlText(designer, MashDesignerForm::Ctrl::Grain);

    EXPECT_FALSE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The session names its page; nothing else is asked, everything stays.
    ExpectRefusedNamingPage(prompts, page);
    EXPECT_EQ(prompts.quitRequests, 0);
    for (const QPointer<QWidget>& window : {session, page, designer}) {
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }
    EXPECT_EQ(ControlText(designer, MashDesignerForm::Ctrl::Grain), designerGrain);
    EXPECT_EQ(ControlText(page, SessionNotesForm::Ctrl::MashNotes), "Mash hit 152 F");

    // The page kept, then No to both: the program ends.
    Click(page, SessionNotesForm::Ctrl::Ok);
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    EXPECT_TRUE(main->close());
    EXPECT_EQ(prompts.quitRequests, 1);
}

// --- a name typed -----------------------------------------------------------------

// The ways a window with typing in it is closed: its own close box, Escape
// and OK (a document's File > Exit), and the main window's close box and
// File > Exit, which ask it through its close box; and the designer's Load,
// which replaces the schedule after the same question.
enum class TypedClose : uint8_t { CloseBox, Escape, Ok, MainCloseBox, MainExit, Load };

const char* NameOf(TypedClose way)
{
    switch (way) {
    case TypedClose::CloseBox: return "CloseBox";
    case TypedClose::Escape: return "Escape";
    case TypedClose::Ok: return "Ok";
    case TypedClose::MainCloseBox: return "MainCloseBox";
    case TypedClose::MainExit: return "MainExit";
    case TypedClose::Load: return "Load";
    }
    return "";
}

// A window that asks its save question, opened unchanged, and its one text
// field typed in and never left.
struct TypedWindow {
    const char* name;
    CaseIndex window;
    int textCtrl;
    // Its OK, or its File > Exit.
    int okCtrl;
    const char* question;
};

constexpr TypedWindow kTypedWindows[] = {
    {"RecipeName", kRecipe, R::Name, R::Exit,
     "The current recipe has been modified!\nDo you want to save the changes?"},
    {"SessionBrewer", kSession, S::HeadBrewer, S::Exit,
     "The current brew session entry has been modified!\nDo you want to save the changes?"},
    {"DesignerName", kDesigner, StepMashForm::Ctrl::Name, StepMashForm::Ctrl::Ok,
     "The current mash schedule has been modified!\nDo you want to save the changes?"},
};

using TypedCase = std::tuple<TypedWindow, TypedClose>;

class TypedWindowTest : public ShutdownWindowTest {
protected:
    static void CloseTyped(MainWindow& main, QWidget* window, int okCtrl, TypedClose way)
    {
        switch (way) {
        case TypedClose::CloseBox: window->close(); break;
        case TypedClose::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
        case TypedClose::Ok: GiveCommand(window, okCtrl); break;
        case TypedClose::MainCloseBox: main.close(); break;
        case TypedClose::MainExit: Trigger(main, kCmdExit); break;
        case TypedClose::Load: Click(window, MashDesignerForm::Ctrl::Load); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* OpenUnchanged(MainWindow& main, CaseIndex which)
    {
        if (which == kRecipe) {
            const std::string path = folder.File("Burton Pale Ale.rec");
            EXPECT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*BurtonPaleAle(false, 0))));
            return OpenDocumentFile(main, kCmdOpenRecipe, path);
        }
        const MainTool tool = Cases()[which].tool;
        ClickLaunchPad(main, MainToolInfoOf(tool).command);
        return main.WindowList().At(MainToolInfoOf(tool).slot);
    }
};

class TypedTextTest : public TypedWindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextTest, CountsAsAChangeAtEveryClose)
{
    const auto& [typed, way] = GetParam();
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> window = OpenUnchanged(*main, typed.window);
    ASSERT_NE(window, nullptr);
    ReplaceText(window, typed.textCtrl, "Burton Bitter");
    ASSERT_TRUE(prompts.messages.empty());

    // Cancel to the question keeps the window and what was typed.
    prompts.messageAnswers = {MessageAnswer::Cancel};
    CloseTyped(*main, window, typed.okCtrl, way);

    ASSERT_EQ(prompts.messages.size(), 1u) << "closed without a question";
    EXPECT_EQ(prompts.messages[0].text, typed.question);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ControlText(window, typed.textCtrl), "Burton Bitter");
    EXPECT_EQ(prompts.quitRequests, 0);
    EXPECT_FALSE(main->Ended());
}

// Every window by every close, and the designer by its Load.
std::vector<TypedCase> TypedCases()
{
    std::vector<TypedCase> cases;
    for (const TypedWindow& window : kTypedWindows) {
        for (const TypedClose way : {TypedClose::CloseBox, TypedClose::Escape, TypedClose::Ok,
                                     TypedClose::MainCloseBox, TypedClose::MainExit})
            cases.emplace_back(window, way);
        if (window.window == kDesigner)
            cases.emplace_back(window, TypedClose::Load);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    TextThenClose, TypedTextTest, ::testing::ValuesIn(TypedCases()),
    [](const ::testing::TestParamInfo<TypedCase>& info) {
        return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
    });

// The step schedule editor of a document keeps its schedule when it is
// closed (OK, or its close box); the name typed into it is part of that
// schedule, so the document's question asks about it at the shutdown.
struct StepNameCase {
    const char* name;
    MainTool document;
    TypedClose editorClose;
    const char* question;
};

class StepScheduleNameTest : public TypedWindowTest, public ::testing::WithParamInterface<StepNameCase> {};

TEST_P(StepScheduleNameTest, KeptByTheEditorAndAskedAboutAtTheShutdown)
{
    const StepNameCase& c = GetParam();
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    const std::string recipePath = folder.File("Burton Pale Ale.rec");
    ASSERT_TRUE(WriteFileSafely(recipePath, EncodeRecipeFile(*BurtonPaleAle(true, 0))));
    QPointer<QWidget> document;
    int mashButton = 0;
    if (c.document == MainTool::Recipe) {
        document = OpenDocumentFile(*main, kCmdOpenRecipe, recipePath);
        mashButton = R::MashSchedule;
    } else {
        ClickLaunchPad(*main, kCmdNewSession);
        document = main->WindowList().At(MainToolInfoOf(MainTool::Session).slot);
        ASSERT_NE(document, nullptr);
        prompts.pathAnswers = {recipePath};
        Click(document, S::PickRecipe);
        // Saved, so that only the name typed below changes it.
        prompts.pathAnswers = {folder.File("Burton Pale Ale.brw")};
        Click(document, S::Save);
        mashButton = S::MashSchedule;
    }
    ASSERT_NE(document, nullptr);
    ExpectNothingAsked(prompts, "opening");
    QPointer<QWidget> editor = WindowOpenedBy(document, mashButton);
    ASSERT_NE(editor, nullptr);
    ReplaceText(editor, StepMashForm::Ctrl::Name, "Burton Steps");

    CloseTyped(*main, editor, StepMashForm::Ctrl::Ok, c.editorClose);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    ExpectNothingAsked(prompts, "closing the editor");

    prompts.messageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(prompts.messages.size(), 1u) << "the program ended without a question";
    EXPECT_EQ(prompts.messages[0].text, c.question);
    ASSERT_FALSE(document.isNull());
    EXPECT_TRUE(document->isVisible());
    EXPECT_EQ(prompts.quitRequests, 0);
    // The editor opened again shows the name typed.
    editor = WindowOpenedBy(document, mashButton);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ControlText(editor, StepMashForm::Ctrl::Name), "Burton Steps");
}

INSTANTIATE_TEST_SUITE_P(
    NameThenEditorClosed, StepScheduleNameTest,
    ::testing::Values(
        StepNameCase{"RecipeCloseBox", MainTool::Recipe, TypedClose::CloseBox,
                     "The current recipe has been modified!\nDo you want to save the changes?"},
        StepNameCase{"RecipeOk", MainTool::Recipe, TypedClose::Ok,
                     "The current recipe has been modified!\nDo you want to save the changes?"},
        StepNameCase{"SessionCloseBox", MainTool::Session, TypedClose::CloseBox,
                     "The current brew session entry has been modified!\nDo you want to save the changes?"},
        StepNameCase{"SessionOk", MainTool::Session, TypedClose::Ok,
                     "The current brew session entry has been modified!\nDo you want to save the changes?"}),
    [](const ::testing::TestParamInfo<StepNameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
