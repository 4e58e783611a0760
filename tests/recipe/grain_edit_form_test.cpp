/*
 * Checks GrainEditForm, the dialog for one grain line of a recipe, through FormDriver. The fixture
 * builds a 10 lb Maris Otter line with potential 1.037 and colour 3.0, with yields derived from
 * that potential. The settings are pounds, a 0.5 lb increment and yield type 1. Tests cover how
 * LiveSettings units choose labels and shown figures, and how the linked weight, potential, yield,
 * moisture and difference fields update each other. They also cover which controls the efficiency
 * method, malt type and yield type disable, and that OK without an edit returns every byte of the
 * line.
 */
#include "recipe/grain_edit_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "model/units.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using Ctrl = GrainEditForm::Ctrl;

// These are the seven controls whose enabling depends on method, malt type and yield type.
// Potential's label has its own id, while each other control's label sits at its id plus 20000.
constexpr int kYieldGroup[] = {Ctrl::Potential, Ctrl::FineDry, Ctrl::CoarseDry, Ctrl::FineAsIs,
                               Ctrl::CoarseAsIs, Ctrl::Moisture, Ctrl::Difference};

std::vector<uint8_t> Bytes(const RecipeGrainEntry& entry)
{
    return EncodeToBytes(entry, EncodeRecipeGrainEntry);
}

class GrainEditFormTest : public ::testing::Test {
protected:
    GrainEditFormTest()
    {
        live.grainUnits = 1;
        live.grainIncrement = 0.5f;
        live.yieldType = 1;  // fine grind as is: every yield can be edited
        entry = testing::MakeGrain("Maris Otter", "UK", 10.0f, 1.037f, 3.0f);
        // A stray byte past the terminator lets the byte comparison prove the name array is copied
        // whole rather than rebuilt from the shown text.
        entry.malt.name[30] = 'x';  // a byte after the terminator
        entry.malt.mustMash = 1;
        entry.malt.moisture = 3.0f;
        // The fine yield comes from the potential, so the shown figures agree with each other. The
        // coarse yield sits 1.5 below, which is the shown Difference.
        entry.malt.fineGrindYield = ExtractYieldPercent(1.037f);
        entry.malt.coarseGrindYield = entry.malt.fineGrindYield - 1.5f;
        // pointsContribution is never shown, yet it must come back unchanged from OK.
        entry.pointsContribution = 12.5f;
    }

    LiveSettings live;
    RecipeGrainEntry entry;
};

TEST_F(GrainEditFormTest, ShowsTheLineAndOkWithoutAnEditKeepsEveryByte)
{
    GrainEditForm form(entry, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Maris Otter");
    EXPECT_EQ(d.Text(Ctrl::WeightLabel), "Lbs:");
    EXPECT_EQ(d.Text(Ctrl::OuncesLabel), "Oz:");
    EXPECT_EQ(d.Text(Ctrl::Weight), " 10.000");
    // The ounces field shows the whole weight in ounces, 10 × 16 = 160.00, not a remainder after
    // the pounds.
    EXPECT_EQ(d.Text(Ctrl::Ounces), " 160.00");
    EXPECT_EQ(d.Text(Ctrl::PotentialLabel), "Gravity (SG pppg)");
    EXPECT_EQ(d.Text(Ctrl::Potential), "  1.037");
    EXPECT_EQ(d.Text(Ctrl::ColourLabel), "Color L~:");
    EXPECT_EQ(d.Text(Ctrl::Colour), "3.00");
    EXPECT_EQ(d.Text(Ctrl::Moisture), "   3.00");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "   80.1");  // 37 points of 46.21
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "   77.7");  // less 3 % moisture
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "   78.6");
    // Coarse as-is is taken from coarse dry in the same way as fine: 78.6 × 0.97 ≈ 76.2.
    EXPECT_EQ(d.Text(Ctrl::CoarseAsIs), "   76.2");
    EXPECT_EQ(d.Text(Ctrl::Difference), "    1.5");
    EXPECT_EQ(d.Text(Ctrl::Note), "");
    for (const int ctrl : kYieldGroup)
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), Bytes(entry));
}

