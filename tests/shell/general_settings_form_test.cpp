// The folders, competition, printer and colours pages of the system settings
// as forms.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "shell/colour_settings_form.h"
#include "shell/competition_settings_form.h"
#include "shell/folder_settings_form.h"
#include "shell/printer_settings_form.h"
#include "shell/settings_state_fixture.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;

using GeneralSettingsFormTest = testing::SettingsStateTest;

// --- default folders ----------------------------------------------------------

class RecordingFolderPage : public FolderPageWindow {
public:
    // Keeps the last path shown in each path control, keyed by control id.
    void ShowPath(int ctrl, std::string_view path) override { paths[ctrl] = std::string(path); }
    // Counts tracking notices and runs the test's script for each one, if one is set.
    void RunTrackingNotice() override
    {
        ++notices;
        if (onNotice)
            onNotice();
    }
    std::map<int, std::string> paths;
    int notices = 0;
    std::function<void()> onNotice;
};

using FolderCtrl = FolderSettingsForm::Ctrl;

TEST_F(GeneralSettingsFormTest, FolderPageShowsTheFoldersAndBrowsesForThem)
{
    // Tracking is already on, so the check box opens checked.
    state.defaultFolders.trackFolders = 1;
    RecordingFolderPage window;
    FolderSettingsForm form(state.defaultFolders, state.reminderFlags, state.liveSettings, prompts, window);
    FormDriver d(form);
    // Opening the form shows all eight folders.
    EXPECT_EQ(window.paths.size(), 8u);
    EXPECT_EQ(window.paths[1729], state.programFolder + "Recipes/");
    EXPECT_EQ(window.paths[1754], state.programFolder + "HTML_Themes/");
    EXPECT_EQ(window.paths[1734], state.programFolder + "HTML_Exports/");
    EXPECT_TRUE(d.Checked(FolderCtrl::Track));

    // Answers for two folder prompts, in order: a chosen folder, then a cancelled one.
    prompts.pathAnswers = {"/srv/beer", std::nullopt};
    d.Click(1742);
    // A trailing slash is added to the chosen path, both on screen and in the stored default
    // folder.
    EXPECT_EQ(window.paths[1735], "/srv/beer/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/srv/beer/");
    d.Click(1753);  // cancelled
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlThemeFolder), state.programFolder + "HTML_Themes/");
    // Each browse asks with a title naming the folder and starts at that folder's current path.
    ASSERT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_EQ(prompts.fileRequests[0].title, "Choose Folder For JPG File Export Folder");
    EXPECT_EQ(prompts.fileRequests[0].folder, state.programFolder + "JPG_Exports/");
    EXPECT_EQ(prompts.fileRequests[1].title, "Choose Folder For Default HTML Theme Folder");
    d.Click(FolderCtrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{70003});
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/srv/beer/");
}

TEST_F(GeneralSettingsFormTest, FolderPageCancelPutsTheFoldersAndTrackingBack)
{
    RecordingFolderPage window;
    FolderSettingsForm form(state.defaultFolders, state.reminderFlags, state.liveSettings, prompts, window);
    FormDriver d(form);
    prompts.pathAnswers = {"/srv/beer"};
    d.Click(1742);
    state.reminderFlags.folderTracking = 0;  // the notice is off
    // Tracking turns on without a notice while reminderFlags.folderTracking is 0.
    d.Click(FolderCtrl::Track);
    EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    EXPECT_EQ(window.notices, 0);
    // Cancel restores both the browsed folder and trackFolders 0.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), state.programFolder + "JPG_Exports/");
    EXPECT_EQ(state.defaultFolders.trackFolders, 0);
}

TEST_F(GeneralSettingsFormTest, FolderTrackingNoticeTurnedOffComesNeverAgain)
{
    RecordingFolderPage window;
    window.onNotice = [&] {
        // On Ok, the notice form writes the reminder flags to disk, with its never-again choice
        // taken in.
        FolderTrackingNoticeForm notice(state.reminderFlags, state.programFolder, state.liveSettings);
        FormDriver n(notice);
        n.Click(FolderTrackingNoticeForm::Ctrl::NeverAgain);
        n.Click(FolderTrackingNoticeForm::Ctrl::NeverAgain);  // a second click does not bring it back
        EXPECT_EQ(n.Ok(), 1);
    };
    {
        FolderSettingsForm form(state.defaultFolders, state.reminderFlags, state.liveSettings, prompts, window);
        FormDriver d(form);
        d.Click(FolderCtrl::Track);
        EXPECT_EQ(window.notices, 1);
        EXPECT_TRUE(d.Checked(FolderCtrl::Track));
        // Nags.dat holds the three reminder flags as bytes, written when the notice closed with
        // Ok.
        EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 0}));
        d.Click(FolderCtrl::Track);
        d.Click(FolderCtrl::Track);  // on again: no notice
        EXPECT_EQ(window.notices, 1);
        EXPECT_TRUE(d.Checked(FolderCtrl::Track));
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    }
    // A fresh state that loads the flags from disk sees the notice off, so the choice lasts past a
    // restart.
    ProgramState restarted;
    restarted.programFolder = state.programFolder;
    LoadReminderFlags(restarted.programFolder, restarted.reminderFlags);
    EXPECT_EQ(restarted.reminderFlags.folderTracking, 0);
}

