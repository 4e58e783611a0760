#include "shell/colour_utility_dialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "support/colour_strip.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {
namespace {

constexpr const char* kCancelQuestion =
    "You have made modifications to the color values!\n\nAre you sure you want to exit without saving these "
    "values?";

ColorEntries BuiltinEntries()
{
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    return entries;
}

class ColourUtilityDialogTest : public WindowTest {
protected:
    ColourUtilityDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        state.colorTable.entries = BuiltinEntries();
        SetText(state.colorTable.texts.author, "Kettrel");
        SetText(state.colorTable.texts.version, "1.0");
    }

    static TabListBox* List(ColourUtilityDialog& dialog) { return FindControl<TabListBox>(&dialog, 1705); }
    static uint32_t SwatchOf(ColourUtilityDialog& dialog, int id)
    {
        return FindControl<ColourSwatch>(&dialog, id)->Colour();
    }
    static void Run(ColourUtilityDialog& dialog, int menuId)
    {
        QAction* command = dialog.MenuCommand(menuId);
        ASSERT_NE(command, nullptr) << menuId;
        command->trigger();
    }

    TempFolder folder;
};

TEST_F(ColourUtilityDialogTest, OpensOnEntryZeroWithTheTableTextsAndAdjustments)
{
    state.liveSettings.colorAdjustment.red = 7;
    state.liveSettings.swatchAlphaOffset = -12;
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), "Kettrel Color Spectrum Utility");
    EXPECT_EQ(ControlText(&dialog, 1698), "Kettrel");
    EXPECT_EQ(ControlText(&dialog, 1700), "1.0");
    EXPECT_EQ(ControlText(&dialog, 1717), "SRM");
    ASSERT_EQ(List(dialog)->LineCount(), 400);
    EXPECT_EQ(List(dialog)->Line(0), "SRM =  0.10\tR = 248\tG = 248\tB = 230\tA = 33");
    EXPECT_EQ(List(dialog)->Line(399), "SRM = 40.00\tR = 3\tG = 4\tB = 3\tA = 255");
    EXPECT_EQ(List(dialog)->Selected(), 0);
    EXPECT_EQ(List(dialog)->TabStops(), (std::vector<int>{65, 105, 145, 185, 225}));
    EXPECT_EQ(ControlText(&dialog, 1715), "1");
    EXPECT_EQ(ControlText(&dialog, 1716), "0.10");
    EXPECT_EQ(ControlText(&dialog, 1707), "248");
    EXPECT_EQ(ControlText(&dialog, 1713), "33");
    EXPECT_EQ(ControlText(&dialog, 1666), "  7");
    EXPECT_EQ(ControlText(&dialog, 1668), "  0");
    EXPECT_EQ(ControlText(&dialog, 1685), "-12");
    EXPECT_EQ(SwatchOf(dialog, 1706), RgbWord(248, 248, 230));
    EXPECT_EQ(SwatchOf(dialog, 1631), RgbWord(255, 248, 230));

    // The menu, in its order, with its separators.
    const QList<QMenu*> menus = dialog.findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->title(), "&File");
    QStringList items;
    for (QAction* a : menus[0]->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"&Load LDT File", "Load File From &Tab Delineated Text",
                                  "Load File From &JPG Image", "-", "&Save As LDT File",
                                  "Save As &Default, \"kt_lovrgb.ldt\"", "-", "&Reset From Kettrel Executable"}));

    // Nothing changed: no question, the table as it was.
    Click(&dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
}

TEST_F(ColourUtilityDialogTest, ColoursShowInTheUnitOfTheSettingsBeingEdited)
{
    state.settingsBlock.colourUnit = 1;
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    EXPECT_EQ(ControlText(&dialog, 1717), "EBC");
    EXPECT_EQ(List(dialog)->Line(99), "EBC = 19.70\tR = 191\tG = 129\tB = 58\tA = 205");
    List(dialog)->setCurrentRow(99);
    EXPECT_EQ(ControlText(&dialog, 1716), "19.70");
    EXPECT_EQ(ControlText(&dialog, 1715), "100");
}

