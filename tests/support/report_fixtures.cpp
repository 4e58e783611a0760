/*
 * Builds the settings, print options, recipes and brew sessions that the report tests print, each
 * as a plain value filled field by field. UsHomeAllGrain and MetricProStepMash are the two base
 * recipes. StepMashInFluidUnits and the session fixtures start from one of them and change only
 * what they exercise. Recipe totals such as grain weight, gravity points and IBUs are typed in to
 * match the ingredient lists, not computed. A change to a list therefore needs the matching total
 * edited with it.
 */
#include "support/report_fixtures.h"

#include <array>

#include "base/byte_codec.h"
#include "recipe/ingredient_sort.h"
#include "recipe/style_guideline.h"
#include "mash/mash_test_support.h"
#include "support/recipe_builders.h"

namespace kettrel::testing {

namespace {

// ranges holds, in order, the minimum and maximum of OG, IBU and colour. The subcategory letter
// fills only the first character of its field, and bjcp goes through SetStyleSetFlag.
StyleRecord Style(const char* category, const char* name, int16_t number, char letter, uint8_t bjcp,
                  std::array<float, 6> ranges)
{
    StyleRecord s;
    SetText(s.categoryName, category);
    SetText(s.styleName, name);
    s.categoryNumber = number;
    s.subCategoryLetter[0] = letter;
    SetStyleSetFlag(s, bjcp);
    s.ogMin = ranges[0];
    s.ogMax = ranges[1];
    s.ibuMin = ranges[2];
    s.ibuMax = ranges[3];
    s.colorMin = ranges[4];
    s.colorMax = ranges[5];
    return s;
}

// Ca, Mg, Na, SO4, Cl, HCO3 and pH.
WaterProfileRecord Water(const char* name, const char* knownFor, std::array<float, 7> ions)
{
    // The seven values are read by position, so the order of the ions in the caller's array
    // matters.
    WaterProfileRecord w;
    SetText(w.name, name);
    SetText(w.knownFor, knownFor);
    w.calcium = ions[0];
    w.magnesium = ions[1];
    w.sodium = ions[2];
    w.sulfate = ions[3];
    w.chloride = ions[4];
    w.bicarbonate = ions[5];
    w.ph = ions[6];
    return w;
}

void SetYeast(YeastRecord& yeast, const char* lab, const char* number, const char* name)
{
    SetText(yeast.lab, lab);
    SetText(yeast.catalogNumber, number);
    SetText(yeast.name, name);
}

// MashStep takes the temperatures, ratio and amount; the step and rest minutes are set on its
// result afterwards.
MashStepRecord Step(const char* name, uint8_t heat, int32_t stepMinutes, int32_t restMinutes, int32_t start,
                    int32_t stop, int32_t heatTemp, float ratio, float amount)
{
    MashStepRecord step = MashStep(name, heat, start, stop, heatTemp, ratio, amount);
    step.stepMinutes = stepMinutes;
    step.restMinutes = restMinutes;
    return step;
}

}  // namespace

// Starts from a default LiveSettings and sets each unit, precision, formula and method choice the
// reports read, so no test depends on what LiveSettings starts with.
LiveSettings UsHomeSettings()
{
    LiveSettings live;
    live.usFluidUnits = 1;
    live.hopUnits = 1;
    live.grainUnits = 1;
    live.fahrenheit = 1;
    live.professionalMode = 0;
    live.colourUnit = 0;
    live.potentialUnit = 0;
    live.actualExtractUnit = 0;
    live.sgPrecision = 0;
    live.platoPrecision = 0;
    live.ibuFormula = 0;
    live.colourFormula = 0;
    live.efficiencyMethod = 0;
    live.fgByMass = 0;
    live.yieldType = 0;
    live.hardSucroseValue = 46.21f;
    live.wortSizeEqualsBatchSize = 1;
    live.evaporationAsVolume = 0;
    live.mashVolumeFactor = 1.32f;
    live.hbuNotMbu = 1;
    live.concentrationFactor = 1.3f;
    live.printScale = 1.0f;
    return live;
}

// Seven sections are switched on and the five alternative outputs off. Any option not listed keeps
// the value RecipePrintOptions starts with.
RecipePrintOptions AllSectionsOn()
{
    RecipePrintOptions options;
    for (const RecipePrintOption o : {kRecipeStyleGuidelines, kRecipePreBoilSpecifics, kRecipeFormulaSpecifics,
                                      kRecipeWaterProfile, kRecipeMashSchedule, kRecipeNotesAndAwards,
                                      kRecipeMashGraph})
        options.options[o] = 1;
    for (const RecipePrintOption o : {kRecipeAsCompetitionForm, kRecipeAsCompetitionLabels, kRecipeExportToTextFile,
                                      kRecipeExportToHtmlFile, kRecipeCopyToClipboard})
        options.options[o] = 0;
    options.graphScale = 1.0f;
    return options;
}

std::string LongNote()
{
    // 160 characters: 75, 75 and 10 on the report's lines.
    std::string note;
    // Each phrase adds 24 characters, so the loop stops after seven phrases at 168 characters and
    // resize cuts the text back to 160, ending partway through a phrase.
    while (note.size() < 160)
        note += "Mash thin, sparge slow. ";
    note.resize(160);
    return note;
}

RecipeReportFixture UsHomeAllGrain()
{
    RecipeReportFixture f;
    f.live = UsHomeSettings();
    f.live.plugPelletUtilisation = 1;
    f.live.plugUtilisationIncrease = 0.10f;
    f.live.pelletUtilisationIncrease = 0.15f;
    f.live.firstWortUtilisation = 10;
    f.live.mashHopUtilisation = 20;  // no mash hop: no line
    f.options = AllSectionsOn();
    f.grainListView = kGrainListPotentialView;
    f.hopBitternessView = kHopBitternessIbuView;
    f.evaporationRate = 10.0f;

    CurrentRecipe& r = f.recipe;
    SetText(r.name, "Summer Pale Ale");
    r.recipeType = kRecipeAllGrain;
    r.batchSize = 5.0f;
    r.wortSize = 5.0f;
    r.ogPoints = 52.0f;
    // The total is the sum of the hop contributions below: 20.3 + 18.1 + 0 = 38.4.
    r.totalIbu = 38.4f;
    r.efficiency = 0.75f;
    r.boilMinutes = 60;

    r.style = Style("American Ale", "American Pale Ale", 10, 'A', 1, {1.045f, 1.060f, 30.0f, 45.0f, 5.0f, 14.0f});

    r.grains[0] = MakeGrain("Pale Malt (2 Row)", "US", 10.0f, 1.037f, 2.0f);
    r.grains[1] = MakeGrain("Crystal 40L", "US", 1.0f, 1.034f, 40.0f);
    r.grainCount = 2;
    // The sum of the two grain weights, 10 + 1.
    r.totalGrainWeight = 11.0f;

    r.hops[0] = MakeHop("Cascade", 1.0f, 61, 5.5f, kHopFormPellet, 20.3f);
    r.hops[1] = MakeHop("Centennial", 1.0f, 15, 10.0f, kHopFormWhole, 18.1f);
    // The same hop name a second time, with a time of -1 and no IBUs of its own.
    r.hops[2] = MakeHop("Cascade", 1.0f, -1, 5.5f, kHopFormPellet, 0.0f);
    r.hopCount = 3;

    r.extras[0] = MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.0f);
    r.extras[0].extra.process = kExtraProcessBoil;
    r.extras[1] = MakeExtra("Orange Peel", kExtraTypeSpice, 5, kExtraTimeDays, kExtraMeasureOunces, 0.5f);
    r.extras[1].extra.process = kExtraProcessFermenter;
    r.extraCount = 2;