TEST_F(GeneralSettingsFormTest, FolderTrackingNoticeEscapedIsNotWritten)
{
    FolderTrackingNoticeForm notice(state.reminderFlags, state.programFolder, state.liveSettings);
    FormDriver n(notice);
    n.Click(FolderTrackingNoticeForm::Ctrl::NeverAgain);
    // Escape returns 0, and no flag file is written.
    EXPECT_EQ(n.Escape(), 0);
    EXPECT_EQ(state.reminderFlags.folderTracking, 0);
    EXPECT_FALSE(FileExists(folder.File("Nags.dat")));
}

// --- competition form details -----------------------------------------------------

using CompCtrl = CompetitionSettingsForm::Ctrl;

TEST_F(GeneralSettingsFormTest, CompetitionPageStoresItsTextsOnOkOnly)
{
    CompetitionSettings& record = state.competitionSettings;
    // SetText fills the record's text fields, and TextOf reads them back.
    SetText(record.address, "1 Main St\r\nAletown");
    SetText(record.emailAddress, "ann@example.org");
    {
        CompetitionSettingsForm form(record, state.liveSettings);
        FormDriver d(form);
        EXPECT_EQ(d.Text(CompCtrl::Address), "1 Main St\r\nAletown");
        EXPECT_EQ(d.Text(CompCtrl::EmailAddress), "ann@example.org");
        d.Replace(CompCtrl::BrewClub, "Wort Hogs");
        // Cancel leaves brewClub empty: typed text reaches the record only on Ok.
        d.Click(CompCtrl::Help);
        EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{2098});
        EXPECT_EQ(d.Cancel(), 0);
        EXPECT_EQ(TextOf(record.brewClub), "");
    }
    CompetitionSettingsForm form(record, state.liveSettings);
    FormDriver d(form);
    d.Replace(CompCtrl::BrewClub, "Wort Hogs");
    d.Replace(CompCtrl::DaytimePhone, "555-0100");
    // Type appends to the existing text, so the address gains a third line.
    d.Type(CompCtrl::Address, "\r\nUSA");
    d.Type(CompCtrl::EveningPhone, std::string(300, '5'));  // the field takes 252
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(record.brewClub), "Wort Hogs");
    EXPECT_EQ(TextOf(record.daytimePhone), "555-0100");
    // Overlong input is cut at 252 characters.
    EXPECT_EQ(TextOf(record.eveningPhone), std::string(252, '5'));
    EXPECT_EQ(TextOf(record.address), "1 Main St\r\nAletown\r\nUSA");
    EXPECT_EQ(TextOf(record.emailAddress), "ann@example.org");
}

// --- printer and miscellaneous ------------------------------------------------------

class PlacementCounter : public PrinterPageWindow {
public:
    // Counts the PlaceAgain calls the form makes; the reset test expects one after a confirmed
    // positions reset.
    void PlaceAgain() override { ++placements; }
    int placements = 0;
};

using PrinterCtrl = PrinterSettingsForm::Ctrl;

// Bundles the five pieces of state the printer form works on, all taken from one ProgramState.
PrinterPageParts PrinterParts(ProgramState& s)
{
    return PrinterPageParts{s.settingsBlock, s.liveSettings, s.reminderFlags, s.windowPositions, s.programFolder};
}

TEST_F(GeneralSettingsFormTest, PrinterPageChecksTheScaleThatMatchesExactly)
{
    // Each case pairs a print scale with the scale button expected to be checked.
    struct Case {
        float scale;
        int checked;  // 0: none
    };
    // 0.6 matches no button exactly, so none is checked; each of the other four scales matches one
    // button.
    for (const Case c : {Case{1.0f, 1310}, Case{0.75f, 1313}, Case{0.5f, 1314}, Case{0.25f, 1315}, Case{0.6f, 0}}) {
        state.settingsBlock.printScale = c.scale;
        PlacementCounter window;
        PrinterSettingsForm form(PrinterParts(state), prompts, window);
        FormDriver d(form);
        for (const int id : PrinterCtrl::ScaleButtons)
            EXPECT_EQ(d.Checked(id), id == c.checked) << c.scale << " " << id;
    }
}

