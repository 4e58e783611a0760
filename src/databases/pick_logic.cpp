/*
 * Holds the per-kind tables and choices the pick dialogs share, and how each kind of list behaves.
 * Free functions map a PickKind to its position slot, help topic, list id, tab stops, headings and
 * filter buttons, and choose heading texts from the unit settings. PickList holds the common end
 * logic: Pick and Cancel store the sort state and release the table through End. Cancel also puts
 * back the filters read in the constructor. CopyPickList reads its own copy of the database file
 * on load and frees it on release, while WaterProfilePickList lists the live table in PickParts
 * and frees nothing. The hop and style lists override Pick for their modes and their style set.
 */
#include "databases/pick_logic.h"

#include <array>

#include "databases/database_list_ops.h"
#include "databases/list_lines.h"
#include "model/settings.h"
#include "model/window_placement.h"

namespace kettrel {

namespace {

// Each pair is a heading button's control id and the column it sorts, with columns numbered from
// 0.
constexpr std::array<PickHeading, 5> kMaltHeadings{{{1594, 0}, {1595, 1}, {1596, 2}, {1597, 3}, {1598, 4}}};
constexpr std::array<PickHeading, 6> kHopHeadings{
    {{1603, 0}, {1604, 1}, {1605, 2}, {1606, 3}, {1607, 4}, {1608, 5}}};
constexpr std::array<PickHeading, 6> kYeastHeadings{
    {{1609, 0}, {1610, 1}, {1611, 2}, {1612, 3}, {1613, 4}, {1614, 5}}};
constexpr std::array<PickHeading, 7> kWaterProfileHeadings{
    {{1615, 0}, {1616, 1}, {1617, 2}, {1618, 3}, {1619, 4}, {1620, 5}, {1621, 6}}};
constexpr std::array<PickHeading, 4> kExtraHeadings{{{1624, 0}, {1626, 1}, {1627, 2}, {1629, 3}}};
constexpr std::array<PickHeading, 4> kStyleHeadings{{{1599, 0}, {1600, 1}, {1601, 2}, {1602, 3}}};

// One disabled heading shared by the malt, hop and yeast picks; the water profile and extra picks
// have their own.
constexpr std::array<int, 1> kBlankHeading1630{1630};
constexpr std::array<int, 1> kWaterProfileBlankHeadings{1623};
constexpr std::array<int, 2> kExtraBlankHeadings{1625, 1628};

// Each button holds its control id, the filter value it sets and the window title that value
// gives; in every kind value 1 is the first button.
constexpr std::array<PickFilterButton, 5> kMaltFilters{{
    {4104, 1, "Malt Pick - All Malt"},
    {4105, 2, "Malt Pick - Grain"},
    {4106, 3, "Malt Pick - Extract"},
    {4107, 4, "Malt Pick - Sugar"},
    {4108, 5, "Malt Pick - Other"},
}};
constexpr std::array<PickFilterButton, 4> kHopFilters{{
    {4104, 1, "Hop Pick - All Hops"},
    {1200, 2, "Hop Pick - Whole Hops"},
    {1201, 3, "Hop Pick - Plug Hops"},
    {1202, 4, "Hop Pick - Pellet Hops"},
}};
constexpr std::array<PickFilterButton, 5> kYeastFilters{{
    {4104, 1, "Yeast Pick - All Yeast"},
    {1380, 2, "Yeast Pick - Ale Yeast"},
    {1381, 3, "Yeast Pick - Lager Yeast"},
    {1382, 4, "Yeast Pick - Wine Yeast"},
    {1383, 5, "Yeast Pick - Champagne Yeast"},
}};
constexpr std::array<PickFilterButton, 7> kExtraFilters{{
    {4104, 1, "Extra Ingredients Pick - All Types"},
    {1383, 2, "Extra Ingredients Pick - Spices"},
    {1384, 3, "Extra Ingredients Pick - Fruits"},
    {1385, 4, "Extra Ingredients Pick - Coffee"},
    {1386, 5, "Extra Ingredients Pick - Fining"},
    {4108, 6, "Extra Ingredients Pick - Other Types"},
    {1387, 7, "Extra Ingredients Pick - Herbs"},
}};

}  // namespace

// ---------------------------------------------------------------------------

std::size_t PickPositionSlot(PickKind kind, PickOpener opener)
{
    // Only the hop pick tells the main window apart; for every other kind the main window falls
    // into the non-recipe slot.
    const bool recipe = opener == PickOpener::Recipe;
    switch (kind) {
    case PickKind::Malt: return recipe ? kSlotMaltChooseFromRecipe : kSlotMaltChooseOther;
    case PickKind::Hop:
        // For example, a hop pick opened by Recipe gets kSlotHopChooseFromRecipe, and one opened
        // by Other gets kSlotHopChooseOther.
        return opener == PickOpener::MainWindow ? kSlotHopChooseFromMainWindow
               : recipe                         ? kSlotHopChooseFromRecipe
                                                : kSlotHopChooseOther;
    case PickKind::Yeast: return recipe ? kSlotYeastPickFromRecipe : kSlotYeastPickOther;
    case PickKind::WaterProfile: return recipe ? kSlotWaterPickFromRecipe : kSlotWaterPickOther;
    case PickKind::Extra: return recipe ? kSlotExtraPickFromRecipe : kSlotExtraPickOther;
    case PickKind::Style: return recipe ? kSlotStylePickFromRecipe : kSlotStylePickOther;
    }
    // Reached only for a value outside the enum, which falls back to the malt's non-recipe slot;
    // the other per-kind lookups below fall back to malt or to an empty span in the same way.
    return kSlotMaltChooseOther;
}

int32_t PickHelpTopic(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return 11000;
    case PickKind::Hop: return 11001;
    case PickKind::Yeast: return 11002;
    case PickKind::WaterProfile: return 11003;
    case PickKind::Extra: return 11007;
    case PickKind::Style: return 11004;
    }
    return 11000;
}

