/*
 * Holds the rules behind the six maintenance dialogs. Tables keyed by MaintenanceKind give each
 * dialog its button ids, captions, tab stops, filters, position slot, help topic and result. A
 * MaintenanceOps specialization per record type supplies texts, file paths, line formatting,
 * sorting, import, defaults and printing to one template, RecordMaintenanceList, which runs New,
 * Clone, Edit, Inventory, Delete, Save, Import, Print and Leave against the live table and the
 * shown lines. LoadTable snapshots the table, and DatabaseUnchanged compares against that snapshot
 * to decide whether anything needs saving. Once Leave marks the list ended, every command returns
 * at once. StyleMaintenanceList adds switching between the BJCP and AHA style sets.
 */
#include "databases/maintenance_logic.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "base/file_io.h"
#include "base/prompts.h"
#include "base/text_encoding.h"
#include "databases/database_list_ops.h"
#include "databases/database_printouts.h"
#include "databases/exchange_files.h"
#include "databases/finalize_record.h"
#include "databases/list_lines.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/window_placement.h"

namespace kettrel {

namespace {

// The caption of every message box the lists show.
constexpr const char* kCaption = "Kettrel";

// Shown by RoomForOneMore, both when the table is full and when no table is loaded.
constexpr const char* kNoRoomText =
    "There is not enough room in the database for a new entry!\n\nPlease delete entries that are no longer "
    "needed to free some space in the database.";
// Shown by Clone when the selected line maps to no record in the table.
constexpr const char* kNothingToCloneText = "There is no entry selected to clone!";
// Shown by the style Save when the snapshot comparison finds nothing changed.
constexpr const char* kStyleNoChangesText = "No changes have been made in the Styles Database!";

// What follows a failed write, by where it happened.
constexpr const char* kAfterFailedSave =
    "\n\nThe changes stay in the list: save again, or answer Yes when asked on leaving the database.";
// Appended by Leave when the write fails; the form then keeps the dialog open with the changes.
constexpr const char* kAfterFailedLeave =
    "\n\nThe database stays open with the changes: save again, or leave it and answer No to drop them.";
// Appended by SwitchSet when saving the shown set fails before the switch.
constexpr const char* kAfterFailedSwitch = "\n\nThe style set was not switched and the changes stay in the list.";
// What follows a save refused because the file changed since it was read.
constexpr const char* kAfterChangedFile =
    " The changes were not saved.\n\nThey stay in the list. To keep them, note them, leave the database "
    "answering No to saving, then open it again, which shows the file as it is now, and make them there.";

// Each entry's text is the dialog title Title() shows while that filter is on. Filter values start
// at 1, the All entry, and MaintenanceFilterButtonOf finds an entry by that value, not by its
// position in the array.
constexpr std::array<PickFilterButton, 5> kMaltFilters{{
    {4104, 1, "Malt Database Maintenance - All Malt"},
    {4105, 2, "Malt Database Maintenance - Grain"},
    {4106, 3, "Malt Database Maintenance - Extract"},
    {4107, 4, "Malt Database Maintenance - Sugar"},
    {4108, 5, "Malt Database Maintenance - Other"},
}};
// Hop Defaults reads filter values 3 and 4 as Plug and Pellet, so those values must stay paired
// with those buttons.
constexpr std::array<PickFilterButton, 4> kHopFilters{{
    {4104, 1, "Hop Database Maintenance - All Hops"},
    {1200, 2, "Hop Database Maintenance - Whole Hops"},
    {1201, 3, "Hop Database Maintenance - Plug Hops"},
    {1202, 4, "Hop Database Maintenance - Pellet Hops"},
}};
// The same shape as the malt table: value 1 is All, and each further value names one yeast type.
constexpr std::array<PickFilterButton, 5> kYeastFilters{{
    {4104, 1, "Yeast Database Maintenance - All Yeast"},
    {1380, 2, "Yeast Database Maintenance - Ale Yeast"},
    {1381, 3, "Yeast Database Maintenance - Lager Yeast"},
    {1382, 4, "Yeast Database Maintenance - Wine Yeast"},
    {1383, 5, "Yeast Database Maintenance - Champagne Yeast"},
}};
// Seven filter values, 1 to 7; the Other entry carries value 6 even though it sits before Herb, so
// the order here is not the value order.
constexpr std::array<PickFilterButton, 7> kExtraFilters{{
    {4104, 1, "Extra Ingredients Database Maintenance - All Types"},
    {1383, 2, "Extra Ingredients Database Maintenance - Spices"},
    {1384, 3, "Extra Ingredients Database Maintenance - Fruits"},
    {1385, 4, "Extra Ingredients Database Maintenance - Coffee"},
    {1386, 5, "Extra Ingredients Database Maintenance - Fining"},
    {4108, 6, "Extra Ingredients Database Maintenance - Other Types"},
    {1387, 7, "Extra Ingredients Database Maintenance - Herb Types"},
}};

// A negative index, such as a selection that maps to no record, fails this test, as does any index
// at or past the record count.
bool InTable(int32_t index, int32_t count)
{
    return index >= 0 && index < count;
}

// A letter folded as the list box's exact-match search folds it: A to Z and
// the accented capitals of the 8-bit texts.
unsigned char FoldCase(unsigned char c)
{
    // Plain ASCII capitals move down to their lowercase letters.
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + ('a' - 'A'));
    // A range of 8-bit capitals folds by the same 0x20 shift, with the one gap in it left
    // unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    // Four capitals outside that range map to their lowercase partners one by one; every other
    // byte, digits and punctuation included, comes back as it is.
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Lengths must match first, then each byte pair is compared folded: "Pale Ale" matches "PALE ALE",
// while "Pale Ale " does not match "Pale Ale".
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
           });
}