TEST_F(ColourUtilityDialogTest, EntryFieldsTakeValuesWithinBoundsAndFollowThroughToListAndSwatches)
{
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    List(dialog)->setCurrentRow(19);  // 2.0 SRM: (248, 247, 83), alpha 90
    EXPECT_EQ(ControlText(&dialog, 1715), "20");
    EXPECT_EQ(SwatchOf(dialog, 1706), RgbWord(248, 247, 83));

    // Typed key by key: "3" and "30" are taken, "300" is not.
    ReplaceText(&dialog, 1707, QStringLiteral("300"));
    EXPECT_EQ(dialog.Utility().working[19].red, 30);
    EXPECT_EQ(ControlText(&dialog, 1707), "300");
    ReplaceText(&dialog, 1707, QStringLiteral("120"));
    EXPECT_EQ(dialog.Utility().working[19].red, 120);
    EXPECT_EQ(List(dialog)->Line(19), "SRM =  2.00\tR = 120\tG = 247\tB = 83\tA = 90");
    EXPECT_EQ(List(dialog)->Selected(), 19);
    EXPECT_EQ(SwatchOf(dialog, 1706), RgbWord(120, 247, 83));
    ReplaceText(&dialog, 1709, QStringLiteral("-5"));
    EXPECT_EQ(dialog.Utility().working[19].green, 0);
    EXPECT_EQ(ControlText(&dialog, 1709), "0");
    SpinUp(&dialog, 1711);
    EXPECT_EQ(dialog.Utility().working[19].blue, 84);
    EXPECT_EQ(ControlText(&dialog, 1711), " 84");
    EXPECT_EQ(List(dialog)->Line(19), "SRM =  2.00\tR = 120\tG = 0\tB = 84\tA = 90");

    // Alpha 0 shows the raw-alpha swatch white.
    ReplaceText(&dialog, 1713, QStringLiteral("0"));
    EXPECT_EQ(SwatchOf(dialog, 1632), RgbWord(255, 255, 255));

    // The index and the colour only show the entry.
    TypeInto(&dialog, 1715, QStringLiteral("5"));
    EXPECT_EQ(ControlText(&dialog, 1715), "20");
    TypeInto(&dialog, 1716, QStringLiteral("x"));
    EXPECT_EQ(ControlText(&dialog, 1716), "2.00");

    // The live table waits for OK.
    EXPECT_EQ(state.colorTable.entries[19].red, 248);
}

TEST_F(ColourUtilityDialogTest, AdjustmentFieldsAreBoundedAndPreviewOnly)
{
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1668, QStringLiteral("-150"));
    EXPECT_EQ(dialog.Utility().adjustments.green, -100);
    EXPECT_EQ(ControlText(&dialog, 1668), "-100");
    ReplaceText(&dialog, 1666, QStringLiteral("150"));
    EXPECT_EQ(dialog.Utility().adjustments.red, 15);
    SpinDown(&dialog, 1670);
    EXPECT_EQ(dialog.Utility().adjustments.blue, -1);
    EXPECT_EQ(ControlText(&dialog, 1670), " -1");
    EXPECT_EQ(SwatchOf(dialog, 1631), RgbWord(255, 148, 229));
    EXPECT_EQ(SwatchOf(dialog, 1706), RgbWord(248, 248, 230));
    EXPECT_EQ(state.liveSettings.colorAdjustment.green, 0);

    Click(&dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ColourUtilityDialogTest, CombineAllAddsTheAdjustmentsAgainOnEveryPressClamped)
{
    const ColorEntries builtin = BuiltinEntries();
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1666, QStringLiteral("100"));
    ReplaceText(&dialog, 1685, QStringLiteral("-50"));
    List(dialog)->setCurrentRow(150);

    Click(&dialog, 1728);
    EXPECT_EQ(List(dialog)->Selected(), 0);
    EXPECT_EQ(ControlText(&dialog, 1715), "1");
    EXPECT_EQ(List(dialog)->Line(0), "SRM =  0.10\tR = 255\tG = 248\tB = 230\tA = 0");
    EXPECT_EQ(SwatchOf(dialog, 1706), RgbWord(255, 248, 230));
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.Utility().working[i].red, std::min(builtin[i].red + 100, 255));
        EXPECT_EQ(dialog.Utility().working[i].alpha, std::max(builtin[i].alpha - 50, 0));
    }
    Click(&dialog, 1728);
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.Utility().working[i].red, std::min(builtin[i].red + 200, 255));
        EXPECT_EQ(dialog.Utility().working[i].alpha, std::max(builtin[i].alpha - 100, 0));
    }
    EXPECT_EQ(List(dialog)->Line(399), "SRM = 40.00\tR = 203\tG = 4\tB = 3\tA = 155");

    // The single press changes the selected entry and shows its new values.
    List(dialog)->setCurrentRow(399);
    Click(&dialog, 1727);
    EXPECT_EQ(dialog.Utility().working[399].red, 255);
    EXPECT_EQ(ControlText(&dialog, 1707), "255");
    EXPECT_EQ(ControlText(&dialog, 1713), "105");
    EXPECT_EQ(List(dialog)->Line(399), "SRM = 40.00\tR = 255\tG = 4\tB = 3\tA = 105");
    EXPECT_EQ(List(dialog)->Selected(), 399);
    EXPECT_EQ(dialog.Utility().working[398].red, 203);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, builtin));
}

TEST_F(ColourUtilityDialogTest, CancelReloadsTheTableAsItWas)
{
    state.liveSettings.rememberWindowPositions = 1;
    state.windowPositions.slots[kSlotColorUtilityDialog] = {120, 90, 121, 91};
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Run(dialog, 1723);  // reset: no change from the built-in table
    ReplaceText(&dialog, 1707, QStringLiteral("1"));
    // Something else wrote the live table meanwhile; Cancel puts back what the utility found.
    state.colorTable.entries[0].red = 77;

    prompts.messageAnswers.push_back(MessageAnswer::No);
    Click(&dialog, 2);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, kCancelQuestion);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    PressKey(&dialog, 1698, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
    EXPECT_EQ(state.windowPositions.slots[kSlotColorUtilityDialog].right, 121);
}

