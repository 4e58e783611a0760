#pragma once
// Recipe entries for tests, with the fields the tests vary in front and the
// rest left as a new entry has them.

#include <cstdint>

#include "base/byte_codec.h"
#include "model/mash_records.h"
#include "model/recipe_entries.h"

namespace kettrel::testing {

inline RecipeHopEntry MakeHop(const char* name, float amount, int16_t boilMinutes, float alphaUsed = 5.0f,
                              uint8_t form = kHopFormPellet, float ibu = 0.0f)
{
    RecipeHopEntry e;
    SetText(e.hop.name, name);
    SetHopForm(e.hop, form);
    e.hop.alpha = alphaUsed;
    e.hop.beta = 4.0f;
    e.alphaUsed = alphaUsed;
    e.storedIn = kHopStoredBarrier;
    e.amount = amount;
    e.boilMinutes = boilMinutes;
    e.ibu = ibu;
    e.ageMonths = 1;
    e.storageTemp = 20.0f;
    return e;
}

inline RecipeGrainEntry MakeGrain(const char* name, const char* origin, float weight, float potential = 1.037f,
                                  float color = 2.0f)
{
    RecipeGrainEntry e;
    SetText(e.malt.name, name);
    SetText(e.malt.origin, origin);
    e.malt.type = kMaltTypeGrain;
    e.malt.potential = potential;
    e.malt.color = color;
    e.weight = weight;
    return e;
}

inline RecipeExtraEntry MakeExtra(const char* name, uint8_t type, int32_t time, uint8_t timeUnit, uint8_t measure,
                                  float amount)
{
    RecipeExtraEntry e;
    SetText(e.extra.name, name);
    e.extra.type = type;
    e.extra.time = time;
    e.extra.timeUnit = timeUnit;
    e.extra.measure = measure;
    e.amount = amount;
    return e;
}

// A step mash of two infusions: a rest at 152 F, then water at `secondHeatF`
// raises the mash to 168 F.
inline void SetTwoInfusionSteps(RecipeMash& mash, int32_t secondHeatF)
{
    mash.stepCount = 2;
    mash.steps[0].heatType = kMashHeatInfusion;
    mash.steps[0].startTemp = mash.steps[0].stopTemp = 152;
    mash.steps[1].heatType = kMashHeatInfusion;
    mash.steps[1].startTemp = mash.steps[1].stopTemp = 168;
    mash.steps[1].heatTemp = secondHeatF;
}

}  // namespace kettrel::testing
