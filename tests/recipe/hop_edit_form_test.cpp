/*
 * These tests drive HopEditForm, the dialog that edits one hop line of a recipe, through
 * FormDriver. They check its fields and returned record against IbuOf, which recomputes a line's
 * bitterness on a separate copy of the recipe. While the form is open it computes on the recipe's
 * own line, and that line is put back however the dialog ends; the edits come back only through
 * Record(). The cases cover amounts in both unit systems, the time codes, reverting to the
 * database alpha and an index outside the hop list.
 */
#include "recipe/hop_edit_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using testing::MakeHop;
using Ctrl = HopEditForm::Ctrl;

// Comparing encoded bytes covers every stored byte of a line, including the stray byte the fixture
// places after the name's terminator.
std::vector<uint8_t> Bytes(const RecipeHopEntry& entry)
{
    return EncodeToBytes(entry, EncodeRecipeHopEntry);
}

// A 5-gallon recipe of 1.050 boiled 60 minutes with two hops; the dialog
// edits the second, an ounce of 5.5 % pellets for the full boil, by Rager.
class HopEditFormTest : public ::testing::Test {
protected:
    HopEditFormTest()
    {
        // hopUnits 1 shows ounces and pounds; the metric test sets 0 for grams and kilograms. The
        // 0.25 increment is what a spin of the small amount adds.
        live.hopUnits = 1;
        live.hopIncrement = 0.25f;
        live.kettleSizeFactor = 1.0f;
        recipe.batchSize = 5.0f;
        recipe.wortSize = 5.0f;
        recipe.boilMinutes = 60;
        recipe.ogPoints = 50.0f;
        InsertHopEntry(recipe, 0, MakeHop("Magnum", 0.5f, 60, 12.0f));
        RecipeHopEntry cascade = MakeHop("Cascade", 1.0f, 60, 5.5f, kHopFormPellet, 17.5f);
        SetHopViability(cascade.hop, kHopViabilityAverage);
        // A stray byte after the terminator lets the byte comparisons catch any rewrite of the
        // whole name buffer.
        cascade.hop.name[40] = 'x';  // a byte after the terminator
        InsertHopEntry(recipe, 1, cascade);
        // The form is handed this copy of the second line; the recipe's own line is what the form
        // computes on while open.
        entry = recipe.hops[1];
    }

    // The default index 1 edits the second line, and withHbu adds the HBU and MBU fields that the
    // revert test reads.
    std::unique_ptr<HopEditForm> Form(bool withHbu = false, int32_t index = 1)
    {
        return std::make_unique<HopEditForm>(entry, recipe, index, context, withHbu, prompts);
    }

    // The bitterness line 1 of the recipe gets with the given edits.
    float IbuOf(const RecipeHopEntry& edited)
    {
        // IbuOf works on a copy of the recipe with its own scratch factors, so neither the fixture
        // recipe nor the form's factors are touched; the line is rated at a gravity of 1.050.
        CurrentRecipe copy = recipe;
        copy.hops[1] = edited;
        IbuWorkFactors scratch;
        const IbuRecipeContext other{live, grainBill, calculator, scratch};
        IbuRecipeHop(copy, 1, 0, 1.050f, other);
        return copy.hops[1].ibu;
    }

    LiveSettings live;
    CurrentRecipe recipe;
    GrainBillValues grainBill;
    IbuCalculatorState calculator;
    IbuWorkFactors factors;
    IbuRecipeContext context{live, grainBill, calculator, factors};
    testing::ScriptedPrompts prompts;
    RecipeHopEntry entry;
};

TEST_F(HopEditFormTest, ShowsTheLineWithItsBitterness)
{
    auto form = Form();
    FormDriver d(*form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Cascade");
    EXPECT_EQ(d.Text(Ctrl::OuncesLabel), "Oz");
    EXPECT_EQ(d.Text(Ctrl::PoundsLabel), "Lbs");
    EXPECT_EQ(d.Text(Ctrl::Ounces), "1.00");
    // One ounce is 0.0625 lb, shown to two places as 0.06.
    EXPECT_EQ(d.Text(Ctrl::Pounds), "0.06");
    EXPECT_EQ(d.Text(Ctrl::Alpha), "5.50");
    // Minutes are shown right-aligned in three characters.
    EXPECT_EQ(d.Text(Ctrl::Time), " 60");
    EXPECT_TRUE(d.Checked(Ctrl::Pellet));
    EXPECT_FALSE(d.Checked(Ctrl::Whole));
    // Both revert controls stay disabled while the alpha equals the database alpha.
    EXPECT_FALSE(d.Enabled(Ctrl::Revert));
    EXPECT_FALSE(d.Enabled(Ctrl::RevertText));
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(entry)));
    EXPECT_NE(IbuOf(entry), 17.5f);  // computed, not the stored figure
}

