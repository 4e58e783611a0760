/*
 * Tests the mash-schedule code: recalculating recipe and designer schedules, infusion totals and
 * step predicates, the one-line step listing, equality and snapshot checks, backup and restore,
 * set-up from settings, and the fixed-size schedule file. Most recipe cases start from
 * RecipeWithSteps, a 10 lb, 12.5 qt recipe that takes its steps from a vector. Recalculation
 * results travel back through the recipe or designer passed in and through MashState, whose
 * lastMashVolume and designer schedule later calls read. File cases save to a TempFolder and
 * compare bytes with ByteLayout or EncodeToBytes: a 20-byte header, fifty 292-byte step records
 * and a 255-byte name.
 */
#include "mash/step_mash.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <bit>
#include <climits>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_test_support.h"
#include "model/document_files.h"
#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::CountingSessionOwner;
using testing::MashSettings;
using testing::MashStep;
using testing::EncodeToBytes;
using testing::PatternBytes;
using testing::TempFolder;
using testing::TextField;

// 10 lb of grain at 70 F in 12.5 qt of dough-in water.
CurrentRecipe RecipeWithSteps(std::vector<MashStepRecord> steps)
{
    CurrentRecipe r;
    r.mashedGrainWeight = 10.0f;
    r.mash.doughInWater = 12.5f;
    // 3.125 gal is the 12.5 qt over 4. The recipe recalculation reads the gallons, so the two must
    // agree for the quart figures below to hold.
    r.mash.doughInGallons = 3.125f;
    r.mash.grainTemp = 70;
    // The count follows the vector; slots past it keep default-constructed records.
    r.mash.stepCount = static_cast<int32_t>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        r.mash.steps[i] = steps[i];
    return r;
}

// Encodes the whole schedule with the file encoder, so a comparison covers every slot and name
// byte rather than chosen fields.
std::vector<uint8_t> MashBytes(const RecipeMash& mash)
{
    return EncodeToBytes(mash, EncodeRecipeMash);
}

// Each edit of `base` must count as a change: `same` turns false.
template <class T, class Same>
void ExpectEveryEditCounts(const T& base, const std::vector<void (*)(T&)>& edits, Same same)
{
    // Each edit is applied to a fresh copy of base, so edits never add up and a failure names the
    // single edit by its index.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        T edited = base;
        edits[i](edited);
        EXPECT_FALSE(same(edited)) << "edit " << i;
    }
}

// ---- RecalcRecipeMash ------------------------------------------------------

TEST(RecalcRecipeMash, DerivesEveryComputedFigureOfTheSchedule)
{
    const LiveSettings live = MashSettings();
    CurrentRecipe r = RecipeWithSteps({
        // A first step of another heat type (from a file) is still the dough-in.
        MashStep("Dough in", kMashHeatDecoction, 154, 152, 0, 9.0f, 9.0f),
        MashStep("Infuse", kMashHeatInfusion, 168, 168, 200),
        MashStep("Heat", kMashHeatDirect, 170, 170, 0, 3.5f, 2.25f),
        MashStep("Too cool", kMashHeatDecoction, 160, 160, 212, 1.0f, 5.0f),
        MashStep("Decoct", kMashHeatDecoction, 175, 175, 212, 1.0f),
        MashStep("No heat", kMashHeatInfusion, 175, 175, 175, 0.0f, 3.0f),
    });
    MashState state;
    // RecipeMashOwner() stands for a schedule no session holds; the session test further down
    // shows it receives no call.
    const std::optional<float> volume = RecalcRecipeMash(r, state, live, RecipeMashOwner());
    const auto& s = r.mash.steps;

    EXPECT_EQ(s[0].heatTemp, 167);  // strike for 1.25 qt/lb, grain at 70 F
    EXPECT_EQ(s[0].amount, 12.5f);
    // 12.5 qt over 10 lb gives 1.25, in quarts per pound under these settings.
    EXPECT_EQ(s[0].ratio, 1.25f);
    EXPECT_EQ(s[0].heatType, kMashHeatDecoction);  // the editors set the type, not the arithmetic
    // From the previous stop 152 to 168 with water at 200: 16 x 14.5 / 32.
    EXPECT_EQ(s[1].amount, 7.25f);
    // (12.5 + 7.25) qt over 10 lb gives 1.975: the infused water carries into the ratio of every
    // later step.
    EXPECT_EQ(s[1].ratio, 1.975f);
    // Direct heat keeps whatever it had.
    EXPECT_EQ(s[2].ratio, 3.5f);
    EXPECT_EQ(s[2].amount, 2.25f);
    // A decoction that starts below the previous stop pulls nothing.
    EXPECT_EQ(s[3].amount, 0.0f);
    // From the previous stop, in the 19.75 qt the mash holds, with its own thickness.
    EXPECT_EQ(s[4].amount, DecoctionAmount(160, 175, 10.0f, 19.75f / 4, 212, 1.0f, live));
    // The previous stop is step 3's 160 F, not step 2's 170 F: a decoction that pulls nothing
    // still sets where the next step rises from. The positive check keeps both sides of the
    // equality from being zero.
    EXPECT_GT(s[4].amount, 0.0f);
    // A decoction keeps its own stored thickness of 1.0, not the mash's 1.975.
    EXPECT_EQ(s[4].ratio, 1.0f);
    // Water at the start temperature adds nothing; the decoction added no water.
    EXPECT_EQ(s[5].amount, 0.0f);
    // Still 1.975, because the decoction before it added no water.
    EXPECT_EQ(s[5].ratio, 1.975f);

    // (19.75 + 0.32 x 10) / 4
    ASSERT_TRUE(volume);
    // 19.75 qt of water plus 3.2 makes 22.95, over 4 gives 5.7375.
    EXPECT_FLOAT_EQ(*volume, 5.7375f);
    // The same volume is kept in the state, so callers may read either.
    EXPECT_EQ(state.lastMashVolume, *volume);
}