// The entry name gets a paragraph of its own; for styles, EntryName gives two lines, the category
// and then the style.
std::string DeleteQuestion(const std::string& entry)
{
    return "Do you really want to delete the\n\n" + entry + "\n\nentry?";
}

// ---------------------------------------------------------------------------
// Each database's operations and texts.

template <typename Record>
struct MaintenanceOps;

// Each specialization is used only through static members by RecordMaintenanceList, and its kKind
// ties the record type to the MaintenanceKind the form passes in.
template <>
struct MaintenanceOps<MaltRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::Malt;
    // Gates Inventory and the stock editor in EditSelected; without stock, an inventory request
    // edits nothing.
    static constexpr bool kHasStock = true;
    static constexpr const char* kCloneQuestion =
        "Cloning may cause problems with inventory and/or selecting if either the Name, Origin, Color or Gravity "
        "is not changed to reflect a unique entry. You may change any of these items after the cloning "
        "process.\n\nDo you really want to clone this entry?";
    // The style set argument matters only for the style database; the other kinds ignore it.
    static std::string ModifiedQuestion(StyleSet)
    {
        return "The malt database has been modified!\nDo you want to save the changes?";
    }
    // The file name is what the save-failure messages in WriteTable name.
    static std::string FileName(StyleSet) { return kMaltDatabaseFileName; }
    static std::string Path(const std::string& folder, StyleSet) { return MaltDatabasePath(folder); }
    static std::string Line(const MaltRecord& r, const LiveSettings& live) { return FormatMaltListLine(r, live); }
    // Reshow reorders the live table by the sort state; StorageOrder puts it in the order used for
    // change tests and writing.
    static constexpr auto Reshow = MaltReshowOrder;
    static constexpr auto StorageOrder = SortMaltStorageOrder;
    static constexpr auto Import = ImportMaltRecords;
    // A new malt starts as a grain that must be mashed, with potential 1.030 and a maximum share
    // of 100.
    static void Defaults(MaltRecord& r, int32_t)
    {
        r.type = kMaltTypeGrain;
        r.mustMash = 1;
        r.potential = 1.030f;
        r.maxInBatch = 100.0f;
    }
    // The name is stored in CP-1252 and converted to UTF-8 for the delete question.
    static std::string EntryName(const MaltRecord& r) { return Cp1252ToUtf8(TextOf(r.name)); }
    // Prints every record in the table; the filter and the in-stock flag are passed on for the
    // printout to apply.
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const MaltTable& t, int32_t filter,
                          uint8_t inStock)
    {
        PrintMaltList(s.printState, p, t, t.count, inStock, filter, s.live);
    }
};

template <>
struct MaintenanceOps<HopRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::Hop;
    static constexpr bool kHasStock = true;
    static constexpr const char* kCloneQuestion =
        "Cloning may cause problems with inventory if either the Name, Origin or Form is not changed to reflect a "
        "unique entry. Additionally, cloning may cause problems with selecting items if either the Name, Origin, "
        "Alpha or Form is not changed to reflect a unique entry. You may change any of these items after the "
        "cloning process.\n\nDo you really want to clone this entry?";
    static std::string ModifiedQuestion(StyleSet)
    {
        return "The hop database has been modified!\nDo you want to save the changes?";
    }
    static std::string FileName(StyleSet) { return kHopDatabaseFileName; }
    static std::string Path(const std::string& folder, StyleSet) { return HopDatabasePath(folder); }
    static std::string Line(const HopRecord& r, const LiveSettings& live) { return FormatHopListLine(r, live); }
    // Unlike the other kinds, the hop reshow needs to be told which list it serves.
    static bool Reshow(HopSortStateRecord& state, HopTable& table)
    {
        return HopReshowOrder(state, table, DatabaseList::Maintenance);
    }
    static constexpr auto StorageOrder = SortHopStorageOrder;
    static constexpr auto Import = ImportHopRecords;
    // The form follows the form filter: Plug and Pellet for theirs, Whole
    // for All and Whole.
    static void Defaults(HopRecord& r, int32_t filter)
    {
        // Example: filter 3 gives Plug, 4 gives Pellet, and 1 (All) or 2 (Whole) give Whole.
        SetHopForm(r, filter == 3 ? kHopFormPlug : filter == 4 ? kHopFormPellet : kHopFormWhole);
    }
    static std::string EntryName(const HopRecord& r) { return Cp1252ToUtf8(TextOf(r.name)); }
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const HopTable& t, int32_t filter,
                          uint8_t inStock)
    {
        PrintHopList(s.printState, p, t, t.count, inStock, filter, s.live);
    }
};

template <>
struct MaintenanceOps<YeastRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::Yeast;
    static constexpr bool kHasStock = true;
    static constexpr const char* kCloneQuestion =
        "Cloning may cause problems with inventory and/or selecting if either the Lab, Catalog #, Name, Type or "
        "Medium is not changed to reflect a unique entry. You may change any of these items after the cloning "
        "process.\n\nDo you really want to clone this entry?";
    static std::string ModifiedQuestion(StyleSet)
    {
        return "The yeast database has been modified!\nDo you want to save the changes?";
    }
    static std::string FileName(StyleSet) { return kYeastDatabaseFileName; }
    static std::string Path(const std::string& folder, StyleSet) { return YeastDatabasePath(folder); }
    // Yeast lines ignore the live settings, while malt and hop lines format with them.
    static std::string Line(const YeastRecord& r, const LiveSettings&) { return FormatYeastListLine(r); }
    static constexpr auto Reshow = YeastReshowOrder;
    static constexpr auto StorageOrder = SortYeastStorageOrder;
    static constexpr auto Import = ImportYeastRecords;
    // A new yeast starts at medium flocculation, 65 degrees optimum and 75 to 75 attenuation.
    static void Defaults(YeastRecord& r, int32_t)
    {
        r.flocculation = kYeastFlocculationMedium;
        r.optimumTemp = 65.0f;
        r.attenuationLow = 75;
        r.attenuationHigh = 75;
    }
    static std::string EntryName(const YeastRecord& r) { return Cp1252ToUtf8(TextOf(r.name)); }
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const YeastTable& t, int32_t filter,
                          uint8_t inStock)
    {
        PrintYeastList(s.printState, p, t, t.count, inStock, filter);
    }
};

