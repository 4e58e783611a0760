/*
 * Drives the database maintenance window through its Qt widgets: opening each kind of database,
 * sorting by headings, filtering, New, Edit, Delete, Inventory, Print, the style sets, typed-name
 * search and the save question on leaving. The fixture writes database files into a temporary
 * program folder and opens dialogs on a shared WindowContext. That context's prompt recorder
 * supplies queued answers and records every message, and the file is then read back to see what a
 * leave actually saved. Modal entry, stock and printer dialogs are answered by handlers armed with
 * ExpectModal before the click that opens them. Most tests end by leaving the window, so that the
 * save question and the remembered position can be checked.
 */
#include "databases/maintenance_dialog.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/entry_dialog_fixture.h"
#include "databases/exchange_files.h"
#include "databases/finalize_record.h"
#include "databases/pick_fixture.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/tab_list_box.h"
#include "support/byte_layout.h"
#include "support/default_databases.h"
#include "support/list_headings_ui.h"
#include "support/recording_print_device.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Control ids in the malt window, used to find its list and press its buttons; kMaltNameField
// belongs to the entry dialog that New and Edit open.
constexpr int kMaltList = 3507;
constexpr int kMaltNew = 3506;
constexpr int kMaltEdit = 3505;
constexpr int kMaltDelete = 3504;
constexpr int kMaltInventory = 3503;
constexpr int kMaltNameField = 4025;  // of the malt entry dialog

class MaintenanceDialogTest : public WindowTest {
protected:
    MaintenanceDialogTest()
    {
        // Every database file is read from and written to the temporary folder.
        state.programFolder = folder.Path() + "/";
        // Remembering positions is switched on so that PositionRemembered can tell an OK leave
        // from the others.
        state.liveSettings.rememberWindowPositions = 1;
        // The brushes are built from the same live settings before any dialog opens.
        brushes.Create(state.liveSettings);
    }

    void PutMalts()
    {
        WriteTable(folder.File(kMaltDatabaseFileName),
                   std::vector<MaltRecord>{PickMalt("Pilsner", "DE", kMaltTypeGrain, 1.037f, 2, 10),
                                           PickMalt("Amber DME", "US", kMaltTypeExtract, 1.044f, 10, 0),
                                           PickMalt("Cane Sugar", "BR", kMaltTypeSugar, 1.046f, 0, 2),
                                           PickMalt("Light DME", "UK", kMaltTypeExtract, 1.044f, 3, 4)});
    }

    // Each dialog shares the fixture's state, prompt recorder, help recorder and brushes, so
    // settings, answers and help topics a dialog leaves behind are visible to the test.
    WindowContext Context() { return WindowContext{state, prompts, &help, nullptr, &brushes}; }

    std::unique_ptr<MaintenanceDialog> Open(MaintenanceKind kind) { return Open(kind, Context()); }
    // The caller owns the dialog, and it is still alive after a leave, so isVisible() and Result()
    // can be read once it has shut.
    std::unique_ptr<MaintenanceDialog> Open(MaintenanceKind kind, const WindowContext& context)
    {
        auto dialog = std::make_unique<MaintenanceDialog>(kind, context);
        dialog->show();
        dialog->move(120, 80);  // off the screen's edge, so that a remembered position shows
        return dialog;
    }

    static TabListBox* ListOf(MaintenanceDialog& dialog, int listId)
    {
        return FindControl<TabListBox>(&dialog, listId);
    }

    // Reads the lines as the widget shows them, top to bottom, so a test sees the displayed order
    // after a sort or a filter rather than the storage order.
    static std::vector<std::string> Lines(MaintenanceDialog& dialog, int listId)
    {
        TabListBox* list = ListOf(dialog, listId);
        std::vector<std::string> lines;
        for (int i = 0; i < list->LineCount(); ++i)
            lines.push_back(list->Line(i));
        return lines;
    }

