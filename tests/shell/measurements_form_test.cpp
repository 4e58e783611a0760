/*
 * Drives MeasurementsForm through FormDriver over a SettingsBlock that the fixture owns, checking
 * what each control shows and what the block holds after each edit. Sizes are stored in US
 * gallons, hop increments in ounces and grain increments in pounds, and the form converts them
 * into the chosen display units. A typed field writes back only the figures the form accepts, and
 * switching units only redraws the fields. Ok returns 1 and keeps the block's changes, while
 * Cancel and Escape return 0 and put the block back as it was when the form opened.
 */
#include "shell/measurements_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/settings.h"
#include "model/units.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = MeasurementsForm::Ctrl;

class MeasurementsFormTest : public ::testing::Test {
protected:
    // Each test starts from the default system settings: a 5 gallon batch size, a 0.25 oz hop
    // increment, a 0.5 lb grain increment and a wort size tied to the batch size, unless the test
    // sets otherwise.
    MeasurementsFormTest() { DefaultSystemSettings(block); }

    // The form edits this block in place, so each expectation on it shows exactly what an edit
    // stored.
    SettingsBlock block;
    LiveSettings live;
};

TEST_F(MeasurementsFormTest, MetricSizesShowInLitresAndTypedLitresAreStoredInGallons)
{
    block.usFluidUnits = 0;
    block.wortSizeEqualsBatchSize = 0;
    MeasurementsForm form(block, live);
    FormDriver d(form);
    // With metric fluids the default 5 gallons show as 5 × 3.7853 ≈ 18.93 L, right-aligned in six
    // characters.
    EXPECT_EQ(d.Text(Ctrl::BatchSize), " 18.93");
    EXPECT_EQ(d.Text(Ctrl::BatchUnit), "L");
    EXPECT_EQ(d.Text(Ctrl::WortUnit), "L");
    d.Paste(Ctrl::BatchSize, "20000");  // beyond 10000 L
    // The rejected figure stays in the field, but the stored size keeps its 5 gallons.
    EXPECT_EQ(block.defaultBatchSize, 5.0f);
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "20000");
    d.Replace(Ctrl::BatchSize, "20");
    // Replace stores the figure at once, converting it through DisplayToGallonsAs2 with both flags
    // zero: 20 / 3.7853 ≈ 5.2836 gallons.
    EXPECT_EQ(block.defaultBatchSize, DisplayToGallonsAs2(20.0f, 0, 0));
    EXPECT_NEAR(block.defaultBatchSize, 20.0 / 3.7853, 1e-4);
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "20");  // kept as typed
    // The wort size is untied here, so it keeps its own 5 gallons.
    EXPECT_EQ(block.defaultWortSize, 5.0f);
    // Leaving the field does not reformat the typed text.
    d.Leave(Ctrl::BatchSize);
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "20");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_NEAR(block.defaultBatchSize, 5.2836, 1e-4);
}

