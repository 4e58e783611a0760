#pragma once
// The rules of the malt entry dialog that need no window: the layout that
// follows the malt's type, the potential and colour fields in the display
// units, and the five yields the dialog works with while it is open (fine and
// coarse grind, dry basis and as is, and the coarse/fine difference), which
// follow each other and the potential.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/form_field.h"
#include "model/ingredient_records.h"

namespace kettrel {

struct LiveSettings;

// Width of the potential, yield and difference fields, shown with the
// precision settings.
inline constexpr int32_t kMaltEntryPrecisionWidth = 6;
inline constexpr const char* kNotApplicableText = "N/A";

// Characters the text fields take: all their record fields hold.
inline constexpr std::size_t kMaltNameLimit = 54;  // name, supplier, origin
inline constexpr std::size_t kMaltNoteLimit = 154;  // use for, comments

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

// Label 1455 by SettingsBlock.potentialUnit; none for a unit outside the list.
std::string_view PotentialEntryLabel(uint8_t potentialUnit);
// The potential in the display unit: a gravity field for SG (and percent
// yield, whose entry still takes the gravity), else a Plato-precision field
// for points, HWE and Plato. A unit outside the list gives an empty range,
// so the field never changes the potential: there is no conversion back
// from a unit the program does not know.
FormField PotentialEntryField(int ctrl, uint8_t potentialUnit);

// Label 41043 by SettingsBlock.colourUnit; none for a unit outside the list.
std::string_view ColourEntryLabel(uint8_t colourUnit);
// The colour in the display unit, 0 to 2500; a unit outside the list as for
// the potential.
FormField ColourEntryField(int ctrl, uint8_t colourUnit);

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

// The yield fields carry the same ids in the malt entry dialog and in the
// recipe's grain line dialog.
struct MaltYieldFields {
    static constexpr int Moisture = 4026;
    static constexpr int FineDry = 4028;
    static constexpr int CoarseDry = 4030;
    static constexpr int FineAsIs = 4032;
    static constexpr int CoarseAsIs = 4034;
    static constexpr int Difference = 4036;
};
// The input a yield field stands for; Potential for any other control.
MaltYieldInput MaltYieldInputOf(int ctrl);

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

}  // namespace kettrel
