/*
 * Checks that a program folder lock lets one holder claim a folder at a time, refuses later
 * claims, and frees the folder when its holder ends or is killed. Separate ProgramFolderLock
 * objects, or a forked child, play the part of separate program copies. ClaimProgramFolder then
 * turns a refused claim into one error message, and lets through a folder that cannot hold the
 * lock file.
 */
#include "shell/program_folder_lock.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// The lock belongs to the open file, so two locks in one process stand for
// two copies of the program.
TEST(ProgramFolderLock, OneCopyPerFolderUntilItEnds)
{
    TempFolder folder;
    TempFolder other;
    const std::string path = folder.Path() + "/";
    {
        ProgramFolderLock first;
        EXPECT_EQ(first.Claim(path), FolderClaim::Held);
        EXPECT_EQ(first.Claim(path), FolderClaim::Held) << "a claim held is kept";
        EXPECT_TRUE(std::filesystem::exists(folder.File(kProgramLockFileName)));

        ProgramFolderLock second;
        EXPECT_EQ(second.Claim(path), FolderClaim::HeldByAnother);
        EXPECT_EQ(second.Claim(folder.Path()), FolderClaim::HeldByAnother) << "the same folder without its '/'";
        ProgramFolderLock elsewhere;
        // A different folder is claimed on its own, so this succeeds while the first folder is
        // still held.
        EXPECT_EQ(elsewhere.Claim(other.Path() + "/"), FolderClaim::Held);
    }
    // The file stays behind and claims nothing.
    ASSERT_TRUE(std::filesystem::exists(folder.File(kProgramLockFileName)));
    // The locks' destructors at the end of the block released the hold, so the leftover lock file
    // does not stop a new claim.
    ProgramFolderLock next;
    EXPECT_EQ(next.Claim(path), FolderClaim::Held);
}

TEST(ProgramFolderLock, AKilledCopyLeavesTheFolderFree)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/";
    // The pipe lets the child report its claim, so the parent tests the folder only once the child
    // holds it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProgramFolderLock lock;
        const char held = lock.Claim(path) == FolderClaim::Held ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        // The child waits forever while holding the lock, so only the SIGKILL below ends it and it
        // never runs the rest of the test.
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 0;
    // Blocks until the child writes its one byte, which puts the parent's claim after the child's.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');

    ProgramFolderLock lock;
    EXPECT_EQ(lock.Claim(path), FolderClaim::HeldByAnother);
    // Killing the child closes its open file, which drops the lock without any destructor running.
    kill(child, SIGKILL);
    int status = 0;
    // Reaping the child makes sure its file is closed before the folder is claimed again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(lock.Claim(path), FolderClaim::Held);
}

TEST(ProgramFolderLock, OnlyACopyRunningInTheFolderRefusesTheStart)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/";
    ScriptedPrompts prompts;
    ProgramFolderLock running;
    EXPECT_TRUE(ClaimProgramFolder(running, path, prompts));
    EXPECT_TRUE(prompts.messages.empty());

    ProgramFolderLock second;
    EXPECT_FALSE(ClaimProgramFolder(second, path, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kAlreadyRunningText);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Error);

    // A folder that cannot hold the lock file is no reason to refuse.
    ProgramFolderLock nowhere;
    // The subfolder is never made, so the lock file cannot be opened and Claim answers Unavailable
    // rather than HeldByAnother.
    EXPECT_EQ(nowhere.Claim(folder.File("missing/")), FolderClaim::Unavailable);
    EXPECT_TRUE(ClaimProgramFolder(nowhere, folder.File("missing/"), prompts));
    // Still one message, so the unavailable case added none.
    EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
