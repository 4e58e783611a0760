/*
 * Drives Qt windows for tests on the offscreen platform: typing, clicks and focus changes by
 * control id, and answers for modal dialogs. main installs a ModalWatcher, which hands each modal
 * window that is shown to the next function queued by ExpectModal, or fails the test and closes
 * the window. main also installs a message handler that fails the test on any warning starting
 * "kettrel:" unless ExpectWarning queued a matching part. Both queues are shared by all tests, and
 * WindowTest::TearDown checks that both were used up and then empties them.
 */
#include "support/window_test_ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <string>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/spin_edit.h"

namespace kettrel::testing {

namespace {

std::deque<std::function<void(QWidget*)>>& ModalAnswers()
{
    // A function-local static, so the queue exists whenever the filter or a test first reaches it,
    // whatever the order of static initialisation.
    static std::deque<std::function<void(QWidget*)>> answers;
    return answers;
}

std::deque<QString>& ExpectedWarnings()
{
    static std::deque<QString> warnings;
    return warnings;
}

// Key presses go to the spin edit itself (it hands them to its edit).
QWidget* KeyTarget(QWidget* window, int ctrlId)
{
    QWidget* control = FindControl(window, ctrlId);
    // A missing control fails the test but still returns null, so each caller checks before
    // sending anything to it.
    if (control == nullptr)
        ADD_FAILURE() << "no control " << ctrlId;
    return control;
}

// Hands each modal dialog to the next expected answer, or fails and closes it.
class ModalWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only Show events are looked at, and the filter always returns false, so every event
        // still reaches its target.
        if (event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        // Only top-level modal windows count; a child being shown or a modeless note (see
        // TakeWaitingNote) passes through.
        if (widget == nullptr || !widget->isWindow() || !widget->isModal())
            return false;
        QPointer<QWidget> dialog(widget);
        if (!ModalAnswers().empty()) {
            auto answer = std::move(ModalAnswers().front());
            ModalAnswers().pop_front();
            // The answer runs from the event loop after the show has finished, not inside the
            // filter; the QPointer skips it if the dialog is gone by then.
            QTimer::singleShot(0, widget, [dialog, answer] {
                if (dialog)
                    answer(dialog);
            });
        } else {
            CloseUnexpectedModal(widget);
        }
        return false;
    }
};

QtMessageHandler previousHandler = nullptr;

void FailOnOwnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says this of every window it shows.
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()"))
        return;
    // Only messages above info level that start with "kettrel:" are checked; an expected one is
    // used up and not passed on, and every other message also reaches the previous handler.
    if (type != QtDebugMsg && type != QtInfoMsg && message.startsWith(QStringLiteral("kettrel:"))) {
        // Expected warnings are matched in the order they were queued: only the front entry is
        // compared, and it only needs to appear somewhere in the message.
        if (!ExpectedWarnings().empty() && message.contains(ExpectedWarnings().front())) {
            ExpectedWarnings().pop_front();
            return;
        }
        ADD_FAILURE() << message.toStdString();
    }
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

void TypeInto(QWidget* window, int ctrlId, const QString& text)
{
    if (QWidget* target = KeyTarget(window, ctrlId))
        QTest::keyClicks(target, text);
}

void ChooseFileName(QWidget* dialog, const QString& name)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    // A fatal assertion here returns from this function only, not from the test that called it.
    ASSERT_NE(files, nullptr);
    auto* nameEdit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameEdit, nullptr);
    // A name typed into the field with the keyboard drops the file the
    // dialog proposed from the selection of its file views; offscreen the
    // field never has the keyboard, so the selection is dropped here.
    for (auto* view : files->findChildren<QAbstractItemView*>())
        view->clearSelection();
    nameEdit->setText(name);
    QMetaObject::invokeMethod(files, "accept");
}

void TypeWithPauses(QWidget* keyboard, const std::vector<const char*>& bursts)
{
    // The application-wide interval is saved here and restored afterwards, so later tests keep the
    // usual setting.
    const int interval = QApplication::keyboardInputInterval();
    // The letters of a burst come within microseconds of each other.
    constexpr int kInterval = 50;
    QApplication::setKeyboardInputInterval(kInterval);
    for (const char* burst : bursts) {
        QTest::keyClicks(keyboard, QString::fromLatin1(burst));
        // Waiting twice the interval between bursts means each burst comes after the interval has
        // run out: 100 ms against 50 ms.
        QTest::qWait(2 * kInterval);
    }
    QApplication::setKeyboardInputInterval(interval);
}

void ReplaceText(QWidget* window, int ctrlId, const QString& text)
{
    QWidget* target = KeyTarget(window, ctrlId);
    if (target == nullptr)
        return;
    // When EditOf gives a line edit, its text is selected directly; otherwise Ctrl+A is sent.
    // Either way, the typed text then replaces what was selected.
    if (QLineEdit* edit = EditOf(target))
        edit->selectAll();
    else
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, text);
}