TEST(RecalcRecipeMash, RatiosFollowTheFluidUnitButTheArithmeticDoesNot)
{
    CurrentRecipe us = RecipeWithSteps({MashStep("Dough in", 0, 154, 154, 0), MashStep("Infuse", 0, 168, 168, 200)});
    CurrentRecipe metric = us;
    MashState state;
    // One state serves both runs; only the two recipes are compared.
    RecalcRecipeMash(us, state, MashSettings(1), RecipeMashOwner());
    RecalcRecipeMash(metric, state, MashSettings(0), RecipeMashOwner());

    EXPECT_EQ(metric.mash.steps[0].heatTemp, us.mash.steps[0].heatTemp);
    EXPECT_EQ(metric.mash.steps[1].amount, us.mash.steps[1].amount);
    // Litres per kilogram: 12.5 qt and 10 lb.
    EXPECT_NEAR(metric.mash.steps[0].ratio, 2.60782f, 1e-5);
    EXPECT_EQ(metric.mash.steps[0].ratio, LitresPerKgFromWater(12.5f, 10.0f));
    // The second step's ratio counts the infused water as well as the dough-in.
    EXPECT_EQ(metric.mash.steps[1].ratio, LitresPerKgFromWater(12.5f + us.mash.steps[1].amount, 10.0f));
}

TEST(RecalcRecipeMash, WithoutWaterOrGrainThereIsNoStrikeOrVolume)
{
    const LiveSettings live = MashSettings();
    struct Case {
        const char* what;
        float grain, gallons;
        int32_t strike;
    };
    const Case cases[] = {
        {"no water", 10.0f, 0.0f, 0},      // no strike temperature rather than inf
        {"no grain", 0.0f, 3.125f, 154},   // the water only has to be at the rest
        {"neither", 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // The dough-in already holds a heat of 190 and an amount and ratio of 7.0, so each case
        // shows which figures are overwritten.
        CurrentRecipe r = RecipeWithSteps({MashStep("Dough in", 0, 154, 154, 190, 7.0f, 7.0f)});
        r.mashedGrainWeight = c.grain;
        r.mash.doughInGallons = c.gallons;
        MashState state;
        state.lastMashVolume = 4.5f;
        // Zero grain or zero water gives no volume, and the earlier 4.5 in the state survives.
        EXPECT_FALSE(RecalcRecipeMash(r, state, live, RecipeMashOwner())) << c.what;
        EXPECT_EQ(state.lastMashVolume, 4.5f) << c.what;  // kept
        EXPECT_EQ(r.mash.steps[0].heatTemp, c.strike) << c.what;
        EXPECT_EQ(r.mash.steps[0].ratio, 0.0f) << c.what;
        // The amount is rebuilt from the gallons in quarts: 3.125 x 4 = 12.5, or 0 with no water.
        EXPECT_EQ(r.mash.steps[0].amount, c.gallons * 4) << c.what;
    }
}

// A strike hotter than any mash field and reader takes (221 F) is no strike,
// as without water: the recipe's schedule and the designer's read back from
// their files as the recalculation left them. A dough-in at 154 F on grain at
// 70 F in 1.25 qt/lb needs 167 F before the tun's correction.
TEST(RecalcRecipeMash, AStrikeNoFieldTakesIsNoneAndReadsBackAsStored)
{
    const LiveSettings live = MashSettings();
    struct Case {
        float thermalMass;
        int32_t strike;
    };
    const Case cases[] = {
        {0.5f, 183},   // 167 x 1.1 = 183.7
        {1.62f, 221},  // 221.1: the hottest a field takes
        {1.65f, 0},    // 222.1
        {2.0f, 0},     // 233.8
        {10.0f, 0},    // the most the settings take: 501
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thermalMass);
        CurrentRecipe r = RecipeWithSteps({MashStep("Dough in", kMashHeatInfusion, 154, 154, 0),
                                           MashStep("Infuse", kMashHeatInfusion, 168, 168, 200)});
        r.simpleMash.mashType = SimpleMashType::SingleStep;
        // The thermal mass scales the 167 F strike upward; 1.62 gives 221.1, stored as 221, and
        // 1.65 gives 222.1, stored as 0.
        r.mash.thermalMass = c.thermalMass;
        MashState state;
        RecalcRecipeMash(r, state, live, RecipeMashOwner());
        EXPECT_EQ(r.mash.steps[0].heatTemp, c.strike);
        // The recipe file is encoded and decoded in memory; the re-encoding must match byte for
        // byte, so the strike written is exactly the strike read.
        const std::vector<uint8_t> written = EncodeRecipeFile(r);
        auto read = std::make_unique<CurrentRecipe>();
        ASSERT_TRUE(DecodeRecipeFile(written, *read));
        EXPECT_EQ(read->mash.steps[0].heatTemp, c.strike);
        EXPECT_TRUE(EncodeRecipeFile(*read) == written);

        DesignerMash& d = state.designerMash;
        d.grainWeight = 10.0f;
        d.waterQuarts = 12.5f;
        d.waterGallons = 3.125f;
        d.grainTemp = 70;
        d.thermalMass = c.thermalMass;
        d.stepCount = 2;
        // The designer starts from the recipe's recalculated steps, so its own recalculation must
        // arrive at the same strike.
        d.steps = r.mash.steps;
        // A second argument of 1 gives ratios in quarts per pound, as the designer test below
        // shows.
        RecalcDesignerMash(d, 1, state, live);
        EXPECT_EQ(d.steps[0].heatTemp, c.strike);
        const std::string path = folder.File("schedule.msh");
        ASSERT_EQ(SaveDesignerMashFile(path, d, nullptr, nullptr), FileSave::Saved);
        // value_or turns a failed read into an empty buffer, which then fails the decode check
        // instead of dereferencing nothing.
        const std::vector<uint8_t> saved = ReadWholeFile(path).value_or(std::vector<uint8_t>{});
        const std::optional<MashScheduleFile> schedule = DecodeMashScheduleFile(saved);
        ASSERT_TRUE(schedule);
        EXPECT_EQ(schedule->steps[0].heatTemp, c.strike);
        EXPECT_TRUE(EncodeMashScheduleFile(*schedule) == saved);
    }
}

