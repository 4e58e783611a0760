// Where the program's file dialogs start when the folder they would start in
// is not there: renamed away, or a file put in its place. Each shows the
// nearest folder above it that is, never the folder the last dialog showed
// (Recipes/ after an Open Recipe) nor the working folder; and a path
// answered into a folder that is not there moves no folder.

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "base/file_io.h"
#include "calculators/time_line_form.h"
#include "mash/step_mash_form.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "model/system_files.h"
#include "model/tool_windows.h"
#include "platform/qt_prompts.h"
#include "session/session_form.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

namespace fs = std::filesystem;

// The folder a file dialog shows, without the '/' at its end.
std::string Shown(QWidget* dialog)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    EXPECT_NE(files, nullptr);
    return files == nullptr ? std::string() : files->directory().absolutePath().toStdString();
}

QLineEdit* NameField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// A file dialog that is expected to show `folder`, then closed unanswered.
std::function<void(QWidget*)> ShowsThenCancel(const std::string& folder)
{
    return [folder](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog), folder);
        auto* shown = qobject_cast<QDialog*>(dialog);
        ASSERT_NE(shown, nullptr);
        shown->reject();
    };
}

// OK to a message whose text begins with `start`.
std::function<void(QWidget*)> Acknowledge(const std::string& start)
{
    return [start](QWidget* question) {
        auto* box = qobject_cast<QMessageBox*>(question);
        if (box == nullptr) {
            ADD_FAILURE() << "not a message box";
            CloseUnexpectedModal(question);
            return;
        }
        EXPECT_TRUE(box->text().toStdString().starts_with(start)) << box->text().toStdString();
        box->accept();
    };
}

class GoneStartFolder : public MainWindowToolTest {
protected:
    GoneStartFolder()
    {
        windowPrompts = &qtPrompts;
        program = folder.Path();
        for (const char* kind : {"Recipes", "Sessions", "MashSchedules"})
            fs::create_directories(program + "/" + kind);
    }

    // With folders followed, Sessions/2026/pale.brw opened through Open
    // Session: Sessions/2026/ becomes the sessions folder. Its window.
    QPointer<QWidget> OpenFollowedSession(MainWindow& window)
    {
        state.defaultFolders.trackFolders = 1;
        const std::string sessions = program + "/Sessions";
        fs::create_directories(sessions + "/2026");
        EXPECT_TRUE(WriteFileSafely(sessions + "/2026/pale.brw",
                                    BurtonPaleAleSessionBytes(state.liveSettings.efficiencyMethod)));
        ExpectModal([&](QWidget* dialog) { ChooseFileName(dialog, QString::fromStdString(sessions + "/2026/pale.brw")); });
        Trigger(window, kCmdOpenSession);
        Done();
        EXPECT_EQ(std::string(DefaultFolderPath(state.defaultFolders, kSessionFolder)), sessions + "/2026/");
        return window.WindowList().At(ModelessSlot::Batch1Dialog);
    }

    // Open Recipe, cancelled: the platform's dialog would show its folder,
    // Recipes/, to the next dialog that cannot show its own.
    void CancelAnOpenRecipe(MainWindow& window)
    {
        ExpectModal(ShowsThenCancel(program + "/Recipes"));
        Trigger(window, kCmdOpenRecipe);
        ASSERT_EQ(PendingModals(), 0);
    }

    void Done()
    {
        EXPECT_EQ(PendingModals(), 0);
        ForgetPendingModals();
    }

    QtPrompts qtPrompts;
    std::string program;
};

// The sessions folder renamed away: a new session's first save and Open
// Session show the program folder, the nearest folder above it.
TEST_F(GoneStartFolder, WithoutTheSessionsFolderItsDialogsShowTheProgramFolder)
{
    auto window = MakeMainWindow();
    ASSERT_EQ(std::string(DefaultFolderPath(state.defaultFolders, kSessionFolder)), program + "/Sessions/");
    CancelAnOpenRecipe(*window);
    fs::rename(program + "/Sessions", program + "/Sessions old");

    Trigger(*window, kCmdNewSession);
    QPointer<QWidget> session = window->WindowList().At(ModelessSlot::Batch1Dialog);
    ASSERT_FALSE(session.isNull());
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog), program);
        ASSERT_NE(NameField(dialog), nullptr);
        // The proposed name as ever.
        EXPECT_FALSE(NameField(dialog)->text().isEmpty());
        EXPECT_EQ(NameField(dialog)->text().indexOf(QLatin1Char('/')), -1);
        qobject_cast<QDialog*>(dialog)->reject();
    });
    GiveCommand(session, SessionForm::Ctrl::Save);
    Done();
    LeaveWindow(session, 0);
    delete session.data();

    ExpectModal(ShowsThenCancel(program));
    Trigger(*window, kCmdOpenSession);
    Done();
}

