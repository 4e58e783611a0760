// A brewer's document files as the windows reach them: Save As over a file
// that is already there, answered Yes in the program's own file dialog, and
// a brewing session opened while the finalized version of its file still
// waits to be put in place.

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "databases/finalize_record.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/system_files.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "platform/qt_prompts.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/document_visits_ui.h"
#include "support/fake_clock.h"
#include "support/main_window_tools_ui.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// ---- Save As over a file that is there ------------------------------------------

// Yes to "... already exists. Do you want to replace it?".
void ReplaceIt(QWidget* question)
{
    auto* box = qobject_cast<QMessageBox*>(question);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Other Ale."))) << box->text().toStdString();
    EXPECT_NE(box->text().indexOf(QStringLiteral("already exists")), -1) << box->text().toStdString();
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
}

// A document window over its own file, and the figure the brewer types.
struct SavedDocument {
    const char* what;
    const char* extension;
    // Writes the document the window holds to `path`, and the other
    // brewer's document to `other`; the state holds the first as read.
    void (*prepare)(ProgramState& state, const std::string& path, const std::string& other);
    QWidget* (*open)(const WindowContext& context, const Clock& clock);
    int field;
    // The typed figure as the file at `path` holds it.
    std::string (*saved)(ProgramState& state, const std::string& path);
};

void PrepareRecipe(ProgramState& state, const std::string& path, const std::string& other)
{
    NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
    const auto brew = BurtonPaleAle(false, state.liveSettings.efficiencyMethod);
    SetText(brew->name, "Other Ale");
    ASSERT_TRUE(WriteFileSafely(other, EncodeRecipeFile(*brew)));
    SetText(brew->name, "Burton Pale Ale");
    ASSERT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*brew)));
    ASSERT_EQ(ReadRecipeFile(path, state.recipe), DocumentRead::Read);
    state.recipe.filePath = path;
    state.recipe.documentOpenedFromFile = 1;
}

void PrepareSession(ProgramState& state, const std::string& path, const std::string& other)
{
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    state.recipe = *BurtonPaleAle(false, state.liveSettings.efficiencyMethod);
    state.session.brewDay = 5;
    state.session.brewMonth = 3;
    state.session.brewYear = 2005;
    SetText(state.session.headBrewer, "Other brewer");
    ASSERT_TRUE(WriteFileSafely(other, EncodeSessionFile(state.recipe, state.session)));
    SetText(state.session.headBrewer, "");
    ASSERT_TRUE(WriteFileSafely(path, EncodeSessionFile(state.recipe, state.session)));
    ASSERT_EQ(ReadSessionFile(path, state.recipe, state.session, state.settingsBlock), DocumentRead::Read);
    state.session.filePath = path;
    state.recipe.documentOpenedFromFile = 1;
}

const SavedDocument kSavedDocuments[] = {
    {"recipe", "rec", PrepareRecipe,
     [](const WindowContext& context, const Clock&) { return CreateRecipeWindow(context, {}); },
     RecipeForm::Ctrl::BoilTime,
     [](ProgramState&, const std::string& path) {
         auto read = std::make_unique<CurrentRecipe>();
         EXPECT_EQ(ReadRecipeFile(path, *read), DocumentRead::Read) << path;
         return std::string(TextOf(read->name)) + " " + std::to_string(read->boilMinutes);
     }},
    {"brewing session", "brw", PrepareSession,
     [](const WindowContext& context, const Clock& clock) { return CreateSessionWindow(context, {}, clock); },
     SessionForm::Ctrl::HeadBrewer,
     [](ProgramState& state, const std::string& path) {
         auto recipe = std::make_unique<CurrentRecipe>();
         auto session = std::make_unique<CurrentSession>();
         EXPECT_EQ(ReadSessionFile(path, *recipe, *session, state.settingsBlock), DocumentRead::Read) << path;
         return std::string(TextOf(recipe->name)) + " " + std::string(TextOf(session->headBrewer));
     }},
};

