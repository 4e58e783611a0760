// The session's pre-boil calculator without its window: the figures from the
// evaporation rate and from the session's water-needed volumes, the units,
// the refresh on the water-needed notice, no figure that is no number, and the
// printout.

#include "session/session_pre_boil_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using C = SessionPreBoilForm::Ctrl;

// The eleven figure fields only, without the unit labels, so that the loops over it check every
// number the form writes and no text that is fixed.
constexpr int kFigureFields[] = {C::EndSize,         C::EndSg,           C::EndPlato,        C::BoilTime,
                                 C::EvaporationRate, C::PreBoilSize,     C::PreBoilSg,       C::PreBoilPlato,
                                 C::WaterNeededSize, C::WaterNeededSg,   C::WaterNeededPlato};

// The text runs of the recording in order.
std::vector<std::string> Runs(const RecordingPrinterChooser& printers)
{
    // Pages come in print order and each page's texts in their own order, so the flattened list
    // keeps the order the printout drew them in.
    std::vector<std::string> runs;
    for (const auto& page : printers.Pages())
        for (std::string& text : page.Texts())
            runs.push_back(std::move(text));
    return runs;
}

// Whether `expected` appears in `runs` in this order (other runs between).
bool InOrder(const std::vector<std::string>& runs, const std::vector<std::string>& expected)
{
    // Greedy subsequence match: each run can satisfy only the next expected text, so a text that
    // repeats, such as "Gal" or "SG", must appear once per occurrence in the expected list. An
    // empty expected list always matches.
    std::size_t next = 0;
    for (const std::string& run : runs)
        if (next < expected.size() && run == expected[next])
            ++next;
    // True only if every expected text was found, in order; extra runs before, between or after
    // them do not matter.
    return next == expected.size();
}

// 5 gallons at 1.050 after a 60-minute boil at 10 % an hour; the session's
// water: 4 gallons of sparge water (0.5 left behind), 3 of mash water on
// 10 lb of grain holding 0.12 gallons a pound, 0.5 of top-up water and 0.3
// lost in the lauter tun: 5.5 gallons into the kettle.
class SessionPreBoilTest : public ::testing::Test {
protected:
    // Every test starts from these figures and changes only what its case needs. Kettle water
    // traced: 4 − 0.5 = 3.5 sparge into the mash, + 3 mash, − 10 × 0.12 = 1.2 absorbed, + 0.5
    // top-up, − 0.3 lost = 5.5 gallons.
    SessionPreBoilTest() : recipe(std::make_unique<CurrentRecipe>()), session(std::make_unique<CurrentSession>())
    {
        live.usFluidUnits = 1;
        live.wortSizeEqualsBatchSize = 1;
        live.grainAbsorption = 0.12f;
        SetText(recipe->name, "Pale");
        recipe->batchSize = 5.0f;
        recipe->ogPoints = 50.0f;
        recipe->boilMinutes = 60;
        session->brewDay = 7;
        session->brewMonth = 4;
        session->brewYear = 2006;
        WaterUsageRecord& usage = session->waterUsage;
        usage.evaporationRate = 10.0f;
        usage.spargeAmount = 4.0f;
        usage.spargeDeadspace = 0.5f;
        // Gallons, matching the 4 of sparge water; the mash test below reads the dough-in in
        // quarts and writes gallons here.
        usage.mashWater = 3.0f;
        usage.grainWeight = 10.0f;
        usage.topUpWater = 0.5f;
        usage.lauterLosses = 0.3f;
    }

    // The computation also writes back into the session's water usage and into `results`, so a
    // case can check those after it runs.
    SessionPreBoilFigures Compute() { return ComputeSessionPreBoil(*recipe, *session, results, live); }

    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe;
    std::unique_ptr<CurrentSession> session;
    // Filled by each Compute and read by the form, so it carries whatever the last computation
    // left in it.
    WaterNeededResults results;
};

