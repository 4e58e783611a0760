// The window layer driven as the windows will use it: a dialog made from a
// template, its controls found by id, spin steps, list lines,
// prompts and keyboard commands, all offscreen.

#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "model/form.h"
#include "model/numeric_fields.h"
#include "platform/application.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/month_calendar.h"
#include "platform/qt_prompts.h"
#include "platform/spin_edit.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"
#include "ui_testdialog.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// 4003 is an edit with spin arrows; 4070 asks a question and shows the
// answer in 4030.
class TestWindow : public QDialog {
public:
    // setupUi builds the controls from the dialog template; OnClicked ties a control id to a
    // handler, with 1 and 2 acting as the OK and Cancel buttons.
    explicit TestWindow(Prompts& prompts, QWidget* owner = nullptr) : QDialog(owner), prompts_(prompts)
    {
        ui_.setupUi(this);
        OnClicked(this, 4070, [this] {
            const MessageAnswer answer =
                prompts_.Message("Save the changes?", "Test Dialog", MessageButtons::YesNoCancel, MessageIcon::Question);
            // Any answer other than Yes or No is shown as Cancel.
            SetControlText(this, 4030, answer == MessageAnswer::Yes ? "Yes" : answer == MessageAnswer::No ? "No" : "Cancel");
        });
        OnClicked(this, 1, [this] { accept(); });
        OnClicked(this, 2, [this] { reject(); });
    }

    // Each cancel command is counted before the dialog closes, so a test can tell that Escape
    // reached reject.
    void reject() override
    {
        ++cancelCommands;
        QDialog::reject();
    }

    int cancelCommands = 0;

private:
    Ui::TestDialog ui_;
    // Held by reference: the prompts object must outlive the window.
    Prompts& prompts_;
};

// The fixture supplies the shared state and the scripted prompts that answer in place of a user.
class WindowLayer : public WindowTest {};

// A form whose button 4070 runs a command during which a notice comes
// (`during`), as a page's closing does when a command of its document
// closes it; it writes down what it heard, in order.
class NoticeForm final : public Form {
public:
    // Used as a command id of its own, apart from the template's controls.
    static constexpr int kNotice = 0x7F01;

    explicit NoticeForm(const LiveSettings& live) : Form(live, Frame{1, 2, 0, 0, 0}) {}

    FormUpdate Open() override { return {}; }
    // Button 4070 writes down its start, runs during and writes down its end; the notice id writes
    // down "notice"; every other id goes to the base form.
    FormUpdate Clicked(int ctrl) override
    {
        if (ctrl == 4070) {
            heard.push_back("command");
            if (during)
                during();
            heard.push_back("command over");
            return {};
        }
        if (ctrl == kNotice) {
            heard.push_back("notice");
            return {};
        }
        return Form::Clicked(ctrl);
    }

    // Empty by default, in which case 4070 only writes its two entries.
    std::function<void()> during;
    std::vector<std::string> heard;
};

class NoticeWindow final : public FormDialog {
public:
    NoticeWindow(const WindowContext& context, NoticeForm& form) : FormDialog(context)
    {
        ui_.setupUi(this);
        // Binding routes the window's clicks and commands to form.Clicked, which is how the form
        // hears them below.
        Bind(form, std::nullopt);
    }

private:
    Ui::TestDialog ui_;
};

// A notice that comes while a command of the window runs, with no dialog of
// its own on the screen, waits and runs once the command is over: never
// dropped, never inside the command.
TEST_F(WindowLayer, ANoticeThatComesWhileACommandRunsRunsOnceItIsOver)
{
    NoticeForm form(state.liveSettings);
    NoticeWindow window(WindowContext{state, prompts}, form);
    window.show();
    // Both notices are sent while 4070's command is still running.
    form.during = [&] {
        window.Command(NoticeForm::kNotice);
        window.Command(NoticeForm::kNotice);  // the same notice twice waits once
    };
    Click(&window, 4070);
    // One notice, after "command over": it waited for the command and the second one was not
    // queued again.
    EXPECT_EQ(form.heard, (std::vector<std::string>{"command", "command over", "notice"}));

    // With no command running it is heard at once.
    form.heard.clear();
    window.Command(NoticeForm::kNotice);
    EXPECT_EQ(form.heard, std::vector<std::string>{"notice"});
}

