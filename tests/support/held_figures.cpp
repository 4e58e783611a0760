/*
 * Builds the shared test documents and the table of held figures. NewRecipeAndSession gets a
 * program-made document from NewSession, with grain at 80 F and the sample tun thermal mass.
 * SampleRecipeAndSession fills that document with hops, grains, extras and many recipe and session
 * values, including reserved and extension fields. HeldFigures pairs each figure's name with a
 * setter that plants a value clamped to the field's type, a getter that reads it back as a double,
 * its held range, and whether only session files carry it. Five figures also copy the planted
 * value into a slot of the session's extension values.
 */
#include "support/held_figures.h"

#include <algorithm>
#include <cfloat>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "model/extract_yield.h"
#include "support/byte_layout.h"
#include "support/recipe_builders.h"

namespace kettrel::testing {

std::unique_ptr<RecipeAndSession> NewRecipeAndSession()
{
    // The document is built on the heap and filled in place by NewSession; the two snapshots are
    // locals that end with this call, so only doc->recipe and doc->session keep what NewSession
    // wrote.
    auto doc = std::make_unique<RecipeAndSession>();
    RecipeSnapshot recipeSnapshot;
    SessionSnapshot sessionSnapshot;
    SettingsBlock block;
    // The settings block and the live settings both carry the 80 F grain temperature, so
    // NewSession gets the same default from either source.
    block.defaultGrainTemp = 80.0f;
    block.tunThermalMass = kSampleTunThermalMass;
    LiveSettings live;
    live.defaultGrainTemp = 80.0f;
    NewSession(doc->recipe, recipeSnapshot, doc->session, sessionSnapshot, block, live);
    return doc;
}

SettingsBlock SampleSettingsBlock()
{
    // Only the tun thermal mass is set; unlike the block in NewRecipeAndSession, the grain
    // temperature keeps the block's default.
    SettingsBlock block;
    block.tunThermalMass = kSampleTunThermalMass;
    return block;
}

std::unique_ptr<RecipeAndSession> SampleRecipeAndSession(int hops, int grains, int extras)
{
    // Builds on a new session rather than a default-built pair, so every field the sample does not
    // set keeps the value NewSession gave it.
    auto doc = NewRecipeAndSession();
    CurrentRecipe& r = doc->recipe;
    CurrentSession& s = doc->session;
    r.name = TextField<85>("Harvest Pale", 'n');
    r.wortSize = 6.5f;
    r.batchSize = 5.25f;
    r.ogPoints = 52.5f;
    r.totalIbu = 38.25f;
    r.efficiency = 0.72f;
    r.boilMinutes = 75;
    r.targetIbu = 40;
    r.recipeType = kRecipePartialMash;
    r.style.categoryName = TextField<55>("Pale Ale", 'c');
    r.style.ibuMax = 45.0f;
    const char* hopNames[] = {"Cascade", "Centennial", "Amarillo", "Simcoe"};
    // The four names cycle by index. Hop i gets amount 1+i, time 60-15i and alpha 5.5+i, so hop 2
    // is Amarillo at 3.0, 30 and 7.5. A failed insert records a non-fatal failure and the loop
    // goes on.
    for (int i = 0; i < hops; ++i) {
        RecipeHopEntry hop = MakeHop(hopNames[i % 4], 1.0f + i, static_cast<int16_t>(60 - 15 * i), 5.5f + i);
        hop.hop.tastes = TextField<155>("citrus", 't');
        EXPECT_TRUE(InsertHopEntry(r, i, hop));
    }
    for (int i = 0; i < grains; ++i) {
        // Grain i varies with its index: grain 2 gets 6.0 for the first figure, 1.038 for the
        // second and 4.0 for the third, plus a points contribution of 32.
        RecipeGrainEntry grain = MakeGrain("Pale Malt", "US", 8.0f - i, 1.036f + 0.001f * i, 2.0f + i);
        grain.malt.fineGrindYield = 80.0f;
        grain.malt.coarseGrindYield = 78.0f;
        grain.malt.moisture = 4.5f;
        grain.pointsContribution = 30.0f + i;
        // The yields and moisture are set first, and the yields are then recomputed from them, so
        // the stored yields already agree with the potential and a read has nothing to change.
        RecomputeMaltYields(grain.malt);
        EXPECT_TRUE(InsertGrainEntry(r, i, grain));
    }
    for (int i = 0; i < extras; ++i) {
        // Extra i gets time 15+i. The nonzero reserved bytes check that reserved parts of an entry
        // travel with it.
        RecipeExtraEntry extra = MakeExtra("Irish Moss", kExtraTypeFining, 15 + i, kExtraTimeMinutes,
                                           kExtraMeasureTeaspoon, 1.0f);
        extra.reserved1 = {1, 2, 3, 4};
        EXPECT_TRUE(InsertExtraEntry(r, i, extra));
    }
    r.yeast.name = TextField<55>("American Ale", 'y');
    r.yeastReserved = {9, 8, 7, 6, 5};
    r.water.name = TextField<27>("Burton", 'w');
    r.water.calcium = 295.0f;
    // A multi-step simple mash gives the sample a mash type other than 0.
    r.simpleMash.mashType = SimpleMashType::MultiStep;
    r.simpleMash.saccharificationRest = {152, 60};
    r.simpleMash.doughInWater = 12.5f;
    r.notes = TextField<4028>("Brew in spring.", 'N');
    r.awards = TextField<4028>("Best of show", 'A');
    r.reservedText = TextField<255>("", 'R');
    // Only two steps are counted, yet steps[49] gets a name, so a step beyond the count must also
    // come through a read as it was.
    r.mash.stepCount = 2;
    r.mash.grainTemp = 68;
    r.mash.thermalMass = kSampleTunThermalMass;
    SetText(r.mash.steps[0].name, "Protein rest");
    r.mash.steps[0].startTemp = 122;
    // Step 1 gets an amount and step 0 a name and start temperature, so both counted steps differ
    // from their defaults.
    r.mash.steps[1].amount = 4.5f;
    r.mash.steps[49].name = TextField<255>("", 'L');
    r.mash.name = TextField<255>("Two step", 'm');
    r.efficiencyMethod = 2;
    r.useStepMash = 1;

    // The session values below are spread over fermentation, brewers, date, gravities, bottling,
    // notes, spikes, water and refractometer records, so that each part of a session file holds
    // something a read must keep.
    s.fermentation.amountPitched = 1.5f;
    s.fermentation.primaryDays = 7;
    s.fermentation.secondaryTempUnit = 1;
    s.headBrewer = TextField<255>("Anna", 'h');
    s.assistantBrewer = TextField<255>("Ben", 'a');
    s.brewDay = 14;
    s.brewMonth = 3;
    s.brewYear = 2024;
    s.measuredOg = 1.052f;
    s.measuredFg = 1.011f;
    s.runningsStoppedAt = 1.009f;
    s.bottling.bottlingDay = 28;
    s.bottling.co2Volumes = 2.4f;
    s.bottling.reservedByte = {1, 2, 3};
    s.notes.slots[0] = TextField<4096>("Mash hit 152", 'x');
    s.notes.slots[4] = TextField<4096>("hidden", 'z');
    s.inventoryFinalized = 1;
    s.spikes.spikesOn = 1;
    s.spikes.spikeTemperatureF = {180, 190, 200, 210};
    s.spikes.spikeQuarts = {1.0f, 2.0f, 3.0f, 4.0f};
    s.reservedBytes = {4, 3, 2, 1};
    s.reservedWord = {0xde, 0xad, 0xbe, 0xef};
    s.wortPh = 5.3f;
    s.waterUsage.spargeAmount = 4.0f;
    s.waterUsage.otherLoss = 0.25f;
    // Slot k gets calcium 10(k+1) and amount 0.5(k+1); slot 2, for example, gets 30 and 1.5.
    for (int slot = 0; slot < kSaltSlots; ++slot) {
        s.waterWork.saltContributions[static_cast<std::size_t>(slot)].calcium = 10.0f * (slot + 1);
        s.waterWork.saltAmounts[static_cast<std::size_t>(slot)] = 0.5f * (slot + 1);
    }
    s.waterWork.yourWater.name = TextField<27>("Tap", 'T');
    s.waterWork.totals.ph = 7.8f;
    s.spargeQuarts = 16.0f;
    s.waterWork.dilution = 0.25f;
    s.recordedVolume = 5.1f;
    s.recordedOg = 1.049f;
    s.measuredInFermenter = 1;
    s.useRefractometer = 1;
    s.runningsRefractMemo = {2.5f, 10.0f};
    s.recordedOgRefractMemo = {12.0f, 48.0f};
    s.measuredOgRefractMemo = {12.5f, 50.0f};
    s.measuredFgRefractMemo = {3.0f, 20.0f};
    s.refractometerReadings = {12.6f, 21.0f, 3.1f};
    // One entry in each extension array is set away from its default, so that every array of the
    // extension record is checked.
    s.extension.texts[5] = TextField<255>("spare", 'e');
    s.extension.spare[100] = 0x5a;
    s.extension.flags[4] = 7;
    s.extension.integers[14] = -3;
    s.extension.values[14] = 9.5f;
    return doc;
}

std::vector<HeldFigure> HeldFigures()
{
    // A value beyond the field's type is planted as its nearest extreme.
    const auto whole = [](auto member) {
        return [member](RecipeAndSession& d, double v) {
            using T = std::remove_reference_t<decltype(member(d))>;
            const double lo = static_cast<double>(std::numeric_limits<T>::lowest());
            const double hi = static_cast<double>(std::numeric_limits<T>::max());
            member(d) = static_cast<T>(std::clamp(v, lo, hi));
        };
    };
    const auto read = [](auto member) {
        // The accessor lambdas take a non-const document, so the getter casts constness away; it
        // only reads the field.
        return [member](const RecipeAndSession& d) { return static_cast<double>(member(const_cast<RecipeAndSession&>(d))); };
    };
// FIGURE writes its expression twice, once inside a setter and once inside a getter. Both lambdas
// return auto&, so the setter deduces the field's own type for its clamp, and the getter widens
// that field to a double. The last argument becomes sessionOnly.
#define FIGURE(label, expr, lo, hi, session)                                                        \
    HeldFigure                                                                                      \
    {                                                                                               \
        label, whole([](RecipeAndSession& d) -> auto& { return expr; }),                                   \
            read([](RecipeAndSession& d) -> auto& { return expr; }), lo, hi, session                       \
    }
    // Each entry's range is given in the stored unit. A figure marked true is one that only
    // session files carry.
    std::vector<HeldFigure> figures = {
        FIGURE("efficiency", d.recipe.efficiency, 0, 1, false),
        FIGURE("boil minutes", d.recipe.boilMinutes, 0, 500, false),
        FIGURE("style category", d.recipe.style.categoryNumber, 0, 50, false),
        FIGURE("hop months", d.recipe.hops[0].ageMonths, 0, 60, false),
        FIGURE("hop alpha used", d.recipe.hops[0].alphaUsed, 0, 100, false),
        FIGURE("hop time", d.recipe.hops[0].boilMinutes, -5, 1000, false),
        // The widest weights are the kilograms' fields, 100000 kg in pounds
        // (and in ounces for a hop); the sizes, 100000 barrels in gallons.
        FIGURE("hop amount", d.recipe.hops[0].amount, 0, 3527336.75, false),
        FIGURE("grain weight", d.recipe.grains[0].weight, 0, 220458.546875, false),
        FIGURE("wort size", d.recipe.wortSize, 0, 3100000, false),
        FIGURE("batch size", d.recipe.batchSize, 0, 3100000, false),
        FIGURE("extra time", d.recipe.extras[0].extra.time, 0, 1000, false),
        FIGURE("extra amount", d.recipe.extras[0].amount, 0, 2000, false),
        FIGURE("yeast attenuation low", d.recipe.yeast.attenuationLow, 0, 100, false),
        FIGURE("yeast attenuation high", d.recipe.yeast.attenuationHigh, 0, 100, false),
        // The mash water: the step editor's 100000 barrels in quarts.
        FIGURE("dough-in water", d.recipe.simpleMash.doughInWater, 0, 12400000, false),
        FIGURE("dough-in temperature", d.recipe.simpleMash.doughIn.temperatureF, 0, 221, false),
        FIGURE("sparge minutes", d.recipe.simpleMash.sparge.minutes, 0, 300, false),
        FIGURE("step count", d.recipe.mash.stepCount, 0, 50, false),
        FIGURE("grain temperature", d.recipe.mash.grainTemp, 0, 221, false),
        FIGURE("tun thermal mass", d.recipe.mash.thermalMass, 0, 10, false),
        FIGURE("step strike", d.recipe.mash.steps[0].heatTemp, 0, 221, false),
        FIGURE("step rest", d.recipe.mash.steps[1].restMinutes, 0, 500, false),
        FIGURE("amount pitched", d.session.fermentation.amountPitched, 0, 1000, true),
        FIGURE("lag hours", d.session.fermentation.lagHours, 0, 100000, true),
        FIGURE("primary days", d.session.fermentation.primaryDays, 0, 360, true),
        FIGURE("secondary days", d.session.fermentation.secondaryDays, 0, 360, true),
        FIGURE("primary temperature", d.session.fermentation.primaryTempF, 0, 413, true),
        // The secondary fermenter takes 360 C.
        FIGURE("secondary temperature", d.session.fermentation.secondaryTempF, 0, 680, true),
        FIGURE("measured OG", d.session.measuredOg, 0, 2, true),
        FIGURE("measured FG", d.session.measuredFg, 0, 2, true),
        FIGURE("runnings", d.session.runningsStoppedAt, 0, 2, true),
        FIGURE("CO2 volumes", d.session.bottling.co2Volumes, 0, 10, true),
        FIGURE("bottling temperature", d.session.bottling.fermentationTempF, 0, 572, true),
        FIGURE("beer gallons", d.session.bottling.beerGallons[2], 0, 310000, true),
        // 10000 kg in ounces.
        FIGURE("priming ounces", d.session.bottling.primingOunces[1], 0, 352733.6875, true),
        FIGURE("priming liquid", d.session.bottling.primingLiquidGallons[0], 0, 310000, true),
        FIGURE("force temperature", d.session.bottling.forceTempF[1], 0, 572, true),
        FIGURE("pressure", d.session.bottling.pressurePsi[1], 0, 10000, true),
        FIGURE("days conditioned", d.session.bottling.daysConditioned[2], 0, 300, true),
        FIGURE("spike temperature", d.session.spikes.spikeTemperatureF[3], 0, 221, true),
        FIGURE("wort pH", d.session.wortPh, 0, 10, true),
        FIGURE("dilution", d.session.waterWork.dilution, 0, 1, true),
        // The water needed entries: 5000 barrels in gallons, or gallons an hour.
        FIGURE("sparge water", d.session.waterUsage.spargeAmount, 0, 155000, true),
        FIGURE("sparge deadspace", d.session.waterUsage.spargeDeadspace, 0, 155000, true),
        FIGURE("top-up water", d.session.waterUsage.topUpWater, 0, 155000, true),
        FIGURE("lauter losses", d.session.waterUsage.lauterLosses, 0, 155000, true),
        FIGURE("evaporation", d.session.waterUsage.evaporationRate, 0, 155000, true),
        FIGURE("kettle deadspace", d.session.waterUsage.kettleDeadspace, 0, 155000, true),
        FIGURE("hopback loss", d.session.waterUsage.hopbackLoss, 0, 155000, true),
        FIGURE("chiller loss", d.session.waterUsage.chillerLoss, 0, 155000, true),
        FIGURE("other loss", d.session.waterUsage.otherLoss, 0, 155000, true),
        FIGURE("gypsum", d.session.waterWork.saltAmounts[kSaltGypsum], 0, 200, true),
        FIGURE("chalk", d.session.waterWork.saltAmounts[kSaltChalk], 0, 200, true),
        FIGURE("sparge quarts", d.session.spargeQuarts, 0, 620000, true),
        // The copies of the database records in a recipe, as their entry
        // dialogs (and the grain line edit) take them: the potential's SG
        // field to 100, the colour's SRM field to 2500.
        FIGURE("malt potential", d.recipe.grains[0].malt.potential, 0, 100, false),
        FIGURE("malt colour", d.recipe.grains[0].malt.color, 0, 2500, false),
        FIGURE("malt moisture", d.recipe.grains[0].malt.moisture, 0, 10, false),
        FIGURE("malt max in batch", d.recipe.grains[0].malt.maxInBatch, 0, 100, false),
        FIGURE("malt diastatic power", d.recipe.grains[0].malt.diastaticPower, 0, 500, false),
        FIGURE("malt protein", d.recipe.grains[0].malt.protein, 0, 100, false),
        FIGURE("malt TSN", d.recipe.grains[0].malt.tsn, 0, 100, false),
        FIGURE("hop alpha", d.recipe.hops[0].hop.alpha, 0, 100, false),
        FIGURE("hop beta", d.recipe.hops[0].hop.beta, 0, 100, false),
        FIGURE("hop cohumulone", d.recipe.hops[0].hop.cohumulone, 0, 100, false),
        FIGURE("hop myrcene", d.recipe.hops[0].hop.myrcene, 0, 100, false),
        FIGURE("hop humulene", d.recipe.hops[0].hop.humulene, 0, 100, false),
        FIGURE("hop caryophyllene", d.recipe.hops[0].hop.caryophyllene, 0, 100, false),
        FIGURE("hop storage factor", d.recipe.hops[0].hop.storageFactor, 0, 100, false),
        // The ageing dialog's -30 C and 35 C in F.
        FIGURE("hop storage temperature", d.recipe.hops[0].storageTemp, -22, 95, false),
        // 212 C in F.
        FIGURE("yeast optimum temperature", d.recipe.yeast.optimumTemp, 0, 413.6f, false),
        FIGURE("water calcium", d.recipe.water.calcium, 0, 2000, false),
        FIGURE("water bicarbonate", d.recipe.water.bicarbonate, 0, 2000, false),
        FIGURE("water pH", d.recipe.water.ph, 0, 2000, false),
        FIGURE("style OG min", d.recipe.style.ogMin, 0, 2, false),
        FIGURE("style FG max", d.recipe.style.fgMax, 0, 2, false),
        FIGURE("style alcohol max", d.recipe.style.alcoholMax, 0, 100, false),
        FIGURE("style IBU min", d.recipe.style.ibuMin, 0, 100, false),
        FIGURE("style colour max", d.recipe.style.colorMax, 0, 2500, false),
        // A decoction's thickness, as the step editor takes it.
        FIGURE("step ratio", d.recipe.mash.steps[1].ratio, 0, 100, false),
        FIGURE("own water sodium", d.session.waterWork.yourWater.sodium, 0, 2000, true),
        // 200 g per gallon of the salt giving the most of an ion.
        FIGURE("chalk bicarbonate", d.session.waterWork.saltContributions[kSaltChalk].bicarbonate, 0, 37800, true),
        FIGURE("spike quarts", d.session.spikes.spikeQuarts[1], 0, 12400000, true),
        FIGURE("water usage ratio", d.session.waterUsage.mashRatio, 0, 5000, true),
    };
#undef FIGURE
    // These travel in the extension record, from which a read takes them.
    const auto carried = [](const char* name, float& (*member)(RecipeAndSession&), int slot, double lo, double hi) {
        return HeldFigure{name,
                          [member, slot](RecipeAndSession& d, double v) {
                              const auto f = static_cast<float>(
                                  std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
                              member(d) = f;
                              d.session.extension.values[static_cast<std::size_t>(slot)] = f;
                          },
                          [member](const RecipeAndSession& d) {
                              return static_cast<double>(member(const_cast<RecipeAndSession&>(d)));
                          },
                          lo, hi, true};
    };
    // The water work pH is held between 0 and 14.
    figures.push_back(carried(
        "water work pH", [](RecipeAndSession& d) -> float& { return d.session.waterWork.totals.ph; },
        kExtValueWaterPh, 0, 14));
    // The readings the refractometer dialogs remember: Plato 0 to 200, a
    // net Zeiss reading within the Zeiss field's 1000 either way.
    figures.push_back(carried(
        "runnings memo Plato", [](RecipeAndSession& d) -> float& { return d.session.runningsRefractMemo.plato; },
        kExtValueRefractMemos, 0, 200));
    // The final gravity memo's net Zeiss reading may be negative and is held between -1000 and
    // 1000, unlike the memo's Plato figure, which starts at 0.
    figures.push_back(carried(
        "final gravity memo Zeiss",
        [](RecipeAndSession& d) -> float& { return d.session.measuredFgRefractMemo.netZeiss; },
        kExtValueRefractMemos + 7, -1000, 1000));
    figures.push_back(carried(
        "alcohol reading Zeiss",
        [](RecipeAndSession& d) -> float& { return d.session.refractometerReadings.netZeiss; },
        kExtValueRefractReadings + 1, -1000, 1000));
    figures.push_back(carried(
        "alcohol reading final Plato",
        [](RecipeAndSession& d) -> float& { return d.session.refractometerReadings.finalPlato; },
        kExtValueRefractReadings + 2, 0, 200));
    // The FIGURE entries come first and the five carried figures follow in the order they were
    // pushed.
    return figures;
}

}  // namespace kettrel::testing
