#pragma once
// The rules of the hop entry dialog that need no window: field bounds and
// spin steps, the alpha acids as OK stores them, and how the storage factor
// and the storage viability follow each other.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "databases/entry_field_rules.h"
#include "databases/ingredient_records.h"
#include "databases/malt_entry.h"

namespace kettrel {

inline constexpr int32_t kHopEntryReadLength = 10;
inline constexpr const char* kHopNumberFormat = "%4.2f";

// Alpha, beta and the four oils.
inline constexpr FieldBounds kHopPercentBounds{0.0f, 100.0f, 0.25f};
inline constexpr FieldBounds kHopFactorBounds{0.0f, 100.0f, 1.0f};

// Characters the text fields take: all their record fields hold.
inline constexpr std::size_t kHopNameLimit = 54;   // name, origin
inline constexpr std::size_t kHopNoteLimit = 154;  // best for, tastes, substitutes

// The alpha acids cut down to hundredths; the 0.0009 keeps a value stored
// just below a hundredth (6.0 held as 5.9999998) on its hundredth.
float AlphaCutToHundredths(float alpha);

// The factor a viability button sets: Good 15, Average 25, Poor 50. Nothing
// for a viability outside the list.
std::optional<float> FactorOfViability(uint8_t viability);

// The viability a typed factor selects: Poor from 50, Average from 25, else Good.
uint8_t ViabilityOfTypedFactor(float factor);

// The viability after the spin arrows moved the factor from `before` to
// `after`: set only when a threshold is crossed, otherwise nothing (the
// viability stays).
std::optional<uint8_t> ViabilityAfterFactorStep(float before, float after);

// The fields OK reads; each number's `shown` is the text the program last put
// in it (at opening, by its arrows or, for the factor, by a viability button).
struct HopEntryTexts {
    EntryFieldText name, origin, bestFor, tastes, substitutes;
    EntryFieldText alpha, beta, factor, humulene, cohumulone, caryophyllene, myrcene;
    // The arrows stored a new alpha, which OK cuts like a typed one.
    bool alphaStepped = false;
};

// OK: the texts and the seven numbers (0 to 100 each); a new alpha is cut to
// hundredths. A field the user left alone keeps its stored value.
void StoreHopEntry(const HopEntryTexts& fields, HopRecord& hop);

}  // namespace kettrel