// With folders followed, a session opened from Sessions/2026/ makes that
// the sessions folder; renamed away, Open Session shows Sessions/.
TEST_F(GoneStartFolder, AFollowedFolderGoneShowsTheFolderAboveIt)
{
    auto window = MakeMainWindow();
    const std::string sessions = program + "/Sessions";
    QPointer<QWidget> session = OpenFollowedSession(*window);
    ASSERT_FALSE(session.isNull());
    LeaveWindow(session, 0);
    delete session.data();

    CancelAnOpenRecipe(*window);
    fs::rename(sessions + "/2026", sessions + "/2026 old");
    ExpectModal(ShowsThenCancel(sessions));
    Trigger(*window, kCmdOpenSession);
    Done();
}

// The session's own folder renamed away, its save refused: the folders
// followed stay where they were, and the next dialog shows a folder that is
// there.
TEST_F(GoneStartFolder, ARefusedProposalMovesNoFollowedFolder)
{
    auto window = MakeMainWindow();
    const std::string sessions = program + "/Sessions";
    const std::string own = sessions + "/2026/pale.brw";
    QPointer<QWidget> session = OpenFollowedSession(*window);
    ASSERT_FALSE(session.isNull());
    // The brewer points the sessions folder back at Sessions/.
    SetDefaultFolderPath(state.defaultFolders, kSessionFolder, sessions + "/");
    const std::vector<uint8_t> followed = EncodeDefaultFolders(state.defaultFolders);
    const std::string current = CurrentFolder(state);

    ReplaceText(session, SessionForm::Ctrl::HeadBrewer, "Ann");
    fs::rename(sessions + "/2026", sessions + "/2026 old");
    const std::set<std::string> names = NamesUnder(program);
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog), sessions);
        ASSERT_NE(NameField(dialog), nullptr);
        EXPECT_EQ(NameField(dialog)->text().toStdString(), own);
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    ExpectModal(Acknowledge("This brewing session's folder, " + sessions + "/2026, is gone"));
    GiveCommand(session, SessionForm::Ctrl::SaveAs);
    Done();
    EXPECT_EQ(NamesUnder(program), names);
    EXPECT_TRUE(EncodeDefaultFolders(state.defaultFolders) == followed);
    EXPECT_EQ(CurrentFolder(state), current);

    // No to saving lets the window go.
    ExpectModal([](QWidget* question) {
        auto* box = qobject_cast<QMessageBox*>(question);
        if (box == nullptr || box->button(QMessageBox::No) == nullptr) {
            ADD_FAILURE() << "not the question whether to save";
            CloseUnexpectedModal(question);
            return;
        }
        box->button(QMessageBox::No)->click();
    });
    LeaveWindow(session, 0);
    Done();
    delete session.data();
}

// The mash designer's first Save with the mash schedules folder renamed
// away shows the program folder.
TEST_F(GoneStartFolder, TheMashDesignersFirstSaveWithoutItsFolderShowsTheProgramFolder)
{
    auto window = MakeMainWindow();
    ASSERT_EQ(std::string(DefaultFolderPath(state.defaultFolders, kMashScheduleFolder)),
              program + "/MashSchedules/");
    CancelAnOpenRecipe(*window);
    fs::rename(program + "/MashSchedules", program + "/MashSchedules old");
    Trigger(*window, kCmdMashDesigner);
    QPointer<QWidget> designer = window->WindowList().At(ModelessSlot::StepMashDetail);
    ASSERT_FALSE(designer.isNull());
    ExpectModal(ShowsThenCancel(program));
    Click(designer, StepMashForm::Ctrl::Save);
    Done();
    LeaveWindow(designer, 0);
    delete designer.data();
}

// The time line's folder, the one its last save chose, replaced by a file
// of that name: Save shows the program folder, and Enter on the empty name
// writes nothing (no "TL.tml" beside the program's files).
TEST_F(GoneStartFolder, TheTimeLinesFolderMadeAFileShowsTheFolderAboveAndEnterWritesNothing)
{
    auto window = MakeMainWindow();
    Trigger(*window, kCmdTimeLine);
    QPointer<QWidget> sheet = window->WindowList().At(ModelessSlot::TimeSheetDialog);
    ASSERT_FALSE(sheet.isNull());
    fs::create_directories(program + "/TL");
    ExpectModal([&](QWidget* dialog) { ChooseFileName(dialog, QString::fromStdString(program + "/TL/brew day")); });
    Click(sheet, TimeLineForm::Ctrl::Save);
    Done();
    ASSERT_TRUE(FileExists(program + "/TL/brew day.tml"));

    CancelAnOpenRecipe(*window);
    fs::remove_all(program + "/TL");
    ASSERT_TRUE(WriteFileSafely(program + "/TL", std::vector<uint8_t>{'x'}));
    const std::set<std::string> names = NamesUnder(program);
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog), program);
        ASSERT_NE(NameField(dialog), nullptr);
        EXPECT_EQ(NameField(dialog)->text().toStdString(), "");
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
        // Still asking: nothing was taken.
        if (dialog->isVisible())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    Click(sheet, TimeLineForm::Ctrl::Save);
    Done();
    EXPECT_EQ(NamesUnder(program), names);
    LeaveWindow(sheet, 0);
    delete sheet.data();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
