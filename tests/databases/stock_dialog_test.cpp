// The stock dialogs as windows: each template fits the stock form, its
// read-only fields cannot be typed over, and the fields take their screen
// colours. The stock rules are the form's tests.

#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/numeric.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "databases/stock_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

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
    const struct {
        const char* dialog;
        int stockField;
        std::function<int()> run;
    } dialogs[] = {
        {"malt", 1139, [this] { return RunMaltInventoryDialog(Context(), malt); }},
        {"hop", 1143, [this] { return RunHopInventoryDialog(Context(), hop); }},
        {"extra", 1151, [this] { return RunExtraInventoryDialog(Context(), extra); }},
        {"yeast", 1159, [this] { return RunYeastInventoryDialog(Context(), yeast); }},
    };
    for (const uint8_t units : {0, 1}) {
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.dialog) + (units == 0 ? ", metric" : ", US"));
            state.liveSettings.grainUnits = units;
            state.liveSettings.hopUnits = units;
            std::string shown;
            const auto readStock = [&](QWidget* dialog) {
                shown = ControlText(dialog, d.stockField);
                ClickCancel(dialog);
            };
            ASSERT_EQ(RunDriven(d.run, readStock), 0);
            const std::string before = shown;

            EXPECT_EQ(RunDriven(d.run,
                                [](QWidget* dialog) {
                                    QWidget* keyboard = dialog->focusWidget();
                                    EXPECT_NE(keyboard, nullptr) << "the keyboard is nowhere";
                                    if (keyboard != nullptr) {
                                        QTest::keyClicks(keyboard, QStringLiteral("20"));
                                        QTest::keyClick(keyboard, Qt::Key_Return);
                                    }
                                    if (dialog->isVisible())
                                        ClickCancel(dialog);
                                }),
                      1);
            ASSERT_EQ(RunDriven(d.run, readStock), 0);
            EXPECT_EQ(shown, Format("%0.2f", std::stod(before) + 20.0)) << "was " << before;
        }
    }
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