TEST_F(GeneralSettingsFormTest, PrinterPageKeepsJpegQualityAndDmeScalarWithinTheirBounds)
{
    SettingsBlock& block = state.settingsBlock;
    // Quality starts at 20, which the tests below show is its floor.
    block.jpgQuality = 20;
    block.dmeScalar = 0.3f;
    PlacementCounter window;
    PrinterSettingsForm form(PrinterParts(state), prompts, window);
    FormDriver d(form);
    // Quality is shown padded to three characters, the scalar with two decimals.
    EXPECT_EQ(d.Text(PrinterCtrl::JpgQuality), " 20");
    EXPECT_EQ(d.Text(PrinterCtrl::DmeScalar), "0.30");

    // 10 is below the floor and refused, and leaving rewrites the stored 20.
    d.Replace(PrinterCtrl::JpgQuality, "10");
    EXPECT_EQ(block.jpgQuality, 20);
    d.Leave(PrinterCtrl::JpgQuality);
    EXPECT_EQ(d.Text(PrinterCtrl::JpgQuality), " 20");
    d.SpinDown(PrinterCtrl::JpgQuality);  // 19, floored back to 20
    EXPECT_EQ(block.jpgQuality, 20);
    EXPECT_EQ(d.Text(PrinterCtrl::JpgQuality), " 20");
    d.SpinUp(PrinterCtrl::JpgQuality);
    EXPECT_EQ(block.jpgQuality, 21);
    // 101 is above the accepted range and refused.
    d.Replace(PrinterCtrl::JpgQuality, "101");
    EXPECT_EQ(block.jpgQuality, 21);

    // 5 lies outside the accepted range, so 0.3 stays.
    d.Replace(PrinterCtrl::DmeScalar, "5");
    EXPECT_EQ(block.dmeScalar, 0.3f);
    // 0.25 is accepted, but a spin down from it is refused.
    d.Replace(PrinterCtrl::DmeScalar, "0.25");
    d.SpinDown(PrinterCtrl::DmeScalar);
    EXPECT_EQ(block.dmeScalar, 0.25f);
    // A spin step here is 0.05, from 0.25 to 0.30. The result is compared loosely because the
    // float sum need not be exact.
    d.SpinUp(PrinterCtrl::DmeScalar);
    EXPECT_FLOAT_EQ(block.dmeScalar, 0.3f);
    EXPECT_EQ(d.Text(PrinterCtrl::DmeScalar), "0.30");
    // The comma is read as the decimal point.
    d.Replace(PrinterCtrl::DmeScalar, "2,5");
    EXPECT_EQ(block.dmeScalar, 2.5f);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(GeneralSettingsFormTest, PrinterPageCancelPutsBackItsSixSettings)
{
    SettingsBlock& block = state.settingsBlock;
    block.printScale = 0.75f;
    block.dateFormat = 0;
    block.nameBeforeDate = 0;
    block.rememberWindowPositions = 2;
    // Encoded before opening, so Escape's restore can be compared byte for byte.
    const std::vector<uint8_t> before = EncodeSettingsBlock(block);
    PlacementCounter window;
    PrinterSettingsForm form(PrinterParts(state), prompts, window);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(818));
    EXPECT_FALSE(d.Checked(PrinterCtrl::RememberPositions));  // only 1 counts as on

    // 1310 sets scale 1.0, 819 sets date format 2, and the two check boxes turn on.
    for (const int ctrl : {1310, 819, PrinterCtrl::NameBeforeDate, PrinterCtrl::RememberPositions})
        d.Click(ctrl);
    d.Replace(PrinterCtrl::JpgQuality, "50");
    d.Replace(PrinterCtrl::DmeScalar, "3");
    EXPECT_EQ(block.printScale, 1.0f);
    EXPECT_TRUE(d.Checked(1310));
    EXPECT_FALSE(d.Checked(1313));
    EXPECT_EQ(block.dateFormat, 2);
    EXPECT_EQ(block.nameBeforeDate, 1);
    EXPECT_TRUE(d.Checked(PrinterCtrl::NameBeforeDate));
    // Checking the box stores 1, even though it started from 2.
    EXPECT_EQ(block.rememberWindowPositions, 1);
    EXPECT_TRUE(d.Checked(PrinterCtrl::RememberPositions));
    EXPECT_EQ(block.jpgQuality, 50);
    EXPECT_EQ(block.dmeScalar, 3.0f);

    // Escape returns 0 like Cancel and restores all six values.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(EncodeSettingsBlock(block), before);
}