TEST_F(SessionPreBoilTest, RawFiguresFollowTheSessionsEvaporationRate)
{
    struct Case {
        uint8_t byVolume;
        float rate;
        int32_t minutes;
        float gallons;
        const char* size;
        const char* sg;
    };
    // Percent mode divides by what the boil leaves: 5 / (1 − 0.10 × 1 h) = 5.5556, and 250
    // points-gallons / 5.5556 = 45 → 1.045. Volume mode adds the rate per hour: 5 + 1.0 × 1.5 h =
    // 6.5, and 250 / 6.5 = 38.5 → 1.038. A zero rate leaves 5 gallons at 1.050.
    const Case cases[] = {
        {0, 10.0f, 60, 5.5556f, "5.56", "1.045"},
        {1, 1.0f, 90, 6.5f, "6.50", "1.038"},
        {0, 0.0f, 60, 5.0f, "5.00", "1.050"},
    };
    for (const Case& c : cases) {
        live.evaporationAsVolume = c.byVolume;
        session->waterUsage.evaporationRate = c.rate;
        recipe->boilMinutes = c.minutes;
        const SessionPreBoilFigures f = Compute();
        EXPECT_NEAR(f.raw.preBoilGallons, c.gallons, 0.0005f) << c.rate;
        // The extract in points times gallons stays 250; only the volume changes.
        EXPECT_NEAR(f.raw.preBoilPoints, 50.0f * 5.0f / c.gallons, 0.01f) << c.rate;
        // A fresh form for each case, because the form fills its fields from the figures when it
        // is built.
        SessionPreBoilForm form(*recipe, *session, results, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::PreBoilSize), c.size);
        EXPECT_EQ(d.Text(C::PreBoilSg), c.sg);
        EXPECT_EQ(d.Text(C::EndSize), "5.0");
        EXPECT_EQ(d.Text(C::EndSg), "1.050");
    }
}

TEST_F(SessionPreBoilTest, OpenedOverTheSessionsMashItTakesTheMashWaterFromIt)
{
    // 16 quarts of dough-in water on the 10 lb of grain: 4 gallons of mash
    // water in place of the record's 3, so 6.5 gallons reach the kettle.
    recipe->grainCount = 1;
    recipe->grains[0] = testing::MakeGrain("Pale Malt", "UK", 10.0f);
    recipe->mash.doughInWater = 16.0f;
    const SimpleMashSchedule mash{};
    // Passing a mash schedule makes the form rework the mash water from the recipe's dough-in: 16
    // qt / 4 = 4 gallons, so the kettle gets 3.5 + 4 − 1.2 + 0.5 − 0.3 = 6.5.
    SessionPreBoilForm form(*recipe, *session, results, live, &mash);
    FormDriver d(form);
    EXPECT_FLOAT_EQ(session->waterUsage.mashWater, 4.0f);
    EXPECT_FLOAT_EQ(session->waterUsage.mashRatio, 1.6f);  // 16 qt / 10 lb
    EXPECT_EQ(d.Text(C::WaterNeededSize), "6.50");

    // The water-needed notice shows the record as it then stands; the mash
    // is worked out at opening only.
    session->waterUsage.mashWater = 3.0f;
    // The record's 3 gallons give 5.5 again, which shows the mash is not reread on a refresh.
    d.Click(C::Recompute);
    EXPECT_EQ(d.Text(C::WaterNeededSize), "5.50");
}

TEST_F(SessionPreBoilTest, WaterNeededFiguresComeFromTheSessionsWaterUsage)
{
    // A nonsense value, to show that the computation overwrites it and does not read it.
    session->waterUsage.spargeIntoMash = 99.0f;
    const SessionPreBoilFigures f = Compute();
    ASSERT_TRUE(f.waterNeededComputable);
    EXPECT_NEAR(f.waterNeededGallons, 5.5f, 1e-5f);
    EXPECT_NEAR(f.waterNeededPoints, 50.0f * 5.0f / 5.5f, 1e-4f);
    // Written back as the water-needed computation writes them.
    EXPECT_FLOAT_EQ(session->waterUsage.spargeIntoMash, 3.5f);
    EXPECT_FLOAT_EQ(session->waterUsage.grainAbsorption, 1.2f);
    // Sparge, mash and top-up water added up: 4 + 3 + 0.5 = 7.5.
    EXPECT_FLOAT_EQ(results.totalWater, 7.5f);

    SessionPreBoilForm form(*recipe, *session, results, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::WaterNeededSize), "5.50");
    EXPECT_EQ(d.Text(C::WaterNeededSg), "1.045");
    // 250 / 5.5 = 45.5 points, read as 1.045 SG and 11.3 °Plato.
    EXPECT_EQ(d.Text(C::WaterNeededPlato), "11.3");
    EXPECT_EQ(d.Text(C::WaterNeededSizeUnitLabel), "Gal");

    // The water-needed computation's notice shows the session's water as it
    // stands now, the evaporation rate with it.
    session->waterUsage.topUpWater = 1.0f;
    session->waterUsage.evaporationRate = 20.0f;
    // Top-up 1.0 gives 3.5 + 3 − 1.2 + 1.0 − 0.3 = 6.0, and the 20 % rate gives 5 / (1 − 0.2) =
    // 6.25 raw; both show after the one refresh.
    d.Click(C::Recompute);
    EXPECT_EQ(d.Text(C::WaterNeededSize), "6.00");
    EXPECT_EQ(d.Text(C::EvaporationRate), "20.00");
    EXPECT_EQ(d.Text(C::PreBoilSize), "6.25");
    // The refresh click leaves the form open.
    EXPECT_FALSE(d.End().has_value());
}

