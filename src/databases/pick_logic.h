#pragma once
// The six pick dialogs without their widgets: what each keeps while it is
// open and what each of its commands does to its list and to the program
// state.
//
// A pick lists a working table: its own copy of the database read from the
// file when it opens (so sorting never touches the stored database), except
// the water profile pick, which lists and sorts the live table that stays
// loaded for the whole run. The list shows the records that pass the
// filters, sorted as the user last left the pick list. Pick keeps a copy of
// the record of the selected line (Picked()) and ends with the record's
// index in the working table as sorted (hop picks for a recipe end with 1);
// Cancel ends with -1 and puts back the filters found at opening. Both store
// the sort state in the pick sort-state file.
//
// The filters live in PickParts::pickDialogs between
// openings; the dialog works on them directly and keeps the values it found
// for Cancel. The style pick works on its own choice of style set and writes
// it to PickParts::currentStyleSetIsBjcp on Pick.
//
// A damaged database file lists what it validly holds; the user is told
// what was wrong through the Prompts the pick is given, once a run (see
// ReportDatabaseLoad). A missing file lists nothing, without a word.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_list_state.h"
#include "databases/database_sort.h"
#include "databases/database_tables.h"
#include "databases/pick_state.h"
#include "model/recipe_entries.h"

namespace kettrel {

struct LiveSettings;
class Prompts;

enum class PickKind : uint8_t { Malt, Hop, Yeast, WaterProfile, Extra, Style };

// The parts of the program state the picks work on.
struct PickParts {
    // Where the database files and the pick sort-state file are.
    const std::string& programFolder;
    const LiveSettings& live;
    // The filters, kept between openings.
    PickDialogState& pickDialogs;
    // The style set the style pick starts with and makes current on Pick (1
    // BJCP).
    int32_t& currentStyleSetIsBjcp;
    // The live table the water profile pick lists.
    WaterProfileDatabase& waterProfiles;
    // The damaged database files already reported this run.
    DatabaseProblemsReported& problemsReported;
};

// Who opened a pick, which chooses where the dialog opens.
enum class PickOpener : uint8_t {
    MainWindow,  // the hop ageing and bitterness tools' hop pick
    Recipe,      // the recipe window or one of its pages
    Other,       // the session window and its pages, the water tools
};

// The position slot of the dialog (window_placement.h) for its opener:
// malt 65 recipe, else 66; hop 67 main window, 68 recipe, else 69; yeast 72
// recipe, else 73; water 74 recipe, else 75; extra 70 recipe, else 71;
// style 63 recipe, else 64.
std::size_t PickPositionSlot(PickKind kind, PickOpener opener);
int32_t PickHelpTopic(PickKind kind);

// ---------------------------------------------------------------------------
// Controls.

inline constexpr int kPickButtonId = 10060;
inline constexpr int kPickCancelId = 2;
inline constexpr int kPickHelpButtonId = 415;
inline constexpr int kPickInStockOnlyId = 1165;
inline constexpr int kStylePickAhaId = 1199;
inline constexpr int kStylePickBjcpId = 1200;

// The list box of the pick (list_lines.h ids).
int PickListId(PickKind kind);
// The list's tab stops in dialog units.
std::span<const int> PickTabStops(PickKind kind);
// The column of a list line (pick or maintenance) that holds the record's
// name, by which a name typed into the list finds its line: the first, but
// the third of a yeast (after its lab and number) and of a style (after its
// number and category).
int PickNameColumn(PickKind kind);

// A heading button over a sortable column and the column it sorts.
struct PickHeading {
    int ctrlId;
    uint8_t column;
};
std::span<const PickHeading> PickHeadings(PickKind kind);
// The blank, disabled headings of the columns that cannot be sorted.
std::span<const int> PickBlankHeadings(PickKind kind);

// A filter radio button: its value and the window title it gives.
struct PickFilterButton {
    int ctrlId;
    int32_t value;
    std::string_view title;
};
// Empty for the water profile and style picks.
std::span<const PickFilterButton> PickFilterButtons(PickKind kind);
// The button of a filter value, nullptr for a value no button has.
const PickFilterButton* PickFilterButtonOf(PickKind kind, int32_t value);

// The heading texts that follow the units; a line break splits each in two.
std::string_view MaltPotentialHeading(const LiveSettings& live);  // 1596
std::string_view MaltColourHeading(const LiveSettings& live);     // 1597
std::string_view MaltStockHeading(const LiveSettings& live);      // 1598
std::string_view HopStockHeading(const LiveSettings& live);       // 1607
inline constexpr int kMaltPotentialHeadingId = 1596;
inline constexpr int kMaltColourHeadingId = 1597;
inline constexpr int kMaltStockHeadingId = 1598;
inline constexpr int kHopStockHeadingId = 1607;
inline constexpr int kStyleNumberHeadingId = 1599;

// The style pick's number heading ("AHA#", "BJCP#") and title by its set.
std::string_view StylePickNumberHeading(StyleSet set);
std::string_view StylePickTitle(StyleSet set);

// ---------------------------------------------------------------------------
// The hop pick modes (pick_state.h), which the opener gives the hop pick:
// 0 and 1 open the hop storage and ageing tool on the picked hop and stay
// open, 3 opens the bitterness calculator on it and stays open, 4 ends the
// pick for the recipe or session with 1; 2 (and any other value) only picks
// and stays open.

enum class HopPickTool : uint8_t { None, HopAgeing, IbuCalculator };
HopPickTool HopPickToolOf(uint8_t hopPickMode);

// Completes the hop entry after the chosen record was copied into it: an age
// of 0 or less becomes 6 months, a storage temperature not above 0 (or not a
// number) the default storage temperature, storage kind 0 barrier packaging
// (2); the alpha used is always the record's alpha. The amount, boil time
// and bitterness keep whatever they held.
void CompleteHopEntry(RecipeHopEntry& entry, float defaultStorageTemp);

// ---------------------------------------------------------------------------
// What a Pick command did.
struct PickOutcome {
    // The dialog ends with `result`; otherwise it stays open.
    bool ends = false;
    int32_t result = -1;
    // Remember the window's position in its slot (before any tool opens).
    bool rememberPosition = false;
    // Hop picks: the tool to open on the picked hop; when it closes the pick
    // selects the same line again and stays open.
    HopPickTool tool = HopPickTool::None;
};

// The state of one open pick dialog. Construct, Open(), then run commands;
// Pick (when it ends the dialog), Cancel and CloseBox release the working
// copy, after which only the accessors may be used. The list, its selection,
// heading clicks and filters are DatabaseListState's: the list opens with
// line 0 selected, and every later refill (a heading, a filter, the style
// set) leaves no line selected, so a pick copies only a record whose line
// the user chose or typed after the list changed. Pick with no record
// selected ends with -1, picking nothing (a hop pick stays open). The
// filters are PickParts::pickDialogs (see above).
class PickList : public DatabaseListState {
public:
    ~PickList() override;