int PickListId(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return kMaltListId;
    case PickKind::Hop: return kHopListId;
    case PickKind::Yeast: return kYeastListId;
    case PickKind::WaterProfile: return kWaterProfileListId;
    case PickKind::Extra: return kExtraListId;
    case PickKind::Style: return kStyleListId;
    }
    return kMaltListId;
}

std::span<const int> PickTabStops(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return kMaltPickListTabStops;
    case PickKind::Hop: return kHopPickListTabStops;
    case PickKind::Yeast: return kYeastPickListTabStops;
    case PickKind::WaterProfile: return kWaterProfilePickListTabStops;
    case PickKind::Extra: return kExtraPickListTabStops;
    case PickKind::Style: return kStylePickListTabStops;
    }
    // An unknown kind gets no tab stops.
    return {};
}

int PickNameColumn(PickKind kind)
{
    return kind == PickKind::Yeast || kind == PickKind::Style ? 2 : 0;
}

std::span<const PickHeading> PickHeadings(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return kMaltHeadings;
    case PickKind::Hop: return kHopHeadings;
    case PickKind::Yeast: return kYeastHeadings;
    case PickKind::WaterProfile: return kWaterProfileHeadings;
    case PickKind::Extra: return kExtraHeadings;
    case PickKind::Style: return kStyleHeadings;
    }
    return {};
}

std::span<const int> PickBlankHeadings(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt:
    case PickKind::Hop:
    case PickKind::Yeast: return kBlankHeading1630;
    case PickKind::WaterProfile: return kWaterProfileBlankHeadings;
    case PickKind::Extra: return kExtraBlankHeadings;
    // Style breaks to the empty span, so it disables no heading.
    case PickKind::Style: break;
    }
    return {};
}

std::span<const PickFilterButton> PickFilterButtons(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return kMaltFilters;
    case PickKind::Hop: return kHopFilters;
    case PickKind::Yeast: return kYeastFilters;
    case PickKind::Extra: return kExtraFilters;
    // These kinds break to the empty span, so they show no filter buttons; the water pick's title
    // then always comes back empty.
    case PickKind::WaterProfile:
    case PickKind::Style: break;
    }
    return {};
}