TEST_F(ColourUtilityDialogTest, OkMakesTheWorkingTableLiveAndRemembersThePlace)
{
    state.liveSettings.rememberWindowPositions = 1;
    state.windowPositions.slots[kSlotColorUtilityDialog] = {120, 90, 121, 91};
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1711, QStringLiteral("9"));

    prompts.messageAnswers.push_back(MessageAnswer::No);
    Click(&dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state.colorTable.entries[0].blue, 230);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.colorTable.entries[0].blue, 9);
    const WindowRect& place = state.windowPositions.slots[kSlotColorUtilityDialog];
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 90);
    EXPECT_EQ(place.right - place.left, dialog.frameGeometry().width());
    EXPECT_FALSE(FileExists(folder.File("kt_lovrgb.ldt")));
}

TEST_F(ColourUtilityDialogTest, SavedFilesLoadBackWithTheirTexts)
{
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    List(dialog)->setCurrentRow(42);
    ReplaceText(&dialog, 1707, QStringLiteral("1"));
    SetControlText(&dialog, 1698, "Brauerei M\xFCller");
    ReplaceText(&dialog, 1700, QStringLiteral("7"));
    const std::string path = folder.File("mine.ldt");
    prompts.pathAnswers.push_back(path);
    Run(dialog, 1719);
    ASSERT_TRUE(FileExists(path));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Run(dialog, 1723);
    EXPECT_EQ(ControlText(&dialog, 1698), "Kettrel");
    EXPECT_EQ(ControlText(&dialog, 1700), "1.0");
    EXPECT_EQ(dialog.Utility().working[42].red, BuiltinEntries()[42].red);

    prompts.pathAnswers.push_back(path);
    Run(dialog, 1718);
    EXPECT_EQ(ControlText(&dialog, 1698), "Brauerei M\xFCller");
    EXPECT_EQ(ControlText(&dialog, 1700), "7");
    EXPECT_EQ(dialog.Utility().working[42].red, 1);
    EXPECT_EQ(List(dialog)->Line(42).substr(0, 18), "SRM =  4.30\tR = 1\t");
    EXPECT_EQ(List(dialog)->Selected(), 0);

    // A colour strip: its path becomes the author, the version empties.
    const std::string strip = folder.File("strip.jpg");
    ASSERT_EQ(WriteGreyColourStrip(strip, 200), JpegWriteResult::Ok);
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(strip);
    Run(dialog, 1725);
    EXPECT_EQ(ControlText(&dialog, 1698), strip);
    EXPECT_EQ(ControlText(&dialog, 1700), "");
    EXPECT_EQ(List(dialog)->Line(0), "SRM =  0.10\tR = 200\tG = 200\tB = 200\tA = 255");

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.colorTable.entries[0].alpha, 255);
}

TEST_F(ColourUtilityDialogTest, SaveAsDefaultKeepsTheSavedTableThroughCancel)
{
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1707, QStringLiteral("5"));
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Run(dialog, 1720);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(state.colorTable.entries[0].red, 5);

    // Saved: Cancel has nothing to ask and keeps the saved table.
    Click(&dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(state.colorTable.entries[0].red, 5);
    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(folder.File("kt_lovrgb.ldt"), texts, read));
    EXPECT_EQ(read[0].red, 5);
    EXPECT_EQ(TextOf(texts.author), "Kettrel");
}

TEST_F(ColourUtilityDialogTest, AFailedSaveAsDefaultIsReportedAndThePreviousTableKept)
{
    state.programFolder = folder.File("gone") + "/";
    ColourUtilityDialog dialog(state, prompts, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1707, QStringLiteral("5"));
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Run(dialog, 1720);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Error Writing Color File!");
    EXPECT_EQ(state.colorTable.entries[0].red, 248);

    // Still a change: Cancel asks, then puts back the table from before.
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Click(&dialog, 2);
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[2].text, kCancelQuestion);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(ColorTablesDiffer(state.colorTable.entries, BuiltinEntries()));
}

TEST_F(ColourUtilityDialogTest, HelpOpensItsTopicAndWarningsStandOutInRed)
{
    std::vector<int32_t> topics;
    ColourUtilityDialog dialog(state, prompts, nullptr, [&](int32_t topic) { topics.push_back(topic); });
    dialog.show();
    Click(&dialog, 415);
    EXPECT_EQ(topics, std::vector<int32_t>{70001});
    for (const int id : {1773, 1774})
        EXPECT_EQ(FindControl(&dialog, id)->palette().color(QPalette::WindowText), QColor(200, 0, 0)) << id;
    EXPECT_EQ(ControlText(&dialog, 1773), "YOU SHOULD UNDERSTAND WHAT THIS UTILITY AFFECTS BEFORE USING IT!");
}

}  // namespace
}  // namespace kettrel::testing