    PickKind Kind() const { return kind_; }

    // Opening: reads the working table, loads the pick sort state and clicks
    // the heading of its current column (which sorts and fills), then
    // selects line 0.
    void Open();

    // A double-click picks only when the selected record is in the table.
    bool DoubleClickPicks() const { return !Ended() && SelectedRecordInTable(); }

    // The window title the filter gives (empty when no button has its value:
    // the caption stays).
    virtual std::string_view Title() const;

    // Pick: see the file comment and PickOutcome.
    virtual PickOutcome Pick();
    // Cancel, Escape and the close box: stores the sort state, releases the
    // working copy, puts the filters found at opening back; ends with -1.
    int32_t Cancel();
    // The hop pick's close box differs (HopPickList); the others cancel.
    virtual int32_t CloseBox() { return Cancel(); }

protected:
    PickList(PickKind kind, const PickParts& parts, int32_t* filter, uint8_t* inStockOnly);

    // The water pick has no table to read or release: it lists the live one.
    virtual void ReleaseTable() = 0;
    // Stores the state as the list shows it (SortStateAsShown).
    virtual void SaveSortState() const = 0;
    // Keeps a copy of record `index` of the table as the picked record.
    virtual void CopyPicked(int32_t index) = 0;
    // Puts back the filters (the style pick: the style set) found at opening.
    virtual void RestoreOpeningChoice();

    void End();

    PickParts parts_;

private:
    PickKind kind_;
    int32_t filterAtOpening_;
    uint8_t inStockOnlyAtOpening_;
};

// The record a pick of `Record`s last picked, kept when the working copy is
// released; nothing before a Pick took one.
template <typename Record>
class PickedRecord {
public:
    const std::optional<Record>& Picked() const { return picked_; }

protected:
    std::optional<Record> picked_;
};

// A pick over its own copy of the database, read from the database file at
// opening and released at the end. Defined for the malt, hop, yeast, extra
// and style records.
template <typename Record, std::size_t Columns>
class CopyPickList : public PickList, public PickedRecord<Record> {
public:
    int32_t RecordCount() const override;
    uint8_t CurrentSortColumn() const override { return sort_.currentColumn; }
    uint8_t SortDirection(uint8_t column) const override;
    // The working copy, absent once released.
    const DatabaseTable<Record>* Table() const { return database_.pick.get(); }

protected:
    CopyPickList(PickKind kind, const PickParts& parts, Prompts& prompts, int32_t* filter, uint8_t* inStockOnly);