const PickFilterButton* PickFilterButtonOf(PickKind kind, int32_t value)
{
    // The first button with the value wins; a kind with no buttons always gives nullptr.
    for (const PickFilterButton& button : PickFilterButtons(kind)) {
        if (button.value == value)
            return &button;
    }
    return nullptr;
}

std::string_view MaltPotentialHeading(const LiveSettings& live)
{
    // Units 0 to 3 have one text each. Unit 4 chooses its text by yieldType, and an unknown unit
    // or yield type gives the plain "Potential". For example, unit 4 with yieldType 2 gives the
    // CDB text, while yieldType 7 breaks out to "Potential".
    switch (live.potentialUnit) {
    case 0: return "Potential\n(SG pppg)";
    case 1: return "Potential\n(Pts pppg)";
    case 2: return "Potential\n(IOB - HWE)";
    case 3: return "Potential\n(Plato pppg)";
    case 4:
        switch (live.yieldType) {
        case 0: return "Potential\n(% Yield - FDB)";
        case 1: return "Potential\n(% Yield - FAI)";
        case 2: return "Potential\n(% Yield - CDB)";
        case 3: return "Potential\n(% Yield - CAI)";
        default: break;
        }
        break;
    default: break;
    }
    return "Potential";
}

std::string_view MaltColourHeading(const LiveSettings& live)
{
    // Only 0 gives SRM; every other value gives EBC.
    return live.colourUnit == 0 ? "SRM\nColor" : "EBC\nColor";
}

std::string_view MaltStockHeading(const LiveSettings& live)
{
    // Any non-zero grainUnits gives pounds; zero gives kilograms.
    return live.grainUnits != 0 ? "Lbs.\nIn Stock" : "Kg\nIn Stock";
}

std::string_view HopStockHeading(const LiveSettings& live)
{
    const bool professional = live.professionalMode != 0;
    // hopUnits chooses the pound/ounce or kilogram/gram pair and professionalMode the larger unit
    // of it; for example, hopUnits 1 with professionalMode 0 gives "Ounces".
    if (live.hopUnits != 0)
        return professional ? "Pounds\nIn Stock" : "Ounces\nIn Stock";
    return professional ? "Kilograms\nIn Stock" : "Grams\nIn Stock";
}

std::string_view StylePickNumberHeading(StyleSet set)
{
    // Any set but BJCP gives the AHA text, here and in the title.
    return set == StyleSet::Bjcp ? "BJCP#" : "AHA#";
}

std::string_view StylePickTitle(StyleSet set)
{
    return set == StyleSet::Bjcp ? "Style Pick - BJCP Styles" : "Style Pick - AHA Styles";
}

HopPickTool HopPickToolOf(uint8_t hopPickMode)
{
    // Two modes share the ageing tool; any value not listed gives None, so the pick neither opens
    // a tool nor ends.
    switch (hopPickMode) {
    case kHopPickToHopAgeing:
    case kHopPickToHopAgeingToo: return HopPickTool::HopAgeing;
    case kHopPickToIbuCalculator: return HopPickTool::IbuCalculator;
    default: return HopPickTool::None;
    }
}

void CompleteHopEntry(RecipeHopEntry& entry, float defaultStorageTemp)
{
    // Defaults fill only values that are not usable: ageMonths -2 becomes 6, while 3 stays 3.
    if (entry.ageMonths <= 0)
        entry.ageMonths = 6;
    // The negated test also catches NaN, which compares false with 0, so a NaN temperature takes
    // the default too.
    if (!(entry.storageTemp > 0.0f))
        entry.storageTemp = defaultStorageTemp;
    if (entry.storedIn == 0)
        entry.storedIn = kHopStoredBarrier;
    // The alpha is overwritten from the record even when the entry held a value of its own.
    entry.alphaUsed = entry.hop.alpha;
}

