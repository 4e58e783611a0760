/*
 * Checks what the settings window's snapshot, commit and file commands do to the settings block,
 * the live settings, the competition and folder records, window positions and reminders. A
 * snapshot is taken at the start of a visit, and RestoreSettingsSnapshot puts the parts back on
 * cancel. AcceptSystemSettings commits, SaveSettingsAsDefault and SaveSettingsToFile write files,
 * and LoadSettingsFromFile makes a saved block live. The tests show which changes a cancel undoes
 * and which outlast it: bytes outside the restored ranges, reset window positions and reminders,
 * and files already written. Every call works through SystemSettingsPartsOf on the fixture's one
 * state.
 */
#include "shell/settings_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// A block whose every byte is 1..60: floats positive and finite, integers
// non-zero, so applying it repairs nothing and every byte stays as it was.
std::vector<uint8_t> CalmPattern()
{
    // Steps of 7 wrap within 60 and then add 1: byte 0 is 1, byte 1 is 8, byte 9 is (63 % 60) + 1
    // = 4.
    std::vector<uint8_t> bytes(kSettingsBlockSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(1 + (i * 7) % 60);
    return bytes;
}

SettingsBlock BlockOf(const std::vector<uint8_t>& bytes)
{
    // Reads exactly kSettingsBlockSize bytes from the start of the vector, so callers pass whole
    // blocks.
    return DecodeSettingsBlock(std::span<const uint8_t, kSettingsBlockSize>(bytes.data(), kSettingsBlockSize));
}

class SettingsSnapshotTest : public ::testing::Test {
protected:
    // Every test starts from the defaults made live, with a brewer name set and every default
    // folder filled under the temporary program folder.
    SettingsSnapshotTest()
    {
        state.programFolder = folder.Path() + "/";
        state.mainSettingsReadOk = true;
        DefaultSystemSettings(state.settingsBlock);
        SetText(state.settingsBlock.brewerName, "Ann");
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        // Fills the default folders under the program folder, so the session folder checked later
        // is programFolder plus Sessions/.
        FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    }

    std::vector<uint8_t> FileBytes(const std::string& name)
    {
        return ReadWholeFile(folder.File(name)).value_or(std::vector<uint8_t>{});
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
};

TEST_F(SettingsSnapshotTest, CancelRestoresEverySettingButNotTheReservedBytesOrTheSucroseLock)
{
    const std::vector<uint8_t> before = CalmPattern();
    // The calm block becomes the settings in force before the snapshot is taken.
    state.settingsBlock = BlockOf(before);
    const SettingsSnapshot snapshot = TakeSettingsSnapshot(SystemSettingsPartsOf(state));

    // Every byte becomes 0x3A, so each byte of the result shows whether the snapshot brought it
    // back or the visit's change stayed.
    const std::vector<uint8_t> changed(kSettingsBlockSize, 0x3A);
    state.settingsBlock = BlockOf(changed);
    RestoreSettingsSnapshot(SystemSettingsPartsOf(state), snapshot);
    const std::vector<uint8_t> after = EncodeSettingsBlock(state.settingsBlock);

    // Ranges the visit's changes survive in.
    auto kept = [](std::size_t at) {
        return (at >= 510 && at < 1275) || at == 1298 || at == 1299 || (at >= 1324 && at < 1328) ||
               (at >= 1368 && at < 1372) || (at >= 1528 && at < 1540) || at >= 1568;
    };
    // The 32-bit choices come back as their low byte.
    auto choiceHighByte = [](std::size_t at) {
        // Each listed offset starts a 4-byte choice, and only its three upper bytes are flagged.
        // So 1305 is flagged and 1304 is not.
        for (std::size_t field : {1304u, 1308u, 1312u, 1316u, 1320u, 1328u, 1332u}) {
            if (at > field && at < field + 4)
                return true;
        }
        return false;
    };
    // Each byte must hold the visit's value inside the kept ranges, 0 in the upper bytes of a
    // restored choice, and the snapshot's value everywhere else.
    for (std::size_t at = 0; at < kSettingsBlockSize; ++at) {
        const uint8_t expected = kept(at) ? changed[at] : choiceHighByte(at) ? 0 : before[at];
        ASSERT_EQ(after[at], expected) << "byte " << at;
    }
}

TEST_F(SettingsSnapshotTest, CancelPutsBackTheRecordsTheLiveColoursAndTheLiveSettings)
{
    // Record texts and tracking are set before the snapshot, so the restore has something to bring
    // back.
    SetText(state.competitionSettings.brewClub, "Hopheads");
    SetText(state.competitionSettings.address, "1 Main St\r\nAletown");
    state.defaultFolders.trackFolders = 0;
    const LiveSettings liveBefore = state.liveSettings;
    const SettingsSnapshot snapshot = TakeSettingsSnapshot(SystemSettingsPartsOf(state));

    // What the pages do during a visit.
    state.settingsBlock.defaultBatchSize = 10.0f;
    state.settingsBlock.dateFormat = 2;
    state.settingsBlock.nameBeforeDate = 1;
    state.settingsBlock.sgPrecision = 0x00010102;
    SetText(state.competitionSettings.brewClub, "Wort Hogs");
    SetDefaultFolderPath(state.defaultFolders, kSessionFolder, "/elsewhere/");
    state.defaultFolders.trackFolders = 1;
    state.liveSettings.screenColours[kNoteEntryColours].background = 0x00123456;

    RestoreSettingsSnapshot(SystemSettingsPartsOf(state), snapshot);

    // 5.0 is the batch size the fixture's defaults gave the block when the snapshot was taken.
    EXPECT_EQ(state.settingsBlock.defaultBatchSize, 5.0f);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, liveBefore.defaultBatchSize);
    EXPECT_EQ(state.liveSettings.dateFormat, liveBefore.dateFormat);
    EXPECT_EQ(state.liveSettings.nameBeforeDate, liveBefore.nameBeforeDate);
    EXPECT_EQ(state.settingsBlock.sgPrecision, liveBefore.sgPrecision);
    EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "Hopheads");
    EXPECT_EQ(TextOf(state.competitionSettings.address), "1 Main St\r\nAletown");
    // The session folder returns to the one the fixture filled in.
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kSessionFolder), state.programFolder + "Sessions/");
    EXPECT_EQ(state.defaultFolders.trackFolders, 0);
    EXPECT_EQ(state.liveSettings.screenColours[kNoteEntryColours].background,
              liveBefore.screenColours[kNoteEntryColours].background);
}