TEST_F(GeneralSettingsFormTest, PrinterPageOkMakesTheWindowPositionChoiceLive)
{
    state.settingsBlock.rememberWindowPositions = 0;
    state.liveSettings.rememberWindowPositions = 0;
    PlacementCounter window;
    PrinterSettingsForm form(PrinterParts(state), prompts, window);
    FormDriver d(form);
    d.Click(PrinterCtrl::RememberPositions);
    // Clicking only changes the block; the live setting waits for Ok.
    EXPECT_EQ(state.liveSettings.rememberWindowPositions, 0);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(state.liveSettings.rememberWindowPositions, 1);
}

TEST_F(GeneralSettingsFormTest, PrinterPageResetsRemindersAndPositionsForGood)
{
    state.reminderFlags = ReminderFlags{0, 1, 0};
    state.windowPositions.slots[3].right = 100;
    PlacementCounter window;
    PrinterSettingsForm form(PrinterParts(state), prompts, window);
    FormDriver d(form);
    // Answers in order: yes to resetting the reminders, no to the first positions reset, yes to
    // the second.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes};
    d.Click(PrinterCtrl::ResetReminders);
    d.Click(PrinterCtrl::ResetPositions);
    // After a No, the positions and the window placement are left alone.
    EXPECT_EQ(window.placements, 0);
    EXPECT_EQ(state.windowPositions.slots[3].right, 100);
    d.Click(PrinterCtrl::ResetPositions);
    // Yes clears the saved slot and places the windows again, once.
    EXPECT_EQ(window.placements, 1);
    EXPECT_EQ(state.windowPositions.slots[3].right, 0);
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60005});
    // Cancel does not undo the resets: the reminder flags are already on disk, every byte set to
    // 1.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 1}));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, "Really Reset All Reminder Messages?");
    EXPECT_EQ(prompts.messages[1].text, "Really Reset All Window Positions?");
}

// --- colours, bitmaps and artwork -------------------------------------------------

class RecordingSamples : public ColourSamples {
public:
    // Holds a reference to the live settings, so each Paint records the colours as they are when
    // it is painted.
    explicit RecordingSamples(const LiveSettings& live) : live_(live) {}
    // Records each brush rebuild, in order.
    void RebuildBrush(ScreenColourKind kind) override { rebuilt.push_back(kind); }
    void Paint(int sample, ScreenColourKind kind) override
    {
        painted[sample] = live_.screenColours[static_cast<std::size_t>(kind)];
    }
    std::vector<ScreenColourKind> rebuilt;
    std::map<int, ScreenColourPair> painted;

private:
    const LiveSettings& live_;
};

using ColourCtrl = ColourSettingsForm::Ctrl;

TEST_F(GeneralSettingsFormTest, ColourPageSamplesShowTheirOwnKindsColours)
{
    // Gives every kind its own distinct pair, so a sample painted with another kind's colours
    // would be caught.
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        state.liveSettings.screenColours[kind] = {0x00000010u * (kind + 1), 0x00100000u * (kind + 1)};
    RecordingSamples samples(state.liveSettings);
    ColourSettingsForm form(state.settingsBlock, state.liveSettings, prompts, samples);
    FormDriver d(form);
    // Each colour kind paired with the sample control it is painted into.
    const std::pair<ScreenColourKind, int> rows[] = {
        {kStyleGuidelinesColours, 1125}, {kNonEditableNumericsColours, 1128}, {kNonEditableTextColours, 1131},
        {kEditableEntryColours, 1134},   {kNoteEntryColours, 1143},           {kIngredientListBoxColours, 1137},
        {kPickListBoxColours, 1140}};
    for (const auto& [kind, sample] : rows) {
        EXPECT_EQ(d.Text(sample), "Text");
        EXPECT_EQ(samples.painted[sample].background, state.liveSettings.screenColours[kind].background) << sample;
        EXPECT_EQ(samples.painted[sample].text, state.liveSettings.screenColours[kind].text) << sample;
    }
    d.Click(ColourCtrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60004});
}