// ---------------------------------------------------------------------------
// PickList

PickList::PickList(PickKind kind, const PickParts& parts, int32_t* filter, uint8_t* inStockOnly)
    : DatabaseListState(filter, inStockOnly), parts_(parts), kind_(kind),
      filterAtOpening_(filter != nullptr ? *filter : 0),
      inStockOnlyAtOpening_(inStockOnly != nullptr ? *inStockOnly : 0)
{
}

PickList::~PickList() = default;

void PickList::Open()
{
    LoadSorted();
}

std::string_view PickList::Title() const
{
    // The filter is read on each call, so the title follows a filter change at once.
    const PickFilterButton* button = PickFilterButtonOf(kind_, Filter());
    return button != nullptr ? button->title : std::string_view();
}

void PickList::End()
{
    // The table is released before the list is marked ended; for the water list the release does
    // nothing, so its live table stays.
    ReleaseTable();
    MarkEnded();
}

PickOutcome PickList::Pick()
{
    PickOutcome outcome;
    if (Ended())
        return outcome;
    // The selection is checked and copied before End releases the table that CopyPicked reads.
    const bool picked = SelectedRecordInTable();
    if (picked)
        CopyPicked(SelectedRecord());
    // The sort state is stored whether or not a record was picked.
    SaveSortState();
    End();
    outcome.ends = true;
    outcome.rememberPosition = true;
    outcome.result = picked ? SelectedRecord() : -1;
    return outcome;
}

int32_t PickList::Cancel()
{
    // A second Cancel, or one after a Pick, returns -1 without storing the sort state or touching
    // the filters.
    if (Ended())
        return -1;
    SaveSortState();
    End();
    RestoreOpeningChoice();
    return -1;
}

void PickList::RestoreOpeningChoice()
{
    // The values were read in the constructor; a list built with null filter pointers saved 0 for
    // both.
    PutFilters(filterAtOpening_, inStockOnlyAtOpening_);
}

// ---------------------------------------------------------------------------
// The picks over their own copy.

template <typename Record, std::size_t Columns>
CopyPickList<Record, Columns>::CopyPickList(PickKind kind, const PickParts& parts, Prompts& prompts,
                                            int32_t* filter, uint8_t* inStockOnly)
    : PickList(kind, parts, filter, inStockOnly), prompts_(prompts)
{
}

template <typename Record, std::size_t Columns>
int32_t CopyPickList<Record, Columns>::RecordCount() const
{
    // Counts the working copy, not the stored file.
    return RecordCountOf(database_.pick);
}

