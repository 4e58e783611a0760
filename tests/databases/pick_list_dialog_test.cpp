/*
 * Drives PickListDialog with Qt test clicks and keys against small database files written into a
 * temporary program folder. It checks titles, filters, sort order, headings, help, and what Result
 * and Picked report. The fixture writes malt and hop tables, and Open builds a shown dialog over
 * the shared state, prompts, a help log and the fixture's brushes. Filters in state.pickDialogs
 * change as soon as their controls are clicked; Cancel and the close box put them back, and a pick
 * keeps them. The typed-name tests go through the modal entry functions instead, scripting each
 * dialog in an ExpectModal callback set up before the call that opens it.
 */
#include "databases/pick_list_dialog.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/help.h"
#include "databases/pick_dialogs.h"
#include "databases/pick_fixture.h"
#include "databases/sort_state_files.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "support/default_databases.h"
#include "support/list_headings_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Records each help request in order, a topic id or 0 for the contents, so a test can compare the
// whole sequence.
class TopicLog : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override { topics.push_back(0); }
    std::vector<int32_t> topics;
};

// Every test gets its own folder holding four malts and three hops; the brushes are created from
// the live settings before any dialog opens.
class PickDialogTest : public WindowTest {
protected:
    PickDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        state.liveSettings.hopStorageTemp = 60.0f;
        brushes.Create(state.liveSettings);
        // The malts mix grain, extract and sugar types and have stocks 10, 0, 2 and 4, so both the
        // type filter and the in-stock filter narrow this list.
        WriteTable(folder.File(kMaltDatabaseFileName),
                   std::vector<MaltRecord>{PickMalt("Pilsner", "DE", kMaltTypeGrain, 1.037f, 2, 10),
                                           PickMalt("Amber DME", "US", kMaltTypeExtract, 1.044f, 10, 0),
                                           PickMalt("Cane Sugar", "BR", kMaltTypeSugar, 1.046f, 0, 2),
                                           PickMalt("Light DME", "UK", kMaltTypeExtract, 1.044f, 3, 4)});
        // Saaz is the only whole hop, and Saaz has no stock; Cascade and Magnum are pellets with
        // stock 4 and 1.
        WriteTable(folder.File(kHopDatabaseFileName),
                   std::vector<HopRecord>{PickHop("Saaz", "CZ", 3.5f, kHopFormWhole, 0),
                                          PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                          PickHop("Magnum", "DE", 13.0f, kHopFormPellet, 1)});
    }

    // Builds the dialog for a recipe, with the given hop mode and tool runner, and shows it
    // without a modal loop. The test can then drive it and still read Result and Picked after it
    // hides.
    std::unique_ptr<PickListDialog> Open(PickKind kind, uint8_t hopPickMode = kHopPickToDocument,
                                         HopToolRunner runTool = {})
    {
        const WindowContext context{.state = state, .prompts = prompts, .help = &help, .colours = &brushes};
        auto dialog =
            std::make_unique<PickListDialog>(kind, context, PickOpener::Recipe, hopPickMode, std::move(runTool));
        dialog->show();
        return dialog;
    }

    // Reads the list's lines in display order, after filtering and sorting.
    static std::vector<std::string> Lines(PickListDialog& dialog, int listId)
    {
        auto* list = FindControl<TabListBox>(&dialog, listId);
        std::vector<std::string> lines;
        for (int i = 0; i < list->LineCount(); ++i)
            lines.push_back(list->Line(i));
        return lines;
    }

    // Clicks once before the double-click, as a mouse does; both go to the list's viewport at the
    // centre of the line's rectangle.
    static void DoubleClickLine(PickListDialog& dialog, int listId, int line)
    {
        auto* list = FindControl<TabListBox>(&dialog, listId);
        const QPoint at = list->visualItemRect(list->item(line)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    static void ClickLine(PickListDialog& dialog, int listId, int line)
    {
        auto* list = FindControl<TabListBox>(&dialog, listId);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    }

    std::string Title(const PickListDialog& dialog) const { return dialog.windowTitle().toStdString(); }
    // True when the file can be read, used to check that no sort-state file was written.
    bool FileThere(const char* name) const { return ReadWholeFile(folder.File(name)).has_value(); }

    TempFolder folder;
    ScreenColourBrushes brushes;
    TopicLog help;
};

TEST_F(PickDialogTest, MaltFilterIsPutBackByCancelAndKeptByPick)
{
    // A stored filter of 3 opens with button 4106 checked and the Extract title, so only the two
    // extracts are listed.
    state.pickDialogs.maltPickTypeFilter = 3;
    {
        auto dialog = Open(PickKind::Malt);
        EXPECT_TRUE(IsControlChecked(dialog.get(), 4106));
        EXPECT_EQ(Title(*dialog), "Malt Pick - Extract");
        EXPECT_EQ(FirstFields(Lines(*dialog, 3507)), "Amber DME Light DME ");
        // The list refills as soon as 4107 is clicked, with no pick needed.
        Click(dialog.get(), 4107);
        EXPECT_EQ(Title(*dialog), "Malt Pick - Sugar");
        EXPECT_EQ(FirstFields(Lines(*dialog, 3507)), "Cane Sugar ");
        // Id 2 cancels: the dialog hides, Result is -1, and the filter returns to the stored 3.
        Click(dialog.get(), 2);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->Result(), -1);
    }
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 3);

    auto dialog = Open(PickKind::Malt);
    Click(dialog.get(), 4107);
    // 1165 adds the in-stock filter; Cane Sugar (stock 2) is the only sugar listed.
    Click(dialog.get(), 1165);
    EXPECT_TRUE(IsControlChecked(dialog.get(), 1165));
    ClickLine(*dialog, 3507, 0);
    Click(dialog.get(), 10060);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), 1);  // Amber DME, Cane Sugar, ... by name
    EXPECT_EQ(TextOf(dialog->Picked<MaltRecord>()->name), "Cane Sugar");
    // The pick keeps both the sugar filter (4) and in-stock-only (1) in the shared state.
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 4);
    EXPECT_EQ(state.pickDialogs.maltPickInStockOnly, 1);

    // The next opening starts from the kept filters.
    auto again = Open(PickKind::Malt);
    EXPECT_TRUE(IsControlChecked(again.get(), 4107));
    EXPECT_TRUE(IsControlChecked(again.get(), 1165));
    // Escape in the list cancels like id 2, and the filter stays at the 4 kept by the previous
    // pick.
    PressKey(again.get(), 3507, Qt::Key_Escape);
    EXPECT_EQ(again->Result(), -1);
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 4);
}

