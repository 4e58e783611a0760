/*
 * Runs each of the six entry dialogs through the same scripted frame check, in a form where each
 * dialog is opened with the state, prompts, help and a null owner given separately. Each dialog is
 * first cancelled after its clicks and then accepted with the Return key. The cases share the
 * fixture's records, its TopicRecorder and its prompts, so the loop clears the recorded topics and
 * file requests before each dialog. Each case's position slot is read after Cancel, where it is
 * still zero, and after OK, where it must be nonzero.
 */
#include "databases/entry_controls_dialog.h"

#include <gtest/gtest.h>

#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "databases/ingredient_records.h"
#include "shell/window_placement.h"

namespace kettrel::testing {
namespace {

// Default-constructed records, one per dialog; each is passed by reference, so an OK run writes
// into it.
class EntryDialogFrameTest : public WindowTest {
protected:
    MaltRecord malt;
    HopRecord hop;
    YeastRecord yeast;
    ExtraRecord extra;
    WaterProfileRecord water;
    StyleRecord style;
    TopicRecorder help;
};

// Help shows the dialog's topic, Print asks for the printer (here: a PDF
// file, cancelled), Cancel answers 0; OK remembers the position in the
// dialog's own slot.
TEST_F(EntryDialogFrameTest, EveryDialogHasItsHelpTopicPrintoutAndPositionSlot)
{
    struct Case {
        const char* dialog;
        std::function<int()> run;
        int32_t topic;
        std::size_t slot;
    };
    // One row per dialog: its expected help topic and the window-position slot it owns.
    const Case cases[] = {
        {"malt", [&] { return RunMaltEntryDialog(state, prompts, &help, nullptr, malt); }, 8001,
         kSlotMaltTypeEntryDialog},
        {"hop", [&] { return RunHopEntryDialog(state, prompts, &help, nullptr, hop); }, 8003, kSlotHopTypeEntryDialog},
        {"yeast", [&] { return RunYeastEntryDialog(state, prompts, &help, nullptr, yeast); }, 8005,
         kSlotYeastTypeEntryDialog},
        {"extra", [&] { return RunExtraEntryDialog(state, prompts, &help, nullptr, extra); }, 8013,
         kSlotExtraEntryDialog},
        {"water", [&] { return RunWaterProfileEntryDialog(state, prompts, &help, nullptr, water); }, 8009,
         kSlotWaterTypeEntryDialog},
        {"style", [&] { return RunStyleEntryDialog(state, prompts, &help, nullptr, style); }, 8011,
         kSlotStyleEntryDialog},
    };
    // Turned on before the loop so that each OK run can be expected to fill its slot.
    state.liveSettings.rememberWindowPositions = 1;
    for (const Case& c : cases) {
        help.topics.clear();
        prompts.fileRequests.clear();
        const bool printers = HasPrinters();
        // Without printers the printout asks for a PDF file first; this single empty answer
        // declines that request.
        if (!printers)
            prompts.pathAnswers = {std::nullopt};
        EXPECT_EQ(RunDriven(c.run,
                            [printers](QWidget* d) {
                                Click(d, 415);
                                if (!printers)
                                    Click(d, 414);
                                ClickCancel(d);
                            }),
                  0)
            << c.dialog;
        EXPECT_EQ(help.topics, (std::vector<int32_t>{c.topic})) << c.dialog;
        if (!printers) {
            ASSERT_EQ(prompts.fileRequests.size(), 1u) << c.dialog;
            EXPECT_EQ(prompts.fileRequests[0].extension, "pdf") << c.dialog;
        }
        // Each case has its own slot and this Cancel run comes before the case's OK run, so a
        // nonzero right edge could only come from Cancel.
        EXPECT_EQ(state.windowPositions.slots[c.slot].right, 0) << c.dialog << ": Cancel remembers nothing";

        EXPECT_EQ(RunDriven(c.run, [](QWidget* d) { PressKey(d, kEntryOkButton, Qt::Key_Return); }), 1) << c.dialog;
        EXPECT_NE(state.windowPositions.slots[c.slot].right, 0) << c.dialog;
    }
}

}  // namespace
}  // namespace kettrel::testing
