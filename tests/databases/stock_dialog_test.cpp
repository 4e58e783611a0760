// The stock dialogs as windows: each template fits the stock form, its
// read-only fields cannot be typed over, and the fields take their screen
// colours. The stock rules are the form's tests.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/numeric.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "databases/stock_form.h"
#include "platform/qt_prompts.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Clicks `answer` in the question `dialog`. Any other dialog (the question
// never came, and this answer was handed the next dialog) fails the test and
// is closed, so that the tests after it still run.
void ClickAnswer(QWidget* dialog, QMessageBox::StandardButton answer)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QAbstractButton* button = box != nullptr ? box->button(answer) : nullptr;
    if (button == nullptr) {
        CloseUnexpectedModal(dialog);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

class StockDialogTest : public WindowTest {
protected:
    StockDialogTest()
    {
        SetText(malt.name, "Pale Malt");
        SetText(malt.origin, "UK");
        malt.stock = 10.0f;
        SetText(hop.name, "Cascade");
        SetText(hop.origin, "US");
        hop.stock = 16.0f;
        SetText(extra.name, "Coriander");
        extra.measure = kExtraMeasureTablespoon;
        extra.stock = 4.0f;
        SetText(yeast.lab, "Wyeast");
        SetText(yeast.name, "American Ale");
        SetText(yeast.catalogNumber, "1056");
        yeast.stock = 3.0f;
    }

    WindowContext Context() { return ContextOf(state, prompts); }

    // Opens each stock dialog, in metric and US units, lets `drive` act on
    // it, and expects the stock it shows when opened again to be `after` of
    // the stock it showed before, in the unit shown.
    void ExpectEachStockAfter(const std::function<double(double)>& after,
                              const std::function<void(QWidget*, const StockControls&)>& drive)
    {
        const struct {
            const char* dialog;
            StockDatabase database;
            std::function<int()> run;
        } dialogs[] = {
            {"malt", StockDatabase::Malt, [this] { return RunMaltInventoryDialog(Context(), malt); }},
            {"hop", StockDatabase::Hop, [this] { return RunHopInventoryDialog(Context(), hop); }},
            {"extra", StockDatabase::Extra, [this] { return RunExtraInventoryDialog(Context(), extra); }},
            {"yeast", StockDatabase::Yeast, [this] { return RunYeastInventoryDialog(Context(), yeast); }},
        };
        for (const uint8_t units : {0, 1}) {
            for (const auto& d : dialogs) {
                SCOPED_TRACE(std::string(d.dialog) + (units == 0 ? ", metric" : ", US"));
                state.liveSettings.grainUnits = units;
                state.liveSettings.hopUnits = units;
                const StockControls controls = StockControlsOf(d.database);
                std::string shown;
                const auto readStock = [&](QWidget* dialog) {
                    shown = ControlText(dialog, controls.stock);
                    ClickCancel(dialog);
                };
                ASSERT_EQ(RunDriven(d.run, readStock), 0);
                const std::string before = shown;
                EXPECT_EQ(RunDriven(d.run,
                                    [&](QWidget* dialog) {
                                        // The dialog has the keyboard, as on the screen.
                                        dialog->activateWindow();
                                        QCoreApplication::processEvents();
                                        EXPECT_EQ(QApplication::activeWindow(), dialog);
                                        drive(dialog, controls);
                                        if (dialog->isVisible())
                                            ClickCancel(dialog);
                                    }),
                          1);
                ASSERT_EQ(RunDriven(d.run, readStock), 0);
                EXPECT_EQ(shown, Format("%0.2f", after(std::stod(before)))) << "was " << before;
            }
        }
    }

    void ExpectEachStockChangedBy(double change, const std::function<void(QWidget*, const StockControls&)>& drive)
    {
        ExpectEachStockAfter([change](double before) { return before + change; }, drive);
    }

    // Types the text into whatever has the keyboard and presses Enter.
    static void TypeAndEnter(QWidget* dialog, const char* text)
    {
        QWidget* keyboard = QApplication::focusWidget();
        EXPECT_NE(keyboard, nullptr) << "the keyboard is nowhere";
        EXPECT_TRUE(keyboard == nullptr || dialog->isAncestorOf(keyboard)) << "the keyboard left the dialog";
        if (keyboard != nullptr) {
            QTest::keyClicks(keyboard, QString::fromLatin1(text));
            QTest::keyClick(keyboard, Qt::Key_Return);
        }
    }

    MaltRecord malt;
    HopRecord hop;
    ExtraRecord extra;
    YeastRecord yeast;
};

TEST_F(StockDialogTest, EachTemplateShowsItsRecordAndOkStoresOnlyTheStock)
{
    state.liveSettings.grainUnits = 0;
    const MaltRecord before = malt;
    EXPECT_EQ(RunDriven([&] { return RunMaltInventoryDialog(Context(), malt); },
                        [](QWidget* d) {
                            EXPECT_EQ(d->windowTitle(), "Malt Inventory");
                            EXPECT_EQ(ControlText(d, 1136), "Pale Malt");
                            EXPECT_EQ(ControlText(d, 1140), "UK");
                            EXPECT_EQ(ControlText(d, 1139), "4.54");
                            EXPECT_EQ(ControlText(d, 1237), "Kg");
                            EXPECT_EQ(ControlText(d, 1236), "Kg");
                            EXPECT_EQ(ControlText(d, 1137), "0.00");
                            EXPECT_TRUE(IsControlChecked(d, 3313));
                            EXPECT_FALSE(IsControlChecked(d, 3314));
                            ReplaceText(d, 1137, "1.00");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(Format("%0.4f", static_cast<double>(malt.stock)), "12.2046");
    malt.stock = before.stock;
    EXPECT_EQ(EncodeToBytes(malt, EncodeMaltRecord), EncodeToBytes(before, EncodeMaltRecord));

    EXPECT_EQ(RunDriven([&] { return RunExtraInventoryDialog(Context(), extra); },
                        [](QWidget* d) {
                            EXPECT_EQ(d->windowTitle(), "Extra Inventory");
                            EXPECT_EQ(ControlText(d, 1149), "Coriander");
                            EXPECT_EQ(ControlText(d, 1156), "Tbsp(s)");
                            SpinUp(d, 1154);
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(extra.stock, 5.0f);

    EXPECT_EQ(RunDriven([&] { return RunYeastInventoryDialog(Context(), yeast); },
                        [](QWidget* d) {
                            EXPECT_EQ(d->windowTitle(), "Yeast Inventory");
                            EXPECT_EQ(ControlText(d, 1157), "Wyeast");
                            EXPECT_EQ(ControlText(d, 1141), "American Ale");
                            EXPECT_EQ(ControlText(d, 1158), "1056");
                            Click(d, 1161);
                            ReplaceText(d, 1162, "5");
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(yeast.stock, 0.0f);
}

TEST_F(StockDialogTest, HopStockInProfessionalUnitsCannotBeTypedOver)
{
    state.liveSettings.hopUnits = 1;
    state.liveSettings.professionalMode = 1;
    EXPECT_EQ(RunDriven([&] { return RunHopInventoryDialog(Context(), hop); },
                        [](QWidget* d) {
                            EXPECT_EQ(d->windowTitle(), "Hop Inventory");
                            EXPECT_EQ(ControlText(d, 1143), "1.00");
                            EXPECT_EQ(ControlText(d, 1238), "Lbs");
                            EXPECT_EQ(ControlText(d, 1237), "Lbs");
                            TypeInto(d, 1143, "9");
                            TypeInto(d, 1141, "x");
                            EXPECT_EQ(ControlText(d, 1143), "1.00");
                            EXPECT_EQ(ControlText(d, 1141), "Cascade");
                            SpinUp(d, 1146);
                            ClickOk(d);
                        }),
              1);
    EXPECT_EQ(hop.stock, 32.0f);
}

TEST_F(StockDialogTest, SetToZeroThenCancelPutsTheStockBack)
{
    prompts.messageAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(RunDriven([&] { return RunYeastInventoryDialog(Context(), yeast); },
                        [](QWidget* d) {
                            Click(d, StockForm::kSetToZero);
                            EXPECT_EQ(ControlText(d, 1159), "0.00");
                            ClickCancel(d);
                        }),
              0);
    EXPECT_EQ(yeast.stock, 3.0f);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// A brewer who opens a stock dialog types the amount at once and presses
// Enter: the keyboard starts in the amount with its text selected, so the
// number typed replaces it and Enter adds it. The dialog opened again shows
// the stock 20 higher, in the unit it is shown in (metric and US).
TEST_F(StockDialogTest, ANumberTypedAsSoonAsTheDialogOpensAndEnterAddIt)
{
    ExpectEachStockChangedBy(20.0, [](QWidget* dialog, const StockControls&) { TypeAndEnter(dialog, "20"); });
}

// Add or Subtract chosen, with the mouse or an arrow key, takes the keyboard;
// it goes back to the amount with its text selected, so the number typed
// next and Enter add it or take it off.
TEST_F(StockDialogTest, AnAddOrSubtractChoiceLeavesTheKeyboardInTheAmount)
{
    // Enough of each to take 5 from in either unit.
    malt.stock = hop.stock = extra.stock = yeast.stock = 100.0f;
    const struct {
        const char* choice;
        std::function<void(QWidget*, const StockControls&)> choose;
        double change;
    } choices[] = {
        {"Subtract clicked", [](QWidget* dialog, const StockControls& c) { Click(dialog, c.subtract); }, -5.0},
        {"Add clicked", [](QWidget* dialog, const StockControls& c) { Click(dialog, c.add); }, 5.0},
        // The keyboard on the checked choice, Add: the Right key chooses Subtract.
        {"Subtract by the arrow key",
         [](QWidget* dialog, const StockControls& c) {
             FindControl(dialog, c.add)->setFocus(Qt::TabFocusReason);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
         },
         -5.0},
    };
    for (const auto& row : choices) {
        SCOPED_TRACE(row.choice);
        ExpectEachStockChangedBy(row.change, [&](QWidget* dialog, const StockControls& controls) {
            row.choose(dialog, controls);
            // What the click left to do runs before the next key, as it does
            // between a brewer's click and key press.
            QCoreApplication::processEvents();
            TypeAndEnter(dialog, "5");
        });
    }
}

// Set To Zero takes the keyboard, and its question gives it back to the
// button; after either answer it goes on to the amount with its text
// selected, so the number typed next and Enter add it: to nothing after Yes,
// to the stock after No.
TEST_F(StockDialogTest, SetToZeroLeavesTheKeyboardInTheAmount)
{
    // The question as the program asks it: its box takes the keyboard while
    // it is up.
    QtPrompts questions;
    prompts.realPrompts = &questions;
    const struct {
        const char* answer;
        QMessageBox::StandardButton button;
        std::function<double(double)> after;
    } answers[] = {
        {"Yes", QMessageBox::Yes, [](double) { return 5.0; }},
        {"No", QMessageBox::No, [](double before) { return before + 5.0; }},
    };
    for (const auto& row : answers) {
        SCOPED_TRACE(row.answer);
        ExpectEachStockAfter(row.after, [&](QWidget* dialog, const StockControls&) {
            ExpectModal([&](QWidget* box) { ClickAnswer(box, row.button); });
            Click(dialog, StockForm::kSetToZero);
            // Once the box is gone the desktop gives the dialog back the
            // keyboard, to the control that had it last.
            dialog->activateWindow();
            QCoreApplication::processEvents();
            TypeAndEnter(dialog, "5");
        });
    }
    prompts.realPrompts = nullptr;
}

TEST_F(StockDialogTest, FieldsTakeTheirScreenColours)
{
    state.liveSettings.screenColours[kNonEditableTextColours] = {RgbWord(1, 2, 3), RgbWord(10, 20, 30)};
    state.liveSettings.screenColours[kNonEditableNumericsColours] = {RgbWord(4, 5, 6), RgbWord(40, 50, 60)};
    state.liveSettings.screenColours[kEditableEntryColours] = {RgbWord(7, 8, 9), RgbWord(70, 80, 90)};
    EXPECT_EQ(RunDriven([&] { return RunYeastInventoryDialog(Context(), yeast); },
                        [](QWidget* d) {
                            const auto base = [&](int id) {
                                return FindControl(d, id)->palette().color(QPalette::Base);
                            };
                            const auto text = [&](int id) {
                                return FindControl(d, id)->palette().color(QPalette::Text);
                            };
                            EXPECT_EQ(base(1141), QColor(10, 20, 30));
                            EXPECT_EQ(text(1141), QColor(1, 2, 3));
                            EXPECT_EQ(base(1159), QColor(40, 50, 60));
                            EXPECT_EQ(base(1162), QColor(70, 80, 90));
                            EXPECT_EQ(text(1162), QColor(7, 8, 9));
                            ClickCancel(d);
                        }),
              0);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
