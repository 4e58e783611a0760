// The water-needed windows over their form: the main window's command opens
// the tool once, its template holds the form's controls with the figures
// read-only, and the session window opens its page once, which follows the
// session's mash and puts the record back on Escape. The rules are the
// form's tests.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "model/current_session.h"
#include "model/open_page_guard.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/main_window_tools_ui.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"
#include "water/water_needed_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = WaterNeededForm::Ctrl;

// Tests drive two windows built over the water-needed form: the main window's tool, opened by a
// command, and a page opened from a brewing session window. Each test triggers its opener twice
// and counts visible windows by title, so a second open must reuse the first window. Controls are
// then driven through helpers, and both the shown text and the shared `state` are checked.
// Deferred deletes are flushed by hand so that QPointers show when a window is really gone.
// kResults lists the eight figure controls that the tool must keep read-only.
constexpr int kResults[] = {C::SpargeIntoMash, C::FromMash,  C::GrainAbsorption, C::IntoKettle,
                            C::AfterBoil,      C::ToChillers, C::AfterCooling,   C::TotalWater};

// True only when the control exists, is a QLineEdit and has its read-only flag set; a missing
// control or one of another kind gives false, so the check fails instead of crashing.
bool ReadOnly(QWidget* window, int ctrl)
{
    auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(window, ctrl));
    return edit != nullptr && edit->isReadOnly();
}

// Closing may only schedule deletion; sending the posted DeferredDelete events runs it now, so a
// QPointer to a deleted window reads null right after.
void CloseAndDelete(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using WaterNeededToolWindowTest = MainWindowToolTest;

TEST_F(WaterNeededToolWindowTest, OpensOnceAndComputesAsTyped)
{
    auto window = MakeMainWindow();
    Trigger(*window, kCmdWaterNeeded);
    // The second trigger must not open another tool window.
    Trigger(*window, kCmdWaterNeeded);
    ASSERT_EQ(VisibleWindowsTitled("Water Needed Calculator").size(), 1u);
    // Held in a QPointer so the test can later see the window deleted after Cancel.
    QPointer<QWidget> tool = window->WindowList().At(ModelessSlot::WaterNeedsDialog);
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::WaterNeeded));
    for (const int ctrl : kResults)
        EXPECT_TRUE(ReadOnly(tool, ctrl)) << ctrl;
    // Every input, unit choice, button and label of the template must be present in the tool.
    for (const int ctrl : {C::SpargeAmount, C::GrainWeight, C::MashRatio, C::MashWater, C::BoilMinutes,
                           C::EvaporationRate, C::American, C::Metric, C::SaveAsDefault, C::Print, C::Help, C::Ok,
                           C::Cancel, C::SpargeLabel, C::MashWaterLabel, C::ToolVolumeLabel, C::TotalWaterLabel,
                           C::GrainLabel, C::RatioLabel, C::EvaporationLabel, C::AfterCoolingLabel})
        EXPECT_NE(FindControlIfAny(tool, ctrl), nullptr) << ctrl;

    ReplaceText(tool, C::GrainWeight, "12");
    ReplaceText(tool, C::MashRatio, "1.25");
    LeaveField(tool, C::MashRatio);
    // 12 x 1.25 = 15, and a quarter of that, 3.75, is the mash water; it is recomputed on leaving
    // the ratio field and padded to six characters.
    EXPECT_EQ(ControlText(tool, C::MashWater), "  3.75");
    ReplaceText(tool, C::SpargeAmount, "0.10");
    // Spinning down from 0.10 stops at 0.00 rather than going negative, and the value goes
    // straight into the default water usage record.
    SpinDown(tool, C::SpargeAmount);
    EXPECT_EQ(ControlText(tool, C::SpargeAmount), "  0.00");
    EXPECT_EQ(state.defaultWaterUsage.spargeAmount, 0.0f);
    // With no sparge the total equals the mash water, shown without the input fields' padding.
    EXPECT_EQ(ControlText(tool, C::TotalWater), "3.75");
    // A figure cannot be typed into.
    TypeInto(tool, C::TotalWater, "9");
    EXPECT_EQ(ControlText(tool, C::TotalWater), "3.75");

    Click(tool, C::Metric);
    // The metric choice relabels the inputs in liters.
    EXPECT_EQ(ControlText(tool, C::SpargeLabel), "Sparge Liters");
    Click(tool, C::Cancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull());
    // Cancel removes the tool from the open-tools record as well as deleting it.
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::WaterNeeded));
    // The units chosen last for the run.
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 0);
}