TEST_F(GeneralSettingsFormTest, ColourPageCancelBringsBackTheColoursWithTheirBrushes)
{
    const ScreenColourPair before = state.liveSettings.screenColours[kPickListBoxColours];
    RecordingSamples samples(state.liveSettings);
    ColourSettingsForm form(state.settingsBlock, state.liveSettings, prompts, samples);
    FormDriver d(form);
    // Three colour prompts in order: a background, a text colour, then a cancelled prompt.
    prompts.colourAnswers = {0x00ABCDEF, 0x00123456, std::nullopt};
    // After the two accepted picks, only one rebuild is recorded, for the pick-list box kind.
    d.Click(1142);
    d.Click(1141);
    d.Click(1127);  // cancelled: nothing rebuilt
    EXPECT_EQ(samples.painted[1140].background, 0x00ABCDEFu);
    EXPECT_EQ(samples.painted[1140].text, 0x00123456u);
    EXPECT_EQ(samples.rebuilt, std::vector<ScreenColourKind>{kPickListBoxColours});

    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].background, before.background);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].text, before.text);
    // Cancel rebuilds every kind's brush once, on top of the earlier rebuild, and repaints the
    // samples with the restored colours.
    EXPECT_EQ(samples.rebuilt.size(), 1u + kScreenColourPairCount);
    EXPECT_EQ(samples.painted[1140].background, before.background);
}

TEST_F(GeneralSettingsFormTest, ColourPageShowsAndStoresTheBitmapAndSpikeChoices)
{
    SettingsBlock& block = state.settingsBlock;
    block.artworkTheme = 2;
    block.toolButtonBitmaps = 0;
    block.noPrinterHelpBitmaps = 0;
    block.spikeLineThickness = 0;  // anything but 1 shows as thick
    block.spikeLineSolid = 7;      // anything but 1 shows as dashed
    const std::vector<uint8_t> before = EncodeSettingsBlock(block);
    RecordingSamples samples(state.liveSettings);
    ColourSettingsForm form(state.settingsBlock, state.liveSettings, prompts, samples);
    FormDriver d(form);
    // artworkTheme 2 opens with 1201 checked.
    EXPECT_TRUE(d.Checked(1201));
    EXPECT_FALSE(d.Checked(ColourCtrl::ToolBitmaps));
    EXPECT_TRUE(d.Checked(ColourCtrl::PrinterHelpBitmaps));
    EXPECT_TRUE(d.Checked(ColourCtrl::Thick));
    EXPECT_TRUE(d.Checked(ColourCtrl::Dashed));

    for (const int ctrl :
         {1203, ColourCtrl::ToolBitmaps, ColourCtrl::PrinterHelpBitmaps, ColourCtrl::Thin, ColourCtrl::Solid})
        d.Click(ctrl);
    // The click on 1203 stored theme 4 and moved the check to it.
    EXPECT_EQ(block.artworkTheme, 4);
    EXPECT_TRUE(d.Checked(1203));
    EXPECT_FALSE(d.Checked(1201));
    EXPECT_EQ(block.toolButtonBitmaps, 1);
    // noPrinterHelpBitmaps is the inverse of its check box: storing 1 leaves the box unchecked.
    EXPECT_EQ(block.noPrinterHelpBitmaps, 1);
    EXPECT_FALSE(d.Checked(ColourCtrl::PrinterHelpBitmaps));
    EXPECT_EQ(block.spikeLineThickness, 1);
    EXPECT_EQ(block.spikeLineSolid, 1);
    EXPECT_TRUE(d.Checked(ColourCtrl::Solid));
    EXPECT_FALSE(d.Checked(ColourCtrl::Dashed));

    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(EncodeSettingsBlock(block), before);
}

TEST_F(GeneralSettingsFormTest, ColourPageAsksForARestartOnlyForAThemeNotInEffect)
{
    state.settingsBlock.artworkTheme = 0;
    // Theme 0 is both the stored theme and the one in effect.
    state.liveSettings.artworkThemeInEffect = 0;
    RecordingSamples samples(state.liveSettings);
    {
        ColourSettingsForm form(state.settingsBlock, state.liveSettings, prompts, samples);
        FormDriver d(form);
        // Theme 1 is not in effect, so Ok warns that a restart is needed and still stores the
        // theme.
        d.Click(1200);
        EXPECT_EQ(d.Ok(), 1);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "You Must Save the Systems Settings as the Default and Re-Start Kettrel "
                                            "Before the New Art Scheme Will Take Effect!");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(state.settingsBlock.artworkTheme, 1);
    }
    ColourSettingsForm form(state.settingsBlock, state.liveSettings, prompts, samples);
    FormDriver d(form);
    // This Ok adds no second warning, unlike the earlier choice of a theme not in effect.
    d.Click(1199);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
