/*
 * Drives the JPG reminder dialog through a scripted modal callback for each of its three forms.
 * Each test checks which filename fields the form shows and checks the dialog's title. It also
 * checks that the check boxes clear state.reminderFlags at once, while the flags file appears only
 * after OK. The fixture points the program folder at a temporary folder, so FlagsFile reads
 * exactly what the dialog wrote there. It returns nullopt while nothing has been saved.
 */
#include "shell/jpg_reminder_dialog.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/system_files.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

class JpgReminderDialogTest : public WindowTest {
protected:
    // The trailing slash is needed because file names are appended to programFolder directly.
    JpgReminderDialogTest() { state.programFolder = folder.Path() + "/"; }

    std::optional<std::vector<uint8_t>> FlagsFile() const { return ReadWholeFile(folder.File(kReminderFlagsFileName)); }
    int Run(JpgReminder form, const std::string& mashJpgName, const std::string& waterJpgName)
    {
        return RunJpgReminder(WindowContext{state, prompts}, form, mashJpgName, waterJpgName);
    }

    TempFolder folder;
};

TEST_F(JpgReminderDialogTest, MashFormNamesTheFileAndItsCheckBoxTurnsTheReminderOff)
{
    ExpectModal([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), " Kettrel Reminder Message! JPG Filename in HTML Export.");
        EXPECT_EQ(ControlText(dialog, 1790), "Pale_Ale_mash.jpg");
        // The single form has no field for the other file, so its control does not exist at all.
        EXPECT_EQ(FindControlIfAny(dialog, 1791), nullptr);

        Click(dialog, 1787);
        EXPECT_EQ(state.reminderFlags.mashJpg, 0);
        // The box only ever turns the reminder off; unchecking it does not turn the reminder back
        // on.
        Click(dialog, 1787);  // unchecked again: stays off
        EXPECT_EQ(state.reminderFlags.mashJpg, 0);
        // While the dialog is up, the change lives only in memory.
        EXPECT_FALSE(FlagsFile());
        Click(dialog, 1);
    });
    EXPECT_EQ(Run(JpgReminder::MashJpgName, "Pale_Ale_mash.jpg", "unused.jpg"), 1);
    // After OK, the flags are saved as three bytes: mash, water, then a third flag that stays 1.
    EXPECT_EQ(FlagsFile(), (std::vector<uint8_t>{0, 1, 1}));
}

TEST_F(JpgReminderDialogTest, OkWithoutAClickSavesOnlyWhenAReminderWasAlreadyOff)
{
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, 1791), "Stout_water.jpg");
        EXPECT_EQ(FindControlIfAny(dialog, 1790), nullptr);
        Click(dialog, 1);
    });
    EXPECT_EQ(Run(JpgReminder::WaterJpgName, "", "Stout_water.jpg"), 1);
    // With every reminder still on, OK has nothing worth saving and writes no file.
    EXPECT_FALSE(FlagsFile());
    // Setting the flag directly, without the dialog, is enough to make the next OK save. This
    // shows that the save depends on the flags and not on a click in this run.
    state.reminderFlags.mashJpg = 0;
    ExpectModal([](QWidget* dialog) { Click(dialog, 1); });
    EXPECT_EQ(Run(JpgReminder::WaterJpgName, "", "Stout_water.jpg"), 1);
    EXPECT_EQ(FlagsFile(), (std::vector<uint8_t>{0, 1, 1}));
}

TEST_F(JpgReminderDialogTest, JointFormTurnsBothOffAndEscapeSavesNothing)
{
    ExpectModal([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), " Kettrel Reminder Message! JPG Filenames in HTML Export.");
        EXPECT_EQ(ControlText(dialog, 1790), "s_mash.jpg");
        EXPECT_EQ(ControlText(dialog, 1791), "s_water.jpg");
        Click(dialog, 1788);
        EXPECT_EQ(state.reminderFlags.mashJpg, 0);
        EXPECT_EQ(state.reminderFlags.waterJpg, 0);
        PressKey(dialog, 1, Qt::Key_Escape);
    });
    // Escape returns 0 and writes nothing, even though the click already cleared both flags in
    // memory.
    EXPECT_EQ(Run(JpgReminder::MashAndWaterJpg, "s_mash.jpg", "s_water.jpg"), 0);
    EXPECT_FALSE(FlagsFile());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
