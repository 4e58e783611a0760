// The alcohol calculator's window: the template binds to the form, results
// cannot be typed into, the refractometer button hands over to the
// refractometer's calculator, and the buttons show icons
// by the setting for the mash, water and refractometer buttons.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

#include "calculators/alcohol_calculator_form.h"
#include "calculators/alcohol_calculator_window.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = AlcoholCalculatorForm::Ctrl;

// Builds the alcohol calculator window over the fixture's state and prompts and records what it
// reports back. Each close callback bumps closed, and each command the window sends is appended to
// sent, so a test can tell a plain close from a hand-over.
class AlcoholCalculatorWindowTest : public WindowTest {
protected:
    QPointer<QWidget> Make()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        // Both callbacks capture this, so the fixture must outlive any window made here.
        QPointer<QWidget> window = CreateAlcoholCalculatorWindow(
            context, [this] { ++closed; }, [this](uint16_t command) { sent.push_back(command); });
        window->show();
        return window;
    }
    static QPushButton* Button(QWidget* window, int ctrl)
    {
        // qobject_cast yields null when the control is not a QPushButton, so callers that
        // dereference the result take it to be one.
        return qobject_cast<QPushButton*>(FindControl(window, ctrl));
    }
    static void Close(QPointer<QWidget>& window)
    {
        // A window that was already deleted leaves the QPointer null, hence the check. Flushing
        // DeferredDelete makes the close take effect at once, so the next Make starts without the
        // old window.
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int closed = 0;
    std::vector<uint16_t> sent;
};

TEST_F(AlcoholCalculatorWindowTest, EntriesUpdateTheirTwinAndEveryResultWhileResultsStayPut)
{
    QPointer<QWidget> window = Make();
    EXPECT_EQ(window->windowTitle(), "% Alcohol Calculator");
    // The start values show 12.4 Plato. Typing the gravity 1.060 moves its Plato twin to 14.7 and
    // every result with it.
    EXPECT_EQ(ControlText(window, C::OriginalPlato), "  12.4");
    ReplaceText(window, C::OriginalSg, "1.060");
    EXPECT_EQ(ControlText(window, C::OriginalPlato), "  14.7");
    EXPECT_EQ(ControlText(window, C::ByVolume), "7.91");
    EXPECT_EQ(ControlText(window, C::ResidualPlato), "2.8");

    // ByVolume is a read-only line edit, so typing 9 into it leaves the computed 7.91.
    auto* result = qobject_cast<QLineEdit*>(FindControl(window, C::ByVolume));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isReadOnly());
    TypeInto(window, C::ByVolume, "9");
    EXPECT_EQ(ControlText(window, C::ByVolume), "7.91");

    // The Plato arrows stop at 100.
    ReplaceText(window, C::FinalPlato, "99.95");
    // Leaving the field commits 99.95 before the arrows act. Two steps up then end at 100.00 and
    // not above it.
    LeaveField(window, C::FinalPlato);
    SpinUp(window, C::FinalPlato);
    SpinUp(window, C::FinalPlato);
    EXPECT_EQ(ControlText(window, C::FinalPlato), "100.00");

    // Ok closes the window. Once deferred deletion is flushed, the QPointer is null, the close
    // callback has run once, no command was sent, and the typed gravity stays in the state.
    Click(window, C::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(state.alcoholCalculator.originalSg, 1.060f);
}

TEST_F(AlcoholCalculatorWindowTest, RefractometerOpensTheRefractometerCalculatorAndCloses)
{
    QPointer<QWidget> window = Make();
    ASSERT_TRUE(Button(window, C::Refractometer)->isEnabled());
    // Refractometer sends exactly kCmdRefractometerAlcohol and closes this window, as the single
    // close count shows.
    Click(window, C::Refractometer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sent, std::vector<uint16_t>{kCmdRefractometerAlcohol});
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closed, 1);
}

TEST_F(AlcoholCalculatorWindowTest, ButtonIconsFollowTheToolButtonSetting)
{
    TempFolder art;
    // Three 16x16 black PNGs named after the icons are written to a temporary folder, which is
    // registered as the icons search path so the buttons can find art.
    for (const char* name : {"PRINTER_ICON", "HELP_ICON", "REFRAC_ICON1"}) {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::black);
        ASSERT_TRUE(icon.save(QString::fromStdString(art.File(std::string(name) + ".png"))));
    }
    QDir::setSearchPaths(QStringLiteral("icons"), {QString::fromStdString(art.Path())});
    state.liveSettings.printerHelpBitmaps = 1;

    // Without it every button keeps its text, whatever the printer and help
    // setting says.
    state.liveSettings.toolButtonBitmaps = 0;
    QPointer<QWidget> window = Make();
    for (const auto& [ctrl, text] :
         {std::pair{C::Refractometer, "Refractometer"}, {C::Print, "Print"}, {C::Help, "Help"}})
        EXPECT_EQ(Button(window, ctrl)->text(), text);
    Close(window);

    // With both settings on, the three buttons lose their text and carry a non-null icon.
    state.liveSettings.toolButtonBitmaps = 1;
    window = Make();
    for (const int ctrl : {C::Refractometer, C::Print, C::Help}) {
        EXPECT_TRUE(Button(window, ctrl)->text().isEmpty()) << ctrl;
        EXPECT_FALSE(Button(window, ctrl)->icon().isNull()) << ctrl;
    }
    Close(window);

    // The printer and help setting still decides for Print and Help.
    state.liveSettings.printerHelpBitmaps = 0;
    window = Make();
    // Refractometer keeps its icon while Print goes back to its text.
    EXPECT_TRUE(Button(window, C::Refractometer)->text().isEmpty());
    EXPECT_EQ(Button(window, C::Print)->text(), "Print");
    Close(window);
    // The search path is cleared so that no later test resolves icons from this folder.
    QDir::setSearchPaths(QStringLiteral("icons"), {});
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