TEST_F(WindowLayer, TemplateControlsAreFoundByIdAndShowTheirTexts)
{
    TestWindow window(prompts);
    // Texts are written to and read from the control that carries the given id.
    SetControlText(&window, 4001, "1.0400");
    EXPECT_EQ(ControlText(&window, 4001), "1.0400");
    SetControlText(&window, 4003, "1.00");
    EXPECT_EQ(ControlText(&window, 4003), "1.00");

    // Program texts are Windows-1252 and come back byte for byte.
    SetControlText(&window, 4030, "Caf\xE9 <b>\x96</b>");
    // The label shows the Windows-1252 bytes as their Unicode characters, and, being plain text,
    // shows the tags as written rather than as bold.
    EXPECT_EQ(FindControl<QLabel>(&window, 4030)->text(), QStringLiteral(u"Caf\u00E9 <b>\u2013</b>"));
    EXPECT_EQ(FindControl<QLabel>(&window, 4030)->textFormat(), Qt::PlainText);
    EXPECT_EQ(ControlText(&window, 4030), "Caf\xE9 <b>\x96</b>");
    SetControlText(&window, 4040, "line one\r\nline two");
    // The plain text edit holds line feeds only; ControlText puts the carriage returns back.
    EXPECT_EQ(FindControl<QPlainTextEdit>(&window, 4040)->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(ControlText(&window, 4040), "line one\r\nline two");
    // The OK button's text comes from the template.
    EXPECT_EQ(ControlText(&window, 1), "OK");

    EnableControl(&window, 4070, false);
    EXPECT_FALSE(IsControlEnabled(&window, 4070));
    ShowControl(&window, 4050, false);
    // isHidden reports the explicit hide even though the window itself was never shown.
    EXPECT_TRUE(FindControl(&window, 4050)->isHidden());

    CheckControl(&window, 4020, true);
    EXPECT_TRUE(IsControlChecked(&window, 4020));
    // Of the radio buttons from 4021 to 4022, only 4022 ends up checked.
    CheckRadioButton(&window, 4021, 4022, 4022);
    EXPECT_TRUE(IsControlChecked(&window, 4022));
    EXPECT_FALSE(IsControlChecked(&window, 4021));
    CheckControl(&window, 4022, false);  // a lone radio button can be unchecked by the program
    EXPECT_FALSE(IsControlChecked(&window, 4022));
}

TEST_F(WindowLayer, ALongTextShowsFromItsStartUnlessItsFieldIsBeingTypedIn)
{
    TestWindow window(prompts);
    // Shown, so the edit has a real width and can take focus.
    window.show();
    auto* edit = FindControl<QLineEdit>(&window, 4001);
    const std::string name = "French and Belgian-Style Saison, brewed with a long and careful description";
    SetControlText(&window, 4001, name);
    // After the text is set the cursor is at 0 and the visible part starts with the text's start:
    // the cursor's rectangle lies within the edit's first quarter.
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->width() / 4);  // the view is at the start

    edit->setFocus();
    // Focus changes arrive through the event loop, so they are processed before the check.
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    SetControlText(&window, 4001, name + " more");
    // While the field has focus the cursor goes to the end, where typing would have left it.
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
}

TEST_F(WindowLayer, MistakesInWindowCodeAreReportedWithoutTakingTheProgramDown)
{
    TestWindow window(prompts);
    // The missing control is reported as a warning, which the test expects, instead of ending the
    // run.
    ExpectWarning(QStringLiteral("no control 9999"));
    SetControlText(&window, 9999, "x");
}

TEST_F(WindowLayer, ASearchStaysInsideItsOwnWindow)
{
    TestWindow window(prompts);
    // A dialog the window opened has its own controls with the same ids.
    TestWindow child(prompts, &window);
    SetControlText(&window, 4001, "1.0400");
    SetControlText(&child, 4001, "1.100");
    // The control found belongs to the searched window, not to the child.
    EXPECT_EQ(FindControl(&window, 4001)->window(), &window);
    EXPECT_EQ(ControlText(&window, 4001), "1.0400");
    // FindControlIfAny answers null for an unknown id, with no warning.
    EXPECT_EQ(FindControlIfAny(&window, 9999), nullptr);
}

