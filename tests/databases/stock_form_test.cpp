#include "databases/stock_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// Every kind of stock in every unit it is kept in takes, typed, what its
// arrows reach in one entry (1.5 kg of a nutrient kept in grams among it);
// one more is refused with a message naming the most, the dialog stays open
// and the stock unchanged, also when the arrows had set an amount before.
TEST_F(StockFormTest, ATypedAmountIsTakenUpToTheArrowsLimitAndOneMoreIsRefusedAloud)
{
    struct Case {
        std::string what;
        StockDatabase database;
        uint8_t measure;  // an extra's
        uint8_t us;       // the grain and hop units
        uint8_t professional;
        const char* most;  // the limit typed, in the unit shown
        const char* past;  // one more
        float mostStored;  // the limit as stored; 0: not worked out here
        std::string named;  // the most, as the message names it
    };
    std::vector<Case> all = {
        {"malt, pounds", StockDatabase::Malt, 0, 1, 0, "100000", "100001", 100000.0f, "100000.00 Lbs"},
        {"malt, kilograms", StockDatabase::Malt, 0, 0, 0, "100000", "100001", 100000.0f * 1000.0f / 28.3495f / 16.0f,
         "100000.00 Kg"},
        {"hop, ounces", StockDatabase::Hop, 0, 1, 0, "10000", "10001", 10000.0f, "10000.00 Oz"},
        {"hop, grams", StockDatabase::Hop, 0, 0, 0, "10000", "10001", 0.0f, "10000.00 g"},
        {"hop, pounds", StockDatabase::Hop, 0, 1, 1, "10000", "10001", 160000.0f, "10000.00 Lbs"},
        {"hop, kilograms", StockDatabase::Hop, 0, 0, 1, "10000", "10001", 0.0f, "10000.00 Kg"},
        {"yeast", StockDatabase::Yeast, 0, 1, 0, "10000", "10001", 10000.0f, "10000.00 Units"},
    };
    const char* measures[] = {"Oz", "Grams", "Lbs", "Tsp(s)", "Tbsp(s)", "Cup(s)", "Units"};
    for (uint8_t m = kExtraMeasureOunces; m <= kExtraMeasureUnits; ++m)
        all.push_back({std::string("extra, ") + measures[m], StockDatabase::Extra, m, 1, 0, "10000", "10001", 10000.0f,
                       std::string("10000.00 ") + measures[m]});
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        live.grainUnits = live.hopUnits = c.us;
        live.professionalMode = c.professional;
        const auto open = [&](float stock) {
            return std::make_unique<StockForm>(c.database, stock, std::vector<std::pair<int, std::string>>{}, c.measure,
                                               live, prompts);
        };
        const int amount = StockControlsOf(c.database).amount;
        prompts.messages.clear();

        // An amount past the old typed limit of extras and yeasts, 1500 g of a nutrient.
        {
            auto form = open(4.0f);
            FormDriver d(*form);
            d.Replace(amount, "1500");
            EXPECT_EQ(d.Ok(), 1);
            EXPECT_EQ(form->Stock(), 4.0f + AmountToStockUnit(c.database, 1500.0f, live));
        }
        // The limit itself.
        {
            auto form = open(4.0f);
            FormDriver d(*form);
            d.Replace(amount, c.most);
            EXPECT_EQ(d.Ok(), 1);
            EXPECT_EQ(form->Stock(), 4.0f + AmountToStockUnit(c.database, std::stof(c.most), live));
            if (c.mostStored != 0.0f) {
                EXPECT_FLOAT_EQ(form->Stock(), 4.0f + c.mostStored);
            }
        }
        EXPECT_TRUE(prompts.messages.empty());
        // One more, added or subtracted, the arrows used first or not.
        for (const bool subtract : {false, true}) {
            for (const bool spunFirst : {false, true}) {
                SCOPED_TRACE(::testing::Message() << (subtract ? "subtracted" : "added")
                                                  << (spunFirst ? ", the arrows first" : ""));
                prompts.messages.clear();
                auto form = open(4.0f);
                FormDriver d(*form);
                if (subtract)
                    d.Click(StockControlsOf(c.database).subtract);
                if (spunFirst) {
                    d.SpinUp(amount);
                    d.SpinUp(amount);
                }
                d.Replace(amount, c.past);
                EXPECT_EQ(d.Ok(), -1) << "the dialog ended";
                EXPECT_EQ(form->Stock(), 4.0f);
                EXPECT_EQ(prompts.messages.size(), 1u);
                if (prompts.messages.empty())
                    continue;
                EXPECT_EQ(prompts.messages[0].text,
                          std::string("Kettrel adds or subtracts at most ") + c.named +
                              " in one entry. The stock is unchanged.\n\nEnter a smaller amount and the rest in "
                              "another entry, or Cancel.");
                EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
                // The amount stays as typed, to be mended.
                EXPECT_EQ(d.Text(amount), c.past);
                d.Replace(amount, "2");
                EXPECT_EQ(d.Ok(), 1);
                const float two = AmountToStockUnit(c.database, 2.0f, live);
                EXPECT_EQ(form->Stock(), subtract ? std::max(4.0f - two, 0.0f) : 4.0f + two);
            }
        }
    }
}

// The arrows reach past what a typed amount once took; what they reach is added.
TEST_F(StockFormTest, ASpunAmountIsAdded)
{
    StockForm form(StockDatabase::Extra, 4.0f, {{1149, "Coriander"}}, kExtraMeasureTablespoon, live, prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(1156), "Tbsp(s)");
    d.Replace(1154, "9999");
    d.SpinUp(1154);
    EXPECT_EQ(d.Text(1154), "10000.00");
    d.SpinUp(1154);
    EXPECT_EQ(d.Text(1154), "10000.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Stock(), 10004.0f);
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