// kMaxMashSteps is 50 here, the count the all-slots run below uses.
TEST(RecalcRecipeMash, StepCountsBeyondTheSlotsStayInsideThem)
{
    const LiveSettings live = MashSettings();
    CurrentRecipe r = RecipeWithSteps({});
    for (MashStepRecord& step : r.mash.steps)
        step = MashStep("Infuse", kMashHeatInfusion, 150, 150, 160);
    // From slot 2 on, each step starts 1 F above the previous slot's stop with water at 160 F, so
    // later slots carry their own amounts to compare.
    r.mash.steps[0].startTemp = 140;  // the later steps then rise 1 F at a time
    for (std::size_t i = 1; i < kMaxMashSteps; ++i)
        r.mash.steps[i].startTemp = r.mash.steps[i].stopTemp = 140 + static_cast<int32_t>(i);

    CurrentRecipe all = r;
    all.mash.stepCount = 50;
    MashState state;
    RecalcRecipeMash(all, state, live, RecipeMashOwner());

    // Every amount must equal the run with exactly 50 steps, so a huge count is held to the slots.
    r.mash.stepCount = std::numeric_limits<int32_t>::max();  // only a damaged file holds this
    RecalcRecipeMash(r, state, live, RecipeMashOwner());
    for (std::size_t i = 0; i < kMaxMashSteps; ++i)
        EXPECT_EQ(r.mash.steps[i].amount, all.mash.steps[i].amount) << i;

    CurrentRecipe none = RecipeWithSteps({MashStep("Dough in", 0, 154, 154, 190, 7.0f, 7.0f)});
    // A negative count recalculates no step, yet the volume from grain and water is still
    // returned.
    none.mash.stepCount = -3;
    EXPECT_TRUE(RecalcRecipeMash(none, state, live, RecipeMashOwner()));  // the volume alone
    EXPECT_EQ(none.mash.steps[0].amount, 7.0f);
    // Step 0 keeps its stored amount and heat, so no step was touched.
    EXPECT_EQ(none.mash.steps[0].heatTemp, 190);
}

TEST(RecalcRecipeMash, TheSessionsWaterFollowsOnlyWhenTheMashIsTheSessions)
{
    const LiveSettings live = MashSettings();
    CurrentRecipe r = RecipeWithSteps({MashStep("Dough in", 0, 154, 154, 0)});
    CountingSessionOwner session;
    MashState state;

    // The counting owner records each call the recalculation makes on it; the plain recipe owner
    // receives none.
    RecalcRecipeMash(r, state, live, RecipeMashOwner());
    EXPECT_EQ(session.calls, 0);

    RecalcRecipeMash(r, state, live, session);
    EXPECT_EQ(session.calls, 1);
    // The designer recalculation takes no owner, and the count stays at 1.
    RecalcDesignerMash(state.designerMash, 1, state, live);
    EXPECT_EQ(session.calls, 1);  // the designer's schedule is nobody's
}

TEST(RecalcDesignerMash, UsesItsOwnGrainWaterAndUnits)
{
    const LiveSettings live = MashSettings(1);  // the fluid setting is not the designer's
    MashState state;
    DesignerMash& d = state.designerMash;
    d.grainWeight = 10.0f;
    d.waterGallons = 3.125f;
    d.waterQuarts = 99.0f;  // the recalculation goes by the gallons
    d.grainTemp = 70;
    // Thermal mass 0.5 gives the 183 F strike, as in the strike table above.
    d.thermalMass = 0.5f;
    d.stepCount = 2;
    d.steps[0] = MashStep("Dough in", 0, 154, 154, 0);
    d.steps[1] = MashStep("Infuse", 0, 168, 168, 200);

    // 0 as the second argument gives litres per kilogram although the live settings are US; the 1
    // below gives quarts per pound.
    const std::optional<float> volume = RecalcDesignerMash(d, 0, state, live);
    EXPECT_EQ(d.steps[0].heatTemp, 183);
    EXPECT_EQ(d.steps[0].ratio, LitresPerKgFromWater(12.5f, 10.0f));
    EXPECT_EQ(d.steps[1].amount, 6.34375f);  // from 154: 14 x 14.5 / 32
    ASSERT_TRUE(volume);
    // 12.5 + 6.34375 = 18.84375 qt, plus the same 0.32 x 10 as the recipe case, over 4.
    EXPECT_FLOAT_EQ(*volume, (18.84375f + 3.2f) / 4);
    EXPECT_EQ(state.lastMashVolume, *volume);

    RecalcDesignerMash(d, 1, state, live);
    // Only the second argument changed, and the same water and grain now give 12.5 / 10 = 1.25.
    EXPECT_EQ(d.steps[0].ratio, 1.25f);
}

// ---- Totals and predicates -------------------------------------------------------

TEST(MashTotals, InfusionSumsAndStepKinds)
{
    RecipeMash m;
    m.stepCount = 4;
    m.steps[0] = MashStep("Dough in", kMashHeatInfusion, 122, 122, 0, 0, 12.0f);
    m.steps[1] = MashStep("Decoct", kMashHeatDecoction, 150, 150, 212, 1.0f, 6.0f);
    m.steps[2] = MashStep("Infuse", kMashHeatInfusion, 158, 158, 200, 0, 4.5f);
    m.steps[3] = MashStep("Heat", kMashHeatDirect, 168, 168, 0, 0, 3.0f);
    // Slot 4 lies past the count of 4, so only the totals that take their own bound see its 8.0.
    m.steps[4] = MashStep("Unused", kMashHeatInfusion, 170, 170, 200, 0, 8.0f);

    // 12.0 from the dough-in plus 4.5; the decoction's 6.0 and the direct step's 3.0 are not
    // infusions.
    EXPECT_EQ(SumRecipeMashInfusion(m), 16.5f);
    // n counts steps from the start: 1 covers the dough-in alone, and 2 adds the decoction, which
    // adds nothing.
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, 1), 12.0f);
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, 2), 12.0f);
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, 5), 24.5f);  // up to n, not the step count
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, 99), 24.5f);
    // A negative bound sums nothing.
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, -1), 0.0f);
    EXPECT_TRUE(RecipeMashHasInfusionStep(m));
    EXPECT_TRUE(RecipeMashHasDecoctionStep(m));

    m.stepCount = 2;
    EXPECT_FALSE(RecipeMashHasInfusionStep(m));  // the dough-in does not count
    m.stepCount = 1;
    m.steps[0].heatType = kMashHeatDecoction;
    EXPECT_TRUE(RecipeMashHasDecoctionStep(m));  // a decoction anywhere in use does
    m.stepCount = 0;
    EXPECT_EQ(SumRecipeMashInfusionToStep(m, 3), 0.0f);
    EXPECT_FALSE(RecipeMashHasDecoctionStep(m));

    // The designer copy gets its own slot 0 back as an infusion after the recipe's was made a
    // decoction.
    DesignerMash d;
    d.steps = m.steps;
    d.steps[0].heatType = kMashHeatInfusion;
    d.stepCount = 4;
    EXPECT_EQ(SumDesignerMashInfusion(d), 16.5f);
    // Three steps: 12.0, the decoction's nothing, then 4.5.
    EXPECT_EQ(SumDesignerMashInfusionToStep(d, 3), 16.5f);
    EXPECT_TRUE(DesignerMashHasInfusionStep(d));
    EXPECT_TRUE(DesignerMashHasDecoctionStep(d));
    d.stepCount = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(SumDesignerMashInfusion(d), 24.5f);  // the 45 empty slots add 0
}

