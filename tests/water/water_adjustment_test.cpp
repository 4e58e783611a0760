// The salts for the mash and sparge water, the volumes in every unit mode,
// the session's mash water and analysis records, and the adjustment and
// regional matching printouts.

#include "water/water_adjustment.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordingPrinterChooser;

// Live settings with only the two unit flags set; their four combinations are the unit modes the
// volume test walks through.
LiveSettings Units(uint8_t american, uint8_t professional)
{
    LiveSettings live;
    live.usFluidUnits = american;
    live.professionalMode = professional;
    return live;
}

// The printed text runs of the one-page printout that are not blank.
std::vector<std::string> Printed(const RecordingPrinterChooser& printers)
{
    // Collects the text runs of the first page, skipping those that hold only spaces or nothing at
    // all (find_first_not_of gives npos for both); a printout of other than one page fails the
    // test, and with no page the list stays empty.
    std::vector<std::string> texts;
    EXPECT_EQ(printers.Pages().size(), 1u);
    if (!printers.Pages().empty())
        for (const std::string& text : printers.Pages()[0].Texts())
            if (text.find_first_not_of(' ') != std::string::npos)
                texts.push_back(text);
    return texts;
}

// Whether `expected` appear in `texts` one after the other.
bool Contains(const std::vector<std::string>& texts, const std::vector<std::string>& expected)
{
    // std::search looks for `expected` as one unbroken run, so the strings must be adjacent and in
    // this order; an empty `expected` always matches.
    return std::search(texts.begin(), texts.end(), expected.begin(), expected.end()) != texts.end();
}

TEST(WaterVolumes, EachUnitModeShowsBothRows)
{
    struct Case {
        uint8_t american;
        uint8_t professional;
        float gallons;
        const char* first;
        const char* firstUnit;
        const char* second;
        const char* secondUnit;
    };
    // Worked rows: 5 gallons are 18.93 liters beside 20 quarts in metric, 31 gallons are one
    // barrel in professional American units, and 100 gallons are 3.79 hectoliters and 378.53
    // liters in professional metric; plain metric still shows quarts as its second row.
    const Case cases[] = {
        {1, 0, 5.0f, "5.00", "Gallons", "20.00", "Quarts"},
        {0, 0, 5.0f, "18.93", "Liters", "20.00", "Quarts"},
        {1, 1, 31.0f, "1.00", "Barrels", "31.00", "Gallons"},
        {0, 1, 100.0f, "3.79", "Hectoliters", "378.53", "Liters"},
    };
    for (const Case& c : cases) {
        const LiveSettings live = Units(c.american, c.professional);
        const WaterVolumeShown v = ShowWaterVolume(c.gallons, WaterGallonsToQuarts(c.gallons), live);
        EXPECT_EQ(Format("%4.2f", double{v.first}), c.first) << c.firstUnit;
        EXPECT_STREQ(v.firstUnit, c.firstUnit);
        EXPECT_EQ(Format("%4.2f", double{v.second}), c.second) << c.firstUnit;
        EXPECT_STREQ(v.secondUnit, c.secondUnit);
        // The second row typed back gives the quarts again.
        EXPECT_NEAR(WaterVolumeSecondToQuarts(v.second, live), c.gallons * 4.0f, 0.01f) << c.firstUnit;
    }
    EXPECT_EQ(WaterQuartsToGallons(20.0f), 5.0f);
}

TEST(SaltQuantities, GramsOrOuncesForTheVolume)
{
    WaterChemistry work;
    work.saltAmounts[kSaltGypsum] = 1.0f;
    work.saltAmounts[kSaltChalk] = 0.5f;
    // The reserved slot's 9 g/gal shows in none of the six quantities below, nor in the 1.5 total.
    work.saltAmounts[kSaltReserved] = 9.0f;  // no salt of its own
    EXPECT_EQ(Format("%4.2f", double{SaltQuantity(work, kSaltGypsum, 5.0f, false)}), "5.00");
    // The last flag asks for ounces: 5 grams are 0.176 ounces, shown as 0.18.
    EXPECT_EQ(Format("%4.2f", double{SaltQuantity(work, kSaltGypsum, 5.0f, true)}), "0.18");
    const auto grams = SaltQuantities(work, 4.0f, false);
    // For 4 gallons, gypsum gives 1 x 4 = 4 g in the first slot and chalk gives 0.5 x 4 = 2 g in
    // the last; salts with no amount stay zero.
    EXPECT_EQ(grams, (std::array<float, 6>{4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f}));
    // The per-gallon amounts of the real salts are added, 1.0 + 0.5, without the reserved 9.
    EXPECT_EQ(AdjustedSaltGrams(work), 1.5f);
}