// Whatever the dialog did, the recipe's line is as before once it ends, and
// OK without an edit hands back the line as it came.
TEST_F(HopEditFormTest, TheRecipesLineIsPutBackHoweverTheDialogEnds)
{
    const auto before = Bytes(recipe.hops[1]);
    // The three endings are OK (1), Cancel (0) and the form simply being destroyed at the end of
    // the scope (-1).
    for (const int end : {1, 0, -1}) {
        SCOPED_TRACE(end);
        {
            auto form = Form();
            FormDriver d(*form);
            if (end == 1) {
                EXPECT_EQ(d.Ok(), 1);
                // OK without edits hands back a record byte-equal to the line, stray name byte
                // included.
                EXPECT_EQ(Bytes(form->Record()), before);
                continue;
            }
            d.Replace(Ctrl::Ounces, "3");
            d.Click(Ctrl::Whole);
            // While the dialog is open, its edits are written onto the recipe's line and the IBU
            // is computed there.
            EXPECT_EQ(recipe.hops[1].amount, 3.0f);  // computed on the recipe's line
            EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", recipe.hops[1].ibu));
            if (end == 0) {
                EXPECT_EQ(d.Cancel(), 0);
            }
            // -1: the form goes without an end.
        }
        EXPECT_EQ(Bytes(recipe.hops[1]), before);
    }
}

TEST_F(HopEditFormTest, OkHandsBackTheEditsAndTheLiveBitternessFollowsThem)
{
    auto form = Form();
    FormDriver d(*form);
    // 0.125 lb is 2 oz, and the IBU follows the new amount.
    d.Replace(Ctrl::Pounds, "0.125");
    EXPECT_EQ(d.Text(Ctrl::Ounces), "2.00");
    RecipeHopEntry edited = entry;
    edited.amount = 2.0f;
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(edited)));

    d.Replace(Ctrl::Alpha, "7");
    edited.alphaUsed = 7.0f;
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(edited)));
    // Once the alpha differs from the database's 5.5, Revert becomes available.
    EXPECT_TRUE(d.Enabled(Ctrl::Revert));

    // Choosing whole hops changes only the form; the viability packed in the same field must stay
    // average.
    d.Click(Ctrl::Whole);
    SetHopForm(edited.hop, kHopFormWhole);
    EXPECT_EQ(HopViability(form->Record().hop), kHopViabilityAverage);
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(edited)));

    EXPECT_EQ(d.Ok(), 1);
    const RecipeHopEntry& result = form->Record();
    EXPECT_EQ(result.amount, 2.0f);
    EXPECT_EQ(result.alphaUsed, 7.0f);
    EXPECT_EQ(result.hop.viabilityAndForm, edited.hop.viabilityAndForm);
    EXPECT_EQ(result.boilMinutes, 60);
}

struct TimeCase {
    const char* typed;
    int16_t stored;
    const char* shown;
};

// With a 60-minute boil: codes by their first letter in either case,
// numbers from -5 to 120 (a number beyond the boil is a first-wort hop), and
// as every whole-number field refuses it, a text that is no number (nor a
// code) leaves the time as it was: "120x" too, whose letter is the last of
// the four characters the field reads.
TEST_F(HopEditFormTest, TypedTimesAndTheirCodes)
{
    // "75" is over the 60-minute boil, so it becomes FWH (61); "-3" is stored as the dry code -5;
    // "150" is refused and the 60 minutes stay.
    const TimeCase cases[] = {
        {"fwh", 61, "FWH"}, {"75", 61, "FWH"},   {"Dry", -5, "Dry"}, {"d", -5, "Dry"}, {"m", 62, "MH"},
        {"-3", -5, "Dry"},  {"45", 45, " 45"},   {"0", 0, "  0"},    {"150", 60, " 60"}, {"x", 60, " 60"},
        {"60", 60, " 60"},  {"12x", 60, " 60"},  {"120x", 60, " 60"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        auto form = Form();
        FormDriver d(*form);
        d.Replace(Ctrl::Time, c.typed);
        d.Leave(Ctrl::Time);
        EXPECT_EQ(d.Text(Ctrl::Time), c.shown);
        // The stored minutes and the shown IBU must both match the case, the IBU being recomputed
        // from the stored time.
        EXPECT_EQ(form->Record().boilMinutes, c.stored);
        RecipeHopEntry edited = entry;
        edited.boilMinutes = c.stored;
        EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(edited)));
    }
}

TEST_F(HopEditFormTest, TheTimeFollowsTheTypingBeforeTheFieldIsLeft)
{
    auto form = Form();
    FormDriver d(*form);
    // Typing "f" takes effect at once: the minutes become 61 and the IBU follows, while the text
    // stays as typed until OK reformats it as FWH.
    d.Replace(Ctrl::Time, "f");
    EXPECT_EQ(d.Text(Ctrl::Time), "f");  // the text typed stays
    EXPECT_EQ(form->Record().boilMinutes, 61);
    RecipeHopEntry edited = entry;
    edited.boilMinutes = 61;
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(edited)));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(d.Text(Ctrl::Time), "FWH");
    EXPECT_EQ(form->Record().boilMinutes, 61);
}

struct SpinCase {
    int16_t from;
    bool up;
    int16_t to;
    const char* shown;
};