    // The database file the copy is read from.
    virtual std::string TablePath() const = 0;
    void LoadTable() override;
    void ReleaseTable() override;
    void FillLines(std::vector<std::string>& lines) const override;
    int32_t FindRecord(std::string_view line) const override;
    bool SortByHeading(uint8_t column) override;
    void LoadSortState() override;
    void SaveSortState() const override;
    void CopyPicked(int32_t index) override;

    Prompts& prompts_;
    Database<Record> database_;
    DatabaseSortState<Columns> sort_{};
};

class MaltPickList final : public CopyPickList<MaltRecord, kMaltColumnCount> {
public:
    MaltPickList(const PickParts& parts, Prompts& prompts);

private:
    std::string TablePath() const override;
};

class HopPickList final : public CopyPickList<HopRecord, kHopColumnCount> {
public:
    // `mode`: where a picked hop goes (kHopPickToDocument and the others).
    HopPickList(const PickParts& parts, Prompts& prompts, uint8_t mode);

    // Nothing happens without a selected record. Otherwise the sort state is
    // stored, the record is picked, and then by the mode: the tool to open
    // on it, or for a recipe (mode 4) the end with 1.
    PickOutcome Pick() override;
    // The close box: releases the working copy and puts the filters back,
    // without storing the sort state; ends with -1.
    int32_t CloseBox() override;

private:
    std::string TablePath() const override;

    const uint8_t mode_;
};

class YeastPickList final : public CopyPickList<YeastRecord, kYeastColumnCount> {
public:
    YeastPickList(const PickParts& parts, Prompts& prompts);

private:
    std::string TablePath() const override;
};

class ExtraPickList final : public CopyPickList<ExtraRecord, kExtraColumnCount> {
public:
    ExtraPickList(const PickParts& parts, Prompts& prompts);

private:
    std::string TablePath() const override;
};

// Starts with the style set of PickParts::currentStyleSetIsBjcp.
class StylePickList final : public CopyPickList<StyleRecord, kStyleColumnCount> {
public:
    StylePickList(const PickParts& parts, Prompts& prompts);

    StyleSet Set() const { return set_; }
    std::string_view Title() const override { return StylePickTitle(set_); }
    // The set switch: the working table is read again from the chosen set's
    // file and sorted by style number in the direction the number column's
    // byte holds (neither the byte nor the current column changes); the list
    // is refilled with no line selected.
    void SwitchSet(StyleSet set);
    // Pick also makes the shown set the recipe's.
    PickOutcome Pick() override;

private:
    std::string TablePath() const override;
    void RestoreOpeningChoice() override;

    StyleSet set_;
    int32_t setAtOpening_;
};

// Lists the live water profile table (PickParts::waterProfiles); an absent
// table lists nothing.
class WaterProfilePickList final : public PickList, public PickedRecord<WaterProfileRecord> {
public:
    WaterProfilePickList(const PickParts& parts, Prompts& prompts);
    int32_t RecordCount() const override;
    uint8_t CurrentSortColumn() const override { return sort_.currentColumn; }
    uint8_t SortDirection(uint8_t column) const override;

private:
    // The live table, kept loaded for the run: read again only when its file
    // could not be read then.
    void LoadTable() override;
    void ReleaseTable() override {}
    void FillLines(std::vector<std::string>& lines) const override;
    int32_t FindRecord(std::string_view line) const override;
    bool SortByHeading(uint8_t column) override;
    void LoadSortState() override;
    void SaveSortState() const override;
    void CopyPicked(int32_t index) override;

    Prompts& prompts_;
    WaterProfileSortStateRecord sort_{};
};

extern template class CopyPickList<MaltRecord, kMaltColumnCount>;
extern template class CopyPickList<HopRecord, kHopColumnCount>;
extern template class CopyPickList<YeastRecord, kYeastColumnCount>;
extern template class CopyPickList<ExtraRecord, kExtraColumnCount>;
extern template class CopyPickList<StyleRecord, kStyleColumnCount>;

}  // namespace kettrel
