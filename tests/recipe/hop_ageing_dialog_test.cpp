// The hop ageing dialog as a window: the template fits its form, typing
// goes through the real controls, the chart is painted, the copy comes
// back on OK only, and the main window's command runs it over the hop pick.
// Its rules are the form's tests.

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/byte_codec.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/pick_fixture.h"
#include "databases/pick_state.h"
#include "model/numeric_fields.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/window_registry.h"
#include "recipe/hop_ageing_dialog.h"
#include "recipe/hop_ageing_form.h"
#include "recipe/hop_ageing_test_support.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = HopAgeingForm::Ctrl;

bool ReadOnly(QWidget* dialog, int ctrl)
{
    auto* edit = qobject_cast<QLineEdit*>(FindControl(dialog, ctrl));
    return edit != nullptr && edit->isReadOnly();
}

// The fixture turns window-position remembering on, so closing the dialog can be seen to write its
// placement slot. It also sets the caption accent colour, which the chart frame is expected to
// take: (0, 120, 215) is checked on the grabbed image.
class HopAgeingDialogTest : public WindowTest {
protected:
    HopAgeingDialogTest()
    {
        state.liveSettings.rememberWindowPositions = 1;
        state.captionAccentColour = RgbWord(0, 120, 215);
    }

    // Each test starts from the shared Cascade hop; RunHopAgeingDialog gets it by reference, and
    // the tests check afterwards whether it changed.
    RecipeHopEntry entry = CascadeToAge();
};

TEST_F(HopAgeingDialogTest, TypingRecomputesThePaintedChartAndOkHandsTheEntryBack)
{
    // RunDriven makes the dialog call and drives the window it opens with the second lambda; the
    // dialog's return value comes back as the result, 1 for OK and 0 for Cancel.
    const int result = RunDriven([&] { return RunHopAgeingDialog(ContextOf(state, prompts), entry); },
                                 [](QWidget* d) {
                                     EXPECT_EQ(d->windowTitle().toStdString(), "Hop Time Degradation Calculator");
                                     for (const int ctrl : {C::Name, C::Alpha, C::TempF, C::TempC, C::Months,
                                                            C::NoSeal, C::Barrier, C::Vacuum, C::Result, C::Jpg,
                                                            C::Print, C::Help, C::Ok, C::Cancel})
                                         EXPECT_NE(FindControlIfAny(d, ctrl), nullptr) << ctrl;
                                     EXPECT_TRUE(ReadOnly(d, C::Name));
                                     EXPECT_TRUE(ReadOnly(d, C::Result));
                                     // 7.24 is the opening alpha left for 6 months at 68 F in
                                     // barrier packaging, the same figure the form test works out
                                     // from its formula.
                                     EXPECT_EQ(ControlText(d, C::Result), "7.24");
                                     // 100 F is above the bound, so leaving the field clamps it to
                                     // 95 F, and the Celsius field follows at 35 C.
                                     ReplaceText(d, C::TempF, "100");
                                     LeaveField(d, C::TempF);
                                     EXPECT_EQ(ControlText(d, C::TempF), "95.00");
                                     EXPECT_EQ(ControlText(d, C::TempC), "35.00");
                                     // One spin step down moves the Celsius field by one whole
                                     // degree.
                                     SpinDown(d, C::TempC);
                                     EXPECT_EQ(ControlText(d, C::TempC), "34.00");
                                     // Back at 20 C with vacuum packing (multiplier 0.5), the six
                                     // months leave 8.06, as in the form test's vacuum case.
                                     ReplaceText(d, C::TempC, "20");
                                     LeaveField(d, C::TempC);
                                     Click(d, C::Vacuum);
                                     EXPECT_EQ(ControlText(d, C::Result), "8.06");
                                     // The chart: the caption-coloured frame and the white plot.
                                     auto* chart = d->findChild<QWidget*>("chartArea");
                                     ASSERT_NE(chart, nullptr);
                                     // grab() paints the chart widget off screen; its 430-pixel
                                     // width matches the JPEG the form test exports.
                                     const QImage image = chart->grab().toImage();
                                     ASSERT_EQ(image.width(), 430);
                                     // The frame pixel must equal the accent colour set in the
                                     // fixture, and the plot pixel must be pure white.
                                     EXPECT_EQ(image.pixelColor(35, 100), QColor(0, 120, 215));
                                     EXPECT_EQ(image.pixelColor(105, 155), QColor(255, 255, 255));
                                     Click(d, C::Ok);
                                 });
    // After OK, the entry holds the vacuum alpha and the barrier-vacuum storage code. 20 C comes
    // back in Fahrenheit as 68. The amount is untouched, and a non-zero right edge shows the
    // window's placement was stored.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(FloatFieldText("%4.2f", entry.alphaUsed), "8.06");
    EXPECT_EQ(entry.storedIn, kHopStoredBarrierVacuum);
    EXPECT_EQ(entry.storageTemp, 68.0f);
    EXPECT_EQ(entry.amount, 1.0f);
    EXPECT_NE(state.windowPositions.slots[kSlotHopShortTimeDialog].right, 0);
}