class SaveAsOverAFile : public WindowTest {
protected:
    SaveAsOverAFile()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
    }

    // A session kept in `sessions`/2026/, its window open after a Save As
    // in the run, and "Ann" typed as its brewer.
    QPointer<QWidget> OpenChangedSessionIn(const std::string& sessions)
    {
        std::filesystem::create_directories(sessions + "/2026");
        PrepareSession(state, sessions + "/2026/Burton Pale Ale.brw", folder.File("Other Ale.brw"));
        state.sessionSaveAs = 1;
        QPointer<QWidget> window = CreateSessionWindow(context, {}, clock);
        window->show();
        ReplaceText(window, SessionForm::Ctrl::HeadBrewer, "Ann");
        return window;
    }

    TempFolder folder;
    FakeClock clock{2005, 3, 15};
    // The program's own dialogs: a question nobody expected fails the test.
    QtPrompts qtPrompts;
    const WindowContext context{state, qtPrompts, nullptr, nullptr, nullptr, {}, nullptr};
};

// Save As onto another brew's file, Yes to replacing it: the file holds the
// window's document with what was typed, the window's own file is left as it
// was, and the window goes on with the chosen file: Save writes it again
// without a question, and closing asks nothing.
TEST_F(SaveAsOverAFile, YesToReplacingWritesTheWindowsDocumentThere)
{
    for (const SavedDocument& document : kSavedDocuments) {
        SCOPED_TRACE(document.what);
        const std::string path = folder.File(std::string("Burton Pale Ale.") + document.extension);
        const std::string other = folder.File(std::string("Other Ale.") + document.extension);
        document.prepare(state, path, other);
        const std::vector<uint8_t> own = FileBytes(path);
        const std::string otherBefore = document.saved(state, other);

        const WindowContext context{state, qtPrompts, nullptr, nullptr, nullptr, {}, nullptr};
        QPointer<QWidget> window = document.open(context, clock);
        window->show();
        const bool session = document.field == SessionForm::Ctrl::HeadBrewer;
        ReplaceText(window, document.field, session ? "Ann" : "75");
        // The other brew's name typed without its extension, in its folder.
        const QString otherFolder = QString::fromStdString(folder.Path());
        ExpectModal([otherFolder](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            files->setDirectory(otherFolder);
            ChooseFileName(dialog, QStringLiteral("Other Ale"));
        });
        ExpectModal(ReplaceIt);
        GiveCommand(window, session ? SessionForm::Ctrl::SaveAs : RecipeForm::Ctrl::SaveAs);
        EXPECT_EQ(PendingModals(), 0);
        ForgetPendingModals();
        EXPECT_NE(document.saved(state, other), otherBefore);
        EXPECT_EQ(document.saved(state, other), session ? "Burton Pale Ale Ann" : "Burton Pale Ale 75");
        EXPECT_TRUE(FileBytes(path) == own);

        ReplaceText(window, document.field, session ? "Bea" : "80");
        GiveCommand(window, session ? SessionForm::Ctrl::Save : RecipeForm::Ctrl::Save);
        EXPECT_EQ(document.saved(state, other), session ? "Burton Pale Ale Bea" : "Burton Pale Ale 80");
        LeaveWindow(window, 0);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        delete window.data();
    }
}

// ---- The save dialog shows the window's own file where it is ------------------

// The answer of a message box whose text begins with `start`.
std::function<void(QWidget*)> Answer(const QString& start, QMessageBox::StandardButton answer)
{
    return [start, answer](QWidget* question) {
        auto* box = qobject_cast<QMessageBox*>(question);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(start)) << box->text().toStdString();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    };
}

QLineEdit* NameField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The save dialog shows `folder` with `name` in its name field.
void ExpectShown(QWidget* dialog, const std::string& folder, const QString& name)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->directory().absolutePath().toStdString(), folder);
    ASSERT_NE(NameField(dialog), nullptr);
    EXPECT_EQ(NameField(dialog)->text().toStdString(), name.toStdString());
}