// ---- List line -------------------------------------------------------------------

TEST(FormatMashStepLine, OneLinePerHeatTypeAndUnit)
{
    LiveSettings home = MashSettings();
    LiveSettings pro = home;
    pro.professionalMode = 1;
    const MashStepRecord infusion = MashStep("Mash In", kMashHeatInfusion, 154, 152, 167, 1.25f, 12.0f);
    const MashStepRecord direct = MashStep("Boil", kMashHeatDirect, 212, 212, 0, 4.0f, 3.0f);
    const MashStepRecord decoction = MashStep("Decoct", kMashHeatDecoction, 149, 149, 212, 1.0f, 4.63f);
    // 20 F is about -6.7 C and lists as -6; its heat of 212 F lists as 100.
    const MashStepRecord backwards = MashStep("Backwards", kMashHeatDecoction, 20, 20, 212, 1.0f, -2.0f);
    struct Case {
        const MashStepRecord& step;
        uint8_t fahrenheit, usFluid;
        const LiveSettings& live;
        const char* line;
    };
    // Fields are tab-separated: name, two right-aligned three-wide figures, start and stop, heat
    // type, heat temperature, amount with two decimals, ratio. In Celsius 154, 152 and 167 F show
    // as 68, 67 and 75; without US fluid 12 qt shows as 11.36 L; professional mode shows 12 as
    // 3.00, the quarts over 4. The decoction's 4.63 becomes 1.16 in professional mode and 4.38
    // without US fluid. Direct steps show dashes for heat, amount and ratio, and decoctions show
    // dashes for the ratio.
    const Case cases[] = {
        {infusion, 1, 1, home, "Mash In\t  5\t 30\t154\t152\tInfuse\t167\t12.00\t1.25"},
        {infusion, 0, 1, home, "Mash In\t  5\t 30\t 68\t 67\tInfuse\t 75\t12.00\t1.25"},
        {infusion, 1, 0, home, "Mash In\t  5\t 30\t154\t152\tInfuse\t167\t11.36\t1.25"},
        {infusion, 1, 1, pro, "Mash In\t  5\t 30\t154\t152\tInfuse\t167\t3.00\t1.25"},
        {direct, 1, 1, home, "Boil\t  5\t 30\t212\t212\tDirect\t--\t--\t--"},
        {decoction, 1, 1, home, "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.63\t-----"},
        {decoction, 1, 1, pro, "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t1.16\t-----"},
        {decoction, 1, 0, pro, "Decoct\t  5\t 30\t149\t149\tDecoc\t212\t4.38\t-----"},
        // Negative Celsius stays negative in the list; a negative pull shows 0.
        {backwards, 0, 1, home, "Backwards\t  5\t 30\t -6\t -6\tDecoc\t100\t0.00\t-----"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMashStepLine(c.step, c.fahrenheit, c.usFluid, c.live), c.line);
}

// A name field filled with no terminator and non-finite figures must still give a line of known
// length.
TEST(FormatMashStepLine, NamesAndFiguresFromDamagedFilesStayBounded)
{
    MashStepRecord step = MashStep("", kMashHeatInfusion, 154, 154, 167, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity());
    step.name.fill('x');  // no terminator
    // At most 255 characters of the name are listed, and the NaN ratio and infinite amount both
    // print as 0.00.
    EXPECT_EQ(FormatMashStepLine(step, 1, 1, MashSettings()),
              std::string(255, 'x') + "\t  5\t 30\t154\t154\tInfuse\t167\t0.00\t0.00");
}

// ---- Reference copies ---------------------------------------------------------------

TEST(MashStepsEqual, IgnoresTheNameAndTheFourthColourByte)
{
    const MashStepRecord a = MashStep("Protein", kMashHeatInfusion, 122, 122, 140, 1.25f, 12.0f);
    MashStepRecord b = a;
    SetText(b.name, "Renamed");
    // Bits set only in the top byte of the ramp colour leave the steps equal.
    b.rampColour |= 0x7F000000u;
    EXPECT_TRUE(MashStepsEqual(a, b));

    // Each edit moves one compared field by the smallest step: 1.2500001f and 12.000001f are the
    // next floats above 1.25 and 12, so floats compare exactly, and the colour flips stay in the
    // low three bytes.
    const std::vector<void (*)(MashStepRecord&)> edits = {
        [](MashStepRecord& s) { s.heatType = kMashHeatDirect; },
        [](MashStepRecord& s) { s.startTemp += 1; },
        [](MashStepRecord& s) { s.stopTemp += 1; },
        [](MashStepRecord& s) { s.heatTemp += 1; },
        [](MashStepRecord& s) { s.restMinutes += 1; },
        [](MashStepRecord& s) { s.stepMinutes += 1; },
        [](MashStepRecord& s) { s.ratio = 1.2500001f; },
        [](MashStepRecord& s) { s.amount = 12.000001f; },
        [](MashStepRecord& s) { s.rampColour ^= 0x00010000u; },
        [](MashStepRecord& s) { s.restColour ^= 0x00000001u; },
    };
    ExpectEveryEditCounts(a, edits, [&](const MashStepRecord& c) { return MashStepsEqual(a, c); });
}

TEST(DesignerMashUnchanged, AgainstTheSnapshotTakenAtOpening)
{
    DesignerMash d;
    d.stepCount = 2;
    d.grainWeight = 10.0f;
    d.grainTemp = 70;
    d.waterQuarts = 10.0f;
    d.thermalMass = 0.2f;
    SetText(d.name, "Two step");
    d.steps[0] = MashStep("Protein", 0, 122, 122, 140);
    d.steps[1] = MashStep("Sacch", 0, 152, 152, 200);
    // Slot 7 lies past the count of 2.
    d.steps[7] = MashStep("Unused", 0, 1, 1, 1);
    DesignerMashSnapshot snapshot;
    // A stale slot already in the snapshot shows that taking it clears the slots it does not copy.
    snapshot.steps[9] = MashStep("Stale", 0, 1, 1, 1);
    TakeDesignerMashSnapshot(d, snapshot);
    EXPECT_EQ(snapshot.steps[7].startTemp, 0);  // only the slots in use are copied
    EXPECT_EQ(snapshot.steps[9].startTemp, 0);
    EXPECT_TRUE(DesignerMashUnchanged(d, snapshot));

    SetText(d.steps[1].name, "Saccharification");  // a new step name alone
    d.steps[12] = MashStep("Unused", 0, 9, 9, 9);      // a slot not in use
    d.waterGallons = 7.0f;                          // not part of the schedule
    EXPECT_TRUE(DesignerMashUnchanged(d, snapshot));

    // Each compared field is edited once; the quarts count as part of the schedule although the
    // gallons above do not.
    const std::vector<void (*)(DesignerMash&)> edits = {
        [](DesignerMash& m) { m.stepCount = 1; },
        [](DesignerMash& m) { m.grainWeight = 10.5f; },
        [](DesignerMash& m) { m.grainTemp = 71; },
        [](DesignerMash& m) { m.waterQuarts = 10.5f; },
        [](DesignerMash& m) { m.thermalMass = 0.3f; },
        [](DesignerMash& m) { SetText(m.name, "Other"); },
        [](DesignerMash& m) { m.steps[1].restMinutes = 45; },
    };
    ExpectEveryEditCounts(d, edits, [&](const DesignerMash& c) { return DesignerMashUnchanged(c, snapshot); });
}

TEST(RecipeMashBackup, RestoresTheScheduleAndItsWater)
{
    RecipeMash mash;
    mash.stepCount = 2;
    mash.grainTemp = 68;
    mash.thermalMass = 0.3f;
    mash.doughInWater = 12.5f;
    mash.doughInGallons = 3.125f;
    mash.name = TextField<255>("Two step", 'n');
    mash.steps[0] = MashStep("Protein", 0, 122, 122, 140, 1.25f, 12.5f);
    mash.steps[1] = MashStep("Sacch", 2, 152, 152, 212, 1.0f, 4.0f);
    mash.steps[49].name.fill('z');  // unterminated: copied whole, no overrun
    const RecipeMash original = mash;

    MashState state;
    SetText(state.recipeMashBackup.steps[0].name, "Saccharification");
    // The backup's slot 0 held a longer name, which the copy overwrites only up to the terminator.
    BackupRecipeMash(mash, state);
    // 'Protein' fills bytes 0 to 6 and the terminator byte 7, so byte 8 keeps the 'f' of the old
    // 'Saccharification'.
    EXPECT_EQ(TextOf(state.recipeMashBackup.steps[0].name), "Protein");
    // Names travel as texts: after the terminator the backup keeps its own bytes.
    EXPECT_EQ(state.recipeMashBackup.steps[0].name[8], 'f');

    // Every stored field and the dough-in water change, so the restore must bring back each of
    // them.
    mash.stepCount = 0;
    mash.grainTemp = 90;
    mash.thermalMass = 0.0f;
    mash.doughInWater = 1.0f;
    mash.doughInGallons = 0.25f;
    mash.steps[1].heatType = kMashHeatDirect;
    mash.steps[1].startTemp = 160;
    mash.steps[1].amount = 2.0f;
    RestoreRecipeMash(state, mash);
    // Encoded bytes cover all fifty slots, slot 49's unterminated name included.
    EXPECT_EQ(MashBytes(mash), MashBytes(original));
    EXPECT_EQ(mash.doughInWater, 12.5f);
    EXPECT_EQ(mash.doughInGallons, 3.125f);
}

// ---- Set-up ---------------------------------------------------------------------------

TEST(DeriveRecipeMashWater, RepairsThenDerivesWaterOrRatio)
{
    SettingsBlock block;
    // The block's thermal mass replaces the recipe's zero in every case below.
    block.tunThermalMass = 0.5f;
    struct Case {
        const char* what;
        uint8_t usFluid;
        float grain, water, ratioIn;
        float ratioOut, waterOut;
    };
    // With no grain the default ratio gives 1.0 x 0 = 0 qt; with no water, 1.0 x 10 lb = 10 qt; a
    // ratio of 1.5 gives 15 qt. Metric settings change neither figure.
    const Case cases[] = {
        {"no ratio: grain and water give it", 1, 10.0f, 12.5f, 0.0f, 1.25f, 12.5f},
        {"no ratio, no grain: the default ratio", 1, 0.0f, 12.5f, 0.0f, 1.0f, 0.0f},
        {"no ratio, no water: the default ratio", 1, 10.0f, 0.0f, -1.0f, 1.0f, 10.0f},
        {"a ratio gives the water", 1, 10.0f, 12.5f, 1.5f, 1.5f, 15.0f},
        {"metric units: the same water", 0, 10.0f, 12.5f, 1.0f, 1.0f, 10.0f},
        {"metric units, the water's own ratio", 0, 12.0f, 15.0f, 1.25f, 1.25f, 15.0f},
    };
    for (const Case& c : cases) {
        CurrentRecipe r;
        r.mashedGrainWeight = c.grain;
        r.mash.doughInWater = c.water;
        // 99 is a marker: every case must rewrite the gallons as the quarts over 4.
        r.mash.doughInGallons = 99.0f;
        float ratio = c.ratioIn;
        DeriveRecipeMashWater(r, ratio, MashSettings(c.usFluid), block);
        EXPECT_EQ(ratio, c.ratioOut) << c.what;
        EXPECT_EQ(r.mash.doughInWater, c.waterOut) << c.what;
        EXPECT_EQ(r.mash.doughInGallons, c.waterOut / 4) << c.what;
        EXPECT_EQ(r.mash.grainTemp, 80) << c.what;  // 0 takes the setting, truncated
        EXPECT_EQ(r.mash.thermalMass, 0.5f) << c.what;
    }

    CurrentRecipe kept;
    kept.mashedGrainWeight = 10.0f;
    kept.mash.grainTemp = 65;
    kept.mash.thermalMass = 0.2f;
    kept.mash.doughInWater = 12.5f;
    kept.mash.doughInGallons = 3.0f;
    // With a NaN ratio the water and gallons stay as they were even though they disagree (12.5 qt
    // against 3.0 gal), and the set grain temperature and thermal mass are kept.
    float ratio = std::numeric_limits<float>::quiet_NaN();
    DeriveRecipeMashWater(kept, ratio, MashSettings(), block);
    EXPECT_EQ(kept.mash.grainTemp, 65);
    EXPECT_EQ(kept.mash.thermalMass, 0.2f);
    EXPECT_EQ(kept.mash.doughInWater, 12.5f);  // nothing to derive from
    EXPECT_EQ(kept.mash.doughInGallons, 3.0f);
}

TEST(ResetDesignerMash, StartsEmptyWithTheSettings)
{
    SettingsBlock block;
    block.tunThermalMass = 0.4f;
    LiveSettings live = MashSettings();
    live.fahrenheit = 0;

    DesignerMash d;
    d.stepCount = 3;
    // Slot 2 holds leftovers that the reset must wipe.
    d.steps[2] = MashStep("Old", 2, 1, 2, 3, 4.0f, 5.0f);
    d.name = TextField<255>("Kept", 'k');
    ResetDesignerMash(d, live, block);
    EXPECT_EQ(d.stepCount, 0);
    // 10 lb at the 1.0 ratio gives 10 qt, which is 2.5 gal.
    EXPECT_EQ(d.grainWeight, 10.0f);
    EXPECT_EQ(d.waterQuarts, 10.0f);
    EXPECT_EQ(d.waterGallons, 2.5f);
    EXPECT_EQ(d.ratio, 1.0f);
    EXPECT_EQ(d.grainTemp, 80);
    EXPECT_EQ(d.thermalMass, 0.4f);
    EXPECT_EQ(d.fahrenheit, 0);
    // The units come out US while the live Celsius setting is copied into fahrenheit.
    EXPECT_EQ(d.usUnits, 1);
    EXPECT_EQ(d.name, TextField<255>("Kept", 'k'));
    const MashStepRecord fresh = [] {
        MashStepRecord s;
        s.rampColour = kDefaultMashRampColour;
        s.restColour = kDefaultMashRestColour;
        return s;
    }();
    // A cleared slot equals a default-constructed record apart from its two default colours.
    EXPECT_EQ(EncodeToBytes(d.steps[2], EncodeMashStepRecord), EncodeToBytes(fresh, EncodeMashStepRecord));

    // Metric units left from the last time: the metric set-up's water.
    d.usUnits = 0;
    ResetDesignerMash(d, live, block);
    EXPECT_NEAR(d.waterQuarts, 10.01214f, 1e-5);

    live.professionalMode = 1;
    d.usUnits = 1;
    ResetDesignerMash(d, live, block);
    // Professional mode replaces the 10 lb and 10 qt with 1200 each.
    EXPECT_EQ(d.grainWeight, 1200.0f);
    EXPECT_EQ(d.waterQuarts, 1200.0f);

    // No default ratio: the water stays and gives the ratio.
    live.professionalMode = 0;
    live.mashWaterPerGrain = 0.0f;
    d.waterQuarts = 12.0f;
    ResetDesignerMash(d, live, block);
    EXPECT_EQ(d.waterQuarts, 12.0f);
    // With a zero default ratio, 12 qt over 10 lb gives 1.2 and 12 / 4 gives 3 gallons.
    EXPECT_EQ(d.ratio, 1.2f);
    EXPECT_EQ(d.waterGallons, 3.0f);
}

// ---- Schedule files -----------------------------------------------------------------

CurrentRecipe FileRecipe()
{
    CurrentRecipe r = RecipeWithSteps({MashStep("Protein", 0, 122, 122, 140, 1.25f, 12.5f),
                                       MashStep("Sacch", 2, 152, 154, 212, 1.0f, 4.63f)});
    r.mash.grainTemp = 68;
    r.mash.thermalMass = 0.3f;
    r.mash.name = TextField<255>("Two step", 'q');
    r.mash.steps[0].name = TextField<255>("Protein", 'p');
    // Slot 49 lies past the count of 2 but is still written and read back, so files carry unused
    // slots as they are.
    r.mash.steps[49] = MashStep("Left in an unused slot", 1, 1, 2, 3, 4.0f, 5.0f);
    r.mash.steps[49].restColour = 0x12345678u;
    return r;
}

TEST(MashScheduleFile, WritesEveryFieldAtItsOffset)
{
    TempFolder folder;
    const CurrentRecipe r = FileRecipe();
    const std::string path = folder.File("two.msh");
    ASSERT_EQ(SaveRecipeMashFile(path, r, nullptr, nullptr), FileSave::Saved);

    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    // A 20-byte header, 50 records of 292 bytes from offset 20, and the 255-byte name at 20 + 50 x
    // 292 = 14620, ending at 14875.
    ByteLayout want(14875);
    // Header: step count, the recipe's mashed grain, grain temperature, dough-in quarts and
    // thermal mass, each 4 bytes.
    want.I32(0, 2).F32(4, 10.0f).I32(8, 68).F32(12, 12.5f).F32(16, 0.3f);
    for (std::size_t i = 0; i < 50; ++i)
        want.Raw(20 + 292 * i, EncodeToBytes(r.mash.steps[i], EncodeMashStepRecord));
    want.Text(14620, 255, "Two step", 'q');
    EXPECT_EQ(*bytes, want.Bytes());
}

TEST(MashScheduleFile, AnyValidFileRoundTripsByteForByte)
{
    FileVersion version;
    TempFolder folder;
    SettingsBlock block;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        std::vector<uint8_t> input = PatternBytes(kMashScheduleFileSize, seed);
        input[0] = static_cast<uint8_t>(seed * 16);  // a step count of 16, 32, 48
        // Clearing the upper bytes keeps the step count within the 0 to 50 a valid file holds.
        input[1] = input[2] = input[3] = 0;
        // Figures and step times and temperatures as the step editors take them:
        // a load corrects others (tested below).
        testing::KeepFloatsFinite(input);
        // Bytes 256 to 275 of each record get five 32-bit figures, 100 + i + k, and byte 276 a
        // ratio of 0.75 x i, so slot 49 holds 36.75.
        for (std::size_t i = 0; i < kMaxMashSteps; ++i) {
            for (std::size_t k = 0; k < 5; ++k) {
                const auto figure = static_cast<int32_t>(100 + i + k);
                std::memcpy(&input[20 + 292 * i + 256 + 4 * k], &figure, 4);
            }
            const float ratio = 0.75f * static_cast<float>(i);
            std::memcpy(&input[20 + 292 * i + 276], &ratio, 4);
        }
        // Grain, grain temperature and water within what the designer takes.
        const float grain = 10.5f, water = 12.75f;
        const int32_t grainTemp = static_cast<int32_t>(60 + seed);
        std::memcpy(&input[4], &grain, 4);
        std::memcpy(&input[8], &grainTemp, 4);
        std::memcpy(&input[12], &water, 4);
        // The thermal mass is the one field a load replaces; give the file the setting's.
        block.tunThermalMass = 0.25f * static_cast<float>(seed);
        std::memcpy(&input[16], &block.tunThermalMass, 4);
        const std::string path = folder.File("in.msh");
        ASSERT_TRUE(WriteFileSafely(path, input));

        DesignerMash d;
        // A load then a save must give back the input exactly, so no in-range figure was altered.
        ASSERT_EQ(LoadDesignerMashFile(path, d, block, version), MashFileLoad::Loaded);
        ASSERT_EQ(SaveDesignerMashFile(folder.File("out.msh"), d, nullptr, nullptr), FileSave::Saved);
        EXPECT_EQ(ReadWholeFile(folder.File("out.msh")), input) << seed;
    }
}

