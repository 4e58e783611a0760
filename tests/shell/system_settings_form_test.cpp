#include "shell/system_settings_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/system_files.h"
#include "shell/program_state.h"
#include "shell/settings_state_fixture.h"
#include "shell/system_settings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = SystemSettingsForm::Ctrl;

class RecordingWindows : public SystemSettingsWindows {
public:
    void RunPage(int button) override
    {
        pages.push_back(button);
        if (onPage)
            onPage();
    }
    void RebuildBrushes() override { ++rebuilds; }
    std::vector<int> pages;
    int rebuilds = 0;
    std::function<void()> onPage;
};

class SystemSettingsFormTest : public testing::SettingsStateTest {
protected:
    SystemSettingsFormTest()
    {
        SetText(state.settingsBlock.brewerName, "Ann");
        CommitSystemSettings(SystemSettingsPartsOf(state), false);
    }

    static SettingsBlock BlockOf(const std::vector<uint8_t>& bytes)
    {
        EXPECT_EQ(bytes.size(), kSettingsBlockSize);
        SettingsBlock block;
        OverlaySettingsBlock(block, bytes);
        return block;
    }

    RecordingWindows windows;
};

TEST_F(SystemSettingsFormTest, OpensWithTheBlocksNamesAndChoices)
{
    state.settingsBlock.sessionDateTomorrow = 1;
    state.settingsBlock.styleSetIsBjcp = 0;
    SetText(state.settingsBlock.assistantBrewerName, "Bo");
    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::BrewerName), "Ann");
    EXPECT_EQ(d.Text(Ctrl::AssistantBrewerName), "Bo");
    EXPECT_FALSE(d.Checked(Ctrl::Today));
    EXPECT_TRUE(d.Checked(Ctrl::Tomorrow));
    EXPECT_TRUE(d.Checked(Ctrl::Aha));
    EXPECT_FALSE(d.Checked(Ctrl::Bjcp));

    d.Click(Ctrl::Today);
    d.Click(Ctrl::Bjcp);
    EXPECT_EQ(state.settingsBlock.sessionDateTomorrow, 0);
    EXPECT_EQ(state.settingsBlock.styleSetIsBjcp, 1);
    EXPECT_FALSE(d.Checked(Ctrl::Tomorrow));
    EXPECT_FALSE(d.Checked(Ctrl::Aha));

    d.Click(Ctrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60000});
    for (const int page : Ctrl::Pages)
        d.Click(page);
    EXPECT_EQ(windows.pages, std::vector<int>(std::begin(Ctrl::Pages), std::end(Ctrl::Pages)));
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(state.settingsBlock.sessionDateTomorrow, 1);
    EXPECT_EQ(windows.rebuilds, 1);
}

TEST_F(SystemSettingsFormTest, OkCommitsTheNamesAndAPagesChangesForThisRun)
{
    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    d.Replace(Ctrl::BrewerName, std::string(300, 'z'));  // the field takes 252
    d.Replace(Ctrl::AssistantBrewerName, "Bo");
    d.Click(Ctrl::Tomorrow);
    windows.onPage = [&] { state.settingsBlock.dmeScalar = 3.5f; };
    d.Click(Ctrl::Printer);
    EXPECT_NE(state.liveSettings.dmeScalar, 3.5f);  // pages do not touch the live settings
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), std::string(252, 'z'));
    EXPECT_EQ(TextOf(state.settingsBlock.assistantBrewerName), "Bo");
    EXPECT_EQ(state.liveSettings.sessionDateTomorrow, 1);
    EXPECT_EQ(state.liveSettings.dmeScalar, 3.5f);
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
}

TEST_F(SystemSettingsFormTest, SaveAsDefaultThenCancelKeepsTheFileButNotTheChanges)
{
    const LiveSettings liveBefore = state.liveSettings;
    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    d.Replace(Ctrl::BrewerName, "Cy");
    state.settingsBlock.jpgQuality = 55;      // as a page leaves it
    state.settingsBlock.grainIncrement = 0.0f;  // repaired only by an apply

    prompts.messageAnswers = {MessageAnswer::Yes};
    d.Click(Ctrl::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Really Overwrite the Default Misc. System Settings?");
    EXPECT_FALSE(d.End());

    EXPECT_EQ(d.Cancel(), 0);
    const SettingsBlock saved = BlockOf(FileBytes("KetMSys.DAT"));
    EXPECT_EQ(TextOf(saved.brewerName), "Cy");
    EXPECT_EQ(saved.jpgQuality, 55);
    EXPECT_EQ(saved.grainIncrement, 0.0f);
    EXPECT_EQ(FileBytes("KetDir.dir").size(), kDefaultFoldersSize);
    EXPECT_EQ(state.liveSettings.jpgQuality, liveBefore.jpgQuality);
    EXPECT_EQ(state.liveSettings.grainIncrement, liveBefore.grainIncrement);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");
}

TEST_F(SystemSettingsFormTest, SaveToFileHoldsTheNameLastCommittedNotTheOneTyped)
{
    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    d.Replace(Ctrl::BrewerName, "Typed");
    prompts.pathAnswers = {folder.File("mine.kss")};
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(Ctrl::SaveToFile);
    EXPECT_EQ(TextOf(BlockOf(FileBytes("mine.kss")).brewerName), "Ann");
    EXPECT_EQ(d.Text(Ctrl::BrewerName), "Typed");
}

TEST_F(SystemSettingsFormTest, LoadFromFileIsLiveUntilCancelAndOkKeepsTheNamesShown)
{
    SettingsBlock other = state.settingsBlock;
    SetText(other.brewerName, "Loaded");
    other.fahrenheit = 0;
    ASSERT_TRUE(WriteFileSafely(folder.File("other.kss"), EncodeSettingsBlock(other)));
    const LiveSettings liveBefore = state.liveSettings;
    {
        SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
        FormDriver d(form);
        prompts.pathAnswers = {folder.File("other.kss")};
        d.Click(Ctrl::LoadFromFile);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, kLoadedSettingsNote);
        EXPECT_EQ(state.liveSettings.fahrenheit, 0);
        EXPECT_EQ(windows.rebuilds, 1);
        EXPECT_EQ(d.Text(Ctrl::BrewerName), "Ann");
        EXPECT_EQ(d.Cancel(), 0);
        EXPECT_EQ(windows.rebuilds, 2);
    }
    EXPECT_EQ(state.liveSettings.fahrenheit, liveBefore.fahrenheit);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");

    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    prompts.pathAnswers = {folder.File("other.kss")};
    d.Click(Ctrl::LoadFromFile);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(state.liveSettings.fahrenheit, 0);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");
}

TEST_F(SystemSettingsFormTest, LoadOfAnUnreadableFileReportsItAndChangesNothing)
{
    SystemSettingsForm form(SystemSettingsPartsOf(state), prompts, windows);
    FormDriver d(form);
    const std::vector<uint8_t> blockBefore = EncodeSettingsBlock(state.settingsBlock);
    prompts.pathAnswers = {folder.File("missing.kss")};
    d.Click(Ctrl::LoadFromFile);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not read settings file!\n\n" + folder.File("missing.kss"));
    EXPECT_EQ(EncodeSettingsBlock(state.settingsBlock), blockBefore);
    EXPECT_EQ(windows.rebuilds, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
