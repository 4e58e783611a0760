#pragma once
// The rules of the hop entry dialog that need no window: the alpha acids as
// OK stores them, and how the storage factor and the storage viability follow
// each other.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/ingredient_records.h"

namespace kettrel {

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

}  // namespace kettrel