TEST_F(SettingsSnapshotTest, ResetWindowPositionsAndRemindersAreNotUndone)
{
    state.windowPositions.slots[12] = {10, 20, 300, 400};
    state.reminderFlags.mashJpg = 0;
    const SettingsSnapshot snapshot = TakeSettingsSnapshot(SystemSettingsPartsOf(state));
    // These play the part of the resets done during a visit, which write their files at once.
    state.windowPositions = WindowPositionTable{};
    state.reminderFlags = ReminderFlags{1, 1, 1};
    RestoreSettingsSnapshot(SystemSettingsPartsOf(state), snapshot);
    // The restore leaves both as the visit left them, so cancel does not undo a reset.
    EXPECT_EQ(state.windowPositions.slots[12].left, 0);
    EXPECT_EQ(state.reminderFlags.mashJpg, 1);
}

TEST_F(SettingsSnapshotTest, OkCommitsTheNamesCutTo252Characters)
{
    const std::string longName(300, 'x');
    // A block field changed before the commit shows whether the commit makes the block live.
    state.settingsBlock.dmeScalar = 3.0f;
    AcceptSystemSettings(SystemSettingsPartsOf(state), longName, "Bob");
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), std::string(252, 'x'));
    EXPECT_EQ(TextOf(state.settingsBlock.assistantBrewerName), "Bob");
    EXPECT_EQ(state.liveSettings.dmeScalar, 3.0f);
    // A commit changes memory only, and no main settings file is written.
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
}