TEST_F(HopEditFormTest, TheTimeSpinsThroughTheCodes)
{
    // Spinning up past 60 steps to FWH (61) and then MH (62), which is the top. Spinning down from
    // 0 jumps to Dry (-5), the bottom, and spinning up from any negative time gives 0.
    const SpinCase cases[] = {
        {55, true, 56, " 56"},  {60, true, 61, "FWH"},  {61, true, 62, "MH"},  {62, true, 62, "MH"},
        {62, false, 61, "FWH"}, {61, false, 60, " 60"}, {5, false, 4, "  4"},  {0, false, -5, "Dry"},
        {-5, false, -5, "Dry"}, {-5, true, 0, "  0"},   {-3, true, 0, "  0"},  {90, true, 1, "  1"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.up ? " up" : " down"));
        entry.boilMinutes = c.from;
        auto form = Form();
        FormDriver d(*form);
        if (c.up)
            d.SpinUp(Ctrl::Time);
        else
            d.SpinDown(Ctrl::Time);
        EXPECT_EQ(form->Record().boilMinutes, c.to);
        EXPECT_EQ(d.Text(Ctrl::Time), c.shown);
    }
}

TEST_F(HopEditFormTest, MetricAmountsInGramsAndKilograms)
{
    // Metric units show 1 oz as 28.35 g and 0.03 kg; typing 56.7 g stores 2 oz, and 1 kg stores
    // 1000 / 28.35 oz.
    live.hopUnits = 0;
    auto form = Form();
    FormDriver d(*form);
    EXPECT_EQ(d.Text(Ctrl::OuncesLabel), "g");
    EXPECT_EQ(d.Text(Ctrl::PoundsLabel), "kg");
    EXPECT_EQ(d.Text(Ctrl::Ounces), "28.35");
    EXPECT_EQ(d.Text(Ctrl::Pounds), "0.03");
    d.Replace(Ctrl::Ounces, "56.7");
    EXPECT_FLOAT_EQ(form->Record().amount, 2.0f);
    d.Replace(Ctrl::Pounds, "1");
    EXPECT_FLOAT_EQ(form->Record().amount, static_cast<float>(1000 / 28.35));
    EXPECT_EQ(d.Text(Ctrl::Ounces), "1000.00");
    d.SpinUp(Ctrl::Pounds);  // 1 kg, out of professional mode
    EXPECT_EQ(d.Text(Ctrl::Pounds), "2.00");
    // After the pounds spin, the field holds 2000 g; one hop increment of 0.25 oz is 7.0875 g,
    // giving 2007.0875.
    d.SpinUp(Ctrl::Ounces);  // the hop increment in grams
    EXPECT_EQ(d.Text(Ctrl::Ounces), Format("%4.2f", 2007.0875));
}

TEST_F(HopEditFormTest, RevertAsksAndGivesBackTheDatabaseAlpha)
{
    // With HBU shown, the HBU is alpha times ounces (5.5 x 1) and the MBU that figure times 28.35.
    auto form = Form(true);
    FormDriver d(*form);
    EXPECT_EQ(d.Text(Ctrl::Hbu), "5.50");
    EXPECT_EQ(d.Text(Ctrl::Mbu), "155.93");  // 5.5 x 28.35
    d.Replace(Ctrl::Alpha, "6");
    EXPECT_EQ(d.Text(Ctrl::Hbu), "6.00");
    EXPECT_TRUE(d.Enabled(Ctrl::Revert));

    // The first answer, No, keeps the typed 6 %; the second, Yes, restores the database 5.5 % and
    // recomputes HBU and IBU.
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    d.Click(Ctrl::Revert);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "This will undo any modification made to the hop's alpha value!\nReally revert to hop's original "
              "alpha value?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(form->Record().alphaUsed, 6.0f);

    d.Click(Ctrl::Revert);
    EXPECT_EQ(form->Record().alphaUsed, 5.5f);
    EXPECT_EQ(d.Text(Ctrl::Alpha), "5.50");
    EXPECT_EQ(d.Text(Ctrl::Hbu), "5.50");
    EXPECT_EQ(d.Text(Ctrl::Ibu), Format("%4.2f", IbuOf(entry)));
    EXPECT_FALSE(d.Enabled(Ctrl::Revert));
    // With Revert disabled, the click asks nothing, so the message count stays at the two
    // questions already asked.
    d.Click(Ctrl::Revert);  // nothing to revert: no question
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// A line index outside the hop list leaves the recipe alone.
TEST_F(HopEditFormTest, ALineOutsideTheListIsNeverWritten)
{
    // Index 2 is the slot after the two lines. The IBU shows that entry's stored 17.5, and OK
    // returns the 4 oz edit in the record while leaving the slot's bytes unchanged.
    const auto before = Bytes(recipe.hops[2]);
    auto form = Form(false, 2);
    FormDriver d(*form);
    EXPECT_EQ(d.Text(Ctrl::Ibu), "17.50");  // the line's own figure
    d.Replace(Ctrl::Ounces, "4");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form->Record().amount, 4.0f);
    EXPECT_EQ(Bytes(recipe.hops[2]), before);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