// A double-click on a folder in the dialog's list of files, once the
// dialog has listed it.
void DoubleClickFolder(QWidget* dialog, const std::string& folder)
{
    // The dialog lists its files in a list or in a detailed view, whichever
    // it shows.
    QAbstractItemView* view = nullptr;
    for (const char* name : {"listView", "treeView"}) {
        auto* one = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name));
        if (one != nullptr && one->isVisible())
            view = one;
    }
    ASSERT_NE(view, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(view->model());
    ASSERT_NE(files, nullptr);
    const QModelIndex index = files->index(QString::fromStdString(folder));
    ASSERT_TRUE(index.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        view->doItemsLayout();
        return view->visualRect(index).isValid();
    })) << "the dialog never listed " << folder;
    // A double-click as the mouse makes it: the press of its first click
    // selects the folder the second one opens.
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A document kept in a sub-folder of its kind's folder, with another brew's
// file of the same name in the kind's folder itself: the program's save
// dialog shows the window's own file in its own folder, and Enter there
// writes that file (after the replace question about it), nothing else.
TEST_F(SaveAsOverAFile, EnterInTheSaveDialogWritesTheOwnFileWhereItIs)
{
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    for (const SavedDocument& document : kSavedDocuments) {
        SCOPED_TRACE(document.what);
        const bool session = document.field == SessionForm::Ctrl::HeadBrewer;
        const std::string kindFolder = folder.File(session ? "Sessions" : "Recipes");
        std::filesystem::create_directories(kindFolder + "/2026");
        const std::string name = std::string("Burton Pale Ale.") + document.extension;
        const std::string path = kindFolder + "/2026/" + name;
        const std::string other = kindFolder + "/" + name;
        document.prepare(state, path, other);
        const std::vector<uint8_t> otherBytes = FileBytes(other);
        const std::set<std::string> namesBefore = NamesUnder(folder.Path());

        const WindowContext context{state, qtPrompts, nullptr, nullptr, nullptr, {}, nullptr};
        QPointer<QWidget> window = document.open(context, clock);
        window->show();
        ReplaceText(window, document.field, session ? "Ann" : "75");
        const QString ownFolder = QString::fromStdString(kindFolder + "/2026");
        const QString ownName = QString::fromStdString(name);
        ExpectModal([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->directory().absolutePath().toStdString(), ownFolder.toStdString());
            ASSERT_NE(NameField(dialog), nullptr);
            EXPECT_EQ(NameField(dialog)->text().toStdString(), ownName.toStdString());
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
        });
        ExpectModal(Answer(ownName + QStringLiteral(" already exists."), QMessageBox::Yes));
        GiveCommand(window, session ? SessionForm::Ctrl::SaveAs : RecipeForm::Ctrl::SaveAs);
        EXPECT_EQ(PendingModals(), 0);
        ForgetPendingModals();

        EXPECT_EQ(document.saved(state, path), session ? "Burton Pale Ale Ann" : "Burton Pale Ale 75");
        EXPECT_TRUE(FileBytes(other) == otherBytes);
        EXPECT_EQ(NamesUnder(folder.Path()), namesBefore);
        LeaveWindow(window, 0);
        delete window.data();
    }
}