// No unit shows a figure so that OK writes it back rounded, whatever the
// figures of the line.
TEST_F(GrainEditFormTest, OkOnAnUntouchedLineKeepsEveryByteInEveryUnit)
{
    // These figures carry more decimals than any field shows, and the fine yield is not the one
    // the potential implies.
    entry.weight = 7.12345f;
    entry.malt.potential = 1.03456f;
    entry.malt.color = 12.3456f;
    entry.malt.moisture = 3.333f;
    entry.malt.fineGrindYield = 79.123f;  // not the yield of the potential
    entry.malt.coarseGrindYield = 77.777f;
    // This loops over 2 × 3 × 5 = 30 unit combinations. A fresh form is opened for each, and OK
    // must leave the record byte for byte as given.
    for (const uint8_t grainUnits : {uint8_t{0}, uint8_t{1}}) {
        for (const uint8_t colourUnit : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
            for (const uint8_t potentialUnit : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{4}}) {
                live.grainUnits = grainUnits;
                live.colourUnit = colourUnit;
                live.potentialUnit = potentialUnit;
                GrainEditForm form(entry, live);
                FormDriver d(form);
                EXPECT_EQ(d.Ok(), 1);
                EXPECT_EQ(Bytes(form.Record()), Bytes(entry))
                    << int{grainUnits} << int{colourUnit} << int{potentialUnit};
            }
        }
    }
}

TEST_F(GrainEditFormTest, MetricKilogramsGoBackToPoundsAndGramsFollow)
{
    live.grainUnits = 0;
    GrainEditForm form(entry, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::WeightLabel), "kg:");
    EXPECT_EQ(d.Text(Ctrl::OuncesLabel), "g:");
    // In metric, the weight field shows kilograms and the second field shows grams, while the
    // record stays in pounds.
    EXPECT_EQ(d.Text(Ctrl::Weight), "  4.536");  // 10 lb x 453.6 / 1000
    EXPECT_EQ(d.Text(Ctrl::Ounces), "4536.00");

    d.Replace(Ctrl::Weight, "2");
    d.Leave(Ctrl::Weight);
    // The typed kilograms go back to pounds through grams and ounces: 2000 g / 28.35 / 16 ≈ 4.409
    // lb. The grams field follows at 2000.00.
    EXPECT_FLOAT_EQ(form.Record().weight, static_cast<float>(2.0 * 1000 / 28.35 / 16));
    EXPECT_EQ(Format("%.3f", form.Record().weight), "4.409");
    EXPECT_EQ(d.Text(Ctrl::Ounces), "2000.00");

    // A letter is refused on leaving: the weight from before the typing stands.
    d.Replace(Ctrl::Weight, "3x");
    d.Leave(Ctrl::Weight);
    EXPECT_EQ(Format("%.3f", form.Record().weight), "4.409");
    // The field reshows the last accepted figure, 2.000 kg, and the record keeps 4.409 lb.
    EXPECT_EQ(d.Text(Ctrl::Weight), "  2.000");

    d.Replace(Ctrl::Ounces, "907.2");  // grams
    // 907.2 g / 28.35 / 16 = 2.0 lb, which the kilogram field shows as 0.907.
    EXPECT_FLOAT_EQ(form.Record().weight, static_cast<float>(907.2 / 28.35 / 16));
    EXPECT_EQ(d.Text(Ctrl::Weight), "  0.907");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_FLOAT_EQ(form.Record().weight, static_cast<float>(907.2 / 28.35 / 16));
}

TEST_F(GrainEditFormTest, PoundsAndOuncesFollowEachOtherAndStepByTheirIncrements)
{
    GrainEditForm form(entry, live);
    FormDriver d(form);
    d.Replace(Ctrl::Ounces, "8");
    // 8 oz / 16 = 0.5 lb, written to the record without leaving the field.
    EXPECT_EQ(form.Record().weight, 0.5f);
    EXPECT_EQ(d.Text(Ctrl::Weight), "  0.500");
    d.SpinUp(Ctrl::Weight);  // the grain increment
    EXPECT_EQ(form.Record().weight, 1.0f);
    EXPECT_EQ(d.Text(Ctrl::Ounces), "  16.00");
    d.SpinDown(Ctrl::Ounces);  // one ounce
    // 16 − 1 = 15 oz = 0.9375 lb, shown rounded as 0.938.
    EXPECT_EQ(form.Record().weight, 0.9375f);
    EXPECT_EQ(d.Text(Ctrl::Weight), "  0.938");
    // Three 0.5 lb steps down from 0.9375 would pass 0, so the weight clamps there.
    for (int i = 0; i < 3; ++i)
        d.SpinDown(Ctrl::Weight);
    EXPECT_EQ(form.Record().weight, 0.0f);  // never below 0
}

// Each case pairs an efficiency method, malt type and yield type with the note the form must show
// and the controls it must disable.
struct LayoutCase {
    uint8_t method;
    uint8_t type;
    uint8_t yieldType;
    const char* note;
    std::vector<int> disabled;
};