template <>
struct MaintenanceOps<WaterProfileRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::WaterProfile;
    // With no stock, Inventory does nothing here, and EditSelected with stock true fails and only
    // reselects.
    static constexpr bool kHasStock = false;
    static constexpr const char* kCloneQuestion =
        "Cloning may cause problems when picking types if the Name is not changed to reflect a unique entry. You "
        "may change the name after the cloning process.\n\nDo you really want to clone this entry?";
    static std::string ModifiedQuestion(StyleSet)
    {
        return "The water profile database has been modified!\nDo you want to save the changes?";
    }
    static std::string FileName(StyleSet) { return kWaterProfileDatabaseFileName; }
    static std::string Path(const std::string& folder, StyleSet) { return WaterProfileDatabasePath(folder); }
    static std::string Line(const WaterProfileRecord& r, const LiveSettings&)
    {
        return FormatWaterProfileListLine(r);
    }
    static constexpr auto Reshow = WaterProfileReshowOrder;
    static constexpr auto StorageOrder = SortWaterProfileStorageOrder;
    static constexpr auto Import = ImportWaterProfileRecords;
    // A new water profile is the zeroed record the editor opens with.
    static void Defaults(WaterProfileRecord&, int32_t) {}
    static std::string EntryName(const WaterProfileRecord& r) { return Cp1252ToUtf8(TextOf(r.name)); }
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const WaterProfileTable& t, int32_t, uint8_t)
    {
        PrintWaterProfileList(s.printState, p, t, t.count);
    }
};

template <>
struct MaintenanceOps<ExtraRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::Extra;
    static constexpr bool kHasStock = true;
    static constexpr const char* kCloneQuestion =
        "Cloning may cause problems with inventory and/or selecting if either the Name or Type of Ingredient is "
        "not changed to reflect a unique entry. You may change any of these items after the cloning "
        "process.\n\nDo you really want to clone this entry?";
    static std::string ModifiedQuestion(StyleSet)
    {
        return "The extra-ingredients database has been modified!\nDo you want to save the changes?";
    }
    static std::string FileName(StyleSet) { return kExtraDatabaseFileName; }
    static std::string Path(const std::string& folder, StyleSet) { return ExtraDatabasePath(folder); }
    static std::string Line(const ExtraRecord& r, const LiveSettings&) { return FormatExtraListLine(r); }
    static constexpr auto Reshow = ExtraReshowOrder;
    static constexpr auto StorageOrder = SortExtraStorageOrder;
    static constexpr auto Import = ImportExtraRecords;
    // A new extra ingredient starts as type Other.
    static void Defaults(ExtraRecord& r, int32_t) { r.type = kExtraTypeOther; }
    static std::string EntryName(const ExtraRecord& r) { return Cp1252ToUtf8(TextOf(r.name)); }
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const ExtraTable& t, int32_t filter,
                          uint8_t inStock)
    {
        PrintExtraList(s.printState, p, t, t.count, inStock, filter);
    }
};

// The style operations have neither kCloneQuestion nor Import: Clone returns in its compile-time
// branch, and Import calls ImportStyleRecords directly with the set.
template <>
struct MaintenanceOps<StyleRecord> {
    static constexpr MaintenanceKind kKind = MaintenanceKind::Style;
    static constexpr bool kHasStock = false;
    // The save-on-leave question names the set being shown.
    static std::string ModifiedQuestion(StyleSet set)
    {
        return std::string("You have made changes to the Style Guidlines Database!\nExiting now will not save the "
                           "changes made.\nThese guidlines adhere to ") +
               (set == StyleSet::Bjcp ? "BJCP" : "AHA") +
               " guidlines and changing them may affect validity.\nDo you want to save the changes?";
    }
    // Name and path follow the set, so after SwitchSet changes styleSetIsBjcp, TablePath names the
    // other set's file.
    static std::string FileName(StyleSet set) { return StyleDatabaseFileName(set); }
    static std::string Path(const std::string& folder, StyleSet set) { return StyleDatabasePath(folder, set); }
    static std::string Line(const StyleRecord& r, const LiveSettings&) { return FormatStyleListLine(r); }
    static constexpr auto Reshow = StyleReshowOrder;
    static constexpr auto StorageOrder = SortStyleStorageOrder;
    // A new style starts with OG 1.020 to 1.030 and FG 1.010 to 1.015.
    static void Defaults(StyleRecord& r, int32_t)
    {
        r.ogMin = 1.020f;
        r.ogMax = 1.030f;
        r.fgMin = 1.010f;
        r.fgMax = 1.015f;
    }
    // Category and style names on two lines, both converted from CP-1252.
    static std::string EntryName(const StyleRecord& r)
    {
        return Cp1252ToUtf8(TextOf(r.categoryName)) + "\n" + Cp1252ToUtf8(TextOf(r.styleName));
    }
    // Styles have no filters, so the filter and in-stock arguments are ignored.
    static void PrintList(const MaintenanceParts& s, PrinterChooser& p, const StyleTable& t, int32_t, uint8_t)
    {
        PrintStyleList(s.printState, p, t, t.count, s.live);
    }
};

// The style dialog's Save question, by the set shown.
std::string StyleSaveQuestion(StyleSet set)
{
    // Only the wording differs: the BJCP text and the pre-2000 AHA text.
    if (set == StyleSet::Bjcp)
        return "You have made changes to the Style Guidelines Database!\nThese guidelines adhere to BJCP "
               "guidelines and changing them may affect validity.\nAre you sure you want to save the changes?";
    return "You have made changes to the Style Guidelines Database!\nThese guidelines adhere to the pre-2000 AHA "
           "guidelines and changing them may affect validity.\nAre you sure you want to save the changes?";
}