TEST_F(WindowLayer, SpinArrowsReportStepsAndLeaveTheTextAlone)
{
    TestWindow window(prompts);
    SetControlText(&window, 4003, "1.00");
    auto* spin = FindControl<SpinEdit>(&window, 4003);
    ASSERT_NE(spin, nullptr);
    // The spy records each step and its direction as the signal's first argument.
    QSignalSpy steps(spin, &SpinEdit::stepRequested);

    SpinUp(&window, 4003);
    SpinDown(&window, 4003);
    SpinDown(&window, 4003);
    // The text is unchanged after three steps: the spin edit only reports them and leaves applying
    // a step to its user.
    EXPECT_EQ(ControlText(&window, 4003), "1.00");
    ASSERT_EQ(steps.count(), 3);
    // steps[i][0] is the direction carried by the i-th step.
    EXPECT_EQ(steps[0][0].toInt(), kSpinUp);
    EXPECT_EQ(steps[1][0].toInt(), kSpinDown);

    // The arrows themselves never touch the text; page keys do nothing.
    PressKey(&window, 4003, Qt::Key_PageUp);
    // Page Up adds no step.
    EXPECT_EQ(steps.count(), 3);
}

TEST_F(WindowLayer, ListLinesKeepTheirTabsAndAreFoundIgnoringCase)
{
    TestWindow window(prompts);
    auto* list = FindControl<TabListBox>(&window, 4010);
    ASSERT_NE(list, nullptr);
    // Stops are given in the list's own units; TabStopPixels later gives them in pixels.
    list->SetTabStops({95, 140});
    list->AddLine("Pale Malt (2 Row) US\t1.037\t2");
    list->AddLine("Caf\xE9 Crystal\t1.034\t60");
    // Inserting at 0 moves the two lines already there down by one.
    list->InsertLine(0, "Black Patent\t1.025\t500");
    ASSERT_EQ(list->LineCount(), 3);
    EXPECT_EQ(list->Line(1), "Pale Malt (2 Row) US\t1.037\t2");
    EXPECT_EQ(list->Line(2), "Caf\xE9 Crystal\t1.034\t60");
    // A line past the end reads as an empty string.
    EXPECT_EQ(list->Line(7), "");

    EXPECT_EQ(list->FindExact("PALE MALT (2 ROW) US\t1.037\t2"), 1);
    // Case is ignored for the Windows-1252 accented letters too.
    EXPECT_EQ(list->FindExact("CAF\xC9 crystal\t1.034\t60"), 2);
    EXPECT_EQ(list->FindExact("Pale Malt"), -1) << "the whole line must match";
    EXPECT_EQ(list->FindExact("black patent\t1.025\t500", 0), 0) << "the search wraps round";

    QSignalSpy chosen(list, &TabListBox::lineSelected);
    list->Select(1);
    EXPECT_EQ(list->Selected(), 1);
    // Select moves the selection silently; the Down key that follows is reported with the new
    // line's index.
    EXPECT_EQ(chosen.count(), 0) << "a selection by the program is not reported";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->Selected(), 2);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);

    list->DeleteLine(0);
    EXPECT_EQ(list->Line(0), "Pale Malt (2 Row) US\t1.037\t2");
}

TEST_F(WindowLayer, ListColumnsArePaintedAtTheTabStops)
{
    TabListBox list;
    list.resize(600, 100);
    list.SetTabStops({100});
    list.AddLine("W\tW");
    list.show();
    const std::vector<int> stops = list.TabStopPixels();
    ASSERT_EQ(stops.size(), 1u);
    // The stop must lie well to the right of a W, or the two letters could not be told apart by
    // their ink.
    ASSERT_GT(stops[0], 60);

    // The viewport is drawn onto a white image; a column counts as inked when any pixel of the
    // line's band is darker than mid grey.
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    list.viewport()->render(&image);
    const QRect line = list.visualItemRect(list.item(0));
    // Ink columns along the line's middle band.
    std::vector<int> inked;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = line.top(); y <= line.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                inked.push_back(x);
                break;
            }
        }
    }
    ASSERT_FALSE(inked.empty());
    const int firstLetter = inked.front();
    // Ink beyond the first W's advance plus 2 pixels of slack for anti-aliasing must belong to the
    // second W.
    const int width = QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("W"));
    // The second W starts at the stop, measured from where the first started.
    int second = -1;
    for (const int x : inked) {
        if (x > firstLetter + width + 2) {
            second = x;
            break;
        }
    }
    // The second W starts within 2 pixels of the stop, measured from the first W.
    EXPECT_NEAR(second - firstLetter, stops[0], 2);
}