TEST_F(SessionPreBoilTest, UnitsFollowTheFluidUnitsAndTheEvaporationMode)
{
    struct Case {
        uint8_t us;
        uint8_t pro;
        const char* unit;
        const char* rateUnit;
        const char* rate;
    };
    // The stored rate of 1 gallon an hour, shown in each unit: 1 / 31 = 0.03 bbl, 3.785 → 3.79 L,
    // 0.0379 → 0.04 hL.
    const Case cases[] = {
        {1, 0, "Gal", "Gal Per Hour", "1.00"},
        {1, 1, "bbl", "bbl Per Hour", "0.03"},
        {0, 0, "L", "L Per Hour", "3.79"},
        {0, 1, "hL", "hL Per Hour", "0.04"},
    };
    // Volume mode, so the rate field is converted like a volume; in percent mode it would stay
    // 1.00 in every unit.
    live.evaporationAsVolume = 1;
    session->waterUsage.evaporationRate = 1.0f;
    for (const Case& c : cases) {
        live.usFluidUnits = c.us;
        live.professionalMode = c.pro;
        SessionPreBoilForm form(*recipe, *session, results, live);
        FormDriver d(form);
        for (const int label : {C::EndSizeUnitLabel, C::PreBoilSizeUnitLabel, C::WaterNeededSizeUnitLabel})
            EXPECT_EQ(d.Text(label), c.unit) << c.unit;
        EXPECT_EQ(d.Text(C::EvaporationUnitLabel), c.rateUnit);
        EXPECT_EQ(d.Text(C::EvaporationRate), c.rate) << c.unit;
    }
    // In percent mode the rate label does not depend on the fluid units.
    live.evaporationAsVolume = 0;
    SessionPreBoilForm form(*recipe, *session, results, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::EvaporationUnitLabel), "% Per Hour");
}

TEST_F(SessionPreBoilTest, NoFigureIsInfiniteOrNotANumber)
{
    // 5 × 2 × 4 × 3 = 120 combinations, among them rates that use up or pass the whole boil,
    // negative and not-a-number mash water, and a batch of zero.
    for (const float rate : {100.0f, 150.0f, -100.0f, NAN, INFINITY})
        for (const uint8_t byVolume : {0, 1})
            for (const float mashWater : {3.0f, 0.0f, -10.0f, NAN})
                for (const float size : {5.0f, 0.0f, NAN}) {
                    live.evaporationAsVolume = byVolume;
                    session->waterUsage.evaporationRate = rate;
                    // With mash water that is not a number, the sparge is dropped to nothing so
                    // that no real water is left to carry a figure.
                    session->waterUsage.spargeAmount = std::isnan(mashWater) ? 0.0f : 0.5f;
                    session->waterUsage.mashWater = mashWater;
                    recipe->batchSize = size;
                    const SessionPreBoilFigures f = Compute();
                    EXPECT_TRUE(std::isfinite(f.waterNeededGallons) && std::isfinite(f.waterNeededPoints));
                    SessionPreBoilForm form(*recipe, *session, results, live);
                    FormDriver d(form);
                    // Text is checked rather than numbers because a float printed as infinite or
                    // not a number shows as "inf" or "nan".
                    for (const int ctrl : kFigureFields) {
                        const std::string text = d.Text(ctrl);
                        EXPECT_EQ(text.find("inf"), std::string::npos) << ctrl << " " << text;
                        EXPECT_EQ(text.find("nan"), std::string::npos) << ctrl << " " << text;
                    }
                    RecordingPrinterChooser printers;
                    PrintState print;
                    // The printout gets the same check, since it formats its figures on its own
                    // path.
                    form.Print(print, printers);
                    // Figures are runs of their own; the texts have words such as "infusions".
                    for (const std::string& run : Runs(printers))
                        EXPECT_TRUE(run.find(' ') != std::string::npos ||
                                    (run.find("inf") == std::string::npos && run.find("nan") == std::string::npos))
                            << run;
                }
    // All the water held back: no wort reaches the kettle.
    live.evaporationAsVolume = 0;
    // At 100 % an hour over 60 minutes the boil leaves nothing (1 − 1 = 0 to divide by), and 1
    // gallon of mash water on grain that absorbs 1.2 leaves none for the kettle; every such figure
    // must read "N/A".
    session->waterUsage.evaporationRate = 100.0f;
    session->waterUsage.spargeAmount = 0.0f;
    session->waterUsage.spargeDeadspace = 0.0f;
    session->waterUsage.mashWater = 1.0f;
    session->waterUsage.topUpWater = 0.0f;
    session->waterUsage.lauterLosses = 0.0f;
    recipe->batchSize = 5.0f;
    SessionPreBoilForm form(*recipe, *session, results, live);
    FormDriver d(form);
    for (const int ctrl : {C::PreBoilSize, C::PreBoilSg, C::WaterNeededSize, C::WaterNeededSg, C::WaterNeededPlato})
        EXPECT_EQ(d.Text(ctrl), "N/A") << ctrl;
}