TEST_F(PickDialogTest, ADamagedDatabaseFileIsToldAsThePickOpens)
{
    // Three hops promised, one there.
    CutDatabaseFile(folder.File(kHopDatabaseFileName), kHopRecordSize, 1);
    auto dialog = Open(PickKind::Hop);
    // The opening shows exactly one message naming the file; the list still shows the single
    // record that remains.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.substr(0, 23), "HOPS.DAT is incomplete:");
    EXPECT_EQ(FirstFields(Lines(*dialog, 3202)), "Saaz ");
}

TEST_F(PickDialogTest, DoubleClickPicksTheLineAndTheResultIndexesTheSortedList)
{
    auto dialog = Open(PickKind::Malt);
    EXPECT_EQ(Title(*dialog), "Malt Pick - All Malt");
    Click(dialog.get(), 1594);  // the second click on "Name": descending
    ASSERT_EQ(FirstFields(Lines(*dialog, 3507)), "Pilsner Light DME Cane Sugar Amber DME ");
    DoubleClickLine(*dialog, 3507, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), 1);  // record 3 of the file
    EXPECT_EQ(TextOf(dialog->Picked<MaltRecord>()->name), "Light DME");
    // A pick writes the pick sort-state file; its bytes are compared exactly.
    EXPECT_EQ(ReadWholeFile(folder.File(kMaltPickSortStateFileName)), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));

    // Reopened in the order it was left.
    auto again = Open(PickKind::Malt);
    // The reopened list restores the descending order from that file and selects its first line.
    EXPECT_EQ(FirstFields(Lines(*again, 3507)), "Pilsner Light DME Cane Sugar Amber DME ");
    EXPECT_EQ(FindControl<TabListBox>(again.get(), 3507)->Selected(), 0);
    Click(again.get(), 2);
}