TEST_F(WindowLayer, ListCellsAreCutAtTheirColumnAndTheLineStaysWhole)
{
    TabListBox list;
    list.resize(400, 100);
    list.SetTabStops({60, 120});
    // 24 W's reach past both stops, so the first cell has to be cut.
    const std::string line = "WWWWWWWWWWWWWWWWWWWWWWWW\tX\tY";
    list.AddLine(line);
    list.show();
    const std::vector<int> stops = list.TabStopPixels();
    ASSERT_EQ(stops.size(), 2u);
    const int wholeWidth = QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"));
    ASSERT_GT(wholeWidth, stops[1]) << "the first piece must reach past both stops";

    EXPECT_EQ(list.Line(0), line);
    // ShownLine gives each cell as laid out: its text, its x and its width, while Line still
    // returns the stored text in full.
    const std::vector<TabListBox::ShownPiece> shown = list.ShownLine(0);
    ASSERT_EQ(shown.size(), 3u);
    // The cut cell ends with an ellipsis and stays short of the first stop; the other cells start
    // exactly at their stops.
    EXPECT_TRUE(shown[0].text.endsWith(QChar(0x2026))) << shown[0].text.toStdString();
    EXPECT_LT(shown[0].x + shown[0].width, stops[0]);
    EXPECT_EQ(shown[1].x, stops[0]);
    EXPECT_EQ(shown[1].text, QStringLiteral("X"));
    EXPECT_EQ(shown[2].x, stops[1]);

    // On the screen: nothing is drawn in the gap before the second column,
    // and the X is drawn at its stop, as far from the row's first ink as the
    // stop lies from the text start.
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    list.viewport()->render(&image);
    const QRect row = list.visualItemRect(list.item(0));
    const auto inkAt = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };
    int firstInk = -1;
    for (int x = 0; x < image.width() && firstInk < 0; ++x) {
        if (inkAt(x))
            firstInk = x;
    }
    ASSERT_GE(firstInk, 0);
    const int textStart = firstInk;  // the W has no left bearing to speak of
    const int columnTwo = textStart + stops[0];
    // The two pixels just before the second column must be blank.
    EXPECT_FALSE(inkAt(columnTwo - 2)) << "the cut cell keeps clear of the next column";
    EXPECT_FALSE(inkAt(columnTwo - 1));
    bool xInk = false;
    // The X's ink is looked for in the first 4 pixels of its column.
    for (int x = columnTwo; x < columnTwo + 4; ++x)
        xInk = xInk || inkAt(x);
    EXPECT_TRUE(xInk) << "the X starts at its column";
}

TEST_F(WindowLayer, AScriptedQuestionIsAnsweredByTheScript)
{
    TestWindow window(prompts);
    // Each question takes the next scripted answer in turn, and every question asked is written
    // down in prompts.messages.
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::Yes};
    for (const char* expected : {"No", "Cancel", "Yes"}) {
        Click(&window, 4070);
        EXPECT_EQ(ControlText(&window, 4030), expected);
    }
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].caption, "Test Dialog");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
}