template <typename Record, std::size_t Columns>
uint8_t CopyPickList<Record, Columns>::SortDirection(uint8_t column) const
{
    return SortDirectionOf(sort_, column);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::LoadTable()
{
    // A missing file lists nothing; a damaged one what it validly holds.
    AllocatePickDatabase(database_);
    // The copy is allocated before the read, so a failed or partial read still leaves an allocated
    // table for the list; the outcome goes to ReportDatabaseLoad together with the run's set of
    // problems already reported.
    ReportDatabaseLoad(LoadPickDatabase(database_, TablePath()), parts_.problemsReported, prompts_);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::ReleaseTable()
{
    FreePickDatabase(database_);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::FillLines(std::vector<std::string>& lines) const
{
    // The filter and in-stock values are read at each fill, so a refill after a filter change
    // shows the new subset.
    FillListLines(lines, database_.pick, Filter(), InStockOnly(), parts_.live);
}

template <typename Record, std::size_t Columns>
int32_t CopyPickList<Record, Columns>::FindRecord(std::string_view line) const
{
    return DatabaseListOps<Record>::Find(database_, line, DatabaseList::Pick, parts_.live);
}

template <typename Record, std::size_t Columns>
bool CopyPickList<Record, Columns>::SortByHeading(uint8_t column)
{
    // A heading click sorts the working copy itself, so the file on disk keeps its order.
    return ClickListHeading(sort_, column, database_.pick, DatabaseList::Pick);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::LoadSortState()
{
    // The sort state is kept per record type in the pick sort-state file under the program folder;
    // SaveSortState below writes the same place.
    LoadListSortState<Record>(parts_.programFolder, DatabaseList::Pick, sort_);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::SaveSortState() const
{
    SaveListSortState<Record>(parts_.programFolder, DatabaseList::Pick, sort_);
}

template <typename Record, std::size_t Columns>
void CopyPickList<Record, Columns>::CopyPicked(int32_t index)
{
    // The record is copied by value out of its slot, so picked_ outlives the copy that End frees.
    // The index must be a valid slot of the table as it is sorted now.
    this->picked_ = database_.pick->slots[static_cast<std::size_t>(index)];
}

// Explicit instantiations for the five copy-based record types, which the header's extern
// declarations rely on.
template class CopyPickList<MaltRecord, kMaltColumnCount>;
template class CopyPickList<HopRecord, kHopColumnCount>;
template class CopyPickList<YeastRecord, kYeastColumnCount>;
template class CopyPickList<ExtraRecord, kExtraColumnCount>;
template class CopyPickList<StyleRecord, kStyleColumnCount>;

// ---------------------------------------------------------------------------

MaltPickList::MaltPickList(const PickParts& parts, Prompts& prompts)
    : CopyPickList(PickKind::Malt, parts, prompts, &parts.pickDialogs.maltPickTypeFilter,
                   &parts.pickDialogs.maltPickInStockOnly)
{
}

// Each copy-based kind differs only in its file and in which pickDialogs fields it uses as
// filters.
std::string MaltPickList::TablePath() const { return MaltDatabasePath(parts_.programFolder); }

YeastPickList::YeastPickList(const PickParts& parts, Prompts& prompts)
    : CopyPickList(PickKind::Yeast, parts, prompts, &parts.pickDialogs.yeastPickTypeFilter,
                   &parts.pickDialogs.yeastPickInStockOnly)
{
}

std::string YeastPickList::TablePath() const { return YeastDatabasePath(parts_.programFolder); }

ExtraPickList::ExtraPickList(const PickParts& parts, Prompts& prompts)
    : CopyPickList(PickKind::Extra, parts, prompts, &parts.pickDialogs.extraPickTypeFilter,
                   &parts.pickDialogs.extraPickInStockOnly)
{
}

std::string ExtraPickList::TablePath() const { return ExtraDatabasePath(parts_.programFolder); }

// ---------------------------------------------------------------------------
// Hops

HopPickList::HopPickList(const PickParts& parts, Prompts& prompts, uint8_t mode)
    : CopyPickList(PickKind::Hop, parts, prompts, &parts.pickDialogs.hopPickFormFilter,
                   &parts.pickDialogs.hopPickInStockOnly),
      mode_(mode)
{
}

std::string HopPickList::TablePath() const { return HopDatabasePath(parts_.programFolder); }

PickOutcome HopPickList::Pick()
{
    PickOutcome outcome;
    // Unlike the base, Pick with no selected record does nothing at all: the dialog stays open and
    // the sort state is not stored.
    if (Ended() || !SelectedRecordInTable())
        return outcome;
    // The filters are the kept ones themselves, so they are already in place.
    SaveSortState();
    // The copy is taken before End can release the table in document mode.
    CopyPicked(SelectedRecord());
    outcome.rememberPosition = true;
    // In document mode the pick ends with 1 rather than the record index. In the other modes the
    // table stays loaded, so the user can pick again after the tool.
    if (mode_ == kHopPickToDocument) {
        End();
        outcome.ends = true;
        outcome.result = 1;
        return outcome;
    }
    outcome.tool = HopPickToolOf(mode_);
    return outcome;
}

int32_t HopPickList::CloseBox()
{
    // Cancel without its sort-state save.
    if (Ended())
        return -1;
    End();
    // The filters are still put back, even though the sort-state save is skipped.
    RestoreOpeningChoice();
    return -1;
}

// ---------------------------------------------------------------------------
// Styles

StylePickList::StylePickList(const PickParts& parts, Prompts& prompts)
    : CopyPickList(PickKind::Style, parts, prompts, nullptr, nullptr),
      set_(parts.currentStyleSetIsBjcp != 0 ? StyleSet::Bjcp : StyleSet::Aha),
      setAtOpening_(parts.currentStyleSetIsBjcp)
{
}

// The path follows set_, so after SwitchSet the next LoadTable reads the other set's file.
std::string StylePickList::TablePath() const { return StyleDatabasePath(parts_.programFolder, set_); }

// Writes back the raw value found at opening, cancelling a set that Pick had not yet written.
void StylePickList::RestoreOpeningChoice() { parts_.currentStyleSetIsBjcp = setAtOpening_; }

void StylePickList::SwitchSet(StyleSet set)
{
    // Once the pick has ended there is no table to reload, so the switch is ignored.
    if (Ended())
        return;
    set_ = set;
    // A fresh table: nothing of the other set's records stays in its slots.
    FreePickDatabase(database_);
    LoadTable();
    // The direction comes from directions[0], the number column's byte, whatever column is marked
    // current.
    SortStyleColumn(*database_.pick, StyleColumn::Number, sort_.directions[0]);
    Refill();
}

PickOutcome StylePickList::Pick()
{
    // Openness is read before the base Pick ends the list, so a Pick on an ended list never writes
    // the set.
    const bool open = !Ended();
    PickOutcome outcome = CopyPickList::Pick();
    if (open)
        parts_.currentStyleSetIsBjcp = set_ == StyleSet::Bjcp ? 1 : 0;
    return outcome;
}

// ---------------------------------------------------------------------------
// Water profiles: the live table.

WaterProfilePickList::WaterProfilePickList(const PickParts& parts, Prompts& prompts)
    : PickList(PickKind::WaterProfile, parts, nullptr, nullptr), prompts_(prompts)
{
}

// Counts the live table, which may be absent.
int32_t WaterProfilePickList::RecordCount() const { return RecordCountOf(parts_.waterProfiles.live); }
uint8_t WaterProfilePickList::SortDirection(uint8_t column) const { return SortDirectionOf(sort_, column); }

void WaterProfilePickList::FillLines(std::vector<std::string>& lines) const
{
    FillListLines(lines, parts_.waterProfiles.live, Filter(), InStockOnly(), parts_.live);
}

int32_t WaterProfilePickList::FindRecord(std::string_view line) const
{
    return DatabaseListOps<WaterProfileRecord>::Find(parts_.waterProfiles, line, DatabaseList::Pick,
                                                     parts_.live);
}

bool WaterProfilePickList::SortByHeading(uint8_t column)
{
    // Without a table the list still takes the column, so it opens empty.
    if (!parts_.waterProfiles.live)
        return column < kWaterProfileColumnCount;
    return ClickListHeading(sort_, column, parts_.waterProfiles.live, DatabaseList::Pick);
}

void WaterProfilePickList::LoadTable()
{
    // Only an unreadable live table is read again. Otherwise the table loaded for the run is
    // listed as it is, and nothing is reported.
    if (parts_.waterProfiles.unreadable)
        ReportDatabaseLoad(LoadWaterProfileDatabase(parts_.waterProfiles, parts_.programFolder),
                           parts_.problemsReported, prompts_);
}

void WaterProfilePickList::LoadSortState()
{
    LoadListSortState<WaterProfileRecord>(parts_.programFolder, DatabaseList::Pick, sort_);
}

void WaterProfilePickList::SaveSortState() const
{
    SaveListSortState<WaterProfileRecord>(parts_.programFolder, DatabaseList::Pick, sort_);
}

void WaterProfilePickList::CopyPicked(int32_t index)
{
    // The record is copied by value from the live table, so picked_ keeps its values if that table
    // later changes.
    picked_ = parts_.waterProfiles.live->slots[index];
}

}  // namespace kettrel