TEST_F(PickDialogTest, MaltHeadingsFollowTheUnitsAndHelpOpensTheTopic)
{
    // These unit settings change the heading texts below. With them, control 1630 is disabled and
    // the tab stops take fixed pixel values.
    state.liveSettings.grainUnits = 1;
    state.liveSettings.colourUnit = 1;
    state.liveSettings.potentialUnit = 4;
    state.liveSettings.yieldType = 2;
    auto dialog = Open(PickKind::Malt);
    EXPECT_EQ(ControlText(dialog.get(), 1598), "Lbs.\nIn Stock");
    EXPECT_EQ(ControlText(dialog.get(), 1597), "EBC\nColor");
    EXPECT_EQ(ControlText(dialog.get(), 1596), "Potential\n(% Yield - CDB)");
    EXPECT_FALSE(IsControlEnabled(dialog.get(), 1630));
    EXPECT_EQ(FindControl<TabListBox>(dialog.get(), 3507)->TabStops(), (std::vector<int>{130, 195, 260, 295}));
    // The help button asks for one topic, and TopicLog shows it was asked exactly once.
    Click(dialog.get(), 415);
    EXPECT_EQ(help.topics, (std::vector<int32_t>{11000}));
    Click(dialog.get(), 2);
}

// A heading wider than its column breaks at a blank instead of being cut,
// so every heading's widest line fits the column it stands over.
TEST_F(PickDialogTest, EveryHeadingFitsItsColumn)
{
    // Checks every kind's headings against the button's own font. The widest text line must fit
    // the button's width, and the button must be tall enough for all its lines.
    for (const PickKind kind : {PickKind::Malt, PickKind::Hop, PickKind::Yeast, PickKind::WaterProfile,
                                PickKind::Extra, PickKind::Style}) {
        auto dialog = Open(kind);
        for (const PickHeading& heading : PickHeadings(kind)) {
            auto* button = FindControl<QAbstractButton>(dialog.get(), heading.ctrlId);
            ASSERT_NE(button, nullptr);
            const QFontMetrics metrics(button->font());
            int widest = 0;
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            EXPECT_LE(widest, button->width()) << static_cast<int>(kind) << " heading " << heading.ctrlId;
            // A heading has one more line than it has line breaks.
            EXPECT_GE(button->height(), metrics.height() * static_cast<int>(button->text().count(QLatin1Char('\n')) + 1))
                << heading.ctrlId;
        }
        // Closed before the next kind opens, so each kind is measured alone.
        dialog->reject();
    }
    auto yeast = Open(PickKind::Yeast);
    // A yeast heading broken at its blank into two lines.
    EXPECT_EQ(ControlText(yeast.get(), 1610), "Category\nNumber");
    yeast->reject();
}

TEST_F(PickDialogTest, EveryHeadingStandsOverItsColumn)
{
    for (const PickKind kind : {PickKind::Malt, PickKind::Hop, PickKind::Yeast, PickKind::WaterProfile,
                                PickKind::Extra, PickKind::Style}) {
        auto dialog = Open(kind);
        std::vector<int> ids;
        for (const PickHeading& heading : PickHeadings(kind))
            ids.push_back(heading.ctrlId);
        // Hands the kind's list and its headings, found by id, to ExpectHeadingsOverColumns, with
        // the window title.
        ExpectHeadingsOverColumns(dialog.get(), FindControl<TabListBox>(dialog.get(), PickListId(kind)),
                                  HeadingsWithIds(dialog.get(), ids), dialog->windowTitle());
        dialog->reject();
    }
}

TEST_F(PickDialogTest, HopPickForARecipeEndsWithOneAndTheHop)
{
    // In document mode the dialog lists all three hops sorted by name; a pick hides it with Result
    // 1 for Magnum.
    auto dialog = Open(PickKind::Hop, kHopPickToDocument);
    EXPECT_EQ(Title(*dialog), "Hop Pick - All Hops");
    EXPECT_EQ(ControlText(dialog.get(), 1607), "Grams\nIn Stock");
    ASSERT_EQ(FirstFields(Lines(*dialog, 3202)), "Cascade Magnum Saaz ");
    ClickLine(*dialog, 3202, 1);
    Click(dialog.get(), 10060);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), 1);
    EXPECT_EQ(TextOf(dialog->Picked<HopRecord>()->name), "Magnum");
}