TEST_F(WindowLayer, EnterRunsTheDefaultButtonAndEscapeTheCancelCommand)
{
    TestWindow ok(prompts);
    ok.show();
    QSignalSpy accepted(&ok, &QDialog::accepted);
    // Return in edit 4001 runs the default button, which accepts; reject is not called.
    PressKey(&ok, 4001, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(ok.cancelCommands, 0);

    TestWindow cancel(prompts);
    cancel.show();
    // Escape pressed in the spin edit still reaches reject and leaves the result Rejected.
    PressKey(&cancel, 4003, Qt::Key_Escape);  // also from inside a spin edit
    EXPECT_EQ(cancel.cancelCommands, 1);
    EXPECT_EQ(cancel.result(), QDialog::Rejected);
}

TEST_F(WindowLayer, ModalDialogsAreModalToTheirOwnerOnly)
{
    TestWindow owner(prompts);
    owner.show();
    TestWindow dialog(prompts, &owner);
    bool checked = false;
    // The callback runs when the next modal dialog shows and has to close it, or RunModal would
    // not return; clicking 1 makes the result Accepted.
    ExpectModal([&](QWidget* shown) {
        checked = true;
        EXPECT_EQ(shown, &dialog);
        // Window modal blocks only the owner window, not the whole program.
        EXPECT_EQ(shown->windowModality(), Qt::WindowModal);
        Click(shown, 1);
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(checked);
}

TEST_F(WindowLayer, SwatchAndCalendarTakeProgramValues)
{
    TestWindow window(prompts);
    ColourSwatch swatch;
    // Colours are laid out with red in the low byte and blue in the third byte, as ChooseColour
    // below also shows.
    swatch.SetColour(0x00800000);  // navy: blue 0x80
    swatch.resize(20, 20);
    const QImage image = swatch.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0, 0, 0x80));
    EXPECT_EQ(swatch.Colour(), 0x00800000u);

    auto* calendar = FindControl<MonthCalendar>(&window, 4060);
    ASSERT_NE(calendar, nullptr);
    QSignalSpy chosen(calendar, &MonthCalendar::dayChosen);
    EXPECT_TRUE(calendar->SetDay({2005, 3, 5}));
    EXPECT_EQ(calendar->Day(), (CalendarDay{2005, 3, 5}));
    // An impossible day is refused with false and the day shown stays as it was; neither call
    // reports a choice.
    EXPECT_FALSE(calendar->SetDay({2005, 2, 30}));
    EXPECT_EQ(calendar->Day(), (CalendarDay{2005, 3, 5}));
    EXPECT_EQ(chosen.count(), 0);
}

// ---- The Qt prompts, answered by the test as a user would.

QPushButton* ButtonOf(QWidget* dialog, QMessageBox::StandardButton which)
{
    // Null when the dialog is not a message box or has no such button.
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box != nullptr ? qobject_cast<QPushButton*>(box->button(which)) : nullptr;
}

TEST_F(WindowLayer, MessageBoxesShowTheirTextsAndTakeEscapeOnlyWhereItHasAMeaning)
{
    TestWindow owner(prompts);
    owner.show();
    // Boxes from these prompts take the owner as their parent and are modal to it alone.
    QtPrompts qtPrompts(&owner);

    ExpectModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Kettrel"));
        EXPECT_EQ(box->text(), QStringLiteral("Overwrite <file>?"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->defaultButton(), ButtonOf(box, QMessageBox::Yes));
        // Escape is ignored for a Yes/No question: the box stays up until a button is clicked.
        QTest::keyClick(box, Qt::Key_Escape);  // a Yes/No question needs an answer
        EXPECT_TRUE(box->isVisible());
        QTest::mouseClick(ButtonOf(box, QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(qtPrompts.Message("Overwrite <file>?", "Kettrel", MessageButtons::YesNo, MessageIcon::Question),
              MessageAnswer::No);

    struct Case {
        MessageButtons buttons;
        MessageAnswer onEscape;
    };
    // Escape answers Cancel where there is a Cancel button, and Ok when Ok is the only button.
    for (const Case c : {Case{MessageButtons::YesNoCancel, MessageAnswer::Cancel},
                         Case{MessageButtons::OkCancel, MessageAnswer::Cancel},
                         Case{MessageButtons::Ok, MessageAnswer::Ok}}) {
        ExpectModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        EXPECT_EQ(qtPrompts.Message("Text", "Caption", c.buttons, MessageIcon::Warning), c.onEscape);
    }
    // Return takes the default button, Yes for a Yes/No/Cancel question.
    ExpectModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    EXPECT_EQ(qtPrompts.Message("Text", "Caption", MessageButtons::YesNoCancel, MessageIcon::None),
              MessageAnswer::Yes);
}

TEST_F(WindowLayer, FileDialogsStartWhereAskedAndCompleteTheName)
{
    TempFolder folder;
    QtPrompts qtPrompts;
    // The title, filter name, extension, start folder and suggested name that the checks below
    // look for in the dialog.
    FileDialogRequest request{"Save Recipe", "Recipe File", "rec", folder.Path() + "/", "Pale Ale"};

    ExpectModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), QStringLiteral("Save Recipe"));
        EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("Recipe File (*.rec)")});
        EXPECT_EQ(files->directory().absolutePath(), QString::fromStdString(folder.Path()));
        // fileNameEdit is the object name of the name field in Qt's own file dialog.
        EXPECT_EQ(files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("Pale Ale"));
        ChooseFileName(dialog, QStringLiteral("bitter"));
    });
    // The typed name gets the request's extension.
    EXPECT_EQ(qtPrompts.SaveFile(request), folder.File("bitter.rec"));

    // A name that exists is only taken after the overwrite question.
    std::ofstream(folder.File("bitter.rec")) << "x";
    // Two modals are expected in order: the file dialog, then the overwrite question answered Yes.
    ExpectModal([](QWidget* dialog) { ChooseFileName(dialog, QStringLiteral("bitter")); });
    ExpectModal([](QWidget* question) {
        QTest::mouseClick(ButtonOf(question, QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_EQ(qtPrompts.SaveFile(request), folder.File("bitter.rec"));

    // A suggested full path starts in its own folder.
    TempFolder other;
    // A full path as the suggested name sets the starting folder; rejecting the dialog gives no
    // file.
    request.suggestedName = other.File("mash.msh");
    request.extension = "msh";
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(qobject_cast<QFileDialog*>(dialog)->directory().absolutePath(), QString::fromStdString(other.Path()));
        qobject_cast<QFileDialog*>(dialog)->reject();
    });
    EXPECT_EQ(qtPrompts.SaveFile(request), std::nullopt);

    // Open takes the name of a file that does not exist.
    FileDialogRequest open{"", "Recipe File", "rec", folder.Path(), ""};
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
        ChooseFileName(dialog, QStringLiteral("missing.rec"));
    });
    EXPECT_EQ(qtPrompts.OpenFile(open), folder.File("missing.rec"));

    // An open dialog shows the pattern it is given as its name; Open with a
    // pattern lists what it names and takes no file.
    std::ofstream(folder.File("stout.rec")) << "x";
    open.suggestedName = "*.rec";
    ExpectModal([](QWidget* dialog) {
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        EXPECT_EQ(nameEdit->text(), QStringLiteral("*.rec"));
        // Accepting with a pattern as the name keeps the dialog up, as does a pattern with a
        // wildcard; only a real name ends it.
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_TRUE(dialog->isVisible());
        ChooseFileName(dialog, QStringLiteral("*.r?c"));
        EXPECT_TRUE(dialog->isVisible());
        ChooseFileName(dialog, QStringLiteral("stout.rec"));
    });
    EXPECT_EQ(qtPrompts.OpenFile(open), folder.File("stout.rec"));
}

