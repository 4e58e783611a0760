// The units calculator's window: the main window's command opens it once,
// the template fits the form, and a smaller window scrolls its content.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

#include "calculators/units_calculator_form.h"
#include "model/tool_windows.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/main_window.h"
#include "support/fake_main_window_host.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = UnitsCalculatorForm::Ctrl;

class UnitsCalculatorWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(state, prompts, help, folder.Path());
        RegisterProgramWindows(*window);
        window->show();
        prompts.messages.clear();
    }
    void TearDown() override
    {
        if (!calculator.isNull())
            delete calculator.data();
        window.reset();
        WindowTest::TearDown();
    }
    void Trigger(uint16_t command)
    {
        const std::vector<QAction*> actions = window->CommandActions(command);
        ASSERT_FALSE(actions.empty());
        actions.front()->trigger();
    }
    // Opens the calculator from the main window's Units command.
    void OpenCalculator()
    {
        Trigger(kCmdUnits);
        calculator = window->WindowList().At(ModelessSlot::MetricDialog);
        ASSERT_FALSE(calculator.isNull());
    }
    QScrollBar* Bar(const char* name) const { return calculator->findChild<QScrollBar*>(name); }
    QWidget* Content() const { return calculator->findChild<QWidget*>("content"); }
    void Wheel(int delta)
    {
        const QPointF at(10, 10);
        QWheelEvent event(at, calculator->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(calculator, &event);
    }

    TempFolder folder;
    RecordingHelp help;
    std::unique_ptr<MainWindow> window;
    QPointer<QWidget> calculator;
};

TEST_F(UnitsCalculatorWindowTest, TheCommandOpensOneWindowThatKeepsItsValues)
{
    EXPECT_TRUE(window->CommandActions(kCmdUnits)[0]->isEnabled());
    OpenCalculator();
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Units));
    EXPECT_EQ(ControlText(calculator, C::Fahrenheit), "60.00");
    EXPECT_EQ(ControlText(calculator, C::Kpa), " 6.89");

    ReplaceText(calculator, C::UsGallons, "1");
    EXPECT_EQ(ControlText(calculator, C::UsMillilitres), "3785.00");
    EXPECT_EQ(ControlText(calculator, C::UsGallons), "1");
    SpinUp(calculator, C::Pounds);
    EXPECT_EQ(ControlText(calculator, C::Ounces), "16.00");

    // A second command brings the same window forward, values unchanged.
    Trigger(kCmdUnits);
    ASSERT_EQ(VisibleWindowsTitled("Units Conversion Calculator").size(), 1u);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::MetricDialog), calculator.data());
    EXPECT_EQ(ControlText(calculator, C::UsOunces), "128.00");

    Click(calculator, C::Reset);
    EXPECT_EQ(ControlText(calculator, C::UsGallons), "0.00");
    EXPECT_EQ(state.unitsCalculator.weight.ounces, 0.0f);
    Click(calculator, C::Help);
    EXPECT_EQ(help.requests, std::vector<std::string>{"topic 2000"});

    ReplaceText(calculator, C::Celsius, "100");
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Units));

    OpenCalculator();
    EXPECT_EQ(ControlText(calculator, C::Fahrenheit), "212.00");
    // Enter takes the field and presses OK, the default button.
    ReplaceText(calculator, C::Grams, "2835");
    PressKey(calculator, C::Grams, Qt::Key_Return);
    EXPECT_FLOAT_EQ(state.unitsCalculator.weight.ounces, 100.0f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Units));
}

TEST_F(UnitsCalculatorWindowTest, ASmallerWindowScrollsItsContent)
{
    OpenCalculator();
    const QSize full = calculator->size();
    ASSERT_GT(full.width(), 200);
    ASSERT_GT(full.height(), 200);
    QScrollBar* horizontal = Bar("horizontalScrollBar");
    QScrollBar* vertical = Bar("verticalScrollBar");
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(vertical, nullptr);
    // Opened whole: no bar, and never larger than that.
    EXPECT_TRUE(horizontal->isHidden());
    EXPECT_TRUE(vertical->isHidden());
    EXPECT_EQ(calculator->maximumSize(), full);

    calculator->resize(full.width() - 100, full.height() - 100);
    QCoreApplication::processEvents();
    EXPECT_FALSE(horizontal->isHidden());
    EXPECT_FALSE(vertical->isHidden());
    EXPECT_EQ(Content()->pos(), QPoint(0, 0));

    // A line down moves the content up a pixel; a page a tenth of the range.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Content()->pos(), QPoint(0, -1));
    EXPECT_EQ(vertical->value(), 1);
    horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int range = full.width() - calculator->width();
    EXPECT_EQ(Content()->pos(), QPoint(-(range / 10), -1));
    // The wheel toward the user pages down, away from the user up.
    const int verticalRange = vertical->maximum();
    Wheel(-120);
    EXPECT_EQ(Content()->pos().y(), -1 - verticalRange / 10);
    Wheel(120);
    EXPECT_EQ(Content()->pos().y(), -1);

    // The arrows of a field step the field, not the window.
    SpinUp(calculator, C::Psi);
    EXPECT_EQ(Content()->pos().y(), -1);
    EXPECT_EQ(state.unitsCalculator.psi, 2.0f);

    // Grown back while scrolled, the hidden content comes back into view.
    calculator->resize(full);
    QCoreApplication::processEvents();
    EXPECT_EQ(Content()->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