// The question of the set switch names the set being left by the button
// pressed: the AHA button speaks of BJCP guidlines.
std::string StyleSwitchQuestion(StyleSet chosen)
{
    // Called before parts_.live changes, with the set being switched to.
    return std::string("You have made changes to the Style Guidlines Database!\nThese guidlines adhere to ") +
           (chosen == StyleSet::Aha ? "BJCP" : "AHA") +
           " guidlines and changing them may affect validity.\nAre you sure you want to save the changes?";
}

// Selects the water profile branches, where the table is shared and never allocated or freed here.
template <typename Record>
constexpr bool kIsWater = std::is_same_v<Record, WaterProfileRecord>;
// Selects the style branches: no Clone, its own Save question and its own import call.
template <typename Record>
constexpr bool kIsStyle = std::is_same_v<Record, StyleRecord>;

}  // namespace

// ---------------------------------------------------------------------------
// The tables of the dialogs.

MaintenanceButtonIds MaintenanceButtons(MaintenanceKind kind)
{
    // A 0 stands for a command the dialog lacks; the form tests cloneId and inventoryId against 0
    // before matching, so a control id of 0 never runs them.
    switch (kind) {
    case MaintenanceKind::Malt: return {3506, 3508, 3509, 3505, 3504, 3503};
    case MaintenanceKind::Hop: return {3207, 3208, 3209, 3200, 3206, 1148};
    case MaintenanceKind::Yeast: return {5006, 5009, 5010, 5005, 5004, 5008};
    case MaintenanceKind::WaterProfile: return {1901, 1902, 1903, 1907, 1906, 0};
    case MaintenanceKind::Extra: return {5152, 5155, 5156, 5150, 5151, 5154};
    case MaintenanceKind::Style: return {6007, 0, 6008, 6006, 6005, 0};
    }
    // Reached only for a value outside the enum; all ids are then 0.
    return {};
}

// Without filters, MaintenanceList::Title shows this caption.
std::string_view MaintenanceCaption(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return "Malt Database Maintenance - All Malt";
    case MaintenanceKind::Hop: return "Hop Database Maintenance";
    case MaintenanceKind::Yeast: return "Yeast Database Maintenance";
    case MaintenanceKind::WaterProfile: return "Water Profiles Database Maintenance";
    case MaintenanceKind::Extra: return "Extra Ingredients Database Maintenance";
    case MaintenanceKind::Style: return "Styles Database Maintenance";
    }
    // An empty caption for a value outside the enum.
    return {};
}

// The list control has the same id as in the pick dialog of the same kind.
int MaintenanceListId(MaintenanceKind kind) { return PickListId(kind); }

// Tab stops per kind line up the columns of the list lines the formatters produce.
std::span<const int> MaintenanceTabStops(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return kMaltListTabStops;
    case MaintenanceKind::Hop: return kHopListTabStops;
    case MaintenanceKind::Yeast: return kYeastListTabStops;
    case MaintenanceKind::WaterProfile: return kWaterProfileListTabStops;
    case MaintenanceKind::Extra: return kExtraListTabStops;
    case MaintenanceKind::Style: return kStyleListTabStops;
    }
    return {};
}

// Water profiles and styles get an empty span, so MaintenanceHasFilters is false and
// MaintenanceList passes null filter pointers to DatabaseListState.
std::span<const PickFilterButton> MaintenanceFilterButtons(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return kMaltFilters;
    case MaintenanceKind::Hop: return kHopFilters;
    case MaintenanceKind::Yeast: return kYeastFilters;
    case MaintenanceKind::Extra: return kExtraFilters;
    case MaintenanceKind::WaterProfile:
    case MaintenanceKind::Style: break;
    }
    return {};
}

// Returns null when no button carries the value; Title then shows an empty title.
const PickFilterButton* MaintenanceFilterButtonOf(MaintenanceKind kind, int32_t value)
{
    for (const PickFilterButton& button : MaintenanceFilterButtons(kind)) {
        if (button.value == value)
            return &button;
    }
    return nullptr;
}

bool MaintenanceHasFilters(MaintenanceKind kind) { return !MaintenanceFilterButtons(kind).empty(); }

// The slot in which the dialog's position is remembered; a value outside the enum falls back to
// the malt slot.
std::size_t MaintenancePositionSlot(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return kSlotMaltsTypeDialog;
    case MaintenanceKind::Hop: return kSlotHopTypeDialog;
    case MaintenanceKind::Yeast: return kSlotYeastTypeDialog;
    case MaintenanceKind::WaterProfile: return kSlotWaterTypeDialog;
    case MaintenanceKind::Extra: return kSlotExtraTypeDialog;
    case MaintenanceKind::Style: return kSlotStyleTypeDialog;
    }
    return kSlotMaltsTypeDialog;
}

// A value outside the enum falls back to the malt topic.
int32_t MaintenanceHelpTopic(MaintenanceKind kind)
{
    switch (kind) {
    case MaintenanceKind::Malt: return 8000;
    case MaintenanceKind::Hop: return 8002;
    case MaintenanceKind::Yeast: return 8004;
    case MaintenanceKind::WaterProfile: return 8006;
    case MaintenanceKind::Extra: return 8012;
    case MaintenanceKind::Style: return 8010;
    }
    return 8000;
}

// Both the result a list starts with and the result Leave reports: -1 for hops, 0 for the rest.
int32_t MaintenanceDialogResult(MaintenanceKind kind) { return kind == MaintenanceKind::Hop ? -1 : 0; }