    SetYeast(r.yeast, "Wyeast", "1056", "American Ale");
    r.water = Water("Burton", "Pale ales", {295.0f, 45.0f, 55.0f, 725.0f, 25.0f, 300.0f, 8.0f});

    SimpleMashRecord& m = r.simpleMash;
    m.mashType = SimpleMashType::MultiStep;
    m.doughIn = {104, 5};
    m.proteinRest = {122, 20};
    m.saccharificationRest = {152, 60};
    m.mashOut = {168, 10};
    m.sparge = {170, 45};
    m.doughInWater = 14.0f;
    // With useStepMash 0 the simple mash above is what the recipe uses, and its step mash is left
    // empty.
    r.useStepMash = 0;

    SetText(r.notes, LongNote());
    SetText(r.awards, "Gold, Spring Fling 2004");
    return f;
}

RecipeReportFixture MetricProStepMash()
{
    RecipeReportFixture f;
    LiveSettings& live = f.live;
    live = UsHomeSettings();
    live.usFluidUnits = 0;
    live.hopUnits = 0;
    live.grainUnits = 0;
    live.professionalMode = 1;
    live.fahrenheit = 0;
    live.colourUnit = 1;
    live.sgPrecision = 1;
    live.platoPrecision = 1;
    live.ibuFormula = 2;
    live.efficiencyMethod = 2;
    live.fgByMass = 1;
    live.hbuNotMbu = 0;
    live.evaporationAsVolume = 1;
    f.options = AllSectionsOn();
    // Notes and awards are off here, so the notes set at the end must not reach the report.
    f.options.options[kRecipeNotesAndAwards] = 0;
    f.grainListView = kGrainListExtractView;
    f.hopBitternessView = kHopBitternessHbuView;
    f.evaporationRate = 10.0f;  // US gallons an hour

    CurrentRecipe& r = f.recipe;
    SetText(r.name, "M\xE4rzen 100% Pils");
    r.recipeType = kRecipeAllGrain;
    r.batchSize = 264.17f;
    r.wortSize = 264.17f;
    r.ogPoints = 48.0f;
    r.totalIbu = 24.0f;
    r.efficiency = 0.80f;
    r.boilMinutes = 90;

    r.style = Style("European Amber Lager", "Oktoberfest/Marzen", 3, 0, 0, {1.050f, 1.056f, 20.0f, 28.0f, 7.0f, 14.0f});

    r.grains[0] = MakeGrain("Pilsner Malt", "DE", 400.0f, 1.037f, 1.6f);
    r.grains[1] = MakeGrain("Munich Malt", "DE", 100.0f, 1.037f, 9.0f);
    r.grainCount = 2;
    r.totalGrainWeight = 500.0f;
    // The gravity points match the recipe: 38.4 + 9.6 = 48, the ogPoints above.
    f.grainBill.gravity[0] = 1.0384;
    f.grainBill.gravity[1] = 1.0096;
    f.grainBill.count = 2;

    // 18 + 6 = 24 IBUs, the recipe's totalIbu.
    r.hops[0] = MakeHop("Hallertau", 35.27f, 60, 4.0f, kHopFormPellet, 18.0f);
    r.hops[1] = MakeHop("Tettnang", 17.64f, 15, 4.5f, kHopFormWhole, 6.0f);
    r.hopCount = 2;

    SetYeast(r.yeast, "White Labs", "WLP830", "German Lager");
    r.water = Water("Pilsen", "Pilsner", {7.0f, 2.0f, 2.0f, 5.0f, 5.0f, 15.0f, 7.1f});

    r.useStepMash = 1;
    RecipeMash& m = r.mash;
    SetText(m.name, "Decoction Mash");
    m.grainTemp = 68;
    m.thermalMass = 0.3f;
    // The dough-in water equals the first step's infusion amount of 592.
    m.doughInWater = 592.0f;
    m.doughInGallons = 148.0f;
    // Infusion ratios as the step editor keeps them with metric units:
    // litres per kilogram. The decoction's thickness in quarts per pound.
    m.steps[0] = Step("Dough In", kMashHeatInfusion, 2, 10, 122, 122, 130, 2.47f, 592.0f);
    m.steps[1] = Step("Protein Decoction", kMashHeatDecoction, 15, 20, 131, 131, 212, 1.5f, 120.0f);
    m.steps[2] = Step("Saccharification", kMashHeatDirect, 10, 60, 149, 149, 0, 0.0f, 0.0f);
    m.steps[3] = Step("Mash Out", kMashHeatInfusion, 5, 10, 149, 168, 200, 2.80f, 80.0f);
    m.stepCount = 4;

    SetText(r.notes, "Not printed: notes are off.");
    return f;
}