TEST_F(SettingsSnapshotTest, SaveAsDefaultWritesTheFilesAndCancelKeepsThemButNotTheMemory)
{
    const LiveSettings liveBefore = state.liveSettings;
    const SettingsSnapshot snapshot = TakeSettingsSnapshot(SystemSettingsPartsOf(state));
    state.settingsBlock.defaultBatchSize = 0.0f;  // a size the next apply repairs
    state.settingsBlock.jpgQuality = 55;

    // A No to the confirmation writes nothing and leaves the block's names as they were.
    prompts.messageAnswers = {MessageAnswer::No};
    EXPECT_FALSE(SaveSettingsAsDefault(SystemSettingsPartsOf(state), prompts, "Cy", ""));
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");

    prompts.messageAnswers = {MessageAnswer::Yes};
    // The first message is the earlier No run's question, so the second is the one checked.
    EXPECT_TRUE(SaveSettingsAsDefault(SystemSettingsPartsOf(state), prompts, "Cy", ""));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Really Overwrite the Default Misc. System Settings?");
    EXPECT_EQ(prompts.messages[1].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Question);
    // Besides the main settings file, the other settings file and the folder file are written, the
    // folder file at its fixed size.
    EXPECT_TRUE(FileExists(folder.File("KetCSys.DAT")));
    EXPECT_EQ(FileBytes("KetDir.dir").size(), kDefaultFoldersSize);

    // Cancel after a save restores memory but leaves the written file alone.
    RestoreSettingsSnapshot(SystemSettingsPartsOf(state), snapshot);

    const SettingsBlock saved = BlockOf(FileBytes("KetMSys.DAT"));
    EXPECT_EQ(TextOf(saved.brewerName), "Cy");
    EXPECT_EQ(saved.defaultBatchSize, 0.0f);  // written before the repairs
    EXPECT_EQ(saved.jpgQuality, 55);
    // After the restore the live settings hold their values from before the visit again.
    EXPECT_EQ(state.liveSettings.jpgQuality, liveBefore.jpgQuality);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, liveBefore.defaultBatchSize);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");
}

TEST_F(SettingsSnapshotTest, SaveAsDefaultIntoAFolderThatIsGoneSaysSo)
{
    // The folder was never made, so the write fails.
    state.programFolder = folder.File("gone") + "/";
    prompts.messageAnswers = {MessageAnswer::Yes};
    // The call still returns true after a Yes, though the write failed. The failure shows as a
    // second message with the error caption.
    EXPECT_TRUE(SaveSettingsAsDefault(SystemSettingsPartsOf(state), prompts, "Ann", ""));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].caption, "Kettrel Error");
    EXPECT_NE(prompts.messages[1].text.find("Could not save the default settings!"), std::string::npos);
}