// The heading of the style number column, by set.
std::string_view StyleMaintenanceNumberHeading(StyleSet set)
{
    return set == StyleSet::Bjcp ? "BJCP\n#" : "AHA\n#";
}

// A window title by set.
std::string_view StyleMaintenanceTitle(StyleSet set)
{
    return set == StyleSet::Bjcp ? "Style Database Maintenance - BJCP Styles"
                                 : "Style Database Maintenance - AHA Styles";
}

// ---------------------------------------------------------------------------
// MaintenanceList

MaintenanceList::MaintenanceList(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts,
                                 MaintenanceEditors& editors)
    : DatabaseListState(MaintenanceHasFilters(kind) ? &filter_ : nullptr,
                        MaintenanceHasFilters(kind) ? &inStockOnly_ : nullptr),
      parts_(parts), prompts_(prompts), editors_(editors), kind_(kind)
{
}

// Defined here, where MaintenanceList is complete.
MaintenanceList::~MaintenanceList() = default;

// An ended list is not filled again.
void MaintenanceList::Open()
{
    if (Ended())
        return;
    // Start is also what Import runs after a saved import to show the file afresh.
    Start();
}

// Resets the filter to All and clears the in-stock flag, so every open begins unfiltered.
void MaintenanceList::Start()
{
    PutFilters(kPickFilterAll, 0);
    // The click sorts as the list was shown when the dialog last ended and
    // fills the list, selecting line 0.
    if (!LoadSorted()) {
        Refill();
        SelectLine(0);
    }
}

// With filters, the title follows the current filter, so it changes with each filter click.
std::string_view MaintenanceList::Title() const
{
    if (!HasFilters())
        return MaintenanceCaption(kind_);
    const PickFilterButton* button = MaintenanceFilterButtonOf(kind_, Filter());
    // Empty when the filter holds a value no button carries.
    return button != nullptr ? button->title : std::string_view();
}

// ---------------------------------------------------------------------------
// RecordMaintenanceList

template <typename Record, std::size_t Columns>
RecordMaintenanceList<Record, Columns>::RecordMaintenanceList(const MaintenanceParts& parts, Prompts& prompts,
                                                              MaintenanceEditors& editors)
    : MaintenanceList(MaintenanceOps<Record>::kKind, parts, prompts, editors), database_(&own_)
{
    // The water list works on the program's shared water profile table; every other kind works on
    // its own table.
    if constexpr (kIsWater<Record>)
        database_ = &parts.waterProfiles;
}

template <typename Record, std::size_t Columns>
int32_t RecordMaintenanceList<Record, Columns>::RecordCount() const
{
    // Counts the records of the live table.
    return RecordCountOf(database_->live);
}

template <typename Record, std::size_t Columns>
uint8_t RecordMaintenanceList<Record, Columns>::SortDirection(uint8_t column) const
{
    // Reports the direction the sort state holds for the column.
    return SortDirectionOf(sort_, column);
}

