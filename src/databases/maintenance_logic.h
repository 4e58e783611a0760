#pragma once
// The six database maintenance dialogs without their widgets: what each keeps
// while it is open and what each of its commands does to its list, its table
// and its database file.
//
// A maintenance list works on the live table of its database: the malt, hop,
// yeast, extra and style lists read their own from the database file when
// they open and release it when they end; the water profile list works on
// MaintenanceParts::waterProfiles, the table that stays loaded for the whole
// run.
// The table is put into its storage order (the order its file is written in)
// and a snapshot is taken at opening; the change test on leaving compares the
// table, again in storage order, with that snapshot, so a mere re-sorting
// never counts as a change, while every stored field does.
//
// New, Clone, Edit, Inventory and Delete change the table at once and patch
// the list line by line (a new line shows even when the filters would hide
// it, until the list is next refilled); the file changes only by Save, by a
// Yes when leaving or switching the style set, and by Import. A save that
// fails is reported and leaves the table marked as changed.
//
// The window owns the widgets: it shows Lines() and SelectedLine(), reloads
// its list box whenever FillCount() moves, forwards the user's selection,
// heading clicks, filter buttons and commands, and reads the title, the
// heading texts and the command results. Messages and questions go through
// the Prompts given at construction (caption "Kettrel"); the entry and stock
// dialogs through MaintenanceEditors; printing through the PrinterChooser the
// window hands to Print(). Help is the window's own (MaintenanceHelpTopic).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_list_state.h"
#include "databases/database_sort.h"
#include "databases/database_tables.h"
#include "databases/pick_logic.h"
#include "databases/pick_state.h"

namespace kettrel {

class PrinterChooser;
class Prompts;
struct LiveSettings;
struct PrintState;
struct ProgramFolders;

// The six dialogs are the six databases of the picks.
using MaintenanceKind = PickKind;

// The parts of the program state the maintenance lists work on.
struct MaintenanceParts {
    // The database and sort-state files are in the program folder; Import
    // chooses its file from these folders and moves the current one.
    ProgramFolders& folders;
    // The style list switches the live style set.
    LiveSettings& live;
    // The live table the water profile list works on.
    WaterProfileDatabase& waterProfiles;
    // The damaged database files already reported this run.
    DatabaseProblemsReported& problemsReported;
    // The printing choices of the list printouts.
    PrintState& printState;
};

// ---------------------------------------------------------------------------
// Controls. The list box, its heading buttons (PickHeadings and
// PickBlankHeadings of pick_logic.h: the same ids over the same columns) and
// the filter radio buttons are laid out as in the pick dialog of the same
// database; the differences are below.

inline constexpr int kMaintenanceOkId = 1;
inline constexpr int kMaintenanceSaveId = 1123;
inline constexpr int kMaintenancePrintId = 414;
inline constexpr int kMaintenanceHelpId = 415;
// "Exp": created hidden and disabled and never shown, so never sent.
inline constexpr int kMaintenanceExportId = 1393;
// "Show Only Items In Stock" (malts, hops, yeasts, extras).
inline constexpr int kMaintenanceInStockOnlyId = 1165;
// The style set radio buttons, checked by the dialog itself.
inline constexpr int kStyleMaintenanceAhaId = 1199;
inline constexpr int kStyleMaintenanceBjcpId = 1200;

// The command buttons of a dialog; 0 where the dialog has no such button
// (styles have no Clone, water profiles and styles no Inventory).
struct MaintenanceButtonIds {
    int newId = 0;
    int cloneId = 0;
    int importId = 0;
    int editId = 0;
    int deleteId = 0;
    int inventoryId = 0;
};
MaintenanceButtonIds MaintenanceButtons(MaintenanceKind kind);

// The template's caption ("Malt Database Maintenance - All Malt", ...).
std::string_view MaintenanceCaption(MaintenanceKind kind);
// The list box id (as the pick's) and its tab stops in dialog units (malts
// and yeasts differ from the pick's).
int MaintenanceListId(MaintenanceKind kind);
std::span<const int> MaintenanceTabStops(MaintenanceKind kind);
// The filter radio buttons: the pick's ids and values with the maintenance
// titles; empty for water profiles and styles, which also have no in-stock
// box.
std::span<const PickFilterButton> MaintenanceFilterButtons(MaintenanceKind kind);
const PickFilterButton* MaintenanceFilterButtonOf(MaintenanceKind kind, int32_t value);
// Whether the dialog has the type or form filters and the in-stock box.
bool MaintenanceHasFilters(MaintenanceKind kind);

// Position slot 39 malts, 40 hops, 41 yeasts, 42 water profiles, 43 extras,
// 38 styles (window_placement.h); help topics 8000, 8002, 8004, 8006, 8012,
// 8010 (the style dialog names the help file by its bare name).
std::size_t MaintenancePositionSlot(MaintenanceKind kind);
int32_t MaintenanceHelpTopic(MaintenanceKind kind);
// What the dialog ends with: 0, the hop dialog -1 (the opener ignores it).
int32_t MaintenanceDialogResult(MaintenanceKind kind);

// The style dialog's number heading 1599 ("AHA\n#", "BJCP\n#") and title by
// its set. The malt and hop unit headings are the pick's (MaltPotentialHeading,
// MaltColourHeading, MaltStockHeading, HopStockHeading of pick_logic.h).
std::string_view StyleMaintenanceNumberHeading(StyleSet set);
std::string_view StyleMaintenanceTitle(StyleSet set);

// ---------------------------------------------------------------------------
// The entry and stock dialogs, which need the window system. Each edits the
// record handed in (a copy the list makes) and answers true when it
// ended with OK; on Cancel it leaves the record as it was and answers false.
// The window runs the Run...EntryDialog and Run...InventoryDialog functions of
// entry_dialogs.h; tests script them.
class MaintenanceEditors {
public:
    virtual ~MaintenanceEditors() = default;