// Qt's own default suffix skips any name with a dot: the dialog takes the
// program's rule, for the name proposed and the names typed, and asks
// before replacing the file that the name with its extension names.
TEST_F(WindowLayer, SaveDialogsGiveDottedNamesTheirExtensionAndAskAboutThatFile)
{
    TempFolder folder;
    QtPrompts qtPrompts;
    FileDialogRequest request{"", "Brew File", "brw", folder.Path() + "/", "12-16-2026_St. Bernardus Abt 12"};
    ExpectModal([](QWidget* dialog) {
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        EXPECT_EQ(nameEdit->text(), QStringLiteral("12-16-2026_St. Bernardus Abt 12"));
        nameEdit->setFocus();
        // Return in the name field accepts the proposed name, dots and all, which still gets its
        // extension.
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    EXPECT_EQ(qtPrompts.SaveFile(request), folder.File("12-16-2026_St. Bernardus Abt 12.brw"));

    struct Case {
        const char* typed;
        const char* written;
    };
    // Dots inside a name do not stop the extension being added; a name already ending in the
    // extension, in any case, is kept as typed.
    for (const Case& c : {Case{"St. Bernardus Abt 12", "St. Bernardus Abt 12.brw"},
                          Case{"Pale v1.2", "Pale v1.2.brw"}, Case{"Dr. Hop's IPA.BRW", "Dr. Hop's IPA.BRW"},
                          Case{"plain", "plain.brw"}}) {
        ExpectModal([&](QWidget* dialog) { ChooseFileName(dialog, QString::fromUtf8(c.typed)); });
        EXPECT_EQ(qtPrompts.SaveFile(request), folder.File(c.written)) << c.typed;
    }

    // "No. 9 Porter.brw" is there: typing "No. 9 Porter" asks about it, and
    // No leaves the dialog up for another name.
    std::ofstream(folder.File("No. 9 Porter.brw")) << "x";
    ExpectModal([&](QWidget* dialog) {
        // The question's handler is set up before the name is chosen, since the question shows
        // while ChooseFileName runs.
        ExpectModal([](QWidget* question) {
            EXPECT_NE(qobject_cast<QMessageBox*>(question)->text().indexOf(QStringLiteral("No. 9 Porter.brw")), -1);
            QTest::mouseClick(ButtonOf(question, QMessageBox::No), Qt::LeftButton);
        });
        ChooseFileName(dialog, QStringLiteral("No. 9 Porter"));
        EXPECT_TRUE(dialog->isVisible());
        // No pending handlers: the question came and was answered No, and the file dialog is still
        // up.
        EXPECT_EQ(PendingModals(), 0);
        ExpectModal([](QWidget* question) {
            QTest::mouseClick(ButtonOf(question, QMessageBox::Yes), Qt::LeftButton);
        });
        ChooseFileName(dialog, QStringLiteral("No. 9 Porter"));
    });
    EXPECT_EQ(qtPrompts.SaveFile(request), folder.File("No. 9 Porter.brw"));
    EXPECT_EQ(PendingModals(), 0);
}

// A save dialog told that the window's own file has changed since the
// window read it says so in its replace question about that file, and only
// about that file.
TEST_F(WindowLayer, TheReplaceQuestionSaysWhenTheWindowsOwnFileChangedSinceItWasRead)
{
    TempFolder folder;
    QtPrompts qtPrompts;
    std::ofstream(folder.File("own.msh")) << "x";
    std::ofstream(folder.File("other.msh")) << "x";
    FileDialogRequest request{"", "Mash Schedule File", "msh", folder.Path() + "/", "own"};
    // Only this file gets the extra warning in its replace question.
    request.changedSinceRead = folder.File("own.msh");
    struct Case {
        const char* typed;
        const char* question;
    };
    for (const Case& c : {Case{"own", "own.msh already exists and has changed since this window read it: another "
                                      "window or another program saved a newer version, which replacing it "
                                      "loses.\nDo you want to replace it?"},
                          Case{"other", "other.msh already exists.\nDo you want to replace it?"}}) {
        ExpectModal([&](QWidget* dialog) {
            ExpectModal([&](QWidget* question) {
                EXPECT_EQ(qobject_cast<QMessageBox*>(question)->text(), QString::fromUtf8(c.question));
                QTest::mouseClick(ButtonOf(question, QMessageBox::Yes), Qt::LeftButton);
            });
            ChooseFileName(dialog, QString::fromUtf8(c.typed));
        });
        // Each question is answered Yes, so the typed name with its extension comes back.
        EXPECT_EQ(qtPrompts.SaveFile(request), folder.File(std::string(c.typed) + ".msh"));
    }
    EXPECT_EQ(PendingModals(), 0);
}

TEST_F(WindowLayer, FolderAndColourChoosers)
{
    TempFolder folder;
    QtPrompts qtPrompts;
    // The folder chosen is the starting one, returned without its trailing slash.
    ExpectModal([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept"); });
    EXPECT_EQ(qtPrompts.BrowseFolder("Recipes", folder.Path() + "/"), folder.Path());

    ExpectModal([](QWidget* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->currentColor(), QColor(0x11, 0x22, 0x33));
        EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white)) << "custom colours are not kept";
        QColorDialog::setCustomColor(0, Qt::red);
        chooser->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
        chooser->accept();
    });
    // 0x00332211 opens the chooser on red 0x11, green 0x22 and blue 0x33; the chosen colour comes
    // back packed the same way.
    EXPECT_EQ(qtPrompts.ChooseColour(0x00332211), 0x00CCBBAAu);

    // A rejected chooser gives no colour.
    ExpectModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(qtPrompts.ChooseColour(0x00332211), std::nullopt);
}

// Every message Qt writes to the error output while it lives.
class QtMessages {
public:
    // The handler is installed for the object's lifetime and the previous one is put back by the
    // destructor; the list is shared by all instances.
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::Keep); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    static QStringList& Kept()
    {
        // A function-local static, since Keep is a plain function with no object to hold the list.
        static QStringList kept;
        return kept;
    }

private:
    static void Keep(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The offscreen platform says this of every window it shows.
        if (type != QtDebugMsg && message != QStringLiteral("This plugin does not support propagateSizeHints()"))
            Kept().push_back(message);
    }
    QtMessageHandler previous_ = nullptr;
};