TEST(MashScheduleFile, RecipeKeepsItsGrainAndWaterDesignerTakesThem)
{
    FileVersion version;
    TempFolder folder;
    SettingsBlock block;
    block.tunThermalMass = 0.7f;
    CurrentRecipe source = FileRecipe();
    source.mashedGrainWeight = 11.0f;
    const std::string path = folder.File("two.msh");
    ASSERT_EQ(SaveRecipeMashFile(path, source, nullptr, nullptr), FileSave::Saved);

    CurrentRecipe target;
    target.mashedGrainWeight = 20.0f;
    target.mash.doughInWater = 25.0f;
    target.mash.doughInGallons = 6.25f;
    // The steps, count, grain temperature and name come from the file; the thermal mass comes from
    // the block (0.7, not the file's 0.3), and the recipe's grain and dough-in water stay.
    ASSERT_EQ(LoadRecipeMashFile(path, target.mash, block, version), MashFileLoad::Loaded);
    EXPECT_EQ(target.mash.stepCount, 2);
    EXPECT_EQ(target.mash.grainTemp, 68);
    EXPECT_EQ(target.mash.name, source.mash.name);
    for (std::size_t i = 0; i < kMaxMashSteps; ++i) {
        EXPECT_EQ(EncodeToBytes(target.mash.steps[i], EncodeMashStepRecord),
                  EncodeToBytes(source.mash.steps[i], EncodeMashStepRecord))
            << i;
    }
    EXPECT_EQ(target.mash.thermalMass, 0.7f);
    EXPECT_EQ(target.mash.doughInWater, 25.0f);
    EXPECT_EQ(target.mash.doughInGallons, 6.25f);
    EXPECT_EQ(target.mashedGrainWeight, 20.0f);

    DesignerMash d;
    d.waterGallons = 1.0f;
    ASSERT_EQ(LoadDesignerMashFile(path, d, block, version), MashFileLoad::Loaded);
    // Unlike the recipe, the designer takes the file's grain (the source's 11 lb) and its 12.5 qt.
    EXPECT_EQ(d.grainWeight, 11.0f);
    EXPECT_EQ(d.waterQuarts, 12.5f);
    EXPECT_EQ(d.waterGallons, 1.0f);  // the designer sets it after loading
    EXPECT_EQ(d.thermalMass, 0.7f);
    EXPECT_EQ(d.stepCount, 2);
}