TEST_F(GrainEditFormTest, EfficiencyMethodTypeAndYieldTypeChooseTheFieldsThatCanBeEdited)
{
    const std::vector<int> notForExtracts = {Ctrl::Moisture, Ctrl::CoarseDry, Ctrl::FineAsIs, Ctrl::CoarseAsIs,
                                             Ctrl::Difference};
    // Method 2 disables the potential and every yield. Sugar and extract disable moisture, both
    // as-is yields, coarse dry and the difference, with slightly different note wording for each.
    // Method 1 with yield type 0 disables moisture and the as-is yields. Method 0 with yield type
    // 3 on a grain enables everything and shows no note.
    const LayoutCase cases[] = {
        {2, kMaltTypeGrain, 1,
         "Potentials are disabled as efficiency Method #2 has been selected in the System Settings. Potential "
         "plays no role using this method.",
         {Ctrl::Potential, Ctrl::FineDry, Ctrl::Moisture, Ctrl::CoarseDry, Ctrl::FineAsIs, Ctrl::CoarseAsIs,
          Ctrl::Difference}},
        {2, kMaltTypeSugar, 0,
         "Moisture Content, % Yield As Is and Coarse Grind have been disabled. These entries do not apply to "
         "extract syrups and/or sugars.",
         notForExtracts},
        {1, kMaltTypeOther, 0,
         "Moisture Content and % Yield As Is have been disabled. You chose not to include Moisture Content in the "
         "System Settings.",
         {Ctrl::Moisture, Ctrl::FineAsIs, Ctrl::CoarseAsIs}},
        {0, kMaltTypeGrain, 3, "", {}},
        {0, kMaltTypeExtract, 2,
         "Moisture Content, % Yield As Is and Coarse Grind entries have been disabled. These entries do not apply "
         "to extract syrups and/or sugars.",
         notForExtracts},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << int{c.method} << " type " << int{c.type});
        live.efficiencyMethod = c.method;
        live.yieldType = c.yieldType;
        entry.malt.type = c.type;
        GrainEditForm form(entry, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(Ctrl::Note), c.note);
        for (const int ctrl : kYieldGroup) {
            // A disabled control and its label both turn off and the control shows "N/A", while an
            // enabled one never shows it. The byte comparison after OK proves "N/A" is not written
            // back.
            const bool disabled = std::find(c.disabled.begin(), c.disabled.end(), ctrl) != c.disabled.end();
            EXPECT_EQ(d.Enabled(ctrl), !disabled) << ctrl;
            const int label = ctrl == Ctrl::Potential ? Ctrl::PotentialLabel : ctrl + 20000;
            EXPECT_EQ(d.Enabled(label), !disabled) << ctrl;
            if (disabled)
                EXPECT_EQ(d.Text(ctrl), "N/A") << ctrl;
            else
                EXPECT_NE(d.Text(ctrl), "N/A") << ctrl;
        }
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(Bytes(form.Record()), Bytes(entry));
    }
}

// Under method #1 and yield type 0, a potential change shows the fine and
// coarse dry yields again and leaves the "N/A" of the as-is ones.
TEST_F(GrainEditFormTest, APotentialChangeShowsOnlyTheYieldsThatCanBeEdited)
{
    // Yield type 0 puts the as-is yields into the disabled set.
    live.yieldType = 0;
    GrainEditForm form(entry, live);
    FormDriver d(form);
    d.Replace(Ctrl::Potential, "1.046");
    EXPECT_FLOAT_EQ(form.Record().malt.potential, 1.046f);
    // 1.046 gives 46 points of 46.21, about 99.5 %, and the coarse yield stays the difference
    // below it at 98.0.
    EXPECT_EQ(d.Text(Ctrl::FineDry), "   99.5");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "   98.0");
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "N/A");
    EXPECT_EQ(d.Text(Ctrl::CoarseAsIs), "N/A");
    EXPECT_EQ(d.Ok(), 1);
    // On OK the stored yields are recomputed from the new potential, and the 1.5 gap between fine
    // and coarse is kept.
    EXPECT_FLOAT_EQ(form.Record().malt.fineGrindYield, ExtractYieldPercent(1.046f));
    EXPECT_FLOAT_EQ(form.Record().malt.coarseGrindYield, ExtractYieldPercent(1.046f) - 1.5f);
}

