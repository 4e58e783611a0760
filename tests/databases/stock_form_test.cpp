#include "databases/stock_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "databases/entry_field_rules.h"
#include "model/settings.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::ScriptedPrompts;

class StockFormTest : public ::testing::Test {
protected:
    LiveSettings live;
    ScriptedPrompts prompts;
};

TEST_F(StockFormTest, MaltStockInKilogramsTakesAKilogramAsPounds)
{
    live.grainUnits = 0;
    StockForm form(StockDatabase::Malt, 10.0f, {{1136, "Pale Malt"}, {1140, "UK"}}, 0, live, prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(1136), "Pale Malt");
    EXPECT_EQ(d.Text(1140), "UK");
    EXPECT_EQ(d.Text(1139), "4.54");
    EXPECT_EQ(d.Text(1237), "Kg");
    EXPECT_EQ(d.Text(1236), "Kg");
    EXPECT_EQ(d.Text(1137), "0.00");
    EXPECT_TRUE(d.Checked(3313));
    EXPECT_FALSE(d.Checked(3314));
    d.Replace(1137, "1.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Format("%0.4f", static_cast<double>(form.Stock())), "12.2046");
}

TEST_F(StockFormTest, HopStockInProfessionalUnitsAddsASpunAmount)
{
    live.hopUnits = 1;
    live.professionalMode = 1;
    StockForm form(StockDatabase::Hop, 16.0f, {{1141, "Cascade"}, {1142, "US"}}, 0, live, prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(1143), "1.00");
    EXPECT_EQ(d.Text(1238), "Lbs");
    EXPECT_EQ(d.Text(1237), "Lbs");
    d.SpinUp(1146);
    EXPECT_EQ(d.Text(1146), "1.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 32.0f);
}

TEST_F(StockFormTest, YeastSubtractionStopsAtZero)
{
    StockForm form(StockDatabase::Yeast, 3.0f, {{1157, "Wyeast"}, {1141, "American Ale"}, {1158, "1056"}}, 0, live,
                   prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(1157), "Wyeast");
    EXPECT_EQ(d.Text(1159), "3.00");
    d.Click(1161);
    d.Replace(1162, "5");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 0.0f);
}

TEST_F(StockFormTest, SetToZeroAsks)
{
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    StockForm form(StockDatabase::Yeast, 3.0f, {{1141, "American Ale"}}, 0, live, prompts);
    FormDriver d(form);
    d.Click(StockForm::kSetToZero);
    EXPECT_EQ(d.Text(1159), "3.00");
    EXPECT_EQ(form.Stock(), 3.0f);
    d.Click(StockForm::kSetToZero);
    EXPECT_EQ(d.Text(1159), "0.00");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text,
              "You are about to set the inventory amount for this item to Zero.\n\nDo you really want to do this?\n");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 0.0f);
}

TEST_F(StockFormTest, ExtraAmountTypedAboveItsLimitIsRefusedButASpunOneIsAdded)
{
    {
        StockForm form(StockDatabase::Extra, 4.0f, {{1149, "Coriander"}}, kExtraMeasureTablespoon, live, prompts);
        FormDriver d(form);
        EXPECT_EQ(d.Text(1156), "Tbsp(s)");
        d.Replace(1154, "2000");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Stock(), 4.0f);
        EXPECT_EQ(d.Text(1154), "0.00");
    }
    StockForm form(StockDatabase::Extra, 4.0f, {{1149, "Coriander"}}, kExtraMeasureTablespoon, live, prompts);
    FormDriver d(form);
    d.Replace(1154, "1999");
    d.SpinUp(1154);
    EXPECT_EQ(d.Text(1154), "2000.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 2004.0f);
}

// An extra kept in grams has no larger measure: 9500 g and 1000 g more make
// 10500 g, and an addition past the most a record keeps is refused with a
// word while the dialog stays open for a smaller amount.
TEST_F(StockFormTest, AnExtraInGramsGrowsPastTenKilogramsAndStopsOnlyWithAWord)
{
    {
        StockForm form(StockDatabase::Extra, 9500.0f, {{1149, "Gypsum"}}, kExtraMeasureGrams, live, prompts);
        FormDriver d(form);
        d.Replace(1154, "1000");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Stock(), 10500.0f);
        EXPECT_TRUE(prompts.messages.empty());
    }
    StockForm form(StockDatabase::Extra, 999990.0f, {{1149, "Gypsum"}}, kExtraMeasureGrams, live, prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(1151), "999990.00");
    for (int i = 0; i < 11; ++i)
        d.SpinUp(1154);
    EXPECT_EQ(d.Text(1154), "11.00");
    EXPECT_EQ(d.Ok(), -1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("above 1000000.00 Grams"), std::string::npos) << prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(form.Stock(), 999990.0f);
    d.Replace(1154, "10");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 1000000.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