// A session kept in Sessions/2026/ whose folder was renamed away: after a
// Save As in the run, the close box's Yes shows the save dialog, which
// cannot show a folder that is not there but proposes the whole path; Enter
// meets the refusal of a folder gone, nothing is written anywhere, and the
// window stays open with what was typed.
TEST_F(SaveAsOverAFile, TheOwnFolderGoneIsRefusedWhateverTheDialogProposes)
{
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    const std::string sessions = folder.File("Sessions");
    const std::string path = sessions + "/2026/Burton Pale Ale.brw";
    QPointer<QWidget> window = OpenChangedSessionIn(sessions);
    std::filesystem::rename(sessions + "/2026", sessions + "/2026 (old)");
    const std::vector<uint8_t> moved = FileBytes(sessions + "/2026 (old)/Burton Pale Ale.brw");
    const std::set<std::string> namesBefore = NamesUnder(folder.Path());

    ExpectModal(Answer(QStringLiteral("The current brew session entry has been modified!"), QMessageBox::Yes));
    const QString whole = QString::fromStdString(path);
    ExpectModal([&](QWidget* dialog) {
        ExpectShown(dialog, sessions, whole);
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    ExpectModal(Answer(QString::fromStdString("This brewing session's folder, " + sessions + "/2026, is gone"),
                       QMessageBox::Ok));
    window->close();
    EXPECT_EQ(PendingModals(), 0);
    ForgetPendingModals();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(NamesUnder(folder.Path()), namesBefore);
    EXPECT_TRUE(FileBytes(sessions + "/2026 (old)/Burton Pale Ale.brw") == moved);
    EXPECT_EQ(state.session.filePath, path);

    // No to saving lets the window go.
    ExpectModal(Answer(QStringLiteral("The current brew session entry has been modified!"), QMessageBox::No));
    LeaveWindow(window, 0);
    EXPECT_EQ(PendingModals(), 0);
    delete window.data();
}

// The way out the refusal advises: with the session's folder renamed away,
// File > Save As shows the folder above with the whole old path proposed;
// the folder the file is in now entered (a double-click, or its name or path
// typed and Enter), the bare name is proposed there, and Save (Yes to
// replacing it) writes that file with what was typed, nothing else. Enter
// before any folder was entered meets the refusal again.
TEST_F(SaveAsOverAFile, AFolderEnteredInTheDialogTakesTheBareNameThere)
{
    struct Way {
        const char* what;
        void (*enter)(QWidget* dialog, const std::string& folder);
    };
    const Way ways[] = {
        {"double-click", [](QWidget* dialog, const std::string& folder) { DoubleClickFolder(dialog, folder); }},
        {"name typed",
         [](QWidget* dialog, const std::string& folder) {
             NameField(dialog)->setText(QString::fromStdString(FileNameOfPath(folder)));
             QTest::keyClick(NameField(dialog), Qt::Key_Return);
         }},
        {"path typed",
         [](QWidget* dialog, const std::string& folder) {
             NameField(dialog)->setText(QString::fromStdString(folder));
             QTest::keyClick(NameField(dialog), Qt::Key_Return);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const std::string sessions = folder.File(std::string(way.what) + "/Sessions");
        const std::string path = sessions + "/2026/Burton Pale Ale.brw";
        QPointer<QWidget> window = OpenChangedSessionIn(sessions);
        const std::string moved = sessions + "/2026 old";
        std::filesystem::rename(sessions + "/2026", moved);
        const std::string now = moved + "/Burton Pale Ale.brw";
        const std::vector<uint8_t> movedBytes = FileBytes(now);
        const std::set<std::string> namesBefore = NamesUnder(folder.Path());
        const QString whole = QString::fromStdString(path);
        const QString bare = QStringLiteral("Burton Pale Ale.brw");

        ExpectModal([&](QWidget* dialog) {
            ExpectShown(dialog, sessions, whole);
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
        });
        ExpectModal(Answer(QString::fromStdString("This brewing session's folder, " + sessions + "/2026, is gone"),
                           QMessageBox::Ok));
        GiveCommand(window, SessionForm::Ctrl::SaveAs);
        EXPECT_EQ(PendingModals(), 0);
        ForgetPendingModals();
        EXPECT_EQ(NamesUnder(folder.Path()), namesBefore);
        EXPECT_TRUE(FileBytes(now) == movedBytes);
        EXPECT_EQ(state.session.filePath, path);

        ExpectModal([&](QWidget* dialog) {
            ExpectShown(dialog, sessions, whole);
            way.enter(dialog, moved);
            ExpectShown(dialog, moved, bare);
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
        });
        ExpectModal(Answer(bare + QStringLiteral(" already exists."), QMessageBox::Yes));
        GiveCommand(window, SessionForm::Ctrl::SaveAs);
        EXPECT_EQ(PendingModals(), 0);
        ForgetPendingModals();
        EXPECT_EQ(kSavedDocuments[1].saved(state, now), "Burton Pale Ale Ann");
        EXPECT_EQ(NamesUnder(folder.Path()), namesBefore);
        EXPECT_EQ(state.session.filePath, now);
        LeaveWindow(window, 0);
        delete window.data();
    }
}

// ---- Open Session while its finalized file waits --------------------------------

// Refuses the renames that put a finalizing's files in place, as a folder
// made read-only in between would.
struct LeaveTheSetWaiting : FileSteps {
    bool Rename(const std::string& from, const std::string& to) override
    {
        return from.ends_with(".new") ? false : FileSteps::Rename(from, to);
    }
};

enum class OpenFrom { MainWindow, SessionWindow };

class OpenWhileTheFinalizedFileWaits : public MainWindowToolTest {
protected:
    // The session's file as the brewer saved it, and the finalizing that
    // marked it left waiting: the finalized bytes.
    std::vector<uint8_t> LeaveAFinalizingWaiting()
    {
        const uint8_t method = state.liveSettings.efficiencyMethod;
        EXPECT_TRUE(WriteFileSafely(sessionPath, BurtonPaleAleSessionBytes(method)));
        const std::vector<uint8_t> finalized = BurtonPaleAleSessionBytes(method, true);
        const FileChange changes[] = {{sessionPath, finalized}};
        LeaveTheSetWaiting waiting;
        EXPECT_EQ(ReplaceFilesTogether(FinalizeJournalPath(programFolder), changes,
                                       FinalizeTargetRule(programFolder), waiting)
                      .result,
                  FileSetResult::Unfinished);
        EXPECT_FALSE(FileBytes(sessionPath) == finalized);
        return finalized;
    }

    const std::string programFolder = folder.Path() + "/";
    const std::string sessionPath = folder.File("Burton Pale Ale.brw");
};

// The finalized file is put in place before the file is read: the window
// shows the session finalized (no Finalize Inventory), as its file now is.
TEST_F(OpenWhileTheFinalizedFileWaits, TheSessionIsShownFinalized)
{
    const std::unique_ptr<MainWindow> window = MakeMainWindow();
    for (const OpenFrom from : {OpenFrom::MainWindow, OpenFrom::SessionWindow}) {
        SCOPED_TRACE(from == OpenFrom::MainWindow ? "Open Session" : "the session window's File > Open");
        const std::vector<uint8_t> finalized = LeaveAFinalizingWaiting();
        QWidget* session = nullptr;
        if (from == OpenFrom::MainWindow) {
            session = OpenDocumentFile(*window, kCmdOpenSession, sessionPath);
        } else {
            Trigger(*window, kCmdNewSession);
            session = window->WindowList().At(ModelessSlot::Batch1Dialog);
            ASSERT_NE(session, nullptr);
            prompts.pathAnswers = {sessionPath};
            GiveCommand(session, SessionForm::Ctrl::Open);
        }
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(TextOf(state.recipe.name), "Burton Pale Ale");
        EXPECT_EQ(state.session.inventoryFinalized, 1);
        QWidget* finalize = FindControl(session, SessionForm::Ctrl::Finalize);
        ASSERT_NE(finalize, nullptr);
        EXPECT_FALSE(finalize->isEnabled());
        EXPECT_TRUE(FileBytes(sessionPath) == finalized);
        EXPECT_FALSE(FileExists(FinalizeJournalPath(programFolder)));
        prompts.messages.clear();
        LeaveWindow(session, 0);
        ExpectNothingAsked(prompts, "closing");
    }
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
