#pragma once
// Recipes and sessions for the report tests, each with the settings, print
// options and views its report is read with. Every figure a report prints
// is set here (or follows from the figures here by a formula the test can
// work out by hand); nothing is computed by the program first.

#include <cstdint>
#include <string>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "reports/recipe_text_report.h"
#include "reports/session_text_report.h"
#include "water/water_needed.h"

namespace kettrel::testing {

struct RecipeReportFixture {
    CurrentRecipe recipe;
    GrainBillValues grainBill;
    RecipePrintOptions options;
    LiveSettings live;
    uint8_t grainListView = 1;
    uint8_t hopBitternessView = 1;
    float evaporationRate = 0.0f;

    RecipeReportSources Sources()
    {
        return RecipeReportSources{recipe, grainBill, options, live, grainListView, hopBitternessView,
                                   evaporationRate};
    }
};

// Settings every fixture starts from: US home units, Fahrenheit, SRM, SG
// potentials, 3 SG and 1 Plato decimals, Rager, Morey, method #1.
LiveSettings UsHomeSettings();
// Every print option of a recipe section on; printer output, no competition.
RecipePrintOptions AllSectionsOn();

// "Summer Pale Ale": all grain, US home; two grains, a first-wort hop, a
// 15-minute hop and a dry hop, two extras, a multi-step simple mash, a
// 160-character note and an award; every section on; Potential and IBU views.
RecipeReportFixture UsHomeAllGrain();

// "M\xE4rzen 100% Pils": all grain, metric professional, Celsius, EBC, 4 SG and
// 2 Plato decimals; a step mash with a decoction and a direct step; no
// extras; Extract and MBU views, Tinseth, method #2 by mass; pre-boil by
// volume; notes off.
RecipeReportFixture MetricProStepMash();

// The step mash of MetricProStepMash read with American (`us`) or metric
// fluid units, the ratios of its two infusion steps ("Dough In", "Mash
// Out") as the step editor keeps and shows them in those units: quarts per
// pound, or litres per kilogram (printed_step_ratios.h).
RecipeReportFixture StepMashInFluidUnits(bool us);

// An extract recipe without grains, hops or extras, every section on.
RecipeReportFixture ExtractWithEmptyLists();

// A session of the recipe brewed on 14 March 2004 by two brewers, with its
// measured gravities.
CurrentSession SimpleSession();

struct SessionReportFixture {
    RecipeReportFixture base;
    CurrentSession session;
    SessionPrintOptions options;
    WaterNeededResults waterNeeded;
    SimpleMashSchedule workingSimpleMash;
    InventoryStock stock;

    SessionReportSources Sources()
    {
        return SessionReportSources{base.recipe,    session,      base.grainBill, options, base.live,
                                    base.grainListView, base.hopBitternessView, waterNeeded, workingSimpleMash,
                                    stock};
    }
};

// Every section of the session report on; text file output.
SessionPrintOptions AllSessionSectionsOn();

// Summer Pale Ale brewed as a session, US home: the simple mash with
// infusion spikes into the protein and saccharification rests, an own water
// "Home Tap" with gypsum and calcium chloride, sparge water, the volume
// measured in the fermenter, a secondary, bottles primed with corn sugar,
// notes in two slots; no inventory tables.
SessionReportFixture UsHomeSimpleMashSession();

// That session as the outputs' goldens show it: spikes into the protein and
// saccharification rests (the idle intermediate rest's amount counts only in
// the mash volume), the mash page's copy of the simple mash, both charts on.
SessionReportFixture UsHomeSimpleMashSessionWithCharts();

// The 160-character note of UsHomeAllGrain.
std::string LongNote();

}  // namespace kettrel::testing