TEST(SessionMashWater, DoughInSpikesOrInfusions)
{
    CurrentRecipe recipe;
    CurrentSession session;
    SimpleMashSchedule schedule;
    schedule.mashType = SimpleMashType::MultiStep;
    schedule.proteinRest = {122, 30};
    schedule.saccharificationRest = {152, 60};
    schedule.mashOut = {168, 10};
    session.spikes.spikeQuarts = {4.0f, 8.0f, 12.0f, 16.0f};
    // With spikes off only the 12-quart dough-in counts: 12 / 4 = 3 gallons.
    EXPECT_EQ(SessionMashWaterGallons(recipe, session, schedule, 12.0f), 3.0f);
    // Spikes on: those into the rests in use (the intermediate rest is not).
    session.spikes.spikesOn = 1;
    // The spike quarts 4, 8, 12 and 16 are 1, 2, 3 and 4 gallons; the multi-step mash adds the
    // first, third and fourth to the 3-gallon dough-in and leaves out the 2-gallon one.
    EXPECT_EQ(SessionMashWaterGallons(recipe, session, schedule, 12.0f), 3.0f + 1.0f + 3.0f + 4.0f);
    // A single-step mash heats only into mash-out.
    schedule.mashType = SimpleMashType::SingleStep;
    EXPECT_EQ(SessionMashWaterGallons(recipe, session, schedule, 12.0f), 3.0f + 4.0f);
    // The step mash: its infusions instead (none here), not the dough-in.
    recipe.useStepMash = 1;
    EXPECT_EQ(SessionMashWaterGallons(recipe, session, schedule, 12.0f), 0.0f);

    session.waterUsage.spargeAmount = 4.5f;
    // The session's sparge amount becomes the sparge gallons, and four times it the quarts: 4.5
    // gallons, 18 quarts.
    TakeSessionSpargeWater(session);
    EXPECT_EQ(session.spargeGallons, 4.5f);
    EXPECT_EQ(session.spargeQuarts, 18.0f);
}

TEST(SessionWaterAnalysis, TargetFromTheRecipeAndTotalsOnlyWithSalts)
{
    WaterChemistry work;
    work.yourWater.calcium = 50.0f;
    work.dilution = 0.25f;
    work.totals.calcium = 7.0f;  // as held; no salt is added
    work.saltContributions[kSaltGypsum].calcium = 61.5f;
    WaterProfileRecord recipeWater;
    SetText(recipeWater.name, "Munich");
    recipeWater.calcium = 100.0f;
    // The own water is scaled by one minus the dilution, 50 x 0.75 = 37.5, and the target copied
    // from the recipe's water less that gives 62.5; with no salt amounts, the held totals (7) stay
    // and are added to the diluted water.
    PrepareSessionWaterAnalysis(work, recipeWater);
    EXPECT_EQ(TextOf(work.target.name), "Munich");
    EXPECT_EQ(work.difference.calcium, 62.5f);
    EXPECT_EQ(work.totals.calcium, 7.0f);
    EXPECT_EQ(work.yoursPlusAdditions.calcium, 7.0f + 37.5f);

    work.saltAmounts[kSaltGypsum] = 1.0f;
    // Once a salt has an amount, the totals come from the salt contributions, 61.5, and replace
    // the held 7.
    PrepareSessionWaterAnalysis(work, recipeWater);
    EXPECT_EQ(work.totals.calcium, 61.5f);
    EXPECT_EQ(work.yoursPlusAdditions.calcium, 61.5f + 37.5f);
}

class WaterPrintoutTest : public ::testing::Test {
protected:
    WaterPrintoutTest()
    {
        SetText(work.target.name, "Burton");
        work.target.calcium = 275.0f;
        SetText(work.yourWater.name, "Tap");
        work.yourWater.calcium = 40.0f;
        work.dilution = 0.5f;
        work.saltAmounts[kSaltGypsum] = 1.0f;
        work.saltAmounts[kSaltReserved] = 3.0f;
        work.saltContributions[kSaltGypsum].calcium = 61.5f;
        work.saltContributions[kSaltGypsum].sulfate = 147.4f;
        // Summed here so that the printouts have figures to show: the own water diluted to 20, a
        // difference of 275 - 20 = 255, and totals from gypsum alone.
        SumWaterAdditions(work);
        ComputeWaterDifference(work);
    }

    WaterChemistry work;
    PrintState print;
    RecordingPrinterChooser printers;
};