TEST_F(HopAgeingDialogTest, CancelLeavesTheEntry)
{
    const RecipeHopEntry before = entry;
    const int result = RunDriven([&] { return RunHopAgeingDialog(ContextOf(state, prompts), entry); },
                                 [](QWidget* d) {
                                     // The 24 months are typed but never confirmed; after Cancel,
                                     // neither the age nor the alpha on the entry may differ from
                                     // the copy taken before.
                                     ReplaceText(d, C::Months, "24");
                                     Click(d, C::Cancel);
                                 });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(entry.ageMonths, before.ageMonths);
    EXPECT_EQ(entry.alphaUsed, before.alphaUsed);
}

// CapturingRegistry ignores tool windows and keeps only the runner registered for the hop ageing
// pick, so the test can run the main window's command directly.
class CapturingRegistry : public WindowRegistry {
public:
    void SetToolWindowFactory(MainTool, ToolWindowFactory) override {}
    void SetModalDialogRunner(MainModal dialog, ModalDialogRunner run) override
    {
        // Runners for other modals are dropped, so runner stays empty unless registration offers
        // this one; the assertion after registration catches that.
        if (dialog == MainModal::HopAgeingPick)
            runner = std::move(run);
    }
    ModalDialogRunner runner;
};

TEST_F(HopAgeingDialogTest, TheMainWindowsCommandAgesEachHopPickedUntilThePickIsCancelled)
{
    // The temporary folder becomes the program folder, holding a hop database with only Magnum (13
    // % alpha, storage factor 20), so the pick offers just that hop. The live storage temperature
    // of 50 is what the ageing dialog is expected to open with.
    TempFolder folder;
    state.programFolder = folder.Path() + "/";
    state.liveSettings.hopStorageTemp = 50.0f;
    HopRecord magnum = PickHop("Magnum", "DE", 13.0f, kHopFormPellet, 1);
    magnum.storageFactor = 20.0f;
    WriteTable(folder.File(kHopDatabaseFileName), std::vector<HopRecord>{magnum});
    CapturingRegistry registry;
    RegisterHopAgeingWindows(registry);
    ASSERT_TRUE(registry.runner);
    // The nested ExpectModal calls follow the order the windows open: first the pick, then one
    // ageing dialog for each time the pick button is pressed.
    ExpectModal([](QWidget* pick) {
        ExpectModal([](QWidget* ageing) {
            EXPECT_EQ(ControlText(ageing, C::Name), "Magnum");
            EXPECT_EQ(ControlText(ageing, C::TempF), "50.00");
            // Months are shown right-aligned in four characters.
            EXPECT_EQ(ControlText(ageing, C::Months), "   6");
            ReplaceText(ageing, C::Months, "12");
            Click(ageing, C::Ok);
        });
        Click(pick, kPickButtonId);
        // Back in the pick, ready for the next hop, which keeps the age the
        // last one was given.
        EXPECT_TRUE(pick->isVisible());
        ExpectModal([](QWidget* ageing) {
            // The second ageing dialog opens with the 12 months confirmed in the first.
            EXPECT_EQ(ControlText(ageing, C::Months), "  12");
            Click(ageing, C::Ok);
        });
        Click(pick, kPickButtonId);
        // Cancelling the pick ends the command's loop, so the runner returns.
        Click(pick, kPickCancelId);
    });
    registry.runner(ContextOf(state, prompts));
    // No pending modals means every queued driver was used: the pick and both ageing dialogs did
    // open.
    EXPECT_EQ(PendingModals(), 0);
    // The last aged hop lands in state.hopToolEntry; 12 months at storage factor 20 must take it
    // below Magnum's database alpha of 13.
    EXPECT_EQ(TextOf(state.hopToolEntry.hop.name), "Magnum");
    EXPECT_LT(state.hopToolEntry.alphaUsed, 13.0f);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