TEST_F(PickDialogTest, HopAgeingPickOpensTheToolAndStaysOpenUntilCancel)
{
    std::vector<std::string> toolSaw;
    QWidget* toolOwner = nullptr;
    // In hop-ageing mode a pick does not close the dialog; it calls this runner with the tool, the
    // hop and the dialog as owner, and the lambda records all three.
    auto dialog = Open(PickKind::Hop, kHopPickToHopAgeing, [&](HopPickTool tool, const HopRecord& hop, QWidget* over) {
        EXPECT_EQ(tool, HopPickTool::HopAgeing);
        toolOwner = over;
        toolSaw.push_back(std::string(TextOf(hop.name)));
    });
    Click(dialog.get(), 1202);  // pellets
    EXPECT_EQ(Title(*dialog), "Hop Pick - Pellet Hops");
    // The double-click runs the tool on Magnum, and the dialog stays open with that line still
    // selected.
    DoubleClickLine(*dialog, 3202, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(FindControl<TabListBox>(dialog.get(), 3202)->Selected(), 1);
    ClickLine(*dialog, 3202, 0);
    Click(dialog.get(), 10060);
    EXPECT_EQ(toolSaw, (std::vector<std::string>{"Magnum", "Cascade"}));
    EXPECT_EQ(toolOwner, dialog.get());
    EXPECT_TRUE(dialog->isVisible());
    Click(dialog.get(), 2);
    EXPECT_EQ(dialog->Result(), -1);
    // Cancel puts the form filter back to 1, its value before 1202 was clicked.
    EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 1);
}

TEST_F(PickDialogTest, HopCloseBoxPutsTheFiltersBackAndLeavesTheSortStateAlone)
{
    auto dialog = Open(PickKind::Hop);
    // Clicks 1605, 1200 and 1165; the form filter already reads 2 while the dialog is open.
    Click(dialog.get(), 1605);
    Click(dialog.get(), 1200);
    Click(dialog.get(), 1165);
    EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 2);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), -1);
    EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 1);
    EXPECT_EQ(state.pickDialogs.hopPickInStockOnly, 0);
    // Closing with the box, like Cancel, restores both filters and writes no sort-state file, even
    // after a heading click.
    EXPECT_FALSE(FileThere(kHopPickSortStateFileName));
}

TEST_F(PickDialogTest, StyleSetSwitchListsTheOtherSetAndPickKeepsIt)
{
    WriteTable(folder.File(kAhaStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(3, "a", "European Pale Lager", "Munich Helles"),
                                        PickStyle(1, "a", "Light Lager", "Lite American Lager")});
    WriteTable(folder.File(kBjcpStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(13, "a", "Stout", "Dry Stout"),
                                        PickStyle(10, "a", "American Ale", "American Pale Ale")});
    // The loop runs twice, once cancelled and once picked; the style set is reset to AHA before
    // each pass.
    for (const bool pick : {false, true}) {
        state.currentStyleSetIsBjcp = 0;
        auto dialog = Open(PickKind::Style);
        EXPECT_TRUE(IsControlChecked(dialog.get(), 1199));
        EXPECT_EQ(ControlText(dialog.get(), 1599), "AHA#");
        EXPECT_EQ(Title(*dialog), "Style Pick - AHA Styles");
        // AHA opens sorted by number ascending.
        EXPECT_EQ(FirstFields(Lines(*dialog, 6000)), "01-a 03-a ");

        Click(dialog.get(), 1200);
        EXPECT_TRUE(IsControlChecked(dialog.get(), 1200));
        EXPECT_FALSE(IsControlChecked(dialog.get(), 1199));
        EXPECT_EQ(ControlText(dialog.get(), 1599), "BJCP#");
        EXPECT_EQ(Title(*dialog), "Style Pick - BJCP Styles");
        // By number in the direction its byte holds: the opening click left
        // it inverted.
        EXPECT_EQ(FirstFields(Lines(*dialog, 6000)), "13-a 10-a ");
        Click(dialog.get(), 1200);  // the shown set again stays checked
        EXPECT_TRUE(IsControlChecked(dialog.get(), 1200));

        ClickLine(*dialog, 6000, 1);
        Click(dialog.get(), pick ? 10060 : 2);
        EXPECT_EQ(dialog->Result(), pick ? 1 : -1);
        // A pick keeps the BJCP set (1); Cancel restores AHA (0), and Picked then holds nothing.
        EXPECT_EQ(state.currentStyleSetIsBjcp, pick ? 1 : 0);
        const std::optional<StyleRecord> style = dialog->Picked<StyleRecord>();
        EXPECT_EQ(style ? TextOf(style->styleName) : "", pick ? "American Pale Ale" : "");
    }
}