TEST_F(SettingsSnapshotTest, SaveToFileWritesTheBlockAsItStandsAndMayCommit)
{
    const std::string path = folder.File("mine.kss");
    // Set on the block only, so the live settings show whether the save committed it.
    state.settingsBlock.hopIncrement = 0.4f;

    // Answered No: the file only.
    prompts.pathAnswers = {path};
    prompts.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(SaveSettingsToFile(SystemSettingsPartsOf(state), prompts));
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "kss");
    // The file holds the block's encoding as it stands.
    EXPECT_EQ(FileBytes("mine.kss"), EncodeSettingsBlock(state.settingsBlock));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Do you also want to overwrite the Default System Settings with these settings?");
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
    // Answered No, the block is not committed, so the live hop increment keeps its old value.
    EXPECT_NE(state.liveSettings.hopIncrement, 0.4f);

    // Answered Yes: committed and written as the defaults too.
    prompts.pathAnswers = {path};
    prompts.messageAnswers = {MessageAnswer::Yes};
    // The No run's message stays in the list, so only the file and the live value are checked
    // here.
    EXPECT_TRUE(SaveSettingsToFile(SystemSettingsPartsOf(state), prompts));
    EXPECT_EQ(BlockOf(FileBytes("KetMSys.DAT")).hopIncrement, 0.4f);
    EXPECT_EQ(state.liveSettings.hopIncrement, 0.4f);

    // Cancelled: nothing asked, nothing written.
    prompts.messages.clear();
    prompts.pathAnswers = {std::nullopt};
    EXPECT_FALSE(SaveSettingsToFile(SystemSettingsPartsOf(state), prompts));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SettingsSnapshotTest, SaveToFileThatCannotBeWrittenSaysSoAndAsksNothingElse)
{
    // The path lies under folders that do not exist, so writing fails.
    const std::string path = folder.File("no/such/folder/mine.kss");
    prompts.pathAnswers = {path};
    // The call returns false and shows one Ok message with the path, with no question about the
    // defaults.
    EXPECT_FALSE(SaveSettingsToFile(SystemSettingsPartsOf(state), prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not write settings file!\n\n" + path);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
}

TEST_F(SettingsSnapshotTest, LoadFromFileMakesTheFileLiveWithItsColoursUntilCancel)
{
    // A copy of the current block with a few fields changed is written to a file for the load to
    // pick up.
    SettingsBlock other = state.settingsBlock;
    other.professionalMode = 1;
    other.defaultBatchSize = 7.0f;
    other.screenColours[kPickListBoxColours] = {0x00010203, 0x00040506};
    SetText(other.brewerName, "Dee");
    const std::string path = folder.File("other.kss");
    ASSERT_TRUE(WriteFileSafely(path, EncodeSettingsBlock(other)));
    const LiveSettings liveBefore = state.liveSettings;
    const std::vector<uint8_t> blockBefore = EncodeSettingsBlock(state.settingsBlock);
    // The snapshot comes before the load, as at the opening of the window.
    const SettingsSnapshot snapshot = TakeSettingsSnapshot(SystemSettingsPartsOf(state));

    prompts.pathAnswers = {path};
    // Loading makes the file's block live at once, colours included, and shows one information
    // note.
    EXPECT_TRUE(LoadSettingsFromFile(SystemSettingsPartsOf(state), prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kLoadedSettingsNote);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(state.liveSettings.professionalMode, 1);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, 7.0f);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].background, 0x00040506u);

    // Cancel puts back the block byte for byte, along with the live values and colours.
    RestoreSettingsSnapshot(SystemSettingsPartsOf(state), snapshot);
    EXPECT_EQ(EncodeSettingsBlock(state.settingsBlock), blockBefore);
    EXPECT_EQ(state.liveSettings.professionalMode, liveBefore.professionalMode);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, liveBefore.defaultBatchSize);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].background,
              liveBefore.screenColours[kPickListBoxColours].background);
}

TEST_F(SettingsSnapshotTest, LoadOfAFileThatCannotBeReadSaysSoInsteadOfTheNote)
{
    state.settingsBlock.defaultBatchSize = 9.0f;  // edited on a page, not yet live
    const std::vector<uint8_t> blockBefore = EncodeSettingsBlock(state.settingsBlock);
    const float liveBatch = state.liveSettings.defaultBatchSize;
    const std::string path = folder.File("missing.kss");

    prompts.pathAnswers = {path};
    // A missing file fails the load with a warning, leaving the edited block and the live value
    // untouched.
    EXPECT_FALSE(LoadSettingsFromFile(SystemSettingsPartsOf(state), prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not read settings file!\n\n" + path);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(EncodeSettingsBlock(state.settingsBlock), blockBefore);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, liveBatch);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
