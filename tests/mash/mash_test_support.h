#pragma once
// Shared by the mash tests: live settings holding the mash defaults, steps
// and a three-step schedule, and a session as a mash owner that counts how
// often the mash asks it to follow.

#include <cstdint>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "model/mash_records.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "support/recipe_builders.h"

namespace kettrel::testing {

// The settings as a fresh apply leaves them for the mash arithmetic.
inline LiveSettings MashSettings(uint8_t usFluid = 1)
{
    LiveSettings live;
    live.usFluidUnits = usFluid;
    live.fahrenheit = 1;
    live.grainHeatCapacity = 0.4f;
    live.mashVolumeFactor = 1.32f;
    live.mashWaterPerGrain = 1.0f;
    live.defaultGrainTemp = 80.6f;
    return live;
}

// A recipe of 10 lb of pale malt on a step mash, doughed in with 12.5
// quarts at 70 F in a tun of thermal mass 0.1.
inline void MakeStepMashRecipe(CurrentRecipe& r)
{
    r.grains[0] = MakeGrain("Pale", "US", 10.0f);
    r.grainCount = 1;
    r.useStepMash = 1;
    r.mashWaterRatio = 1.25f;
    r.mash.doughInWater = 12.5f;
    r.mash.doughInGallons = 12.5f / 4.0f;
    r.mash.grainTemp = 70;
    r.mash.thermalMass = 0.1f;
}

// A step of 5 ramp and 30 rest minutes in the default colours.
inline MashStepRecord MashStep(const char* name, uint8_t heatType, int32_t start, int32_t stop, int32_t heatTemp,
                               float ratio = 0.0f, float amount = 0.0f)
{
    MashStepRecord s;
    SetText(s.name, name);
    s.heatType = heatType;
    s.startTemp = start;
    s.stopTemp = stop;
    s.heatTemp = heatTemp;
    s.restMinutes = 30;
    s.stepMinutes = 5;
    s.ratio = ratio;
    s.amount = amount;
    s.rampColour = kDefaultMashRampColour;
    s.restColour = kDefaultMashRestColour;
    return s;
}

// Three steps from 70 F grain: a dough-in infusion to 122 F, an infusion
// of 200 F water to 152 F and a thick decoction to 168 F.
inline void SetThreeStepMash(RecipeMash& mash)
{
    ClearMashSteps(mash.steps);
    mash.steps[0] = MashStep("Dough In", kMashHeatInfusion, 122, 122, 0);
    mash.steps[1] = MashStep("Sacch", kMashHeatInfusion, 152, 152, 200);
    mash.steps[2] = MashStep("Mash Out", kMashHeatDecoction, 168, 168, 212, 1.0f);
    mash.stepCount = 3;
    mash.grainTemp = 70;
}

class CountingSessionOwner final : public MashOwner {
public:
    bool ForSession() const override { return true; }
    void MashRecalculated() override { ++calls; }
    int calls = 0;
};

}  // namespace kettrel::testing