TEST(MashScheduleFile, DamagedFilesLeaveTheScheduleAsItWas)
{
    FileVersion version;
    TempFolder folder;
    SettingsBlock block;
    block.tunThermalMass = 0.9f;
    std::vector<uint8_t> good;
    {
        const std::string path = folder.File("good.msh");
        ASSERT_EQ(SaveRecipeMashFile(path, FileRecipe(), nullptr, nullptr), FileSave::Saved);
        good = *ReadWholeFile(path);
    }
    // Copies the good file and overwrites only the header's step count.
    const auto withCount = [&](int32_t count) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data(), &count, 4);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Counts outside 0 to 50 and any size other than the good file's are damaged, as the two
    // decodes after the loop confirm for 0 and 50.
    const Case cases[] = {
        {"step count 51", withCount(51)},
        {"negative step count", withCount(-1)},
        {"huge step count", withCount(std::numeric_limits<int32_t>::max())},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"one byte long", [&] { auto b = good; b.push_back(0); return b; }()},
        {"only the header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("bad.msh");
        ASSERT_TRUE(WriteFileSafely(path, c.bytes));

        CurrentRecipe r = RecipeWithSteps({MashStep("Mine", 0, 150, 150, 0)});
        r.mash.thermalMass = 0.1f;
        // Comparing the encoded mash shows a damaged load changes nothing, not even in part.
        const std::vector<uint8_t> before = MashBytes(r.mash);
        EXPECT_EQ(LoadRecipeMashFile(path, r.mash, block, version), MashFileLoad::Damaged) << c.what;
        EXPECT_EQ(MashBytes(r.mash), before) << c.what;

        MashState state;
        DesignerMash& d = state.designerMash;
        d.grainWeight = 3.0f;
        d.waterQuarts = 4.0f;
        d.thermalMass = 0.1f;
        EXPECT_EQ(LoadDesignerMashFile(path, d, block, version), MashFileLoad::Damaged) << c.what;
        // The designer's grain, water and thermal mass also stay as set before the load.
        EXPECT_EQ(d.grainWeight, 3.0f) << c.what;
        EXPECT_EQ(d.waterQuarts, 4.0f) << c.what;
        EXPECT_EQ(d.thermalMass, 0.1f) << c.what;
    }

    EXPECT_TRUE(DecodeMashScheduleFile(withCount(0)));
    EXPECT_TRUE(DecodeMashScheduleFile(withCount(50)));

    RecipeMash m;
    // A missing path and a folder both report NotFound rather than Damaged.
    EXPECT_EQ(LoadRecipeMashFile(folder.File("missing.msh"), m, block, version), MashFileLoad::NotFound);
    EXPECT_EQ(LoadRecipeMashFile(folder.Path(), m, block, version), MashFileLoad::NotFound);  // a folder
}