TEST_F(PickDialogTest, WaterPickSortsTheLoadedProfiles)
{
    WriteTable(folder.File(kWaterProfileDatabaseFileName),
               std::vector<WaterProfileRecord>{PickWater("Pilsen", 7, 5), PickWater("Burton", 295, 725),
                                               PickWater("Dublin", 118, 54)});
    // The profiles are loaded into the live water table that the pick lists.
    LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);
    auto dialog = Open(PickKind::WaterProfile);
    EXPECT_EQ(Title(*dialog), "Pick Water Profile");
    Click(dialog.get(), 1619);  // SO4
    EXPECT_EQ(FirstFields(Lines(*dialog, 1900)), "Pilsen Dublin Burton ");
    // Sorting by SO4 reorders the live table itself, not only the lines, and Result 2 indexes that
    // order.
    EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Pilsen Dublin Burton ");
    DoubleClickLine(*dialog, 1900, 2);
    EXPECT_EQ(dialog->Result(), 2);
    EXPECT_EQ(TextOf(dialog->Picked<WaterProfileRecord>()->name), "Burton");
}

// A window opened without the program's brushes makes its own, as every
// window does; the list is never left without a background.
TEST_F(PickDialogTest, WithoutTheProgramsBrushesTheListPaintsInItsOwn)
{
    // Built with no help and no colours in its context, unlike Open.
    PickListDialog dialog(PickKind::Malt, WindowContext{.state = state, .prompts = prompts}, PickOpener::Recipe);
    const QPalette palette = FindControl<TabListBox>(&dialog, 3507)->palette();
    // The dialog's own list background matches the fixture's brush for kPickListBoxColours.
    EXPECT_EQ(palette.brush(QPalette::Active, QPalette::Base), brushes.Brush(kPickListBoxColours));
    dialog.reject();
}

TEST_F(PickDialogTest, EmptyDatabasePicksNothing)
{
    // The fixture writes no extras file, so the list is empty; Pick then closes with Result -1.
    auto dialog = Open(PickKind::Extra);
    EXPECT_EQ(Title(*dialog), "Extra Ingredients Pick - All Types");
    EXPECT_TRUE(Lines(*dialog, 5153).empty());
    Click(dialog.get(), 10060);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), -1);
}

TEST_F(PickDialogTest, EntryFunctionAnswersThePickedRecord)
{
    WriteTable(folder.File(kYeastDatabaseFileName),
               std::vector<YeastRecord>{PickYeast("Wyeast", "1056", "American Ale", kYeastTypeAle, 1),
                                        PickYeast("White Labs", "WLP830", "German Lager", kYeastTypeLager, 1)});
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Yeast Pick - All Yeast");
        Click(dialog, 1381);  // lager
        auto* list = FindControl<TabListBox>(dialog, PickListId(PickKind::Yeast));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        Click(dialog, 10060);
    });
    // Qualified so it names the entry function, not the fixture's record builder of the same name.
    const std::optional<YeastRecord> yeast =
        kettrel::PickYeast(WindowContext{.state = state, .prompts = prompts, .help = &help, .colours = &brushes},
                           PickOpener::Other);
    ASSERT_TRUE(yeast);
    EXPECT_EQ(TextOf(yeast->name), "German Lager");
    // The entry function keeps the lager filter, 3, in the shared state.
    EXPECT_EQ(state.pickDialogs.yeastPickTypeFilter, 3);

    // Cancel answers nothing.
    ExpectModal([](QWidget* dialog) { Click(dialog, 2); });
    // A context without help or colours also works, and Cancel answers an empty optional.
    EXPECT_FALSE(kettrel::PickYeast(WindowContext{.state = state, .prompts = prompts}, PickOpener::Other));
}