    virtual bool EditRecord(MaltRecord& record) = 0;
    virtual bool EditRecord(HopRecord& record) = 0;
    virtual bool EditRecord(YeastRecord& record) = 0;
    virtual bool EditRecord(WaterProfileRecord& record) = 0;
    virtual bool EditRecord(ExtraRecord& record) = 0;
    virtual bool EditRecord(StyleRecord& record) = 0;

    virtual bool EditStock(MaltRecord& record) = 0;
    virtual bool EditStock(HopRecord& record) = 0;
    virtual bool EditStock(YeastRecord& record) = 0;
    virtual bool EditStock(ExtraRecord& record) = 0;
};

// What leaving the dialog came to.
struct MaintenanceEnd {
    // False only when the user chose to save on leaving and the file could
    // not be written: that was reported and the dialog stays open with the
    // changes (list and selection shown again), so nothing is lost unasked.
    bool ends = true;
    // OK: remember the window's position in its slot.
    bool rememberPosition = false;
    // What the dialog ends with (MaintenanceDialogResult).
    int32_t result = 0;
};

// The state of one open maintenance dialog. Construct, Open(), then run the
// commands; Leave() ends it (unless a save on leaving failed), after which
// only the accessors may be used. Every command that leaves the dialog open
// selects the selected line again and looks its record up. The list, its
// selection, heading clicks and filters are DatabaseListState's; FillCount()
// also moves when a command inserts, replaces or removes a line.
class MaintenanceList : public DatabaseListState {
public:
    ~MaintenanceList() override;

    MaintenanceKind Kind() const { return kind_; }

    // Opening: filters to All and in-stock off; the table read (not the
    // water profiles'), put into storage order and snapshotted; the sort
    // state loaded from the maintenance sort-state file and the heading of
    // its current column clicked, which sorts and fills; line 0 selected.
    // A heading, filter or in-stock click later leaves no line selected.
    void Open();

    // A double-click on a line acts as Edit (when the list has the focus,
    // which the window knows) only while its record is in the table.
    bool DoubleClickEdits() const { return !Ended() && SelectedRecordInTable(); }

    // The window title: by the filter (malts, hops, yeasts, extras; empty
    // for a value no button has), the caption (water profiles) or the style
    // set (styles).
    virtual std::string_view Title() const;

    // ---- Commands. Each does nothing once the dialog has ended.