// A schedule file can hold any figure; the designer's Graph would never end
// on a step of INT_MAX degrees, and its fields would show "nan".
TEST(MashScheduleFile, RunawayFiguresAreHeldAsTheStepEditorTakesThem)
{
    FileVersion version;
    TempFolder folder;
    CurrentRecipe source = FileRecipe();
    MashStepRecord& hot = source.mash.steps[0];
    hot.startTemp = INT_MAX;
    hot.stopTemp = -1;
    hot.heatTemp = INT_MIN;
    hot.restMinutes = INT_MAX;
    hot.stepMinutes = 501;
    source.mash.steps[1].ratio = std::numeric_limits<float>::quiet_NaN();
    source.mash.steps[1].amount = -std::numeric_limits<float>::infinity();
    source.mashedGrainWeight = FLT_MAX;
    source.mash.doughInWater = std::numeric_limits<float>::quiet_NaN();
    source.mash.grainTemp = INT_MAX;
    const std::string path = folder.File("runaway.msh");
    ASSERT_EQ(SaveRecipeMashFile(path, source, nullptr, nullptr), FileSave::Saved);

    MashState state;
    DesignerMash& d = state.designerMash;
    ASSERT_EQ(LoadDesignerMashFile(path, d, SettingsBlock{}, version), MashFileLoad::Loaded);
    // Temperatures are held to 0 to 221 F and times to at most 500 minutes.
    EXPECT_EQ(d.steps[0].startTemp, 221);
    EXPECT_EQ(d.steps[0].stopTemp, 0);
    EXPECT_EQ(d.steps[0].heatTemp, 0);
    EXPECT_EQ(d.steps[0].restMinutes, 500);
    EXPECT_EQ(d.steps[0].stepMinutes, 500);
    EXPECT_EQ(d.steps[1].startTemp, 152);  // as it was
    // NaN and negative infinity both become positive zero; comparing the bits rules out a stored
    // -0.0.
    EXPECT_EQ(std::bit_cast<uint32_t>(d.steps[1].ratio), 0u);
    EXPECT_EQ(std::bit_cast<uint32_t>(d.steps[1].amount), 0u);
    // At most what the designer's fields take in any unit: 100000 kg, 100000 gallons.
    EXPECT_EQ(d.grainWeight, kMashGrainMaxPounds);
    // A NaN dough-in water becomes 0.
    EXPECT_EQ(d.waterQuarts, 0.0f);
    EXPECT_EQ(d.grainTemp, 221);
    source.mashedGrainWeight = -FLT_MAX;
    source.mash.doughInWater = FLT_MAX;
    source.mash.grainTemp = INT_MIN;
    // A decoction's thickness is used as stored: as the editors' field takes it.
    source.mash.steps[0].ratio = -FLT_MAX;
    source.mash.steps[1].ratio = FLT_MAX;
    ASSERT_EQ(SaveRecipeMashFile(path, source, nullptr, nullptr), FileSave::Saved);
    ASSERT_EQ(LoadDesignerMashFile(path, d, SettingsBlock{}, version), MashFileLoad::Loaded);
    // Negative grain becomes 0, as INT_MIN grain temperature does.
    EXPECT_EQ(d.grainWeight, 0.0f);
    // The step editor's 100000 barrels, whose schedules the file keeps too.
    EXPECT_EQ(d.waterQuarts, 12400000.0f);
    EXPECT_EQ(d.grainTemp, 0);
    // Thickness is held to 0 to 100: -FLT_MAX gives 0 and FLT_MAX gives 100.
    EXPECT_EQ(d.steps[0].ratio, 0.0f);
    EXPECT_EQ(d.steps[1].ratio, 100.0f);
    CurrentRecipe recipe = FileRecipe();
    recipe.mash.grainTemp = 70;
    // Loading into a recipe applies the same holds to the fields it takes.
    ASSERT_EQ(LoadRecipeMashFile(path, recipe.mash, SettingsBlock{}, version), MashFileLoad::Loaded);
    EXPECT_EQ(recipe.mash.grainTemp, 0);
    EXPECT_EQ(recipe.mash.steps[1].ratio, 100.0f);
}