    static void ClickLine(MaintenanceDialog& dialog, int listId, int line)
    {
        TabListBox* list = ListOf(dialog, listId);
        // Clicks the centre of the line's rectangle in the viewport, so the selection goes through
        // the widget's own mouse handling as a user's click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    }

    static void DoubleClickLine(MaintenanceDialog& dialog, int listId, int line)
    {
        TabListBox* list = ListOf(dialog, listId);
        const QPoint at = list->visualItemRect(list->item(line)).center();
        // The plain click comes first, as in a real double-click, so the line is selected when the
        // double-click arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    std::string MaltNamesOnFile() const
    {
        // Reads the file afresh, apart from the open dialog, so the result shows only what a save
        // wrote; names come back in file order, each followed by a space.
        auto table = std::make_unique<MaltTable>();
        EXPECT_EQ(ReadDatabaseFile(folder.File(kMaltDatabaseFileName), *table).state, DatabaseFileState::Read);
        return NamesOf(*table);
    }

    std::string Title(const MaintenanceDialog& dialog) const { return dialog.windowTitle().toStdString(); }
    // In these tests an OK leave stores the position, while Escape and the close box leave this
    // slot's left edge at zero.
    bool PositionRemembered() const { return state.windowPositions.slots[kSlotMaltsTypeDialog].left != 0; }

    TempFolder folder;
    ScreenColourBrushes brushes;
    TopicRecorder help;
};

// One row per database kind: count picks that kind's member out of the counts written, result is
// what Result() gives after OK, and inStockBox says whether control 1165 exists in that window.
struct OpeningCase {
    MaintenanceKind kind;
    int32_t DefaultDatabaseCounts::*count;
    int listId;
    const char* title;
    int32_t result;
    bool inStockBox;
};

TEST_F(MaintenanceDialogTest, EachOpensListingItsDatabaseAndOkWithoutChangesAsksNothing)
{
    // Keeps how many records each default database holds, so each window's line count can be
    // checked against it.
    const DefaultDatabaseCounts counts = WriteDefaultDatabases(folder.Path());
    const OpeningCase cases[] = {
        {MaintenanceKind::Malt, &DefaultDatabaseCounts::malts, 3507, "Malt Database Maintenance - All Malt", 0, true},
        {MaintenanceKind::Hop, &DefaultDatabaseCounts::hops, 3202, "Hop Database Maintenance - All Hops", -1, true},
        {MaintenanceKind::Yeast, &DefaultDatabaseCounts::yeasts, 5007, "Yeast Database Maintenance - All Yeast", 0, true},
        {MaintenanceKind::WaterProfile, &DefaultDatabaseCounts::waterProfiles, 1900, "Water Profiles Database Maintenance",
         0, false},
        {MaintenanceKind::Extra, &DefaultDatabaseCounts::extras, 5153, "Extra Ingredients Database Maintenance - All Types",
         0, true},
        {MaintenanceKind::Style, &DefaultDatabaseCounts::ahaStyles, 6000, "Style Database Maintenance - AHA Styles", 0,
         false},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.title);
        auto dialog = Open(c.kind);
        EXPECT_EQ(Title(*dialog), c.title);
        // A count of zero would let the line-count check pass on a window that failed to read its
        // file.
        ASSERT_GT(counts.*c.count, 0);
        EXPECT_EQ(ListOf(*dialog, c.listId)->LineCount(), counts.*c.count);
        // The widget shows exactly the lines of the dialog's list model, in the same order.
        EXPECT_EQ(Lines(*dialog, c.listId), dialog->List().Lines());
        EXPECT_EQ(ListOf(*dialog, c.listId)->Selected(), 0);
        EXPECT_EQ(FindControlIfAny(dialog.get(), 1165) != nullptr, c.inStockBox);
        // "Exp" is never offered; OK is the default button.
        EXPECT_FALSE(FindControl(dialog.get(), 1393)->isVisible());
        EXPECT_FALSE(IsControlEnabled(dialog.get(), 1393));
        EXPECT_TRUE(FindControl<QPushButton>(dialog.get(), 1)->isDefault());
        // With nothing changed OK leaves without a question; the Result differs by kind, -1 for
        // Hop and 0 for the rest.
        Click(dialog.get(), 1);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->Result(), c.result);
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MaintenanceDialogTest, MaltAndYeastListsUseTheirOwnTabStopsAndMaltHeadingsFollowTheUnits)
{
    PutMalts();
    // With both unit settings at 1 the malt stock and colour headings change their unit names.
    state.liveSettings.grainUnits = 1;
    state.liveSettings.colourUnit = 1;
    auto malts = Open(MaintenanceKind::Malt);
    // Malt and yeast lists each have their own column positions, four and six stops long.
    EXPECT_EQ(ListOf(*malts, kMaltList)->TabStops(), (std::vector<int>{130, 195, 250, 285}));
    EXPECT_EQ(ControlText(malts.get(), 1598), "Lbs.\nIn Stock");
    EXPECT_EQ(ControlText(malts.get(), 1597), "EBC\nColor");
    Click(malts.get(), 1);
    auto yeasts = Open(MaintenanceKind::Yeast);
    EXPECT_EQ(ListOf(*yeasts, 5007)->TabStops(), (std::vector<int>{63, 95, 230, 280, 315, 280}));
    Click(yeasts.get(), 1);
}

TEST_F(MaintenanceDialogTest, EveryHeadingStandsOverItsColumn)
{
    WriteDefaultDatabases(folder.Path());
    for (const MaintenanceKind kind : {MaintenanceKind::Malt, MaintenanceKind::Hop, MaintenanceKind::Yeast,
                                       MaintenanceKind::WaterProfile, MaintenanceKind::Extra, MaintenanceKind::Style}) {
        auto dialog = Open(kind);
        std::vector<int> ids;
        // The heading ids come from the same table the picks use, so every heading of each kind is
        // checked over its list column.
        for (const PickHeading& heading : PickHeadings(kind))
            ids.push_back(heading.ctrlId);
        ExpectHeadingsOverColumns(dialog.get(), ListOf(*dialog, MaintenanceListId(kind)),
                                  HeadingsWithIds(dialog.get(), ids), dialog->windowTitle());
        Click(dialog.get(), 1);
    }
}

TEST_F(MaintenanceDialogTest, HeadingClickResortsTheListAndTheOrderOutlivesTheDialogWithoutAQuestion)
{
    PutMalts();
    {
        auto dialog = Open(MaintenanceKind::Malt);
        EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Cane Sugar Light DME Pilsner ");
        // Sorted ascending by colour: 0, 2, 3, 10.
        Click(dialog.get(), 1597);  // colour
        EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Cane Sugar Pilsner Light DME Amber DME ");
        // A resort leaves no line selected.
        EXPECT_EQ(ListOf(*dialog, kMaltList)->Selected(), -1);
        Click(dialog.get(), 1);
    }
    EXPECT_TRUE(prompts.messages.empty());
    // Sorting changes only the view: nothing is asked and the file keeps its storage order.
    EXPECT_EQ(MaltNamesOnFile(), "Pilsner Amber DME Cane Sugar Light DME ");  // not written

    auto again = Open(MaintenanceKind::Malt);
    // The sort chosen in the first window is still in force when the window opens again, though
    // nothing was saved.
    EXPECT_EQ(FirstFields(Lines(*again, kMaltList)), "Cane Sugar Pilsner Light DME Amber DME ");
    Click(again.get(), 1597);  // the same heading again reverses
    EXPECT_EQ(FirstFields(Lines(*again, kMaltList)), "Amber DME Light DME Pilsner Cane Sugar ");
    Click(again.get(), 1);
}

TEST_F(MaintenanceDialogTest, FilterButtonsTitleAndNarrowTheListAndEveryOpeningStartsFromAll)
{
    PutMalts();
    {
        auto dialog = Open(MaintenanceKind::Malt);
        // Control 4104 is checked on opening; 4106 keeps only the two extracts and 4107 only the
        // sugar, each retitling the window.
        EXPECT_TRUE(IsControlChecked(dialog.get(), 4104));
        Click(dialog.get(), 4106);
        EXPECT_EQ(Title(*dialog), "Malt Database Maintenance - Extract");
        EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Light DME ");
        // Control 1165 narrows the extract list further, here from two lines to one, and stays
        // checked.
        Click(dialog.get(), 1165);
        EXPECT_TRUE(IsControlChecked(dialog.get(), 1165));
        EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Light DME ");
        Click(dialog.get(), 4107);
        EXPECT_EQ(Title(*dialog), "Malt Database Maintenance - Sugar");
        EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Cane Sugar ");
        Click(dialog.get(), 1);
    }
    // Unlike the heading sort, the filter choice does not outlive the window: the next opening is
    // back on 4104 with 1165 cleared and all four malts.
    auto again = Open(MaintenanceKind::Malt);
    EXPECT_EQ(Title(*again), "Malt Database Maintenance - All Malt");
    EXPECT_TRUE(IsControlChecked(again.get(), 4104));
    EXPECT_FALSE(IsControlChecked(again.get(), 1165));
    EXPECT_EQ(ListOf(*again, kMaltList)->LineCount(), 4);
    Click(again.get(), 1);
}

TEST_F(MaintenanceDialogTest, NewInsertsTheEnteredMaltAtTheSelectedLineAndOkSavesOnYes)
{
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    ClickLine(*dialog, kMaltList, 1);
    ExpectModal([](QWidget* entry) {
        ReplaceText(entry, kMaltNameField, QStringLiteral("Vienna"));
        ClickOk(entry);
    });
    Click(dialog.get(), kMaltNew);
    EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Vienna Cane Sugar Light DME Pilsner ");
    EXPECT_EQ(ListOf(*dialog, kMaltList)->Selected(), 1);

    // An entry dialog ended by Cancel adds nothing.
    ExpectModal([](QWidget* entry) { ClickCancel(entry); });
    Click(dialog.get(), kMaltNew);
    // Still five lines: Vienna stayed and the cancelled entry added nothing.
    EXPECT_EQ(ListOf(*dialog, kMaltList)->LineCount(), 5);

    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(dialog.get(), 1);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The malt database has been modified!\nDo you want to save the changes?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(MaltNamesOnFile(), "Amber DME Cane Sugar Light DME Pilsner Vienna ");
    // The OK leave stored the window position.
    EXPECT_TRUE(PositionRemembered());
}

TEST_F(MaintenanceDialogTest, DeleteOnYesAndEscapeWithNoLeavesTheFileAsItWas)
{
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    ClickLine(*dialog, kMaltList, 2);
    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(dialog.get(), kMaltDelete);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Do you really want to delete the\n\nLight DME\n\nentry?");
    EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Cane Sugar Pilsner ");
    EXPECT_EQ(ListOf(*dialog, kMaltList)->Selected(), 1);

    // Escape leaves as OK does, but the position is not remembered.
    prompts.messageAnswers = {MessageAnswer::No};
    PressKey(dialog.get(), kMaltList, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "The malt database has been modified!\nDo you want to save the changes?");
    // No keeps the file exactly as first written, Light DME included.
    EXPECT_EQ(MaltNamesOnFile(), "Pilsner Amber DME Cane Sugar Light DME ");
    EXPECT_FALSE(PositionRemembered());
    // Escape gives 0, the same Result an unchanged OK gives for malts.
    EXPECT_EQ(dialog->Result(), 0);
}

TEST_F(MaintenanceDialogTest, TheCloseBoxAsksTheModifiedQuestionToo)
{
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    Click(dialog.get(), kMaltDelete);  // line 0
    // close() returns true, so the window did shut after the save.
    EXPECT_TRUE(dialog->close());
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(MaltNamesOnFile(), "Cane Sugar Light DME Pilsner ");  // in storage order
    EXPECT_FALSE(PositionRemembered());
}

TEST_F(MaintenanceDialogTest, ASaveOnLeavingThatFailsKeepsTheDialogOpenWithItsChanges)
{
    // A folder where the database file should be: nothing is read (and the
    // brewer is told so), nothing is saved over it.
    std::filesystem::create_directories(folder.File(kMaltDatabaseFileName) + "/held");
    auto dialog = Open(MaintenanceKind::Malt);
    EXPECT_EQ(ListOf(*dialog, kMaltList)->LineCount(), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.rfind("MALT.DAT cannot be read", 0), 0u) << prompts.messages[0].text;
    // Cleared so that the messages counted below are only those of the leave.
    prompts.messages.clear();
    ExpectModal([](QWidget* entry) {
        ReplaceText(entry, kMaltNameField, QStringLiteral("Vienna"));
        ClickOk(entry);
    });
    Click(dialog.get(), kMaltNew);

    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(dialog.get(), 1);
    // The refused save keeps the window open, with the question and the refusal as two messages
    // and Vienna still listed.
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(prompts.messages.size(), 2u);  // the question, then the refusal
    EXPECT_EQ(prompts.messages[1].text.rfind("MALT.DAT cannot be read, so this list", 0), 0u)
        << prompts.messages[1].text;
    EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Vienna ");

    // The question comes again; No drops the changes and leaves.
    prompts.messageAnswers = {MessageAnswer::No};
    PressKey(dialog.get(), kMaltList, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(prompts.messages.back().text, "The malt database has been modified!\nDo you want to save the changes?");
}

TEST_F(MaintenanceDialogTest, DoubleClickEditsTheLineAndTheNewLineIsSelected)
{
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    std::string shown;
    ExpectModal([&](QWidget* entry) {
        // Captures what the entry dialog showed, proving it opened on the double-clicked line.
        shown = ControlText(entry, kMaltNameField);
        ReplaceText(entry, kMaltNameField, QStringLiteral("Wheat DME"));
        ClickOk(entry);
    });
    DoubleClickLine(*dialog, kMaltList, 2);
    EXPECT_EQ(shown, "Light DME");
    // Edited in place, not sorted again.
    EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Cane Sugar Wheat DME Pilsner ");
    EXPECT_EQ(ListOf(*dialog, kMaltList)->Selected(), 2);

    // Edit with the button, cancelled: nothing changes.
    ExpectModal([](QWidget* entry) { ClickCancel(entry); });
    Click(dialog.get(), kMaltEdit);
    EXPECT_EQ(FirstFields(Lines(*dialog, kMaltList)), "Amber DME Cane Sugar Wheat DME Pilsner ");

    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(dialog.get(), 1);
    // The saved file lists Wheat DME by name, after Pilsner, and no longer holds Light DME.
    EXPECT_EQ(MaltNamesOnFile(), "Amber DME Cane Sugar Pilsner Wheat DME ");
}

TEST_F(MaintenanceDialogTest, InventoryOpensTheStockDialogAndHelpItsTopic)
{
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    ClickLine(*dialog, kMaltList, 3);
    QString stockTitle;
    ExpectModal([&](QWidget* stock) {
        stockTitle = stock->windowTitle();
        ClickCancel(stock);
    });
    Click(dialog.get(), kMaltInventory);
    EXPECT_FALSE(stockTitle.isEmpty());
    EXPECT_EQ(ListOf(*dialog, kMaltList)->Selected(), 3);
    // Clicking 415 records topic 8000 with the help recorder, once.
    Click(dialog.get(), 415);
    EXPECT_EQ(help.topics, (std::vector<int32_t>{8000}));
    Click(dialog.get(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

// After every command, answered either way, the keyboard is back on the
// list: a name typed next selects its record, and Inventory then goes to
// that record, not to the one before.
TEST_F(MaintenanceDialogTest, AfterEveryCommandANameTypedSelectsItsRecord)
{
    constexpr int kMaltClone = 3508;
    constexpr int kMaltImport = 3509;
    constexpr int kMaltStockName = 1136;  // of the stock dialog
    // What a command asks before it acts, answered OK (Yes, a file, a
    // printer) or Cancel (No).
    enum class Asks { Dialog, Question, ImportFile, Printer, Nothing };
    // One row per command of the malt window: its button, what it asks first and whether an OK
    // answer leaves unsaved changes.
    struct Command {
        const char* what;
        int button;
        Asks asks;
        bool changes;  // answered OK, it leaves the list changed and unsaved
    };
    const Command commands[] = {
        {"Inventory", kMaltInventory, Asks::Dialog, false},
        {"Edit", kMaltEdit, Asks::Dialog, false},
        {"New", kMaltNew, Asks::Dialog, true},
        {"Clone", kMaltClone, Asks::Question, true},    // "… clone this entry?"
        {"Delete", kMaltDelete, Asks::Question, true},  // "… delete the … entry?"
        {"Import", kMaltImport, Asks::ImportFile, false},  // saved as it is merged
        {"Save", kMaintenanceSaveId, Asks::Nothing, false},
        {"Print", kMaintenancePrintId, Asks::Printer, false},
    };
    // The exchange file that Import reads holds one record, Biscuit, encoded as a malt record.
    const std::string exchange = folder.File(kMaltExchangeFileName);
    ASSERT_TRUE(WriteFileSafely(
        exchange, EncodeToBytes(PickMalt("Biscuit", "BE", kMaltTypeGrain, 1.035f, 25, 0), EncodeMaltRecord)));
    // Every printer chooser the window asks for forwards to this recorder, so the test can count
    // printer dialogs and make them cancel.
    RecordingPrinterChooser printers;
    WindowContext context = Context();
    context.printers = [&printers](QWidget*) { return std::make_unique<ForwardingPrinterChooser>(printers); };
    for (const Command& command : commands) {
        for (const bool ok : {true, false}) {
            // Save asks nothing, so it has no Cancel run; the other seven commands run once each
            // way.
            if (command.asks == Asks::Nothing && !ok)
                continue;
            SCOPED_TRACE(::testing::Message() << command.what << (ok ? ", OK" : ", Cancel"));
            PutMalts();
            auto dialog = Open(MaintenanceKind::Malt, context);
            TabListBox* list = ListOf(*dialog, kMaltList);
            ClickLine(*dialog, kMaltList, 1);
            switch (command.asks) {
            case Asks::Dialog:
                // Only New, the one dialog command whose changes is true, renames the entry; Edit
                // and Inventory press OK unchanged.
                ExpectModal([ok, &command](QWidget* editor) {
                    if (!ok) {
                        ClickCancel(editor);
                        return;
                    }
                    if (command.changes)
                        ReplaceText(editor, kMaltNameField, QStringLiteral("Vienna"));
                    ClickOk(editor);
                });
                break;
            case Asks::Question: prompts.messageAnswers = {ok ? MessageAnswer::Yes : MessageAnswer::No}; break;
            case Asks::ImportFile:
                prompts.pathAnswers = {ok ? std::optional<std::string>(exchange) : std::nullopt};
                break;
            case Asks::Printer: printers.cancel = !ok; break;
            case Asks::Nothing: break;
            }
            // Counted before the click so that only this command's printer dialogs count.
            const int printed = printers.dialogs;
            Click(dialog.get(), command.button);
            // No armed handler may be left over and no queued answer unused: the command asked
            // exactly what its row says.
            ASSERT_EQ(PendingModals(), 0);
            EXPECT_TRUE(prompts.messageAnswers.empty());
            EXPECT_TRUE(prompts.pathAnswers.empty());
            EXPECT_EQ(printers.dialogs - printed, command.asks == Asks::Printer ? 1 : 0);

            // Typing goes to whatever has focus, which must be the list again for Pilsner to be
            // selected.
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Pilsner"));
            ASSERT_GE(list->Selected(), 0);
            EXPECT_EQ(FirstFields({list->Line(list->Selected())}), "Pilsner ");
            std::string stockOf;
            ExpectModal([&stockOf](QWidget* stock) {
                stockOf = ControlText(stock, kMaltStockName);
                ClickCancel(stock);
            });
            Click(dialog.get(), kMaltInventory);
            EXPECT_EQ(stockOf, "Pilsner");

            // Only an OK that changed the list brings the save question, and No leaves without
            // saving; every other run must leave without asking, which the empty queue checks.
            if (ok && command.changes)
                prompts.messageAnswers = {MessageAnswer::No};
            Click(dialog.get(), 1);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(prompts.messageAnswers.empty());
            // Cleared so each run's messages start empty.
            prompts.messages.clear();
        }
    }
}

TEST_F(MaintenanceDialogTest, PrintAsksForThePrinter)
{
    if (HasPrinters())
        GTEST_SKIP() << "a printer is set up: the printer dialog would wait for a click";
    PutMalts();
    auto dialog = Open(MaintenanceKind::Malt);
    prompts.pageSetupAnswers = {PrintPageSetup{}};  // the page set-up: OK as offered
    prompts.pathAnswers = {std::nullopt};  // the PDF file: cancelled
    Click(dialog.get(), 414);
    // One file request shows the page set-up was passed and the file asked for; the cancelled file
    // leaves the window open.
    EXPECT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    Click(dialog.get(), 1);
}

TEST_F(MaintenanceDialogTest, StyleSetButtonsSwitchTheListHeadingAndTitle)
{
    // One AHA style and two BJCP styles, so the line count shows which set is listed.
    WriteTable(folder.File(kAhaStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(1, "A", "Barley Wine", "English Barley Wine")});
    WriteTable(folder.File(kBjcpStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(1, "A", "Light Lager", "American Light Lager"),
                                        PickStyle(1, "B", "Light Lager", "American Lager")});
    state.liveSettings.styleSetIsBjcp = 0;
    auto dialog = Open(MaintenanceKind::Style);
    // The AHA set is shown checked at 1199 when styleSetIsBjcp is 0.
    EXPECT_TRUE(IsControlChecked(dialog.get(), 1199));
    EXPECT_EQ(ControlText(dialog.get(), 1599), "AHA\n#");
    EXPECT_EQ(ListOf(*dialog, 6000)->LineCount(), 1);

    Click(dialog.get(), 1200);
    EXPECT_TRUE(IsControlChecked(dialog.get(), 1200));
    EXPECT_FALSE(IsControlChecked(dialog.get(), 1199));
    EXPECT_EQ(ControlText(dialog.get(), 1599), "BJCP\n#");
    EXPECT_EQ(Title(*dialog), "Style Database Maintenance - BJCP Styles");
    EXPECT_EQ(ListOf(*dialog, 6000)->LineCount(), 2);
    // The switch is written into the live settings at once, before any leave.
    EXPECT_EQ(state.liveSettings.styleSetIsBjcp, 1);

    // Save with nothing changed says so.
    Click(dialog.get(), 1123);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "No changes have been made in the Styles Database!");
    Click(dialog.get(), 1);
    // A set switch with no record changed leaves Result at 0.
    EXPECT_EQ(dialog->Result(), 0);
}

// A name typed as a database window opens, or after a click on a filter, a
// heading or the style set, finds the line of that name, as in the picks,
// and its blanks never press OK: Delete then asks about that record. A name
// no record has leaves no line selected, and Delete asks nothing.
TEST_F(MaintenanceDialogTest, ANameTypedAtAnyMomentFindsTheRecordOfThatNameOrNone)
{
    // Maps each kind to its window's Delete button; the final return 0 is reached only by a kind
    // outside the switch.
    const auto deleteButton = [](MaintenanceKind kind) {
        switch (kind) {
        case MaintenanceKind::Malt: return kMaltDelete;
        case MaintenanceKind::Hop: return 3206;
        case MaintenanceKind::Yeast: return 5004;
        case MaintenanceKind::WaterProfile: return 1906;
        case MaintenanceKind::Extra: return 5151;
        case MaintenanceKind::Style: return 6005;
        }
        return 0;
    };
    for (const TypedName& c : kTypedNames) {
        SCOPED_TRACE(::testing::Message() << c.typed << " after " << c.clicked);
        // Every case rewrites the databases and drops the saved sort order, so a heading clicked
        // by an earlier case cannot change which line a name finds.
        WriteNamedDatabases(folder, state.waterProfiles);
        RemoveSortStateFiles(folder);
        // A style-set click in an earlier case writes 1 here, so it is reset.
        state.liveSettings.styleSetIsBjcp = 0;
        auto dialog = Open(c.kind);
        TabListBox* list = ListOf(*dialog, PickListId(c.kind));
        // clicked is 0 when the name is typed straight after opening.
        if (c.clicked != 0)
            Click(dialog.get(), c.clicked);
        QWidget* keyboard = dialog->focusWidget();
        // Focus must be on the list after opening or after the click, or the typed letters would
        // go elsewhere.
        ASSERT_EQ(keyboard, list);
        QTest::keyClicks(keyboard, QString::fromLatin1(c.typed));
        ASSERT_TRUE(dialog->isVisible()) << "a blank pressed OK";
        // A line is selected exactly when the case names a record.
        EXPECT_EQ(list->Selected() >= 0, *c.record != '\0') << list->Line(list->Selected());

        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::No};
        // No answers the delete question, so the databases stay as written; with nothing selected,
        // Delete asks nothing at all.
        Click(dialog.get(), deleteButton(c.kind));
        if (*c.record == '\0') {
            EXPECT_TRUE(prompts.messages.empty());
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            // The delete question sets the record's name between blank lines, as in the Delete
            // test, so this finds it.
            EXPECT_NE(prompts.messages[0].text.find("\n" + std::string(c.record) + "\n\nentry?"), std::string::npos)
                << prompts.messages[0].text;
        }
        Click(dialog.get(), 1);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// As in the picks, a name typed in part finds the first line it begins and
// one letter typed again after a pause steps on: Delete then asks about
// that hop.
TEST_F(MaintenanceDialogTest, LettersTypedInPartOrAgainFindTheLineTheyBegin)
{
    // Written once: every case answers No to Delete, so the hops stay as written for the next
    // case.
    WriteHopsOfOneLetter(folder);
    for (const TypedLetters& c : TypedLetterCases()) {
        SCOPED_TRACE(TypedText(c));
        // The saved sort order is dropped so each case types against the default order.
        RemoveSortStateFiles(folder);
        auto dialog = Open(MaintenanceKind::Hop);
        QWidget* keyboard = dialog->focusWidget();
        ASSERT_EQ(keyboard, ListOf(*dialog, PickListId(PickKind::Hop)));
        TypeWithPauses(keyboard, c.bursts);
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::No};
        Click(dialog.get(), 3206);  // Delete
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_NE(prompts.messages[0].text.find("\n" + std::string(c.record) + "\n\nentry?"), std::string::npos)
            << prompts.messages[0].text;
        Click(dialog.get(), 1);
    }
}

TEST_F(MaintenanceDialogTest, EntryFunctionsRunTheDialogModally)
{
    PutMalts();
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Hop Database Maintenance - All Hops");
        Click(dialog, 1);
    });
    // RunMaintenanceDialog blocks until the modal handler leaves, then returns the Result: -1 for
    // Hop by OK and 0 for Malt by Escape, matching the shown windows above.
    EXPECT_EQ(RunMaintenanceDialog(Context(), MaintenanceKind::Hop), -1);
    ExpectModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(RunMaintenanceDialog(Context(), MaintenanceKind::Malt), 0);
}

// Refuses the renames that put a set's files in place.
struct LeaveTheSetWaiting : FileSteps {
    bool Rename(const std::string& from, const std::string& to) override
    {
        // Fails only renames from paths ending in .new; every other rename goes to the base
        // FileSteps.
        return from.ends_with(".new") ? false : FileSteps::Rename(from, to);
    }
};

// A database whose finalized version waits and cannot be put in place is not
// shown: the window would show, and save, the copy the finalizing replaces.
TEST_F(MaintenanceDialogTest, ADatabaseThatStillWaitsForAFinalizingDoesNotOpenUntilItIsInPlace)
{
    PutMalts();
    const std::string malts = folder.File(kMaltDatabaseFileName);
    // Builds the finalized version: the same malts with slot 0's stock set to 4, encoded as a
    // whole database file.
    auto finalized = std::make_unique<MaltTable>();
    ReadDatabaseFile(malts, *finalized);
    finalized->slots[0].stock = 4.0f;
    const std::vector<uint8_t> bytes = EncodeDatabaseFile(*finalized);
    const FileChange changes[] = {{malts, bytes}};
    LeaveTheSetWaiting waiting;
    // With the .new renames refused, the set stops Unfinished and the finalizing stays recorded in
    // the program folder's journal.
    ASSERT_EQ(ReplaceFilesTogether(FinalizeJournalPath(state.programFolder), changes,
                                   FinalizeTargetRule(state.programFolder), waiting)
                  .result,
              FileSetResult::Unfinished);
    // Something in the database's place that it cannot be put over.
    const std::string kept = folder.File("MALT.kept");
    // The real file is moved aside so a directory can take its name.
    std::filesystem::rename(malts, kept);
    std::filesystem::create_directories(malts + "/in the way");

    bool shown = false;
    const auto leave = [&](QWidget* dialog) {
        shown = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    // Armed before the call; if the window never opens, the handler stays pending.
    ExpectModal(leave);
    EXPECT_EQ(RunMaintenanceDialog(Context(), MaintenanceKind::Malt), 0);
    // The window did not open and the call still returns 0, with one message listing MALT.DAT
    // among the waiting files.
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with("A finalizing is not complete yet. These files wait to be put "
                                                     "in place:\n\n    MALT.DAT in "))
        << prompts.messages[0].text;

    // Once it can be put in place, the window opens on it.
    std::filesystem::remove_all(malts);
    // Removing the directory and restoring the file lets the waiting finalizing complete.
    std::filesystem::rename(kept, malts);
    if (shown)
        ExpectModal(leave);  // the first was taken
    shown = false;
    EXPECT_EQ(RunMaintenanceDialog(Context(), MaintenanceKind::Malt), 0);
    EXPECT_TRUE(shown);
    // The file now holds the finalized bytes, so the finalizing was put in place before the window
    // read it.
    EXPECT_EQ(ReadWholeFile(malts), bytes);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
