#pragma once
// Conversions between an ingredient's extract potential (the SG of one pound
// in one US gallon) and its percent yield, and the moisture correction between
// as-is and dry-basis yields. Percent yields are always relative to one pound
// of sucrose per gallon (SucrosePointsPerLbGal).

#include <cstdint>


namespace kettrel {

struct MaltRecord;

// An entry is subject to the brewhouse efficiency and the yield type when it
// is a grain, or an "other" ingredient that must be mashed.
bool IsMashed(uint8_t maltType, uint8_t mustMash);

// Potential SG of a percent yield; a yield above 100 counts as 100.
float YieldPercentToPotential(float yieldPercent);

// Gravity points per pound per gallon of a percent yield; a yield above 100
// counts as 100.
float YieldPercentToPoints(float yieldPercent);

// Percent yield of a potential SG, at most 100; 0 for a potential of 1.0 or
// less.
float ExtractYieldPercent(float potential);

// yield x 100 / (100 - moisture), at most 100. A moisture of 100 leaves no dry
// matter to refer to: the result is 0.
float AsIsToDryBasis(float yieldPercent, float moisturePercent);

// yield / 100 x (100 - moisture), at most 100.
float DryBasisToAsIs(float yieldPercent, float moisturePercent);

// The yields of a malt loaded from a file follow its potential: with no coarse
// yield yet (exactly 0) the moisture becomes 4 percent, the fine yield the
// potential's points as a percentage of sucrose's (without the 100 percent
// cap) and the coarse yield 1.5 below it; otherwise the fine yield is
// ExtractYieldPercent of the potential and the coarse yield keeps its
// distance below it.
void RecomputeMaltYields(MaltRecord& malt);

}  // namespace kettrel
