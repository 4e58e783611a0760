/*
 * Tests the dialog-free rules behind the JPG reminder. One rule chooses which form to show from
 * the charts written and the current flags, another says what each form's check box clears, and a
 * third says when OK writes the flags file. The cases are tables run in loops, and the streamed
 * values name the failing row.
 */
#include "shell/jpg_reminder.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/system_files.h"
#include "shell/program_state.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(JpgReminder, FormShownDependsOnTheChartsWrittenAndTheFlags)
{
    using R = JpgReminder;
    struct Case {
        bool mash, water;
        uint8_t mashFlag, waterFlag;
        std::optional<R> form;
    } cases[] = {
        {true, true, 1, 1, R::MashAndWaterJpg},
        {true, true, 0, 1, R::MashAndWaterJpg},
        {true, true, 1, 0, R::MashAndWaterJpg},
        {true, true, 0, 0, std::nullopt},
        {true, false, 1, 0, R::MashJpgName},
        {true, false, 0, 1, std::nullopt},
        {false, true, 0, 1, R::WaterJpgName},
        {false, true, 1, 0, std::nullopt},
        {false, false, 1, 1, std::nullopt},
        {true, false, 7, 0, R::MashJpgName},
    };
    // The joint form appears when both charts were written and either flag is nonzero, and no form
    // appears when both are 0. A single chart needs its own flag on. The row with 7 shows that any
    // nonzero value counts as on.
    for (const Case& c : cases) {
        ReminderFlags flags;
        flags.mashJpg = c.mashFlag;
        flags.waterJpg = c.waterFlag;
        EXPECT_EQ(JpgReminderToShow(c.mash, c.water, flags), c.form)
            << c.mash << c.water << int(c.mashFlag) << int(c.waterFlag);
    }
}

TEST(JpgReminder, CheckBoxTurnsOffTheRemindersOfItsForm)
{
    struct Case {
        JpgReminder form;
        uint8_t mash, water;
    } cases[] = {
        {JpgReminder::MashJpgName, 0, 1},
        {JpgReminder::WaterJpgName, 1, 0},
        {JpgReminder::MashAndWaterJpg, 0, 0},
    };
    for (const Case& c : cases) {
        ReminderFlags flags;
        // Starting from default flags, each form clears only its own reminders and leaves the
        // third flag at 1.
        TurnOffJpgReminder(c.form, flags);
        EXPECT_EQ(flags.mashJpg, c.mash);
        EXPECT_EQ(flags.waterJpg, c.water);
        EXPECT_EQ(flags.folderTracking, 1);
    }
}

TEST(JpgReminder, OkSavesTheFlagsOnlyWhenAReminderIsOff)
{
    testing::TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    const std::string file = folder.File(kReminderFlagsFileName);

    // Default flags have every reminder on, so confirming writes no file.
    ConfirmJpgReminder(state.reminderFlags, state.programFolder);
    EXPECT_FALSE(FileExists(file));

    state.reminderFlags.waterJpg = 0;
    ConfirmJpgReminder(state.reminderFlags, state.programFolder);
    // The bytes are mash, water, third flag, so clearing only waterJpg puts the 0 in the middle.
    EXPECT_EQ(ReadWholeFile(file), (std::vector<uint8_t>{1, 0, 1}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