TEST_F(GrainEditFormTest, YieldsFollowEachOtherAndGiveBackThePotential)
{
    GrainEditForm form(entry, live);
    FormDriver d(form);
    d.Replace(Ctrl::FineDry, "80");
    d.Leave(Ctrl::FineDry);
    // Fine dry 80 gives back a potential that still shows as 1.037 at three decimals. Coarse dry
    // follows at 78.5, and fine as-is at 80 × 0.97 = 77.6.
    EXPECT_FLOAT_EQ(form.Record().malt.potential, YieldPercentToPotential(80.0f));
    EXPECT_EQ(d.Text(Ctrl::Potential), "  1.037");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "   78.5");
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "   77.6");

    // Above 100 is refused: the yields stay as they were.
    d.Replace(Ctrl::FineDry, "150");
    d.Leave(Ctrl::FineDry);
    // The refused figure is replaced by the last accepted one.
    EXPECT_EQ(d.Text(Ctrl::FineDry), "   80.0");
    EXPECT_FLOAT_EQ(form.Record().malt.potential, YieldPercentToPotential(80.0f));

    d.Replace(Ctrl::CoarseAsIs, "70");
    d.Leave(Ctrl::CoarseAsIs);
    const float coarseDry = AsIsToDryBasis(70.0f, 3.0f);
    // Coarse as-is 70 is turned back to dry basis at 3 % moisture, and the 1.5 difference is added
    // to reach fine dry, from which the potential is taken.
    EXPECT_FLOAT_EQ(form.Record().malt.potential, YieldPercentToPotential(coarseDry + 1.5f));

    // The moisture moves the as-is yields, not the potential.
    const float potential = form.Record().malt.potential;
    d.Replace(Ctrl::Moisture, "5");
    EXPECT_EQ(form.Record().malt.moisture, 5.0f);
    EXPECT_EQ(form.Record().malt.potential, potential);
    EXPECT_EQ(d.Text(Ctrl::CoarseAsIs), Format("%7.1f", DryBasisToAsIs(coarseDry, 5.0f)));

    d.Replace(Ctrl::Difference, "4");
    // A new difference moves coarse dry while fine dry stays, so coarse becomes fine − 4.
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), Format("%7.1f", coarseDry + 1.5f - 4.0f));

    EXPECT_EQ(d.Ok(), 1);
    // OK stores the fine yield as edited and the coarse yield at the new difference below it.
    EXPECT_FLOAT_EQ(form.Record().malt.fineGrindYield, coarseDry + 1.5f);
    EXPECT_FLOAT_EQ(form.Record().malt.coarseGrindYield, coarseDry + 1.5f - 4.0f);
}

TEST_F(GrainEditFormTest, SpunYieldsStayWithin1And100)
{
    entry.malt.potential = 1.0f;  // no extract: the yields open at 0 and below
    GrainEditForm form(entry, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "    0.0");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "   -1.5");
    // A spin keeps the fine yield within 1 to 100. Up from 0.0 lands on 1.0, and the potential
    // follows.
    d.SpinUp(Ctrl::FineDry);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "    1.0");
    EXPECT_FLOAT_EQ(form.Record().malt.potential, YieldPercentToPotential(1.0f));

    d.Replace(Ctrl::FineDry, "99.8");
    // Up from 99.8 stops at 100.0 rather than passing it.
    d.SpinUp(Ctrl::FineDry);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  100.0");
    EXPECT_FLOAT_EQ(form.Record().malt.potential, YieldPercentToPotential(100.0f));
}

TEST_F(GrainEditFormTest, AColourIsStoredOnlyWhenItWasChanged)
{
    live.colourUnit = 1;  // EBC: 3.0 SRM shows 5.91
    {
        GrainEditForm form(entry, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(Ctrl::ColourLabel), "Color EBC:");
        EXPECT_EQ(d.Text(Ctrl::Colour), "5.91");
        // Retyping the shown figure and spinning up and then down leave the colour counted as
        // unchanged. OK therefore keeps exactly 3.0 SRM instead of converting 5.91 back.
        d.Replace(Ctrl::Colour, "5.91");  // retyped as shown
        d.SpinUp(Ctrl::Colour);
        d.SpinDown(Ctrl::Colour);
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().malt.color, 3.0f);
    }
    {
        GrainEditForm form(entry, live);
        FormDriver d(form);
        // A changed EBC figure is stored converted to SRM: 10 / 1.97.
        d.Replace(Ctrl::Colour, "10");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_FLOAT_EQ(form.Record().malt.color, 10.0f / 1.97f);
    }
    live.colourUnit = 0;
    entry.malt.color = 12.3456f;
    GrainEditForm form(entry, live);
    FormDriver d(form);
    // The shown 12.35 is a rounding only, so OK keeps 12.3456.
    EXPECT_EQ(d.Text(Ctrl::Colour), "12.35");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().malt.color, 12.3456f);
}

TEST_F(GrainEditFormTest, MethodTwoKeepsTheGrainsPotential)
{
    live.efficiencyMethod = 2;
    entry.malt.potential = 1.0345678f;
    GrainEditForm form(entry, live);
    FormDriver d(form);
    // Under method 2 the potential shows "N/A". A weight edit writes the weight but leaves the
    // potential and yields as they came.
    EXPECT_EQ(d.Text(Ctrl::Potential), "N/A");
    d.Replace(Ctrl::Weight, "12");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().malt.potential, 1.0345678f);
    EXPECT_EQ(form.Record().malt.fineGrindYield, entry.malt.fineGrindYield);
    EXPECT_EQ(form.Record().weight, 12.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