TEST_F(SessionPreBoilTest, ThePrintoutShowsTheDateBothAnswersAndTheUnits)
{
    live.sgPrecision = 0;
    live.platoPrecision = 0;
    SessionPreBoilForm form(*recipe, *session, results, live);
    FormDriver d(form);
    // Clicking Print only records a request; the test then prints by calling Print itself.
    d.Click(C::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    RecordingPrinterChooser printers;
    PrintState print;
    form.Print(print, printers);
    EXPECT_TRUE(printers.recording.problems.empty());
    // The default date format writes month-day-year, so the 7th of April 2006 reads 4-7-2006.
    EXPECT_TRUE(InOrder(Runs(printers),
                        {"Kettrel Pre-Boil Calculator", "Brewing Date:", "4-7-2006", "Recipe:", "Pale",
                         "End-Of-Boil Wort Size:", "5.00", "Gal", "End-Of-Boil Gravity:", "1.050", "SG", "12.4",
                         "Plato", "Boil Time:", "60", "Minutes", "Evaporation Rate:", "10.00", "% Per Hour",
                         "Raw Pre-Boil Targets - only targeted volume/gravity and evaporation",
                         "rate taken into account:", "Raw Pre-Boil Wort Size:", "5.56", "Gal",
                         "Raw Pre-Boil Gravity:", "1.045",
                         "With sparge water, mash water, additional infusions, vessel losses, top-up",
                         "water and evaporation rate recorded in the Water Needed Calculator:",
                         "Water Needed Pre-Boil Wort Size:", "5.50", "Gal", "Water Needed Pre-Boil Gravity:",
                         "1.045", "SG", "11.3", "Plato"}))
        << printers.recording.Log();
    // The figures stand in their own column, right of the date's.
    const auto& page = printers.Pages().at(0);
    ASSERT_NE(page.FindText("4-7-2006"), nullptr);
    ASSERT_NE(page.FindText("5.56"), nullptr);
    // The x positions compare two figures from separate rows, which shows the figures are drawn in
    // one column to the right of the date.
    EXPECT_GT(page.FindText("5.56")->x, page.FindText("4-7-2006")->x);

    // The other date formats, and metric professional units by volume.
    live.dateFormat = 2;
    live.usFluidUnits = 0;
    live.professionalMode = 1;
    live.evaporationAsVolume = 1;
    session->waterUsage.evaporationRate = 1.0f;
    RecordingPrinterChooser metric;
    // 5 gallons × 3.785 = 18.9 L = 0.19 hL; the rate of 1 gallon an hour reads 0.04 hL an hour.
    // The call returns 1 when it prints.
    EXPECT_EQ(PrintSessionPreBoilCalculation(print, metric, *recipe, *session, results, live), 1);
    EXPECT_TRUE(InOrder(Runs(metric), {"Brewing Date:", FormatDateMonthName(7, 4, 2006), "End-Of-Boil Wort Size:",
                                       "0.19", "hL", "Evaporation Rate:", "0.04", "hL Per Hour"}))
        << metric.recording.Log();
    live.dateFormat = 1;
    RecordingPrinterChooser yearFirst;
    PrintSessionPreBoilCalculation(print, yearFirst, *recipe, *session, results, live);
    EXPECT_TRUE(InOrder(Runs(yearFirst), {"Brewing Date:", "2006-4-7"}));

    // A cancelled choice of printer returns 0 and leaves no document recorded.
    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    EXPECT_EQ(PrintSessionPreBoilCalculation(print, cancelled, *recipe, *session, results, live), 0);
    EXPECT_TRUE(cancelled.recording.documents.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