TEST_F(WaterPrintoutTest, AdjustmentListsTheSaltsForMashAndSparge)
{
    const WaterWorkVolumes volumes{5.0f, 20.0f, 4.0f, 16.0f};
    // The flag before the units picks ounces; with false, 1 g/gal of gypsum over the 5 mash
    // gallons prints as 5.00 grams.
    ASSERT_TRUE(PrintWaterAdjustment(print, printers, work, volumes, false, Units(1, 0)));
    const std::vector<std::string> texts = Printed(printers);
    EXPECT_EQ(texts.front(), "Kettrel Water Adjustment Detail");
    // Each salt prints as its amount, name and formula in consecutive runs; Epsom salt is listed
    // at 0.00 although it has no amount.
    EXPECT_TRUE(Contains(texts, {"Adjust Mash Water - 5.00 Gallons (20.00 Quarts) with:", "5.00", "Grams of Gypsum",
                                 "CaSO4", "0.00", "Grams of Epsom Salt", "MgSO4."}));
    EXPECT_TRUE(Contains(texts, {"Adjust Sparge Water - 4.00 Gallons (16.00 Quarts) with:", "  4.00",
                                 "Grams of Gypsum"}));
    EXPECT_TRUE(Contains(texts, {"Grams of Chalk", "CaCO3."}));

    // The session's: its own heading, gypsum with a full stop, in ounces
    // and barrels here.
    CurrentSession session;
    session.spargeGallons = 31.0f;
    session.spargeQuarts = 124.0f;
    RecordingPrinterChooser sessionPrinters;
    // 62 gallons are 2 barrels in professional American units, and 62 g of gypsum are 2.19 ounces;
    // the session's 31 sparge gallons give 31 g, or 1.09 ounces.
    ASSERT_TRUE(PrintSessionWaterAdjustment(print, sessionPrinters, work, 62.0f, session, true, Units(1, 1)));
    const std::vector<std::string> session_texts = Printed(sessionPrinters);
    EXPECT_EQ(session_texts.front(), "Kettrel Brewing Session");
    EXPECT_TRUE(Contains(session_texts, {"Water Adjustment Detail Printout",
                                         "Adjust Mash Water - 2.00 Barrels (62.00 Gallons) with:", "2.19",
                                         "Ounces of Gypsum.", "CaSO4"}));
    EXPECT_TRUE(Contains(session_texts, {"Adjust Sparge Water - 1.00 Barrels (31.00 Gallons) with:", "1.09"}));

    // A cancelled printer dialog prints nothing.
    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    EXPECT_FALSE(PrintWaterAdjustment(print, cancelled, work, volumes, false, Units(1, 0)));
    EXPECT_TRUE(cancelled.recording.documents.empty());
}

TEST_F(WaterPrintoutTest, RegionalMatchingComparesTheWatersAndCountsSixSalts)
{
    ASSERT_TRUE(PrintRegionalMatching(print, printers, work));
    const std::vector<std::string> texts = Printed(printers);
    EXPECT_EQ(texts.front(), "Kettrel Water Analysis - Regional Matching ");
    EXPECT_TRUE(Contains(texts, {"Profile Water Name:", "Burton", "Your Water Name:", "Tap"}));
    EXPECT_TRUE(Contains(texts, {"Target Water:", "275.0"}));
    // The own calcium before the 0.5 dilution is 40 and after it 20; the five zeros are the ions
    // the fixture leaves unset.
    EXPECT_TRUE(Contains(texts, {"Your Water:", "40.0", "0.0", "0.0", "0.0", "0.0", "0.0", "  (Before Dilutions)"}));
    EXPECT_TRUE(Contains(texts, {"Your Water:", "20.0", "0.0", "0.0", "0.0", "0.0", "0.0", "  (After Dilutions)"}));
    EXPECT_TRUE(Contains(texts, {"Difference:", "255.0"}));
    EXPECT_TRUE(Contains(texts, {"Dilution Rate: 0.50"}));
    EXPECT_TRUE(Contains(texts, {"Gypsum:", "1.00", "61.5", "0.0", "0.0", "147.4"}));
    // The reserved slot's amount counts in no line.
    EXPECT_TRUE(Contains(texts, {"Totals:", "1.00", "61.5"}));
    EXPECT_TRUE(Contains(texts, {"Baking Soda:", "NaHCO3"}));

    RecordingPrinterChooser sessionPrinters;
    // The session variant opens with the session heading and its own title line, then shows the
    // same waters and totals.
    ASSERT_TRUE(PrintSessionRegionalMatching(print, sessionPrinters, work));
    const std::vector<std::string> session_texts = Printed(sessionPrinters);
    EXPECT_EQ(session_texts.front(), "Kettrel Brewing Session");
    EXPECT_TRUE(Contains(session_texts, {"Water Analysis - Regional Matching Printout", "Profile Water Name:"}));
    EXPECT_TRUE(Contains(session_texts, {"(After Dilutions)"}));
    EXPECT_TRUE(Contains(session_texts, {"Totals:", "1.00", "61.5"}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
