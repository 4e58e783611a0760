#pragma once
// The list lines of the recipe's grain bill, hop schedule and extra
// ingredients, as the recipe window, its extras page and the brewing
// session's twins of them show them: one tab-separated line per entry, in
// list order, so list row i is always entry i.
//
// The grain fills also recompute (or, under the gravity lock, keep) the
// original gravity and hand back the texts of the two gravity fields. Which
// row is selected afterwards is the window's business.
//
// Lines are data for the list box, which lays the columns out at its tab
// stops. Names are never cut except in the grain line, where the list's
// columns are narrow: a malt name keeps its first 27 characters and an origin
// its first 12 (the entry keeps its whole text). A code outside its named
// values (hop form, extra type, time unit, measure) never breaks a line: the
// column keeps its tab and shows what can be shown.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kettrel {

struct CurrentRecipe;
struct GrainBillValues;
struct LiveSettings;

// ---------------------------------------------------------------------------
// Controls. The recipe window and the session's ingredient page share these
// ids, and so do the two extras pages.

inline constexpr int kRecipeGrainListId = 8026;
inline constexpr int kRecipeHopListId = 8025;
inline constexpr int kRecipeExtraListId = 8050;  // on the extras pages
inline constexpr int kOriginalGravitySgId = 8017;
inline constexpr int kOriginalGravityPlatoId = 8052;
// Column headings the list views rewrite.
inline constexpr int kGrainValueHeadingId = 1596;
inline constexpr int kHopBitternessHeadingId = 1599;

// The buttons that act on a selected entry, enabled while the list has
// entries. Each group is in the order the window enables them.
inline constexpr int kGrainDeleteButtonId = 8023;    // "Del"
inline constexpr int kGrainEditButtonId = 8020;      // "Edit"
inline constexpr int kGrainMoreButtonId = 8022;      // "+Lbs"
inline constexpr int kGrainLessButtonId = 8021;      // "-Lbs"
inline constexpr int kGrainPercentButtonId = 8042;   // "%"
inline constexpr int kHopDeleteButtonId = 8014;      // "Del"
inline constexpr int kHopEditButtonId = 8011;        // "Edit"
inline constexpr int kHopMoreButtonId = 8013;        // "+Oz."
inline constexpr int kHopLessButtonId = 8012;        // "-Oz"
inline constexpr int kHopMoreBoilButtonId = 8046;    // "+Boil"
inline constexpr int kHopLessBoilButtonId = 8047;    // "-Boil"
inline constexpr int kHopLossButtonId = 8010;        // "Loss"
inline constexpr int kExtraDeleteButtonId = 8056;    // "Del"
inline constexpr int kExtraEditButtonId = 8055;      // "Edit"
inline constexpr int kExtraMoreButtonId = 8054;      // "+Amt"
inline constexpr int kExtraLessButtonId = 8053;      // "-Amt"
inline constexpr int kExtraMoreTimeButtonId = 8051;  // "+Time"
inline constexpr int kExtraLessTimeButtonId = 8052;  // "-Time"

inline constexpr std::array<int, 5> kGrainButtonIds = {kGrainDeleteButtonId, kGrainEditButtonId,
                                                       kGrainMoreButtonId, kGrainLessButtonId,
                                                       kGrainPercentButtonId};
inline constexpr std::array<int, 7> kHopButtonIds = {kHopDeleteButtonId,   kHopEditButtonId,     kHopMoreButtonId,
                                                     kHopLessButtonId,     kHopMoreBoilButtonId, kHopLessBoilButtonId,
                                                     kHopLossButtonId};
inline constexpr std::array<int, 6> kExtraButtonIds = {kExtraDeleteButtonId, kExtraEditButtonId,
                                                       kExtraMoreButtonId,   kExtraLessButtonId,
                                                       kExtraMoreTimeButtonId, kExtraLessTimeButtonId};

inline std::span<const int> GrainButtonIds() { return kGrainButtonIds; }
inline std::span<const int> HopButtonIds() { return kHopButtonIds; }
inline std::span<const int> ExtraButtonIds() { return kExtraButtonIds; }

// ---------------------------------------------------------------------------
// Single lines. An index outside the list in use gives an empty text.

