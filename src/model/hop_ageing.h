#pragma once
// How much alpha acid a hop keeps in storage: the loss its storage factor
// names (percent lost in six months at 20 C, unsealed) scaled for the
// months, the storage temperature and the packaging.
//
// The arithmetic is single precision where the figures are stored as such;
// the last shown digit depends on it.

#include <cstdint>
#include <optional>

namespace kettrel {

// The packaging multiplier of the hop ageing tools, kept for the run: a hop
// whose storage kind is none of the three keeps the last one chosen.
struct HopAgeingState {
    float storageMultiplier = 0.75f;
};

// The packaging multiplier of a storage kind (RecipeHopEntry::storedIn):
// 1.0 unsealed, 0.75 barrier packaging or airtight jar, 0.5 vacuum or inert
// gas; nothing for another value.
std::optional<float> HopStorageMultiplier(uint8_t storedIn);

// The rate factor of a storage temperature: whole degrees C from -30 to 35,
// the fraction cut off toward zero, outside values held at the ends.
float HopTemperatureFactor(float tempC);

// The alpha acid (percent) left after `months` at `tempC` with the packaging
// multiplier given; never negative. A storage factor of 100 % or more counts
// as 0.1 % left after six months.
float HopAlphaAfterStorage(float startAlpha, int16_t months, float storageFactor, float tempC,
                           float storageMultiplier);

// The months the chart's time axis spans for an age: 12, 24, 36, 48 or 60.
float HopMonthRange(int32_t months);
// The top of the chart's alpha axis: the whole part of the start alpha + 1.
float HopAlphaTop(float startAlpha);

}  // namespace kettrel