RecipeReportFixture StepMashInFluidUnits(bool us)
{
    RecipeReportFixture f = MetricProStepMash();
    f.live.usFluidUnits = us ? 1 : 0;
    // 592 qt on 500 lb, then 80 qt more: 1.184 and 1.344 qt/lb. In litres
    // (x 0.946353) on kilograms (x 0.4536): 560.24 L / 226.8 kg = 2.470 and
    // 635.95 L / 226.8 kg = 2.804 L/kg.
    f.recipe.mash.steps[0].ratio = us ? 1.184f : 2.47f;
    // Only the two infusion ratios change with the fluid units; the decoction keeps its 1.5 in
    // both variants.
    f.recipe.mash.steps[3].ratio = us ? 1.344f : 2.80f;
    return f;
}

RecipeReportFixture ExtractWithEmptyLists()
{
    RecipeReportFixture f;
    f.live = UsHomeSettings();
    f.options = AllSectionsOn();
    CurrentRecipe& r = f.recipe;
    SetText(r.name, "Kit Stout");
    // An extract recipe with no grains, hops or extras added, so every ingredient list prints
    // empty; the wort size of 3 is below the batch size of 5.
    r.recipeType = kRecipeExtract;
    r.batchSize = 5.0f;
    r.wortSize = 3.0f;
    r.ogPoints = 50.0f;
    r.efficiency = 0.75f;
    r.boilMinutes = 60;
    r.totalGrainWeight = 0.0f;
    r.simpleMash.mashType = SimpleMashType::SingleStep;
    SetText(r.notes, "x");  // one character: not printed
    return f;
}