TEST_F(WindowLayer, PageSetupOffersPaperAndOrientationAndWritesNoWarning)
{
    QWidget owner;
    owner.show();
    QtPrompts qtPrompts(&owner);
    // Cleared before the handler is installed, so only messages from this test are checked.
    QtMessages::Kept().clear();
    const QtMessages messages;

    // The paper and orientation chosen last; nothing else is on offer (the
    // printouts keep their own margins).
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Page Setup"));
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        // The dialog must offer no spin boxes or line edits, which margins would need.
        EXPECT_TRUE(dialog->findChildren<QAbstractSpinBox*>().isEmpty()) << "margins are offered";
        EXPECT_TRUE(dialog->findChildren<QLineEdit*>().isEmpty()) << "margins are offered";
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paper"));
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        EXPECT_NE(paper, nullptr);
        EXPECT_NE(landscape, nullptr);
        if (paper != nullptr && landscape != nullptr) {
            EXPECT_EQ(paper->currentData().toString(), QStringLiteral("Letter"));
            EXPECT_FALSE(landscape->isChecked());
            EXPECT_GE(paper->findData(QStringLiteral("Legal")), 0);
            paper->setCurrentIndex(paper->findData(QStringLiteral("A4")));
            QTest::mouseClick(landscape, Qt::LeftButton);
        }
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Letter at 612 by 792 points in portrait becomes A4 at 595 by 842 in landscape; the sizes are
    // not swapped for the orientation.
    EXPECT_EQ(qtPrompts.ChoosePageSetup(PrintPageSetup{"Letter", 612, 792, false}),
              (PrintPageSetup{"A4", 595, 842, true}));

    // A paper the list does not name stays chosen as it was; Escape cancels.
    const PrintPageSetup own{"Custom.200x300", 200, 300, true};
    ExpectModal([](QWidget* dialog) {
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paper"));
        EXPECT_NE(paper, nullptr);
        if (paper != nullptr) {
            EXPECT_EQ(paper->currentText(), QStringLiteral("Custom.200x300"));
        }
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Accepted unchanged, the custom paper comes back exactly as given.
    EXPECT_EQ(qtPrompts.ChoosePageSetup(own), own);
    ExpectModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    // Escape cancels, giving no setup.
    EXPECT_EQ(qtPrompts.ChoosePageSetup(own), std::nullopt);

    EXPECT_TRUE(QtMessages::Kept().isEmpty()) << QtMessages::Kept().join(QStringLiteral("\n")).toStdString();
}

TEST_F(WindowLayer, AQuitRequestEndsTheEventLoopWhenItRuns)
{
    QtPrompts qtPrompts;
    // RequestQuit only posts the request; it takes effect once the event loop runs.
    qtPrompts.RequestQuit();
    // Nothing has happened yet; the loop picks the request up.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the request is never picked up the watchdog ends the loop with 7 after 10 seconds, so the
    // test fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