TEST_F(MeasurementsFormTest, GrainIncrementInKilogramsIsStoredInPounds)
{
    block.grainUnits = 0;
    MeasurementsForm form(block, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::GrainUnit), "kg");
    EXPECT_EQ(d.Text(Ctrl::GrainIncrement), "  0.23");  // 0.5 lb
    d.Replace(Ctrl::GrainIncrement, "0.01");             // below 0.05 kg: nothing taken
    // The figure is ignored rather than clamped, and leaving the field puts back the stored 0.5
    // lb, shown as 0.23 kg.
    EXPECT_EQ(block.grainIncrement, 0.5f);
    d.Leave(Ctrl::GrainIncrement);
    EXPECT_EQ(block.grainIncrement, 0.5f);
    EXPECT_EQ(d.Text(Ctrl::GrainIncrement), "  0.23");
    // The figure shown, typed again, keeps the stored pounds exactly.
    d.Replace(Ctrl::GrainIncrement, "0,23");
    // The figure 0.23 kg is about 0.507 lb, yet the stored 0.5 stays, and the comma is read as the
    // decimal mark.
    EXPECT_EQ(block.grainIncrement, 0.5f);
    d.Replace(Ctrl::GrainIncrement, "0,25");
    // 0.25 kg / 0.4536 ≈ 0.5512 lb.
    EXPECT_NEAR(block.grainIncrement, 0.5512, 0.0005);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(MeasurementsFormTest, WortSizeTiedToTheBatchSizeTakesTheStoredBatchSize)
{
    // Professional mode shows sizes in 31-gallon barrels, so 217 gallons shows as 7.00 bbl.
    block.professionalMode = 1;
    block.wortSizeEqualsBatchSize = 0;
    block.defaultBatchSize = 217.0f;
    block.defaultWortSize = 100.0f;
    MeasurementsForm form(block, live);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::ProfessionalBrewer));
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "  7.00");
    EXPECT_EQ(d.Text(Ctrl::BatchUnit), "bbl");
    EXPECT_TRUE(d.Enabled(Ctrl::WortSize));
    // Tying the wort size copies the stored batch size, not the displayed text, and disables every
    // wort control.
    d.Click(Ctrl::WortEqualsBatch);
    EXPECT_EQ(block.wortSizeEqualsBatchSize, 1);
    EXPECT_EQ(block.defaultWortSize, 217.0f);
    EXPECT_EQ(d.Text(Ctrl::WortSize), "  7.00");
    for (const int id : {Ctrl::WortSize, Ctrl::WortLabel, Ctrl::WortLabelNote, Ctrl::WortUnit})
        EXPECT_FALSE(d.Enabled(id)) << id;
    // 8 bbl × 31 = 248 gallons, copied into the wort size while the two are tied.
    d.Replace(Ctrl::BatchSize, "8");
    EXPECT_EQ(block.defaultBatchSize, 248.0f);
    EXPECT_EQ(block.defaultWortSize, 248.0f);
    EXPECT_EQ(d.Text(Ctrl::WortSize), "  8.00");
    // One spin step adds 1 bbl, so 248 + 31 = 279 gallons.
    d.SpinUp(Ctrl::BatchSize);
    EXPECT_EQ(block.defaultBatchSize, 279.0f);
    EXPECT_EQ(block.defaultWortSize, 279.0f);
    // Untying enables the wort field again.
    d.Click(Ctrl::WortEqualsBatch);
    EXPECT_EQ(block.wortSizeEqualsBatchSize, 0);
    EXPECT_TRUE(d.Enabled(Ctrl::WortSize));
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(MeasurementsFormTest, SwitchingUnitsShowsTheStoredSizesAgainWithoutChangingThem)
{
    MeasurementsForm form(block, live);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::HomeBrewer));
    // Home-brewer mode shows the 5 gallons as they are stored.
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "  5.00");
    EXPECT_EQ(d.Text(Ctrl::HopUnit), "Ounces");
    d.Click(Ctrl::ProfessionalBrewer);
    EXPECT_EQ(block.professionalMode, 1);
    EXPECT_FALSE(d.Checked(Ctrl::HomeBrewer));
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "  0.16");  // 5 / 31 barrels
    EXPECT_EQ(d.Text(Ctrl::BatchUnit), "bbl");
    EXPECT_EQ(d.Text(Ctrl::HopUnit), "Lbs");
    EXPECT_EQ(d.Text(Ctrl::HopIncrement), "  0.02");  // 0.25 oz in pounds
    // Metric professional sizes show in hectolitres: 18.93 L / 100 ≈ 0.19 hl.
    d.Click(Ctrl::FluidMetric);
    EXPECT_EQ(block.usFluidUnits, 0);
    EXPECT_EQ(d.Text(Ctrl::BatchUnit), "hl");
    EXPECT_EQ(d.Text(Ctrl::BatchSize), "  0.19");
    d.Click(Ctrl::HopMetric);
    EXPECT_EQ(block.hopUnits, 0);
    EXPECT_EQ(d.Text(Ctrl::HopUnit), "kg");
    d.Click(Ctrl::GrainMetric);
    EXPECT_EQ(block.grainUnits, 0);
    EXPECT_EQ(d.Text(Ctrl::GrainUnit), "kg");
    // Nothing was read back from the rewritten fields.
    EXPECT_EQ(block.defaultBatchSize, 5.0f);
    EXPECT_EQ(block.hopIncrement, 0.25f);
    EXPECT_EQ(block.grainIncrement, 0.5f);
    EXPECT_EQ(d.Ok(), 1);
    // Ok reads nothing back from the redrawn fields either.
    EXPECT_EQ(block.defaultBatchSize, 5.0f);
}

TEST_F(MeasurementsFormTest, CancelPutsBackEverythingThePageChanged)
{
    // The copy taken before the form opens is compared with the block byte for byte through
    // EncodeSettingsBlock after Cancel.
    const SettingsBlock before = block;
    MeasurementsForm form(block, live);
    FormDriver d(form);
    for (const int ctrl : {Ctrl::ProfessionalBrewer, Ctrl::FluidMetric, Ctrl::GrainMetric, Ctrl::HopMetric,
                           Ctrl::PressureMetric, Ctrl::Celsius, 1201, 1204, Ctrl::WortEqualsBatch})
        d.Click(ctrl);
    d.Replace(Ctrl::BatchSize, "3");
    d.Replace(Ctrl::HopIncrement, "2");
    d.SpinUp(Ctrl::GrainIncrement);
    // Each click changed the block at once, so Cancel has real changes to undo.
    EXPECT_EQ(block.co2PressureUnits, 0);
    EXPECT_EQ(block.fahrenheit, 0);
    EXPECT_EQ(block.sgPrecision, 2);
    EXPECT_EQ(block.platoPrecision, 2);
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
}

TEST_F(MeasurementsFormTest, RadioButtonsShowOnlyTheStoredChoices)
{
    // These values lie outside the radio groups' choices: professionalMode 2 still checks the
    // professional button, and sgPrecision 7 checks no precision button.
    block.professionalMode = 2;
    block.sgPrecision = 7;
    block.platoPrecision = 1;
    block.fahrenheit = 0;
    MeasurementsForm form(block, live);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::ProfessionalBrewer));
    EXPECT_FALSE(d.Checked(Ctrl::HomeBrewer));
    for (const int id : Ctrl::SgPrecision)
        EXPECT_FALSE(d.Checked(id)) << id;
    EXPECT_TRUE(d.Checked(1203));
    EXPECT_TRUE(d.Checked(Ctrl::Celsius));
    EXPECT_FALSE(d.Checked(Ctrl::Fahrenheit));
    // The default block has the wort size tied, so its field starts disabled.
    EXPECT_TRUE(d.Checked(Ctrl::WortEqualsBatch));
    EXPECT_FALSE(d.Enabled(Ctrl::WortSize));
    d.Click(1200);
    EXPECT_EQ(block.sgPrecision, 1);
    EXPECT_TRUE(d.Checked(1200));
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60001});
    // Escape acts as Cancel: it returns 0 and puts back the out-of-range 7.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(block.sgPrecision, 7);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
