#pragma once
// The list lines of the six databases, as their maintenance and pick dialogs
// show them: one record a line, the columns separated by tab characters that
// the list box lays out at its tab stops.
//
// A line is also data: the FindXByListLine lookups (database_tables.h) split
// it at its tabs to find its record again, so the field order, the separators
// and the number formats here are what they read. Texts are taken up to their
// terminator and never past their field, and a line has no length limit, so
// nothing is cut. An enumerated byte outside its named values shows as "N/A",
// which keeps one field per column.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_tables.h"
#include "model/ingredient_records.h"

namespace kettrel {

struct LiveSettings;

// ---------------------------------------------------------------------------
// The list boxes (the same control in the maintenance and the pick dialog)
// and their tab stops in dialog units. The yeast line has five tabs and the
// style line four, so the last yeast stop and the last two style stops are
// never reached.

inline constexpr int kMaltListId = 3507;
inline constexpr int kHopListId = 3202;
inline constexpr int kYeastListId = 5007;
inline constexpr int kWaterProfileListId = 1900;
inline constexpr int kExtraListId = 5153;
inline constexpr int kStyleListId = 6000;

inline constexpr std::array<int, 4> kMaltListTabStops = {130, 195, 250, 285};
inline constexpr std::array<int, 4> kMaltPickListTabStops = {130, 195, 260, 295};
inline constexpr std::array<int, 5> kHopListTabStops = {100, 190, 223, 285, 323};
inline constexpr std::array<int, 5> kHopPickListTabStops = {100, 190, 223, 285, 323};
inline constexpr std::array<int, 6> kYeastListTabStops = {63, 95, 230, 280, 315, 280};
inline constexpr std::array<int, 6> kYeastPickListTabStops = {63, 95, 230, 280, 320, 280};
inline constexpr std::array<int, 6> kWaterProfileListTabStops = {130, 162, 194, 226, 258, 290};
inline constexpr std::array<int, 6> kWaterProfilePickListTabStops = {130, 162, 194, 226, 258, 290};
inline constexpr std::array<int, 3> kExtraListTabStops = {114, 158, 270};
inline constexpr std::array<int, 3> kExtraPickListTabStops = {114, 158, 270};
inline constexpr std::array<int, 5> kStyleListTabStops = {35, 140, 260, 175, 0};
inline constexpr std::array<int, 5> kStylePickListTabStops = {35, 140, 260, 175, 0};

// A stock of zero or less shows as this in the stock column.
inline constexpr std::string_view kNoStockText = "     --";

// ---------------------------------------------------------------------------
// The display texts of the enumerated fields; "N/A" for a value outside the
// list (hop type 0 is "N/A" by name). The database sorts order these fields
// by the same texts.

std::string_view HopTypeText(uint8_t type);          // 1 Bittering, 2 Aroma, 3 Bittering/Aroma
std::string_view HopFormText(uint8_t form);          // 0 Whole, 1 Plug, 2 Pellet
std::string_view YeastTypeText(uint8_t type);        // 0 Ale, 1 Lager, 2 Wine, 3 Champagne
std::string_view YeastPackageText(uint8_t package);  // 0 Dry, 1 Liquid, 2 Agar
std::string_view ExtraTypeText(uint8_t type);        // 0 Spice, 1 Fruit, 2 Coffee, 3 Other, 4 Fining, 5 Herb
std::string_view StyleTypeText(uint8_t type);        // 0 Ale, ... 5 Ale/Lager

// A style's number column with its tab, "%02d-%c\t" of the category number
// and the first byte of the sub-category letter ('?' for none): "01-a\t".
// At most 9 bytes; the style sort compares these texts.
struct StyleNumberText {
    std::array<char, 12> bytes{};
    std::size_t size = 0;
    std::string_view View() const { return std::string_view(bytes.data(), size); }
};
StyleNumberText StyleNumberOf(const StyleRecord& style);

// ---------------------------------------------------------------------------
// One record's line.
//
// Malt: name, origin, potential in the potential unit (SG "%7.3f" to "%7.5f"
// by the SG precision, the other units "%7.1f" to "%7.3f" by the Plato
// precision), colour in the colour unit "%5.0f", stock "%7.2f" in pounds or
// kilograms by the grain units.
std::string FormatMaltListLine(const MaltRecord& malt, const LiveSettings& live);
// Hop: name, origin, alpha "%7.2f", type, stock "%7.2f" in the hop unit, form.
std::string FormatHopListLine(const HopRecord& hop, const LiveSettings& live);
// Yeast: lab, catalogue number, name, type, package, stock in packages "%7.2f".
std::string FormatYeastListLine(const YeastRecord& yeast);
// Water profile: name and the six ions in ppm, "%06.1f" each (0050.0).
std::string FormatWaterProfileListLine(const WaterProfileRecord& water);
// Extra: name, type, use in, stock in the record's own measure "%7.2f".
std::string FormatExtraListLine(const ExtraRecord& extra);
// Style: number, category name, style name, type; the line ends with a tab.
std::string FormatStyleListLine(const StyleRecord& style);

// ---------------------------------------------------------------------------
// Filling a list from a table: the lines of records 0 to count - 1 that pass
// the filters, in table order. The malt, hop, yeast and extra fills empty
// the list first; the water profile and style fills append (their dialogs
// empty the list themselves). Each answers the number of lines it added.
//
// With `inStockOnly` nonzero a record whose stock is exactly 0 is left out
// (a negative stock is shown). Filter 1 shows every record; the others show
// one type (malts 2 grain, 3 extract, 4 sugar, 5 other), form (hops 2 whole,
// 3 plug, 4 pellet) or type (yeasts 2 ale, 3 lager, 4 wine, 5 champagne;
// extras 2 spice, 3 fruit, 4 coffee, 5 fining, 6 other, 7 herb); any other
// value shows nothing.

// Whether a record passes the filters (the list printouts filter alike).
bool MaltShownByFilters(const MaltRecord& malt, int32_t filter, uint8_t inStockOnly);
bool HopShownByFilters(const HopRecord& hop, int32_t filter, uint8_t inStockOnly);
bool YeastShownByFilters(const YeastRecord& yeast, int32_t filter, uint8_t inStockOnly);
bool ExtraShownByFilters(const ExtraRecord& extra, int32_t filter, uint8_t inStockOnly);

int32_t FillMaltDatabaseList(std::vector<std::string>& lines, const MaltTable& table, int32_t filter,
                             uint8_t inStockOnly, const LiveSettings& live);
int32_t FillHopDatabaseList(std::vector<std::string>& lines, const HopTable& table, int32_t filter,
                            uint8_t inStockOnly, const LiveSettings& live);
int32_t FillYeastDatabaseList(std::vector<std::string>& lines, const YeastTable& table, int32_t filter,
                              uint8_t inStockOnly);
int32_t FillExtraDatabaseList(std::vector<std::string>& lines, const ExtraTable& table, int32_t filter,
                              uint8_t inStockOnly);
int32_t FillWaterProfileDatabaseList(std::vector<std::string>& lines, const WaterProfileTable& table);
int32_t FillStyleDatabaseList(std::vector<std::string>& lines, const StyleTable& table);

}  // namespace kettrel