    // New: refused with the not-enough-room message at 999 records or more.
    // Otherwise a record of zeros is given the database's defaults (malts
    // Grain, must mash, potential 1.030, 100 % maximum in batch; hops the form of the form filter; yeasts medium
    // flocculation, 65 F, attenuation 75 to 75; extras Other; styles OG 1.020
    // to 1.030 and FG 1.010 to 1.015) and the entry dialog opened on it. On
    // OK the record goes into the slot after the last, its line is inserted
    // at the selected line (appended when no line is selected) and
    // selected; the table is not sorted again.
    virtual void New() = 0;
    // Clone (not styles): refused at 999 records; without a selected record
    // "There is no entry selected to clone!". After the database's clone
    // question (Yes) the selected record is copied into the slot after the
    // last and its line inserted just below the selected line and selected.
    virtual void Clone() = 0;
    // Edit: the selected record through the entry dialog; on OK it goes back
    // into its slot, its new line replaces the selected line, and the first
    // line equal to it ignoring case is selected.
    virtual void Edit() = 0;
    // Inventory (malts, hops, yeasts, extras): as Edit, with the stock dialog.
    virtual void Inventory() = 0;
    // Delete: after the question, the selected line is removed, the records
    // after the selected one move down a slot, the slot so vacated is
    // cleared to zeros, the count drops by one and the line above (line 0
    // for the first) is selected.
    virtual void Delete() = 0;
    // Save: the file is written from the table in storage order and a new
    // snapshot taken (a failed write is reported and takes none); the list
    // is then shown in its order again (refilled) and the line selected
    // before is selected. The file is written only over the version the
    // table was read from: when it changed since (a finalizing, another
    // window), a table without changes is read again instead, and one with
    // changes is not saved (the user is told what to do) and keeps them. The style dialog asks first when the table
    // changed, and says "No changes have been made in the Styles Database!"
    // when it did not.
    virtual void Save() = 0;
    // Import: merges an exchange file the user chooses into the table, which
    // the import saves (a table without changes is first read again when its
    // file changed since it was read; the import's save, like Save, is made
    // only over the version read). When it changed the database the dialog starts over
    // as at opening, reading the database again (the water list keeps its
    // table), so the filters are back at All with in-stock off and the list
    // sorted as the sort-state file says; then the list is shown in its
    // order again (not the water list's) and the line selected before is
    // selected. When the import could not save what it merged (it says so),
    // the merged records stay in the table, unsaved, and show in the list.
    // The window shows the title and the filter buttons again afterwards.
    virtual void Import() = 0;
    // Print: the list printout of the table with the present filters.
    virtual void Print(PrinterChooser& printers) = 0;
    // OK (`ok`), Escape and the close box. The table in storage order is
    // compared with the snapshot; when it changed the modified question
    // asks: Yes writes the file, No reads it again into the table (for the
    // water profiles this restores the table for the rest of the run). The
    // sort state goes to the sort-state file as shown, and the table is
    // released (not the water profiles').
    virtual MaintenanceEnd Leave(bool ok) = 0;

protected:
    MaintenanceList(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts,
                    MaintenanceEditors& editors);

    // Opening steps 1 to 6: the filters reset, the table loaded, the sort
    // state read and its column clicked, line 0 selected.
    void Start();
    // Selects the selected line again and looks its record up.
    void Reselect() { SelectLine(SelectedLine()); }

    MaintenanceParts parts_;
    Prompts& prompts_;
    MaintenanceEditors& editors_;

private:
    MaintenanceKind kind_;
    // The filters live here, from All with in-stock off at every start.
    int32_t filter_ = kPickFilterAll;
    uint8_t inStockOnly_ = 0;
};

// The maintenance list of one database. `Record` is MaltRecord, HopRecord,
// YeastRecord, WaterProfileRecord, ExtraRecord or StyleRecord.
template <typename Record, std::size_t Columns>
class RecordMaintenanceList : public MaintenanceList {
public:
    RecordMaintenanceList(const MaintenanceParts& parts, Prompts& prompts, MaintenanceEditors& editors);

    int32_t RecordCount() const override;
    uint8_t CurrentSortColumn() const override { return sort_.currentColumn; }
    uint8_t SortDirection(uint8_t column) const override;

    // The live table and its snapshot, absent once released.
    const DatabaseTable<Record>* Table() const { return database_->live.get(); }
    const DatabaseTable<Record>* Snapshot() const { return database_->snapshot.get(); }

    void New() override;
    void Clone() override;
    void Edit() override;
    void Inventory() override;
    void Delete() override;
    void Save() override;
    void Import() override;
    void Print(PrinterChooser& printers) override;
    MaintenanceEnd Leave(bool ok) override;

protected:
    // Allocates and reads the table (the water list: makes sure it is
    // there), puts it into storage order and takes the snapshot.
    void LoadTable() override;
    void FillLines(std::vector<std::string>& lines) const override;
    int32_t FindRecord(std::string_view line) const override;
    bool SortByHeading(uint8_t column) override;
    void LoadSortState() override;