void PutCaret(QWidget* window, int ctrlId, int position)
{
    QWidget* target = KeyTarget(window, ctrlId);
    if (QLineEdit* edit = target != nullptr ? EditOf(target) : nullptr)
        edit->setCursorPosition(position);
    else
        ADD_FAILURE() << "control " << ctrlId << " is not a single-line edit";
}

void PressKey(QWidget* window, int ctrlId, Qt::Key key)
{
    if (QWidget* target = KeyTarget(window, ctrlId))
        QTest::keyClick(target, key);
}

void LeaveField(QWidget* window, int ctrlId)
{
    if (QWidget* target = KeyTarget(window, ctrlId)) {
        // The focus-out event is sent straight to the control, so its leave-field handling runs
        // without focus moving to any other widget.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(target, &out);
    }
}

void Click(QWidget* window, int ctrlId)
{
    auto* button = qobject_cast<QAbstractButton*>(KeyTarget(window, ctrlId));
    if (button == nullptr) {
        ADD_FAILURE() << "control " << ctrlId << " is not a button";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void SpinUp(QWidget* window, int ctrlId)
{
    PressKey(window, ctrlId, Qt::Key_Up);
}

void SpinDown(QWidget* window, int ctrlId)
{
    PressKey(window, ctrlId, Qt::Key_Down);
}

void ExpectModal(std::function<void(QWidget*)> answer)
{
    ModalAnswers().push_back(std::move(answer));
}

void CloseUnexpectedModal(QWidget* dialog)
{
    // A message box's caption is the program's name: its text tells it.
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    ADD_FAILURE() << "unexpected modal dialog: " << dialog->windowTitle().toStdString()
                  << (box != nullptr ? ": " + box->text().toStdString() : std::string());
    // The dialog is closed from the event loop after its show. A QDialog is rejected so that its
    // exec returns; any other window is just closed.
    QTimer::singleShot(0, dialog, [dialog = QPointer<QWidget>(dialog)] {
        if (auto* d = qobject_cast<QDialog*>(dialog.data()))
            d->done(QDialog::Rejected);
        else if (dialog)
            dialog->close();
    });
}

int PendingModals()
{
    return static_cast<int>(ModalAnswers().size());
}

void ForgetPendingModals()
{
    ModalAnswers().clear();
}

void ExpectWarning(const QString& part)
{
    ExpectedWarnings().push_back(part);
}

void WindowTest::TearDown()
{
    // A window the test closed is deleted later; it goes now, while the
    // state and prompts it was made with are still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PendingModals(), 0) << "an expected modal dialog never appeared";
    // Cleared after the checks, so a failing test's leftovers do not fail the next test too.
    ModalAnswers().clear();
    // The streamed text is built only when the check fails, so front() is only read from a
    // non-empty queue.
    EXPECT_TRUE(ExpectedWarnings().empty()) << "an expected warning never came: "
                                            << ExpectedWarnings().front().toStdString();
    ExpectedWarnings().clear();
}

std::vector<QWidget*> VisibleWindowsTitled(const QString& title)
{
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            found.push_back(w);
    return found;
}

std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows.insert(w);
    return windows;
}

void CloseWindowsOver(QWidget* document)
{
    // A page that keeps pages of its own refuses while they are open, so
    // each round closes what is on top; a round that closes nothing ends it.
    for (bool closed = true; closed;) {
        closed = false;
        std::vector<QPointer<QWidget>> windows;
        // The document and main windows stay open; the others are held as QPointers, since closing
        // one may delete another.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != document && w->isVisible() && qobject_cast<QMainWindow*>(w) == nullptr)
                windows.emplace_back(w);
        for (const QPointer<QWidget>& w : windows)
            if (w != nullptr && w->isVisible() && w->close())
                closed = true;
        // Deferred deletions run at the end of each round, so closed windows are gone before the
        // next list is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* NewWindow(const std::set<QWidget*>& before)
{
    std::vector<QWidget*> added;
    for (QWidget* w : VisibleWindows())
        if (!before.contains(w))
            added.push_back(w);
    // Exactly one new visible window is expected; none or several fail the check and give null.
    EXPECT_EQ(added.size(), 1u);
    return added.size() == 1 ? added[0] : nullptr;
}

QString TakeWaitingNote()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Only a visible modeless message box counts as a waiting note; modal ones are left to
        // ModalWatcher.
        if (box == nullptr || !box->isVisible() || box->isModal())
            continue;
        const QString text = box->text();
        // The first such box found is closed with its OK button; an empty string means no note was
        // waiting.
        box->button(QMessageBox::Ok)->click();
        return text;
    }
    return {};
}

}  // namespace kettrel::testing

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The display is chosen before the QApplication is built.
    kettrel::ChooseDisplay(kettrel::Display::Offscreen);
    QApplication app(argc, argv);
    kettrel::PrepareApplication();
    // The watcher lives on main's stack for the whole run, so it outlives every test.
    kettrel::testing::ModalWatcher watcher;
    app.installEventFilter(&watcher);
    // The handler being replaced is kept, so messages still reach it after the checks.
    kettrel::testing::previousHandler = qInstallMessageHandler(kettrel::testing::FailOnOwnWarnings);
    return RUN_ALL_TESTS();
}