CurrentSession SimpleSession()
{
    CurrentSession s;
    SetText(s.headBrewer, "Pat Brewer");
    SetText(s.assistantBrewer, "Sam Helper");
    s.brewDay = 14;
    s.brewMonth = 3;
    s.brewYear = 2004;
    s.measuredOg = 1.052f;
    s.measuredFg = 1.012f;
    s.recordedVolume = 5.0f;
    return s;
}

SessionPrintOptions AllSessionSectionsOn()
{
    SessionPrintOptions options;
    // Clears every option first, so anything not listed, the graphs among them, is off.
    options.options.fill(0);
    for (const SessionPrintOption o :
         {kSessionMashSchedule, kSessionWaterProfileAnalysis, kSessionWaterNeeded, kSessionFermentationSpecifics,
          kSessionBottlingKeggingSpecifics, kSessionNotes, kSessionInventoryAnalysis, kSessionNotesAndAwards,
          kSessionFormulaSpecifics, kSessionWaterProfile, kSessionPreBoilSpecifics, kSessionStyleGuidelines,
          kSessionEfficiencySpecifics, kSessionExportToTextFile})
        options.options[o] = 1;
    return options;
}

SessionReportFixture UsHomeSimpleMashSession()
{
    SessionReportFixture f;
    f.base = UsHomeAllGrain();
    f.options = AllSessionSectionsOn();
    LiveSettings& live = f.base.live;
    live.coolingShrinkage = 0.04f;
    live.grainAbsorption = 0.2f;
    live.co2PressureUnits = 1;
    live.showHbu = 0;
    live.dmeScalar = 2.0f;
    live.dateFormat = 0;
    CurrentRecipe& r = f.base.recipe;
    // Copies the simple mash's dough-in water, 14, into the step mash record so both records give
    // the same water.
    r.mash.doughInWater = r.simpleMash.doughInWater;
    r.mash.thermalMass = 0.3f;
    r.mash.grainTemp = 68;

    CurrentSession& s = f.session;
    s = SimpleSession();
    s.runningsStoppedAt = 1.010f;
    s.recordedOg = 1.050f;
    s.measuredInFermenter = 1;
    s.actualEfficiency = 0.72f;
    // Spikes into the protein and saccharification rests; the intermediate
    // rest is not in use, so its spike does not apply.
    s.spikes.spikesOn = 1;
    // Each array has four slots, one per rest in order; a zero temperature or amount means no
    // spike there.
    s.spikes.spikeTemperatureF = {0, 200, 210, 0};
    s.spikes.spikeQuarts = {0.0f, 3.0f, 4.0f, 0.0f};
    WaterUsageRecord& u = s.waterUsage;
    u.spargeAmount = 4.0f;
    u.spargeDeadspace = 0.5f;
    u.topUpWater = 0.0f;
    u.lauterLosses = 0.25f;
    u.evaporationRate = 10.0f;
    u.kettleDeadspace = 0.25f;
    u.hopbackLoss = 0.0f;
    u.chillerLoss = 0.25f;
    u.otherLoss = 0.0f;

    SessionWaterWorkState& w = s.waterWork;
    SetText(w.yourWater.name, "Home Tap");
    w.yourWater.calcium = 40.0f;
    w.yourWater.magnesium = 8.0f;
    w.yourWater.sodium = 12.0f;
    w.yourWater.sulfate = 30.0f;
    w.yourWater.chloride = 20.0f;
    w.yourWater.bicarbonate = 100.0f;
    w.dilution = 0.5f;
    w.saltAmounts[kSaltGypsum] = 1.0f;
    w.saltAmounts[kSaltCalciumChloride] = 0.5f;
    // The contributions as the water page left them: 1 g of gypsum and
    // 0.5 g of calcium chloride per gallon.
    w.saltContributions[kSaltGypsum].calcium = 61.5f;
    w.saltContributions[kSaltGypsum].sulfate = 147.4f;
    w.saltContributions[kSaltCalciumChloride].calcium = 36.0f;
    w.saltContributions[kSaltCalciumChloride].chloride = 63.7f;

    SessionFermentationRecord& fe = s.fermentation;
    fe.pitchedFrom = 1;
    fe.amountPitched = 125.0f;
    fe.amountUnit = 0;
    fe.lagHours = 12;
    fe.primaryMaterial = 0;
    fe.primaryOpen = 0;
    fe.primaryDays = 7;
    fe.primaryTempF = 66;
    fe.secondaryMaterial = 1;
    fe.secondaryOpen = 0;
    fe.secondaryDays = 14;
    fe.secondaryTempF = 62;

    SessionBottlingRecord& b = s.bottling;
    b.bottlingDay = 4;
    b.bottlingMonth = 4;
    b.bottlingYear = 2004;
    b.co2Volumes = 2.4f;
    b.fermentationTempF = 66;
    b.bottledOn = 1;
    b.beerGallons[0] = 4.5f;
    b.natural[0] = 1;
    b.primingKind[0] = 0;
    b.primingOunces[0] = 4.0f;
    b.primingLiquidGallons[0] = 0.25f;
    b.daysConditioned[0] = 14;

    // Slot 1 stays empty, so the notes print with a gap between the first and the last.
    SetText(s.notes.slots[0], "Hit every rest.");
    SetText(s.notes.slots[2], "x");  // one character: not written
    SetText(s.notes.slots[3], "Stuck sparge at 20 minutes.");
    return f;
}

SessionReportFixture UsHomeSimpleMashSessionWithCharts()
{
    SessionReportFixture f = UsHomeSimpleMashSession();
    // Moves a spike onto the first rest. The second slot gets quarts but a zero temperature.
    f.session.spikes.spikeTemperatureF = {200, 0, 210, 0};
    f.session.spikes.spikeQuarts = {3.0f, 1.0f, 4.0f, 0.0f};
    // The charts draw from a working copy of the recipe's simple mash, set here to match it.
    f.workingSimpleMash = f.base.recipe.simpleMash;
    // Both graphs are ones AllSessionSectionsOn leaves off, so only this fixture draws charts.
    f.options.options[kSessionMashGraph] = 1;
    f.options.options[kSessionWaterProfileGraph] = 1;
    return f;
}

}  // namespace kettrel::testing