    // The database file the table is read from and written to.
    std::string TablePath() const;
    // Reads the file into the live table (allocated when absent) and reports
    // a damaged file.
    void ReadTable();
    void SortStorageOrder();
    // Writes the table over the version of the file it was read from; a
    // failure is reported with `afterwards` (what happens next), a file
    // changed since it was read with what to do, and answers false.
    bool WriteTable(std::string_view afterwards);
    // A table that holds no change is read again when its file changed
    // since it was read (a finalizing, another window's save): nothing
    // typed is lost, and nothing saves the older copy over the file. True
    // when it was read again.
    bool ReadAgainIfUntouched();
    // Shows the table in the order the list showed (after the storage sort)
    // and selects `line`.
    void ReshowOrder(int32_t line);
    // Runs the entry (or stock) dialog on the selected record and takes the
    // record back on OK.
    void EditSelected(bool stock);
    // Inserts a record (the slot after the last) with its line at `at`.
    void AddRecord(const Record& record, std::size_t at);
    bool RoomForOneMore();

    // Own table (malts, hops, yeasts, extras, styles) or the live water
    // profiles.
    Database<Record> own_;
    Database<Record>* database_;
    DatabaseSortState<Columns> sort_{};
};

using MaltMaintenanceList = RecordMaintenanceList<MaltRecord, kMaltColumnCount>;
using HopMaintenanceList = RecordMaintenanceList<HopRecord, kHopColumnCount>;
using YeastMaintenanceList = RecordMaintenanceList<YeastRecord, kYeastColumnCount>;
using WaterProfileMaintenanceList = RecordMaintenanceList<WaterProfileRecord, kWaterProfileColumnCount>;
using ExtraMaintenanceList = RecordMaintenanceList<ExtraRecord, kExtraColumnCount>;

// The style list shows one style set at a time: the live
// SettingsBlock.styleSetIsBjcp (MaintenanceParts::live).
class StyleMaintenanceList final : public RecordMaintenanceList<StyleRecord, kStyleColumnCount> {
public:
    StyleMaintenanceList(const MaintenanceParts& parts, Prompts& prompts, MaintenanceEditors& editors);

    // The set shown: the window checks its radio button and sets heading
    // 1599 (StyleMaintenanceNumberHeading) and the title from it after
    // Open() and after every SwitchSet().
    StyleSet Set() const;
    std::string_view Title() const override { return StyleMaintenanceTitle(Set()); }

    // The AHA or BJCP button (also the one of the set shown). When the table
    // changed, asks whether to save it first (Yes saves into the set shown,
    // No drops the changes). Then the live setting takes the set for the rest
    // of the run, the set's file is read into a cleared table, put into
    // storage order and snapshotted, the list shown in its order with no
    // line selected. Ignored before Open(), after the end and while a switch runs.
    // False when nothing switched: ignored, or the save asked for failed
    // (reported; the set and its changes stay).
    bool SwitchSet(StyleSet set);

private:
    bool switching_ = false;
};

// Whether the dialog may open: the finalizing record settled first, its
// database is not a file that still waits to be put in place (the dialog
// would show and save an older copy). False, with the user told which
// files wait.
bool MaintenanceMayOpen(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts);

// The list of a dialog (not yet opened).
std::unique_ptr<MaintenanceList> MakeMaintenanceList(MaintenanceKind kind, const MaintenanceParts& parts,
                                                     Prompts& prompts, MaintenanceEditors& editors);
// The style list of the style dialog, nullptr for the others.
StyleMaintenanceList* StyleMaintenanceOf(MaintenanceList& list);

extern template class RecordMaintenanceList<MaltRecord, kMaltColumnCount>;
extern template class RecordMaintenanceList<HopRecord, kHopColumnCount>;
extern template class RecordMaintenanceList<YeastRecord, kYeastColumnCount>;
extern template class RecordMaintenanceList<WaterProfileRecord, kWaterProfileColumnCount>;
extern template class RecordMaintenanceList<ExtraRecord, kExtraColumnCount>;
extern template class RecordMaintenanceList<StyleRecord, kStyleColumnCount>;

}  // namespace kettrel