template <typename Record, std::size_t Columns>
std::string RecordMaintenanceList<Record, Columns>::TablePath() const
{
    // Reads styleSetIsBjcp on each call, so the path follows a set switch at once.
    return MaintenanceOps<Record>::Path(parts_.folders.programFolder, StyleSetOf(parts_.live.styleSetIsBjcp));
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::LoadTable()
{
    // The order that follows matters: the table is read, then put in storage order, then
    // snapshotted, so that the later change tests compare like with like.
    if constexpr (kIsWater<Record>) {
        // The table stays loaded for the run; the file is read only when it
        // never was, or when it could not be read then (the brewer was told
        // to make it readable and open the database again).
        if (!database_->live || database_->unreadable)
            ReadTable();
    } else {
        // A fresh table for each open, freed again by Leave.
        AllocateDatabase(*database_);
        ReadTable();
    }
    SortStorageOrder();
    // The baseline against which DatabaseUnchanged judges every later change.
    SnapshotDatabase(*database_);
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::ReadTable()
{
    // What a finalizing left waiting is put in place before it is read.
    SettleFinalizeRecord(parts_.folders.programFolder, prompts_);
    // A missing file gives an empty table; a damaged one what it validly
    // holds, and the user hears of it once.
    ReportDatabaseLoad(LoadDatabase(*database_, TablePath()), parts_.problemsReported, prompts_);
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::FillLines(std::vector<std::string>& lines) const
{
    // Only lines that pass the filter, and the in-stock flag when set, are produced, so a line
    // index need not equal a slot index.
    FillListLines(lines, database_->live, Filter(), InStockOnly(), parts_.live);
}

template <typename Record, std::size_t Columns>
int32_t RecordMaintenanceList<Record, Columns>::FindRecord(std::string_view line) const
{
    // Maps a line's text back to its slot index in the table.
    return DatabaseListOps<Record>::Find(*database_, line, DatabaseList::Maintenance, parts_.live);
}

template <typename Record, std::size_t Columns>
bool RecordMaintenanceList<Record, Columns>::SortByHeading(uint8_t column)
{
    // The click updates the sort state and reorders the live table.
    return ClickListHeading(sort_, column, database_->live, DatabaseList::Maintenance);
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::LoadSortState()
{
    // The sort state of the maintenance list, kept in the program folder.
    LoadListSortState<Record>(parts_.folders.programFolder, DatabaseList::Maintenance, sort_);
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::SortStorageOrder()
{
    // Does nothing while no table is loaded.
    if (database_->live)
        MaintenanceOps<Record>::StorageOrder(*database_->live);
}

template <typename Record, std::size_t Columns>
bool RecordMaintenanceList<Record, Columns>::WriteTable(std::string_view afterwards)
{
    // A finalizing whose new version of this file still waits would put it
    // over this save later.
    if (!FinalizeRecordLetsSave(parts_.folders.programFolder, TablePath(), prompts_))
        return false;
    // Returns true only when the file was written; every other outcome shows one message and
    // returns false.
    const FileSave saved = SaveDatabase(*database_, TablePath());
    if (saved == FileSave::Saved)
        return true;
    // The file is named by the set shown now.
    const std::string file = MaintenanceOps<Record>::FileName(StyleSetOf(parts_.live.styleSetIsBjcp));
    // The specific messages cover a file changed since it was read and one that is unreadable;
    // only the generic message carries the caller's `afterwards` text.
    if (saved == FileSave::ChangedSinceRead)
        prompts_.Message(DatabaseChangedSinceReadText(file) + kAfterChangedFile, kCaption, MessageButtons::Ok,
                         MessageIcon::Warning);
    else if (saved == FileSave::Unreadable)
        prompts_.Message(DatabaseUnreadableSaveText(file, database_->unreadable), kCaption, MessageButtons::Ok,
                         MessageIcon::Warning);
    else
        prompts_.Message(file + " could not be written, so the changes were not saved." + std::string(afterwards),
                         kCaption, MessageButtons::Ok, MessageIcon::Warning);
    // The snapshot is left alone, so the change test still sees the unsaved changes.
    return false;
}

template <typename Record, std::size_t Columns>
bool RecordMaintenanceList<Record, Columns>::ReadAgainIfUntouched()
{
    // Only a file that can be read is read again: a table read from what
    // is not there, or cannot be read, would be empty.
    std::error_code error;
    // The table is read again only when it is loaded, holds no change since its snapshot, exists
    // as a regular file, and IsFileVersion does not match it to the version last read.
    if (!database_->live || !DatabaseUnchanged(*database_) ||
        !std::filesystem::is_regular_file(TablePath(), error) || IsFileVersion(TablePath(), database_->fileVersion))
        return false;
    // Reading, sorting and snapshotting in this order leaves the table clean against the fresh
    // file.
    ReadTable();
    SortStorageOrder();
    SnapshotDatabase(*database_);
    return true;
}

// Reorders the table by the sort state, refills the lines and selects `line`; commands call it to
// show the user's sort order again after working in storage order.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::ReshowOrder(int32_t line)
{
    if (database_->live)
        MaintenanceOps<Record>::Reshow(sort_, *database_->live);
    Refill();
    SelectLine(line);
}

template <typename Record, std::size_t Columns>
bool RecordMaintenanceList<Record, Columns>::RoomForOneMore()
{
    // Full at kDatabaseRecordLimit records; a table that is not loaded also counts as having no
    // room.
    if (database_->live && database_->live->count < kDatabaseRecordLimit)
        return true;
    prompts_.Message(kNoRoomText, kCaption, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

// Callers check RoomForOneMore first: the record takes the slot at count, while its line goes in
// at `at`, so slot order and line order differ until the next reshow.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::AddRecord(const Record& record, std::size_t at)
{
    DatabaseTable<Record>& table = *database_->live;
    table.slots[static_cast<std::size_t>(table.count)] = record;
    ++table.count;
    InsertLine(at, MaintenanceOps<Record>::Line(record, parts_.live));
}

// The order of steps: check for room, fill defaults from the current filter, run the editor, and
// only then insert the record.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::New()
{
    if (Ended())
        return;
    if (!RoomForOneMore()) {
        Reselect();
        return;
    }
    Record record{};
    MaintenanceOps<Record>::Defaults(record, Filter());
    // A cancelled editor adds nothing.
    if (!editors_.EditRecord(record)) {
        Reselect();
        return;
    }
    // The line goes in before the selected line, or at the end with no line
    // selected, and is selected: the user made it, where any other line
    // would be one they did not choose. The table is not sorted and the
    // filters are not applied to the new line.
    const int32_t selected = SelectedLine();
    const bool atSelection = selected >= 0 && static_cast<std::size_t>(selected) <= Lines().size();
    const std::size_t at = atSelection ? static_cast<std::size_t>(selected) : Lines().size();
    AddRecord(record, at);
    SelectLine(static_cast<int32_t>(at));
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Clone()
{
    // Compiled out for styles, and the style form has no Clone button.
    if constexpr (kIsStyle<Record>) {
        return;  // the style dialog has no Clone
    } else {
        if (Ended())
            return;
        if (!RoomForOneMore()) {
            Reselect();
            return;
        }
        // The selection must map to a real record; otherwise there is nothing to copy.
        if (!SelectedRecordInTable()) {
            prompts_.Message(kNothingToCloneText, kCaption, MessageButtons::Ok, MessageIcon::Warning);
            Reselect();
            return;
        }
        if (prompts_.Message(MaintenanceOps<Record>::kCloneQuestion, kCaption, MessageButtons::YesNo,
                             MessageIcon::Warning) != MessageAnswer::Yes) {
            Reselect();
            return;
        }
        // A copy: AddRecord writes into the same table.
        const Record copy = database_->live->slots[static_cast<std::size_t>(SelectedRecord())];
        const int32_t below = SelectedLine() + 1;
        AddRecord(copy, static_cast<std::size_t>(below));
        SelectLine(below);
    }
}

// Edits a copy of the slot, so a cancelled editor leaves the record untouched; `stock` chooses the
// stock editor, which exists only for kinds with stock.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::EditSelected(bool stock)
{
    if (Ended())
        return;
    const int32_t index = SelectedRecord();
    if (!InTable(index, RecordCount()))
        return;
    Record& slot = database_->live->slots[static_cast<std::size_t>(index)];
    Record record = slot;
    bool ok = false;
    // Kinds without stock accept only the entry editor.
    if constexpr (MaintenanceOps<Record>::kHasStock)
        ok = stock ? editors_.EditStock(record) : editors_.EditRecord(record);
    else
        ok = !stock && editors_.EditRecord(record);
    if (!ok) {
        Reselect();
        return;
    }
    slot = record;
    const std::string line = MaintenanceOps<Record>::Line(slot, parts_.live);
    // The edited line replaces the selected one in place, without sorting or filtering.
    ReplaceLine(static_cast<std::size_t>(SelectedLine()), line);
    // The list box's exact-match search from the top: an earlier line that
    // reads the same (ignoring case) is the one selected.
    const auto& lines = Lines();
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return EqualIgnoringCase(l, line); });
    SelectLine(found == lines.end() ? 0 : static_cast<int32_t>(found - lines.begin()));
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Edit()
{
    EditSelected(false);
}

template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Inventory()
{
    if constexpr (MaintenanceOps<Record>::kHasStock)
        EditSelected(true);
}

// Asks first, naming the entry, then removes the line and closes the gap in the table.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Delete()
{
    if (Ended())
        return;
    const int32_t index = SelectedRecord();
    const int32_t count = RecordCount();
    // Nothing happens with an empty table or a selection that maps to no record.
    if (count == 0 || !InTable(index, count))
        return;
    DatabaseTable<Record>& table = *database_->live;
    const std::string question =
        DeleteQuestion(MaintenanceOps<Record>::EntryName(table.slots[static_cast<std::size_t>(index)]));
    if (prompts_.Message(question, kCaption, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes) {
        Reselect();
        return;
    }
    const int32_t line = SelectedLine();
    // The line is removed by its line index; the slots are shifted by the record index, because
    // the two can differ.
    RemoveLine(static_cast<std::size_t>(line));
    const auto first = table.slots.begin() + index;
    const auto end = table.slots.begin() + count;
    // Example: with 5 records and index 2, slots 3 and 4 move to 2 and 3, slot 4 is cleared and
    // the count becomes 4.
    std::move(first + 1, end, first);
    // The old last slot would otherwise keep a second copy of its record.
    table.slots[static_cast<std::size_t>(count - 1)] = Record{};
    table.count = count - 1;
    SelectLine(line > 0 ? line - 1 : 0);
}

// The kinds differ only in the question: styles ask before writing and report when nothing
// changed, the others write at once.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Save()
{
    if (Ended() || !database_->live)
        return;
    const int32_t line = SelectedLine();
    // Storage order comes first, both for the change test and for the order written to the file.
    SortStorageOrder();
    // When nothing was changed and the file changed on disk, the list simply shows the new file.
    if (ReadAgainIfUntouched()) {
        // Nothing typed to save: the list shows the file as it is now.
        ReshowOrder(line);
        return;
    }
    if constexpr (kIsStyle<Record>) {
        // Compared in storage order, so a mere re-sorting is no change.
        if (DatabaseUnchanged(*database_)) {
            prompts_.Message(kStyleNoChangesText, kCaption, MessageButtons::Ok, MessageIcon::Warning);
        } else if (prompts_.Message(StyleSaveQuestion(StyleSetOf(parts_.live.styleSetIsBjcp)), kCaption,
                                    MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes) {
            if (WriteTable(kAfterFailedSave))
                SnapshotDatabase(*database_);
        }
    } else {
        // Without a snapshot after a failed write the change test still
        // sees the changes when leaving.
        if (WriteTable(kAfterFailedSave))
            SnapshotDatabase(*database_);
    }
    // Shows the user's sort order again, whether or not the write worked.
    ReshowOrder(line);
}

// Merges records from a file picked by the import into the database, then shows the result.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Import()
{
    if (Ended() || !database_->live)
        return;
    const int32_t line = SelectedLine();
    SortStorageOrder();
    // The import merges into the file as it is now.
    ReadAgainIfUntouched();
    // Scratch space the import reads each record into.
    Record readBuffer{};
    bool changed = false;
    if constexpr (kIsStyle<Record>)
        changed = ImportStyleRecords(parts_.folders, StyleSetOf(parts_.live.styleSetIsBjcp), prompts_, *database_,
                                     readBuffer);
    else
        changed = MaintenanceOps<Record>::Import(parts_.folders, prompts_, *database_, readBuffer);
    // The import saves what it merged; when that failed (it said so) the
    // file does not hold the table, and reading it again would lose the
    // imported records: they stay, unsaved, for the change test.
    const bool saved = changed && ReadWholeFile(TablePath(), DatabaseFileSize<Record>() + 1) ==
                                      EncodeDatabaseFile(*database_->live);
    if (saved) {
        // Shows the saved table from scratch, with the filters reset to All.
        EmptyLines();
        Start();
        // The water list keeps the old selected line; the other kinds fall through to ReshowOrder.
        if constexpr (kIsWater<Record>) {
            SelectLine(line);
            return;
        }
    } else if (kIsWater<Record> && !changed) {
        SelectLine(line);
        return;
    }
    // Reorders by the sort state and refills, so imported but unsaved records show too.
    ReshowOrder(line);
}

// Prints the whole live table; the printout applies the filter and the in-stock flag.
template <typename Record, std::size_t Columns>
void RecordMaintenanceList<Record, Columns>::Print(PrinterChooser& printers)
{
    if (Ended() || !database_->live)
        return;
    MaintenanceOps<Record>::PrintList(parts_, printers, *database_->live, Filter(), InStockOnly() ? 1 : 0);
    Reselect();
}

// Asks to save when the table differs from its snapshot; a Yes whose write fails keeps the dialog
// open, and a No reads the file back.
template <typename Record, std::size_t Columns>
MaintenanceEnd RecordMaintenanceList<Record, Columns>::Leave(bool ok)
{
    MaintenanceEnd end;
    // Only OK remembers the window position; Escape and the close box do not.
    end.rememberPosition = ok;
    end.result = MaintenanceDialogResult(Kind());
    // A second Leave changes nothing and reports the same result.
    if (Ended())
        return end;
    const int32_t line = SelectedLine();
    // In storage order, so that a mere re-sorting is no change.
    SortStorageOrder();
    // Compared in storage order, after the sort above.
    if (!DatabaseUnchanged(*database_)) {
        const std::string question =
            MaintenanceOps<Record>::ModifiedQuestion(StyleSetOf(parts_.live.styleSetIsBjcp));
        if (prompts_.Message(question, kCaption, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes) {
            // The list is shown again in sort order, and the form keeps the dialog open.
            if (!WriteTable(kAfterFailedLeave)) {
                ReshowOrder(line);
                end.ends = false;
                return end;
            }
        } else {
            // Drops the changes; for the water profiles this puts back the
            // table the rest of the program goes on using.
            ReadTable();
        }
    }
    // Saved on every leave, so the next open sorts the same way.
    SaveListSortState<Record>(parts_.folders.programFolder, DatabaseList::Maintenance, sort_);
    // The water table stays loaded for the rest of the program.
    if constexpr (!kIsWater<Record>)
        FreeDatabase(*database_);
    // After this, every command returns at its first check.
    MarkEnded();
    return end;
}

// Emits the six list types MakeMaintenanceList creates, since the template's members are defined
// only here.
template class RecordMaintenanceList<MaltRecord, kMaltColumnCount>;
template class RecordMaintenanceList<HopRecord, kHopColumnCount>;
template class RecordMaintenanceList<YeastRecord, kYeastColumnCount>;
template class RecordMaintenanceList<WaterProfileRecord, kWaterProfileColumnCount>;
template class RecordMaintenanceList<ExtraRecord, kExtraColumnCount>;
template class RecordMaintenanceList<StyleRecord, kStyleColumnCount>;

// ---------------------------------------------------------------------------
// Styles

StyleMaintenanceList::StyleMaintenanceList(const MaintenanceParts& parts, Prompts& prompts,
                                           MaintenanceEditors& editors)
    : RecordMaintenanceList(parts, prompts, editors)
{
}

// Read from the live setting each time, so it follows a switch at once.
StyleSet StyleMaintenanceList::Set() const { return StyleSetOf(parts_.live.styleSetIsBjcp); }

// A switch requested while one is already running returns false, as it does when the list has
// ended or no table is loaded.
bool StyleMaintenanceList::SwitchSet(StyleSet set)
{
    if (Ended() || switching_ || !database_->live)
        return false;
    // Cleared again on both ways out below.
    switching_ = true;
    const int32_t line = SelectedLine();
    SortStorageOrder();
    // With no changes, nothing is asked; answering No drops the changes, because the other set's
    // file replaces the table.
    if (!DatabaseUnchanged(*database_) &&
        prompts_.Message(StyleSwitchQuestion(set), kCaption, MessageButtons::YesNo, MessageIcon::Warning) ==
            MessageAnswer::Yes) {
        // Saved into the set still shown.
        if (!WriteTable(kAfterFailedSwitch)) {
            ReshowOrder(line);
            switching_ = false;
            return false;
        }
        SnapshotDatabase(*database_);
    }
    // Only the live setting: the settings block keeps the user's choice.
    parts_.live.styleSetIsBjcp = set == StyleSet::Bjcp ? 1 : 0;
    EmptyLines();
    // Fresh zeroed tables: nothing of the other set stays in any slot.
    AllocateDatabase(*database_);
    // Read, sort, then snapshot: the new set starts unchanged.
    ReadTable();
    SortStorageOrder();
    SnapshotDatabase(*database_);
    // The other set's lines: none is one the user chose.
    ReshowOrder(-1);
    switching_ = false;
    return true;
}

// Malt, hop, yeast and extra ask FinalizeRecordLetsSave about their own file; water profiles and
// styles may always open.
bool MaintenanceMayOpen(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts)
{
    const std::string& folder = parts.folders.programFolder;
    switch (kind) {
    case MaintenanceKind::Malt: return FinalizeRecordLetsSave(folder, MaltDatabasePath(folder), prompts);
    case MaintenanceKind::Hop: return FinalizeRecordLetsSave(folder, HopDatabasePath(folder), prompts);
    case MaintenanceKind::Yeast: return FinalizeRecordLetsSave(folder, YeastDatabasePath(folder), prompts);
    case MaintenanceKind::Extra: return FinalizeRecordLetsSave(folder, ExtraDatabasePath(folder), prompts);
    case MaintenanceKind::WaterProfile:
    case MaintenanceKind::Style: break;
    }
    return true;
}

// A value outside the enum gives null.
std::unique_ptr<MaintenanceList> MakeMaintenanceList(MaintenanceKind kind, const MaintenanceParts& parts,
                                                     Prompts& prompts, MaintenanceEditors& editors)
{
    switch (kind) {
    case MaintenanceKind::Malt: return std::make_unique<MaltMaintenanceList>(parts, prompts, editors);
    case MaintenanceKind::Hop: return std::make_unique<HopMaintenanceList>(parts, prompts, editors);
    case MaintenanceKind::Yeast: return std::make_unique<YeastMaintenanceList>(parts, prompts, editors);
    case MaintenanceKind::WaterProfile: return std::make_unique<WaterProfileMaintenanceList>(parts, prompts, editors);
    case MaintenanceKind::Extra: return std::make_unique<ExtraMaintenanceList>(parts, prompts, editors);
    case MaintenanceKind::Style: return std::make_unique<StyleMaintenanceList>(parts, prompts, editors);
    }
    return nullptr;
}

// The cast relies on each Style list being a StyleMaintenanceList, as MakeMaintenanceList makes
// them; every other kind gives null.
StyleMaintenanceList* StyleMaintenanceOf(MaintenanceList& list)
{
    return list.Kind() == MaintenanceKind::Style ? static_cast<StyleMaintenanceList*>(&list) : nullptr;
}

}  // namespace kettrel