// The value column of grain line `index` and its decimals: by the view
// (kGrainListPotentialView: the entry's potential in the potential unit;
// kGrainListExtractView: its share of the recipe in the actual-extract unit,
// from `values`), with the SG precision for an SG unit and the Plato
// precision for every other unit. The lists and the reports show the same.
struct GrainValue {
    float value = 0.0f;
    int decimals = 0;
};
GrainValue GrainValueColumn(const CurrentRecipe& recipe, const GrainBillValues& values, int32_t index,
                            uint8_t grainListView, const LiveSettings& live);

// Name, origin, value, colour, weight, percent. The value column follows the
// view (kGrainListPotentialView: the entry's potential in the potential unit;
// kGrainListExtractView: its share of the recipe in the actual-extract unit,
// from `values`), with the SG precision for an SG unit and the Plato
// precision for every other unit. Colour in the colour unit without
// decimals; weight in pounds or kilograms; percent of the total grain weight
// in pounds, 0.0 when the bill weighs nothing.
std::string GrainLine(const CurrentRecipe& recipe, const GrainBillValues& values, int32_t index,
                      uint8_t grainListView, const LiveSettings& live);

// Name, form, alpha, bitterness, amount in the hop unit, time. Bitterness is
// the stored IBU in the IBU view, else alpha x ounces (HBU) or alpha x grams
// (MBU) by the settings. Time is "Dry" for a dry hop, the minutes up to the
// boil time, "FW" at boil + 1, "MH" at boil + 2, and the minutes again beyond
// (a hop timed before the boil was shortened).
std::string FormatHopLine(const CurrentRecipe& recipe, int32_t index, uint8_t hopBitternessView,
                          const LiveSettings& live);

// Name, type, time in days or minutes, amount in the entry's own measure.
std::string FormatExtraLine(const CurrentRecipe& recipe, int32_t index);

// ---------------------------------------------------------------------------
// Whole lists.

struct GrainListFill {
    std::vector<std::string> lines;
    std::string sgText;     // field 8017: 1 + ogPoints / 1000, width 4, SG precision
    std::string platoText;  // field 8052: its degrees Plato, width 4, Plato precision
};

// Recomputes the original gravity of the first CurrentRecipe.grainCount
// entries (CurrentRecipe.ogPoints, the per-grain values, the total extract,
// the Tinseth gravity and the total grain weight), then builds the lines and
// the two gravity texts. An empty bill stores 0 points and shows SG 1 and 0
// degrees Plato.
GrainListFill FillGrainList(CurrentRecipe& recipe, GrainBillValues& values, uint8_t grainListView,
                            const LiveSettings& live);

// The efficiency changed under the gravity lock: refits the mashed grains'
// weights from `gravityLockEfficiency` to CurrentRecipe.efficiency, makes the
// new efficiency the lock's (in `gravityLockEfficiency` and in `values`),
// totals the weights and builds the lines and texts. The original gravity
// and the per-grain values are not recomputed: the refit keeps them true.
GrainListFill FillGrainListWithGravityLock(CurrentRecipe& recipe, GrainBillValues& values,
                                           float& gravityLockEfficiency, uint8_t grainListView,
                                           const LiveSettings& live);

// The lines of the entries as they stand (after a sort, when only the order
// changed), after totalling the grain weight; nothing is recomputed.
std::vector<std::string> RefillGrainList(CurrentRecipe& recipe, const GrainBillValues& values,
                                         uint8_t grainListView, const LiveSettings& live);

// The hop and extra lists; nothing is computed (callers recompute the IBU).
std::vector<std::string> HopLines(const CurrentRecipe& recipe, uint8_t hopBitternessView, const LiveSettings& live);
std::vector<std::string> ExtraLines(const CurrentRecipe& recipe);

// ---------------------------------------------------------------------------
// Column headings of the list views.

// Heading 1596 of the grain list's value column, by the view and its unit.
std::string GrainValueHeading(uint8_t grainListView, const LiveSettings& live);
// Heading 1599 of the hop list's bitterness column: "IBU", "HBU" or "MBU".
std::string HopBitternessHeading(uint8_t hopBitternessView, const LiveSettings& live);

}  // namespace kettrel