// A style line ends in a tab after its type, and the style list's stops
// after the type column lie behind it: the type still shows whole.
TEST_F(PickDialogTest, TheStyleTypeShowsWholeInItsColumn)
{
    StyleRecord style = PickStyle(6, "a", "Light Hybrid Beer", "Cream Ale");
    // A mixed-type style shows the text Ale/Lager in its type column.
    style.type = kStyleTypeMixed;
    WriteTable(folder.File(kAhaStyleDatabaseFileName), std::vector<StyleRecord>{style});
    auto dialog = Open(PickKind::Style);
    auto* list = FindControl<TabListBox>(dialog.get(), 6000);
    ASSERT_EQ(list->LineCount(), 1);
    ASSERT_EQ(list->Line(0), "06-a\tLight Hybrid Beer\tCream Ale\tAle/Lager\t");
    const std::vector<TabListBox::ShownPiece> shown = list->ShownLine(0);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[3].text.toStdString(), "Ale/Lager");
    // The fourth piece is drawn at the full width of its text, not clipped by a later stop.
    EXPECT_EQ(shown[3].width, QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("Ale/Lager")));
    dialog->reject();
}

// A brewer types the name they want as soon as a pick opens, or after a
// click on a filter, a heading or the style set. The list has the keyboard:
// the letters find the line of that name (a yeast's, not its lab's; a
// style's, not its number's; the name typed whole before a longer one that
// begins with it), the blanks in the name pick nothing, and Enter then picks
// the record found. A name no record has leaves no line selected, and Enter
// picks nothing (the hop pick stays open for Cancel).
TEST_F(PickDialogTest, ANameTypedAtAnyMomentFindsTheRecordOfThatNameOrNone)
{
    const WindowContext context{.state = state, .prompts = prompts, .help = &help, .colours = &brushes};
    // Gives a picked record's name, the style name for styles, or empty when nothing was picked.
    const auto name = [](const auto& record) -> std::string {
        if (!record)
            return "";
        if constexpr (std::is_same_v<std::decay_t<decltype(*record)>, StyleRecord>)
            return std::string(TextOf(record->styleName));
        else
            return std::string(TextOf(record->name));
    };
    // Opens the entry function for the kind; water profiles open for PickOpener::Other. The final
    // return is reached only for a kind outside the enum.
    const auto picked = [&](PickKind kind) -> std::string {
        switch (kind) {
        case PickKind::Malt: return name(kettrel::PickMalt(context, PickOpener::Recipe));
        case PickKind::Hop: return name(kettrel::PickHop(context, PickOpener::Recipe));
        case PickKind::Yeast: return name(kettrel::PickYeast(context, PickOpener::Recipe));
        case PickKind::WaterProfile: return name(kettrel::PickWaterProfile(context, PickOpener::Other));
        case PickKind::Extra: return name(kettrel::PickExtra(context, PickOpener::Recipe));
        case PickKind::Style: return name(kettrel::PickStyle(context, PickOpener::Recipe));
        }
        return "?";
    };
    for (const TypedName& c : kTypedNames) {
        SCOPED_TRACE(::testing::Message() << c.typed << " after " << c.clicked);
        // Each case starts as a list first opens: fresh files, with the water profiles reloaded,
        // no sort states, default filters, and the AHA set.
        WriteNamedDatabases(folder, state.waterProfiles);
        RemoveSortStateFiles(folder);
        state.pickDialogs = {};
        state.currentStyleSetIsBjcp = 0;
        bool stayedOpen = false;
        ExpectModal([&](QWidget* dialog) {
            auto* list = FindControl<TabListBox>(dialog, PickListId(c.kind));
            if (c.clicked != 0)
                Click(dialog, c.clicked);
            QWidget* keyboard = dialog->focusWidget();
            EXPECT_EQ(keyboard, list);
            // Without a focused widget, Cancel closes the dialog so the modal call can return.
            if (keyboard == nullptr) {
                Click(dialog, 2);
                return;
            }
            QTest::keyClicks(keyboard, QString::fromLatin1(c.typed));
            stayedOpen = dialog->isVisible();
            // A line is selected exactly when a record is expected; on failure the message shows
            // the selected line.
            EXPECT_EQ(list->Selected() >= 0, *c.record != '\0') << list->Line(list->Selected());
            // Enter is sent only if the dialog is still open, and Cancel only if Enter left it
            // open; a hop pick with nothing selected stays open.
            if (dialog->isVisible())
                QTest::keyClick(keyboard, Qt::Key_Return);
            if (dialog->isVisible())
                Click(dialog, 2);
        });
        EXPECT_EQ(picked(c.kind), c.record);
        EXPECT_TRUE(stayedOpen) << "a blank picked";
    }
}