TEST(MashScheduleFile, AReadOnlyFileOpens)
{
    FileVersion version;
    TempFolder folder;
    const std::string path = folder.File("shared.msh");
    ASSERT_EQ(SaveRecipeMashFile(path, FileRecipe(), nullptr, nullptr), FileSave::Saved);
    // The load succeeds with read permission alone.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    RecipeMash m;
    EXPECT_EQ(LoadRecipeMashFile(path, m, SettingsBlock{}, version), MashFileLoad::Loaded);
    EXPECT_EQ(m.stepCount, 2);
}

TEST(MashScheduleFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.File("kept.msh");
    ASSERT_EQ(SaveRecipeMashFile(path, FileRecipe(), nullptr, nullptr), FileSave::Saved);
    const auto before = ReadWholeFile(path);

    // A read-only file is never replaced, for any user, root included.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    CurrentRecipe other = RecipeWithSteps({MashStep("Other", 0, 150, 150, 0)});
    // Both savers report NotWritten, and the bytes on disk stay those of the first save.
    EXPECT_EQ(SaveRecipeMashFile(path, other, nullptr, nullptr), FileSave::NotWritten);
    EXPECT_EQ(SaveDesignerMashFile(path, DesignerMash{}, nullptr, nullptr), FileSave::NotWritten);
    EXPECT_EQ(ReadWholeFile(path), before);

    // A path inside a folder that does not exist is also reported as NotWritten.
    EXPECT_EQ(SaveRecipeMashFile(folder.File("no such folder/a.msh"), other, nullptr, nullptr), FileSave::NotWritten);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