// The fixture builds a new session in a temporary program folder with default system settings
// applied. Its recipe has one 9-unit grain and 12 quarts of dough-in water and is marked as opened
// from a file.
class SessionWaterNeededPageTest : public WindowTest {
protected:
    SessionWaterNeededPageTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
        state.recipe.simpleMash.doughInWater = 12.0f;
        state.recipe.documentOpenedFromFile = 1;
    }

    // The window gets the fixture's state and prompts, a no-op callback and the fake clock; the
    // caller closes it.
    QWidget* OpenSession()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = CreateSessionWindow(context, [] {}, clock);
        window->show();
        return window;
    }

    TempFolder folder;
    FakeClock clock;
    const QString title = "Brewing Session - Water Needed";
};

TEST_F(SessionWaterNeededPageTest, OpensOnceFollowsTheMashAndEscapePutsTheRecordBack)
{
    QPointer<QWidget> session = OpenSession();
    // The water-needed button must be enabled, or the clicks below would do nothing.
    ASSERT_TRUE(IsControlEnabled(session, SessionForm::Ctrl::WaterNeeded));
    Click(session, SessionForm::Ctrl::WaterNeeded);
    Click(session, SessionForm::Ctrl::WaterNeeded);
    const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
    ASSERT_EQ(pages.size(), 1u);
    QPointer<QWidget> page = pages[0];
    // The mash water of the session's mash: 12 quarts of dough-in water.
    EXPECT_EQ(ControlText(page, C::MashWater), "  3.00");
    // The grain weight is the recipe's single grain of 9.
    EXPECT_EQ(ControlText(page, C::GrainWeight), "  9.00");
    // On the session page the figures taken from the session cannot be typed into, unlike in the
    // tool.
    for (const int ctrl : {C::GrainWeight, C::MashRatio, C::MashWater, C::BoilMinutes})
        EXPECT_TRUE(ReadOnly(page, ctrl)) << ctrl;

    // Copied so the record can be compared after Escape.
    const WaterUsageRecord before = state.session.waterUsage;
    ReplaceText(page, C::SpargeAmount, "5");
    // Typing writes through to the session record at once, before the page is closed.
    EXPECT_EQ(state.session.waterUsage.spargeAmount, 5.0f);

    // The session's mash page takes 16 quarts: the page shows the new mash
    // water.
    Click(session, SessionForm::Ctrl::MashSchedule);
    // at(0) throws if the mash page did not open.
    QWidget* mash = VisibleWindowsTitled("Brewing Session - Simple Mash Schedule and Infusion Specifics").at(0);
    ReplaceText(mash, SimpleMashForm::Ctrl::Water, "16");
    // 16 quarts is 4.00 gallons; the page follows the mash page's edit while it is still open.
    EXPECT_EQ(ControlText(page, C::MashWater), "  4.00");
    Click(mash, SimpleMashForm::Ctrl::Cancel);

    // Escape closes the page and restores the session's water record from when it opened.
    PressKey(page, C::SpargeAmount, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(state.session.waterUsage.spargeAmount, before.spargeAmount);
    EXPECT_EQ(state.session.waterUsage.mashWater, before.mashWater);

    // It opens again, and the session window's close waits for it.
    Click(session, SessionForm::Ctrl::WaterNeeded);
    EXPECT_EQ(VisibleWindowsTitled(title).size(), 1u);
    // Cleared so only the prompts raised by the close are counted.
    prompts.messages.clear();
    CloseAndDelete(session);
    // The close is refused while the page is open: the page stays, and one message with the
    // refusal text for its title is shown.
    EXPECT_EQ(VisibleWindowsTitled(title).size(), 1u);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(title.toStdString()));
    QPointer<QWidget> again = VisibleWindowsTitled(title).at(0);
    // Once the page is escaped, a second close goes through and deletes the session window.
    PressKey(again, C::SpargeAmount, Qt::Key_Escape);
    CloseAndDelete(session);
    EXPECT_TRUE(session.isNull());
    EXPECT_TRUE(VisibleWindowsTitled(title).empty());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