// A name typed in part picks the first line it begins ("Casc", Enter: Cascade,
// not the Cascade (NZ) after it), and one letter typed again after a pause
// steps on to the next line it begins.
TEST_F(PickDialogTest, LettersTypedInPartOrAgainFindTheLineTheyBegin)
{
    const WindowContext context{.state = state, .prompts = prompts, .help = &help, .colours = &brushes};
    // The hop file is written once; each case only clears the sort states and filters.
    WriteHopsOfOneLetter(folder);
    for (const TypedLetters& c : TypedLetterCases()) {
        SCOPED_TRACE(TypedText(c));
        RemoveSortStateFiles(folder);
        state.pickDialogs = {};
        ExpectModal([&](QWidget* dialog) {
            QWidget* keyboard = dialog->focusWidget();
            ASSERT_EQ(keyboard, FindControl<TabListBox>(dialog, PickListId(PickKind::Hop)));
            // Each burst is followed by a pause. For example, three single Cs go from Amarillo to
            // Cascade, then Cascade (NZ), then Centennial, and a fifth C wraps past Chinook back
            // to Cascade.
            TypeWithPauses(keyboard, c.bursts);
            QTest::keyClick(keyboard, Qt::Key_Return);
            if (dialog->isVisible())
                Click(dialog, 2);
        });
        // The callback set up just before drives the modal dialog that this call opens.
        const std::optional<HopRecord> picked = kettrel::PickHop(context, PickOpener::Recipe);
        EXPECT_EQ(picked ? std::string(TextOf(picked->name)) : std::string(), c.record);
    }
}

// In the yeasts a new program folder gets, a longer name that begins with
// the one typed is listed before it (by lab, "American Ale Blend" of White
// Labs before "American Ale" of Wyeast): the name typed whole picks the
// yeast of exactly that name.
TEST_F(PickDialogTest, AYeastNameTypedWholeIsPickedBeforeALongerOneListedEarlier)
{
    // Writes the yeasts a new program folder gets. Each typed name must pick exactly that yeast,
    // even where a longer name starting with it is listed earlier.
    WriteDefaultDatabases(folder.Path());
    const WindowContext context{.state = state, .prompts = prompts, .help = &help, .colours = &brushes};
    for (const char* typed :
         {"American Ale", "British Ale", "German Ale", "Bavarian Wheat", "Belgian Saison", "Sweet Mead"}) {
        SCOPED_TRACE(typed);
        ExpectModal([&](QWidget* dialog) {
            QWidget* keyboard = dialog->focusWidget();
            ASSERT_NE(keyboard, nullptr);
            QTest::keyClicks(keyboard, QString::fromLatin1(typed));
            QTest::keyClick(keyboard, Qt::Key_Return);
            if (dialog->isVisible())
                Click(dialog, 2);
        });
        const std::optional<YeastRecord> picked = kettrel::PickYeast(context, PickOpener::Recipe);
        // Empty when nothing was picked, so a name that is missing or differs fails the
        // comparison.
        EXPECT_EQ(picked ? std::string(TextOf(picked->name)) : std::string(), typed);
    }
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
