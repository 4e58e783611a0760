#pragma once
// The rules of the malt entry dialog that need no window: the field bounds
// and spin steps, the layout that follows the malt's type, the potential and
// colour in the display units, and the five yields the dialog works with
// while it is open (fine and coarse grind, dry basis and as is, and the
// coarse/fine difference), which follow each other and the potential.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "databases/entry_field_rules.h"
#include "databases/ingredient_records.h"

namespace kettrel {

struct LiveSettings;

// Characters the numeric fields read; longer than any value they accept.
inline constexpr int32_t kMaltEntryReadLength = 10;
// Width of the potential, yield and difference fields, shown with the
// precision settings (the spin arrows read width + 4 + decimals characters).
inline constexpr int32_t kMaltEntryPrecisionWidth = 6;

inline constexpr const char* kMaltPercentFormat = "%4.2f";  // max in batch and the three by type
inline constexpr const char* kMaltMoistureFormat = "%7.2f";
inline constexpr const char* kMaltColourFormat = "%0.2f";
inline constexpr const char* kNotApplicableText = "N/A";

// Characters the text fields take: all their record fields hold.
inline constexpr std::size_t kMaltNameLimit = 54;  // name, supplier, origin
inline constexpr std::size_t kMaltNoteLimit = 154;  // use for, comments

struct FieldBounds {
    float min;
    float max;
    float step;
};

inline constexpr FieldBounds kMaltMaxInBatchBounds{0.0f, 100.0f, 0.25f};
inline constexpr FieldBounds kMaltDiastaticPowerBounds{0.0f, 500.0f, 0.25f};
inline constexpr FieldBounds kMaltProteinBounds{0.0f, 100.0f, 0.25f};
inline constexpr FieldBounds kMaltTsnBounds{0.0f, 100.0f, 0.25f};
inline constexpr FieldBounds kMaltMoistureBounds{0.0f, 10.0f, 0.25f};
inline constexpr FieldBounds kMaltDifferenceBounds{0.0f, 10.0f, 0.25f};
// Typed yields are taken from 1; the arrows step within 0 to 100 and a yield
// stepped below 1 becomes 1.
inline constexpr FieldBounds kMaltYieldTypedBounds{1.0f, 100.0f, 0.5f};
inline constexpr FieldBounds kMaltYieldSpinBounds{0.0f, 100.0f, 0.5f};
inline constexpr float kMaltYieldFloor = 1.0f;

// ---- Layout by type

struct MaltTypeLayout {
    bool showMustMash;               // label 4103 and the radio pair
    std::string_view mustMashLabel;  // 4103
    std::string_view yesText;        // 4005 (mustMash 1)
    std::string_view noText;         // 4004 (mustMash 0)
    std::string_view labels[3];      // 4100, 4101, 4102
    bool yieldsShown;                // moisture, as-is, coarse and difference fields
};

// Grain and Other (and a type outside the list) show the must-mash choice
// and the yields; Extract asks liquid or dry; Sugar hides the pair.
MaltTypeLayout MaltTypeLayoutOf(uint8_t type);

// ---- Potential and colour in the display units of the settings

struct PotentialEntryRules {
    std::string_view label;  // 1455
    bool sgField;            // shown and read as a gravity, else with the Plato precision
    FieldBounds bounds;
};

// By SettingsBlock.potentialUnit. A unit outside the list has no label and
// an empty range, so the field never changes the potential: there is no
// conversion back from a unit the program does not know.
PotentialEntryRules PotentialEntryRulesOf(uint8_t potentialUnit);

struct ColourEntryRules {
    std::string_view label;  // 41043
    FieldBounds bounds;
};

// By SettingsBlock.colourUnit; a unit outside the list as for the potential.
ColourEntryRules ColourEntryRulesOf(uint8_t colourUnit);

// ---- The working yields, percent

struct MaltYields {
    float fineDry = 0.0f;
    float fineAsIs = 0.0f;
    float coarseDry = 0.0f;
    float coarseAsIs = 0.0f;
    // Kept in double: the difference of two stored yields is exact there, so
    // coarse = fine - difference gives the stored coarse yield back.
    double difference = 0.0;
};

// The field whose new value the yields follow.
enum class MaltYieldInput { Potential, Moisture, FineDry, FineAsIs, CoarseDry, CoarseAsIs, Difference };

// The yields of the record as the dialog opens.
MaltYields OpeningMaltYields(const MaltRecord& malt);

// Recomputes the yields after `changed` took its new value: the potential
// (given) for Potential, the moisture (given) for Moisture, else the member
// of `yields` that the input names. True when the potential follows the
// yields (PotentialOfYields) for this input.
bool UpdateMaltYields(MaltYields& yields, MaltYieldInput changed, float potential, float moisture);

// The potential of the fine-grind dry-basis yield.
float PotentialOfYields(const MaltYields& yields);

// What Print stores before printing: the working fine and coarse dry yields.
void StoreWorkingYields(MaltRecord& malt, const MaltYields& yields);

// The fields OK reads. Each number's `shown` is the text the program last
// put in it (at opening or by its arrows, which store their value at once),
// except the colour's: its arrows step only the working colour, so its
// `shown` stays the text of opening.
struct MaltEntryTexts {
    EntryFieldText name, supplier, origin, useFor, comment;
    EntryFieldText maxInBatch, diastaticPower, protein, tsn;
    EntryFieldText colour;     // display unit
    EntryFieldText potential;  // display unit
};

// OK: the texts; the four percent fields; the colour back to SRM; the
// potential back from its display unit (never below 0); then the yields of
// the potential, the coarse one keeping the working difference. A field the
// user left alone (or typed out of its range) keeps its stored value.
void StoreMaltEntry(const MaltEntryTexts& fields, const MaltYields& yields, const LiveSettings& live,
                    MaltRecord& malt);

}  // namespace kettrel
